#include "model/bundle/Bundle.h"

#include "model/bundle/Md5.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace model {

namespace {

std::uint64_t ReadLE(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Smallest table record: a one-byte name.
constexpr std::size_t kMinRecord = 2 + 1 + 8 + 8;

}  // namespace

bool Bundle::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    if (name.front() == '/' || name.back() == '/')
        return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':')
            return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<Bundle> Bundle::Read(std::vector<std::uint8_t> bytes) {
    const std::size_t total = bytes.size();
    if (total < kHeaderSize + kDigestSize)
        return std::nullopt;
    const std::uint8_t* data = bytes.data();
    if (std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    if (ReadLE(data + 8, 4) != kFormatVersion)
        return std::nullopt;

    const std::size_t body = total - kDigestSize;
    Md5::Digest digest = Md5::Of(data, body);
    if (std::memcmp(digest.data(), data + body, kDigestSize) != 0)
        return std::nullopt;

    const std::uint64_t count = ReadLE(data + 12, 4);
    const std::uint64_t payloadSize = ReadLE(data + 16, 8);
    // Both must fit what is actually there before anything is reserved.
    if (count > (body - kHeaderSize) / kMinRecord)
        return std::nullopt;
    if (payloadSize > body - kHeaderSize)
        return std::nullopt;

    Bundle bundle;
    bundle.entries_.reserve(static_cast<std::size_t>(count));
    std::size_t pos = kHeaderSize;
    const std::size_t tableLimit = body - static_cast<std::size_t>(payloadSize);
    for (std::uint64_t i = 0; i < count; ++i) {
        if (tableLimit - pos < 2)
            return std::nullopt;
        const std::size_t nameLength = static_cast<std::size_t>(ReadLE(data + pos, 2));
        pos += 2;
        if (nameLength == 0 || nameLength > kMaxNameLength)
            return std::nullopt;
        if (tableLimit - pos < nameLength + 16)
            return std::nullopt;
        std::string name(reinterpret_cast<const char*>(data + pos), nameLength);
        pos += nameLength;
        const std::uint64_t offset = ReadLE(data + pos, 8);
        const std::uint64_t size = ReadLE(data + pos + 8, 8);
        pos += 16;
        if (!IsValidName(name))
            return std::nullopt;
        if (offset > payloadSize || size > payloadSize - offset)
            return std::nullopt;
        bundle.entries_.push_back(
            Entry{std::move(name), static_cast<std::size_t>(offset), static_cast<std::size_t>(size)});
    }
    // The table must end exactly where the payload begins.
    if (pos != tableLimit)
        return std::nullopt;
    bundle.index_.reserve(bundle.entries_.size());
    for (std::size_t i = 0; i < bundle.entries_.size(); ++i) {
        if (!bundle.index_.emplace(bundle.entries_[i].name, i).second)
            return std::nullopt;
    }
    bundle.payloadStart_ = pos;
    bundle.bytes_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return bundle;
}

std::optional<Bundle> Bundle::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    if (length < 0)
        return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    if (length > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), length))
        return std::nullopt;
    return Read(std::move(bytes));
}

bool Bundle::Contains(std::string_view name) const {
    return Find(name).has_value();
}

std::optional<std::string_view> Bundle::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    if (it == index_.end())
        return std::nullopt;
    const Entry& e = entries_[it->second];
    const char* base = reinterpret_cast<const char*>(bytes_->data()) + payloadStart_;
    return std::string_view(base + e.offset, e.size);
}

std::optional<std::string> Bundle::Text(std::string_view name) const {
    auto found = Find(name);
    if (!found)
        return std::nullopt;
    return std::string(*found);
}

std::optional<std::vector<std::uint8_t>> Bundle::Bytes(std::string_view name) const {
    auto found = Find(name);
    if (!found)
        return std::nullopt;
    return std::vector<std::uint8_t>(found->begin(), found->end());
}

std::vector<std::string> Bundle::NamesUnder(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const Entry& e : entries_) {
        if (e.name.size() > prefix.size() && e.name.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(e.name);
        }
    }
    return names;
}

std::map<std::string, std::string> Bundle::XmlFiles() const {
    std::map<std::string, std::string> files;
    const char* base = reinterpret_cast<const char*>(bytes_->data()) + payloadStart_;
    for (const Entry& e : entries_) {
        const bool topLevel = e.name.find('/') == std::string::npos;
        if (topLevel && e.name.size() > 4 && e.name.compare(e.name.size() - 4, 4, ".xml") == 0) {
            files.emplace(e.name, std::string(base + e.offset, e.size));
        }
    }
    return files;
}

std::string Bundle::DigestHex() const {
    Md5::Digest digest{};
    std::copy(bytes_->end() - kDigestSize, bytes_->end(), digest.begin());
    return Md5::Hex(digest);
}

}  // namespace model
