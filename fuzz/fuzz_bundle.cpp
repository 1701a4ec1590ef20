// The bundle reader and the manifest beside it: any bytes give a verified bundle or none. The fuzzer cannot
// forge the digest, so each input is also read with its last 16 bytes replaced by the digest of the rest.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/bundle/Bundle.h"
#include "model/bundle/BundleWriter.h"
#include "model/bundle/Manifest.h"
#include "model/bundle/Md5.h"

namespace {

void Check(std::vector<uint8_t> bytes) {
    auto bundle = model::Bundle::Read(std::move(bytes));
    if (!bundle)
        return;
    // Every entry found by name, and the same entries written and read again.
    model::BundleWriter writer;
    for (const auto& entry : bundle->Entries()) {
        auto content = bundle->Bytes(entry.name);
        if (!content || content->size() != entry.size || !bundle->Contains(entry.name))
            __builtin_trap();
        if (!writer.Add(entry.name, *content))
            __builtin_trap();
    }
    auto again = model::Bundle::Read(writer.Finish());
    if (!again || again->Entries().size() != bundle->Entries().size())
        __builtin_trap();
    for (const auto& entry : bundle->Entries()) {
        if (again->Find(entry.name) != bundle->Find(entry.name))
            __builtin_trap();
    }
    (void)bundle->XmlFiles();
    (void)bundle->NamesUnder("cards/");
    (void)bundle->DigestHex();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The manifest's version, when it reads, is written and read back the same.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto version = model::Manifest::ParseVersion(text)) {
        if (model::Manifest::ParseVersion(model::Manifest::Format(*version)) != version)
            __builtin_trap();
    }
    std::vector<uint8_t> bytes(data, data + size);
    Check(bytes);
    if (size >= model::Bundle::kDigestSize) {
        const size_t body = size - model::Bundle::kDigestSize;
        auto digest = model::Md5::Of(bytes.data(), body);
        std::memcpy(bytes.data() + body, digest.data(), digest.size());
        Check(std::move(bytes));
    }
    return 0;
}
