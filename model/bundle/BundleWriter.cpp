#include "model/bundle/BundleWriter.h"

#include "model/bundle/Bundle.h"
#include "model/bundle/Md5.h"

#include <cstdio>
#include <fstream>

namespace model {

namespace {
void PutLE(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
}  // namespace

bool BundleWriter::Add(std::string_view name, std::vector<std::uint8_t> content) {
    if (!Bundle::IsValidName(name))
        return false;
    for (const Pending& p : entries_) {
        if (p.name == name)
            return false;
    }
    entries_.push_back(Pending{std::string(name), std::move(content)});
    return true;
}

bool BundleWriter::AddText(std::string_view name, std::string_view text) {
    return Add(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> BundleWriter::Finish() const {
    std::uint64_t payload = 0;
    std::size_t table = 0;
    for (const Pending& p : entries_) {
        payload += p.content.size();
        table += 2 + p.name.size() + 16;
    }
    std::vector<std::uint8_t> out;
    out.reserve(Bundle::kHeaderSize + table + payload + Bundle::kDigestSize);
    for (char m : Bundle::kMagic)
        out.push_back(static_cast<std::uint8_t>(m));
    PutLE(out, Bundle::kFormatVersion, 4);
    PutLE(out, entries_.size(), 4);
    PutLE(out, payload, 8);
    std::uint64_t offset = 0;
    for (const Pending& p : entries_) {
        PutLE(out, p.name.size(), 2);
        out.insert(out.end(), p.name.begin(), p.name.end());
        PutLE(out, offset, 8);
        PutLE(out, p.content.size(), 8);
        offset += p.content.size();
    }
    for (const Pending& p : entries_)
        out.insert(out.end(), p.content.begin(), p.content.end());
    Md5::Digest digest = Md5::Of(out.data(), out.size());
    out.insert(out.end(), digest.begin(), digest.end());
    return out;
}

bool BundleWriter::WriteFile(const std::string& path) const {
    const std::vector<std::uint8_t> bytes = Finish();
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace model
