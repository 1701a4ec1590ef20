// gzip texts in Base64: the input as Base64 text, and as raw gzip bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/codec/Base64.h"
#include "model/codec/StringZipExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using model::StringZipExtensions;
    (void)StringZipExtensions::DecompressToString(std::string(reinterpret_cast<const char*>(data), size));
    std::string wrapped = model::base64::Encode(std::vector<uint8_t>(data, data + size));
    if (auto text = StringZipExtensions::DecompressToString(wrapped)) {
        if (StringZipExtensions::DecompressToString(StringZipExtensions::Compress(*text)) != *text)
            __builtin_trap();
    }
    return 0;
}
