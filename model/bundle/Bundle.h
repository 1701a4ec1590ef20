#pragma once
// Ringside data bundle: one file that holds named assets (XML texts, PNG pictures, WAV clips).
//
// Layout, all integers little-endian:
//
//   offset  size  field
//   0       8     magic "RSBUNDLE"
//   8       4     format version (currently 1)
//   12      4     entry count n
//   16      8     payload size p in bytes
//   24      ...   entry table, n records:
//                   2  name length k (1..255)
//                   k  name bytes (UTF-8, plain relative name, see IsValidName)
//                   8  offset of the entry inside the payload
//                   8  size of the entry in bytes
//   t       p     payload: entry contents back to back
//   t+p     16    MD5 digest of every byte before it
//
// The file ends right after the digest. Entries are kept in table order and names are unique.
// A reader refuses (answers none) on any damage: wrong magic or version, a digest mismatch,
// a count or size that does not fit the buffer, an entry past the payload, a bad or repeated
// name, or trailing bytes. Nothing is allocated before the sizes have been checked against the
// buffer.
//
// The writer ends the table with the entry "checksums.crc32": the CRC-32 of every other entry in
// table order (4 bytes each), the CRC-32 of the header and table, and the CRC-32 of those bytes
// before it. It is not listed among the entries. A bundle in memory (a download) is checked against
// its digest; a bundle file is mapped and checked cheaply when opened (sizes, table, the checksum
// entry) and each entry against its CRC-32 when it is first read. A file without the checksum entry
// is checked against its digest when opened.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace model {

// A parsed, verified bundle; it shares the bytes it was read from.
class Bundle {
  public:
    static constexpr char kMagic[8] = {'R', 'S', 'B', 'U', 'N', 'D', 'L', 'E'};
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::size_t kHeaderSize = 24;
    static constexpr std::size_t kDigestSize = 16;
    static constexpr std::size_t kMaxNameLength = 255;
    // The entry of the per-entry checksums (see above); no other entry may have this name.
    static constexpr std::string_view kChecksumsName = "checksums.crc32";

    // One entry of the table: its name and where its bytes lie in the buffer.
    struct Entry {
        std::string name;
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    // Reads and verifies a bundle from memory; none on any damage.
    static std::optional<Bundle> Read(std::vector<std::uint8_t> bytes);

    // Whether bytes are an undamaged bundle (digest included), without keeping them.
    static bool Check(std::string_view bytes);

    // Maps a bundle file; none when it cannot be read or is found damaged on opening. Entries are
    // checked when first read (see above).
    static std::optional<Bundle> ReadFile(const std::string& path);

    // Whether a name is a plain relative entry name: non-empty, at most 255 bytes, segments
    // separated by '/', no empty, "." or ".." segment, no leading '/', no '\\', ':' or control bytes.
    static bool IsValidName(std::string_view name);

    // The entries in table order.
    const std::vector<Entry>& Entries() const;

    // Whether an entry of that name exists.
    bool Contains(std::string_view name) const;

    // The bytes of a named entry, or none when the bundle holds no such entry or the entry is
    // damaged. The view lives as long as any copy of this bundle.
    std::optional<std::string_view> Find(std::string_view name) const;

    // Whether an entry read so far failed its checksum.
    bool Damaged() const;
    // Called once, when an entry is first found damaged (the cache deletes its copy). Shared by the
    // copies of this bundle.
    void OnDamage(std::function<void()> handler) const;

    // The named entry as text (XML files), or none.
    std::optional<std::string> Text(std::string_view name) const;

    // The named entry as a byte copy (PNG or WAV data), or none.
    std::optional<std::vector<std::uint8_t>> Bytes(std::string_view name) const;

    // Names of the entries under a folder prefix such as "cards/", in table order.
    std::vector<std::string> NamesUnder(std::string_view prefix) const;

    // The catalogue texts: every top-level entry whose name ends in ".xml", by name (the form
    // DataLoader::LoadCatalogue takes; it reads them in its own fixed order).
    std::map<std::string, std::string> XmlFiles() const;

    // MD5 of the content, as 32 lower-case hex digits (the bundle's own digest).
    std::string DigestHex() const;

    struct Contents;

  private:
    static std::optional<Bundle> Open(std::shared_ptr<Contents> contents, bool digestChecked);
    std::optional<std::string_view> EntryBytes(std::size_t index) const;
    std::string_view Raw(const Entry& e) const;
    // Copies share the bytes, the table and the checks.
    std::shared_ptr<Contents> contents_;
};

}  // namespace model
