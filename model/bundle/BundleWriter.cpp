/*
 * Collects named contents in memory and lays them out as one bundle that the reader accepts. Names
 * are checked as they are added, so the layout step can assume them valid and unique. That step
 * computes the sizes first, then appends header, table, contents, checksums and digest in order,
 * since each sum covers bytes already written. Writing to disk goes through a temporary file.
 */
#include "model/bundle/BundleWriter.h"

#include "model/bundle/Bundle.h"
#include "model/bundle/Md5.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>

namespace model {

namespace {
// Lowest byte first: 513 in 2 bytes becomes 01 02. Bits above the given width are dropped.
void PutLE(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
}  // namespace

// The checksum name is reserved because Finish adds that entry itself. On refusal the entries stay
// as they were.
bool BundleWriter::Add(std::string_view name, std::vector<std::uint8_t> content) {
    if (!Bundle::IsValidName(name) || name == Bundle::kChecksumsName)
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
    auto crc = [](const std::uint8_t* data, std::size_t size) {
        return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), data, size));
    };
    const std::string_view sumsName = Bundle::kChecksumsName;
    // Must match the size the reader demands: 3 entries give 20 bytes.
    const std::size_t sumsSize = 4 * entries_.size() + 8;
    std::uint64_t payload = sumsSize;
    std::size_t table = 2 + sumsName.size() + 16;
    for (const Pending& p : entries_) {
        payload += p.content.size();
        table += 2 + p.name.size() + 16;
    }
    std::vector<std::uint8_t> out;
    out.reserve(Bundle::kHeaderSize + table + payload + Bundle::kDigestSize);
    for (char m : Bundle::kMagic)
        out.push_back(static_cast<std::uint8_t>(m));
    PutLE(out, Bundle::kFormatVersion, 4);
    // The extra one is the checksum record.
    PutLE(out, entries_.size() + 1, 4);
    PutLE(out, payload, 8);
    std::uint64_t offset = 0;
    // Offsets run on from record to record, so the contents must follow in the same order: sizes
    // 10 and 5 get offsets 0 and 10, and the checksums start at 15.
    auto record = [&](std::string_view name, std::size_t size) {
        PutLE(out, name.size(), 2);
        out.insert(out.end(), name.begin(), name.end());
        PutLE(out, offset, 8);
        PutLE(out, size, 8);
        offset += size;
    };
    for (const Pending& p : entries_)
        record(p.name, p.content.size());
    record(sumsName, sumsSize);
    // Taken now, while out holds exactly the header and the table.
    const std::uint32_t tableCrc = crc(out.data(), out.size());
    // Where the checksums will start: a table ending at 100 and a payload of 35 with 20 bytes of
    // sums give 115.
    const std::size_t sumsAt = out.size() + static_cast<std::size_t>(payload) - sumsSize;
    for (const Pending& p : entries_) {
        out.insert(out.end(), p.content.begin(), p.content.end());
    }
    for (const Pending& p : entries_)
        PutLE(out, crc(p.content.data(), p.content.size()), 4);
    PutLE(out, tableCrc, 4);
    // Covers the sums before it, 16 of the 20 bytes for three entries.
    PutLE(out, crc(out.data() + sumsAt, sumsSize - 4), 4);
    Md5::Digest digest = Md5::Of(out.data(), out.size());
    out.insert(out.end(), digest.begin(), digest.end());
    return out;
}

bool BundleWriter::WriteFile(const std::string& path) const {
    const std::vector<std::uint8_t> bytes = Finish();
    const std::string temp = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename, so the file is not moved with
        // bytes still buffered.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    // The target is replaced only once the temporary file is written; an earlier failure leaves
    // the old file in place.
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace model
