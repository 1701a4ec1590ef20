/*
 * Parses a bundle held in a buffer, a file mapping or a borrowed view, and hands out views into
 * those bytes without copying them. The three ways in differ only in the storage they build and in
 * whether the digest is checked at once; a single parser then validates header, table and
 * checksums before a Bundle exists. Later reads by name go through the index to one gate that
 * checks an entry's CRC-32 on first use and remembers the result. Copies of a Bundle share all of
 * this, so the results and the damage handler are kept in atomics and behind a mutex.
 */
#include "model/bundle/Bundle.h"

#include "model/bundle/Md5.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>

namespace model {

namespace {

// Starts at the last byte, the most significant one: the bytes 01 02 give 0x02, then 0x0201, which
// is 513. Works on any host byte order and on unaligned positions; the caller must have checked
// that the bytes exist.
std::uint64_t ReadLE(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Smallest table record: a one-byte name.
constexpr std::size_t kMinRecord = 2 + 1 + 8 + 8;

// The inner call with a null pointer yields zlib's starting value. The _z variant takes a size_t
// length, so large ranges are not cut to 32 bits.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), data, size));
}

// Where the bytes live: a buffer of its own or a read-only mapping of a file.
class Storage {
  public:
    // Contents deletes its storage through this base, so the destructor must be virtual for a
    // mapping to be released.
    virtual ~Storage() = default;
    virtual const std::uint8_t* Data() const = 0;
    virtual std::size_t Size() const = 0;
};

class BufferStorage : public Storage {
  public:
    explicit BufferStorage(std::vector<std::uint8_t> b) : bytes(std::move(b)) {}
    const std::uint8_t* Data() const override { return bytes.data(); }
    std::size_t Size() const override { return bytes.size(); }

  private:
    std::vector<std::uint8_t> bytes;
};

// Owns the mapping and unmaps it when the last Bundle copy lets go of its Contents; views handed
// out earlier are invalid from then on.
class MappedStorage : public Storage {
  public:
    MappedStorage(void* a, std::size_t n) : address(a), size(n) {}
    ~MappedStorage() override {
        if (address)
            munmap(address, size);
    }
    const std::uint8_t* Data() const override { return static_cast<const std::uint8_t*>(address); }
    std::size_t Size() const override { return size; }

  private:
    void* address;
    std::size_t size;
};

// Bytes someone else owns, for a check that keeps nothing.
class ViewStorage : public Storage {
  public:
    explicit ViewStorage(std::string_view v) : view(v) {}
    const std::uint8_t* Data() const override { return reinterpret_cast<const std::uint8_t*>(view.data()); }
    std::size_t Size() const override { return view.size(); }

  private:
    // Not owned: the caller's bytes must outlive this object. Check meets that by dropping its
    // bundle before it returns.
    std::string_view view;
};

// An entry moves from kUnchecked to kGood or kBad once and does not go back.
enum : std::uint8_t { kUnchecked = 0, kGood = 1, kBad = 2 };

}  // namespace

// Shared by the copies of a bundle. Once Open has returned, only the check states, the damaged
// flag and the handler still change; the bytes, table and index stay fixed, so they are read
// without a lock.
struct Bundle::Contents {
    std::unique_ptr<Storage> storage;
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;  // name -> position in entries, lookup only
    // Entry offsets count from here, not from the start of the bytes.
    std::size_t payloadStart = 0;
    // The expected CRC-32 of each entry (empty when the digest was checked) and what its check found.
    std::vector<std::uint32_t> sums;
    // One state per entry, in the order of entries. An array rather than a vector, because atomics
    // can be neither copied nor moved.
    std::unique_ptr<std::atomic<std::uint8_t>[]> state;
    std::atomic<bool> damaged{false};
    // Guards onDamage only.
    std::mutex handlerLock;
    std::function<void()> onDamage;
};

bool Bundle::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    if (name.front() == '/' || name.back() == '/')
        return false;
    // The unsigned type matters: UTF-8 bytes from 0x80 up would be negative as signed chars and be
    // refused as control bytes.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':')
            return false;
    }
    // Cuts the name at each '/' and tests the pieces: "a//b" fails on the empty middle piece and
    // "a/../b" on the "..". For "a/b", start goes 0, 2, 4 and the loop ends past size 3.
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

// The order of the checks is what keeps the reads in bounds: each size is compared with the bytes
// present before it is used. Failure at any step drops the half-filled Contents.
std::optional<Bundle> Bundle::Open(std::shared_ptr<Contents> c, bool checkDigest) {
    const std::uint8_t* data = c->storage->Data();
    const std::size_t total = c->storage->Size();
    // At least 40 bytes must be there, which keeps the header reads inside the data and the
    // subtraction for body from wrapping.
    if (total < kHeaderSize + kDigestSize)
        return std::nullopt;
    if (std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    if (ReadLE(data + 8, 4) != kFormatVersion)
        return std::nullopt;

    const std::size_t body = total - kDigestSize;
    // A lambda, so that the cost of hashing the whole content is paid only on the paths that need
    // it.
    auto digestMatches = [&] {
        Md5::Digest digest = Md5::Of(data, body);
        return std::memcmp(digest.data(), data + body, kDigestSize) == 0;
    };
    if (checkDigest && !digestMatches())
        return std::nullopt;

    // The count is limited by the smallest record of 19 bytes: with a body of 100 bytes, 76 remain
    // after the header, so at most 4 records are accepted. This caps the reserve below whatever
    // the header claims.
    const std::uint64_t count = ReadLE(data + 12, 4);
    const std::uint64_t payloadSize = ReadLE(data + 16, 8);
    // Both must fit what is actually there before anything is reserved.
    if (count > (body - kHeaderSize) / kMinRecord)
        return std::nullopt;
    if (payloadSize > body - kHeaderSize)
        return std::nullopt;

    std::vector<Entry>& entries = c->entries;
    entries.reserve(static_cast<std::size_t>(count));
    std::size_t pos = kHeaderSize;
    // Not below kHeaderSize, since payloadSize was limited above. Every step of pos is checked
    // against it first, so tableLimit - pos cannot wrap.
    const std::size_t tableLimit = body - static_cast<std::size_t>(payloadSize);
    for (std::uint64_t i = 0; i < count; ++i) {
        if (tableLimit - pos < 2)
            return std::nullopt;
        const std::size_t nameLength = static_cast<std::size_t>(ReadLE(data + pos, 2));
        pos += 2;
        if (nameLength == 0 || nameLength > kMaxNameLength)
            return std::nullopt;
        // The 16 bytes are the offset and the size that follow the name.
        if (tableLimit - pos < nameLength + 16)
            return std::nullopt;
        std::string name(reinterpret_cast<const char*>(data + pos), nameLength);
        pos += nameLength;
        const std::uint64_t offset = ReadLE(data + pos, 8);
        const std::uint64_t size = ReadLE(data + pos + 8, 8);
        pos += 16;
        if (!IsValidName(name))
            return std::nullopt;
        // Written as a subtraction because offset + size could overflow 64 bits. With a payload of
        // 100, offset 90 and size 20 are refused, as 20 exceeds the 10 bytes left.
        if (offset > payloadSize || size > payloadSize - offset)
            return std::nullopt;
        entries.push_back(Entry{std::move(name), static_cast<std::size_t>(offset), static_cast<std::size_t>(size)});
    }
    // The table must end exactly where the payload begins.
    if (pos != tableLimit)
        return std::nullopt;
    c->payloadStart = pos;

    // The checksum entry, when there is one, is the last; it is kept out of the entries.
    std::optional<Entry> checksums;
    if (!entries.empty() && entries.back().name == kChecksumsName) {
        checksums = std::move(entries.back());
        entries.pop_back();
    }
    c->index.reserve(entries.size());
    // Refuses a checksum name anywhere but in the last record, and a repeated name, for which
    // emplace reports false.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == kChecksumsName || !c->index.emplace(entries[i].name, i).second)
            return std::nullopt;
    }
    if (checksums) {
        // Four bytes per entry plus two closing sums: 3 entries need exactly 20 bytes. The range
        // itself was already checked against the payload, so the reads below stay inside it.
        if (checksums->size != 4 * entries.size() + 8)
            return std::nullopt;
        const std::uint8_t* sums = data + c->payloadStart + checksums->offset;
        const std::size_t n = entries.size();
        // The sums vouch for themselves first, then for the header and table. With 3 entries the
        // last sum sits at byte 16 and covers bytes 0 to 15; the table's sum sits at byte 12.
        if (ReadLE(sums + 4 * n + 4, 4) != Crc(sums, 4 * n + 4))
            return std::nullopt;
        if (ReadLE(sums + 4 * n, 4) != Crc(data, c->payloadStart))
            return std::nullopt;
        // After a digest check sums stays empty, which marks the entries as good from the start.
        if (!checkDigest) {
            c->sums.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                c->sums[i] = static_cast<std::uint32_t>(ReadLE(sums + 4 * i, 4));
        }
    } else if (!checkDigest && !digestMatches()) {
        // Without per-entry checksums the whole digest is the only check.
        return std::nullopt;
    }
    c->state = std::make_unique<std::atomic<std::uint8_t>[]>(entries.size());
    const std::uint8_t initial = c->sums.empty() ? kGood : kUnchecked;
    // Relaxed order is enough, as no other thread can see the contents yet.
    for (std::size_t i = 0; i < entries.size(); ++i)
        c->state[i].store(initial, std::memory_order_relaxed);
    Bundle bundle;
    bundle.contents_ = std::move(c);
    return bundle;
}

std::optional<Bundle> Bundle::Read(std::vector<std::uint8_t> bytes) {
    auto c = std::make_shared<Contents>();
    c->storage = std::make_unique<BufferStorage>(std::move(bytes));
    return Open(std::move(c), true);
}

bool Bundle::Check(std::string_view bytes) {
    auto c = std::make_shared<Contents>();
    c->storage = std::make_unique<ViewStorage>(bytes);
    return Open(std::move(c), true).has_value();
}

std::optional<Bundle> Bundle::ReadFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    // Only regular files are taken, since st_size is used as the exact length of the content.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return std::nullopt;
    }
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    auto c = std::make_shared<Contents>();
    // A mapping of length 0 is an error, so an empty file goes straight to the reading branch. A
    // mapping stays valid after the descriptor is closed.
    void* address = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    if (address != MAP_FAILED) {
        c->storage = std::make_unique<MappedStorage>(address, size);
    } else {
        // An empty file or one that cannot be mapped is read instead.
        std::vector<std::uint8_t> bytes(size);
        std::size_t done = 0;
        // One read may return fewer bytes than asked for, hence the loop; an error or an early end
        // leaves done short and the file is refused.
        while (done < size) {
            ssize_t got = ::read(fd, bytes.data() + done, size - done);
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done != size) {
            ::close(fd);
            return std::nullopt;
        }
        c->storage = std::make_unique<BufferStorage>(std::move(bytes));
    }
    ::close(fd);
    return Open(std::move(c), false);
}

const std::vector<Bundle::Entry>& Bundle::Entries() const {
    return contents_->entries;
}

bool Bundle::Contains(std::string_view name) const {
    return contents_->index.count(std::string(name)) != 0;
}

// Does no checksum test; callers outside the class get bytes through EntryBytes instead.
std::string_view Bundle::Raw(const Entry& e) const {
    const char* base = reinterpret_cast<const char*>(contents_->storage->Data()) + contents_->payloadStart;
    return std::string_view(base + e.offset, e.size);
}

// Two threads may check the same entry at once; both reach the same result, so the double work
// does no harm. The index must be a valid position in entries.
std::optional<std::string_view> Bundle::EntryBytes(std::size_t i) const {
    Contents& c = *contents_;
    const std::string_view raw = Raw(c.entries[i]);
    std::uint8_t state = c.state[i].load(std::memory_order_acquire);
    if (state == kUnchecked) {
        const bool good = Crc(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()) == c.sums[i];
        state = good ? kGood : kBad;
        c.state[i].store(state, std::memory_order_release);
        // The exchange lets just one caller see the old value false, so the handler runs once even
        // if several entries turn out bad.
        if (!good && !c.damaged.exchange(true)) {
            std::function<void()> handler;
            {
                std::lock_guard<std::mutex> lock(c.handlerLock);
                // Copied under the lock but called after its release, so a handler that itself
                // calls OnDamage does not deadlock.
                handler = c.onDamage;
            }
            if (handler)
                handler();
        }
    }
    if (state == kBad)
        return std::nullopt;
    return raw;
}

// The map is keyed by std::string without transparent hashing, so the view is copied for the
// lookup.
std::optional<std::string_view> Bundle::Find(std::string_view name) const {
    auto it = contents_->index.find(std::string(name));
    if (it == contents_->index.end())
        return std::nullopt;
    return EntryBytes(it->second);
}

bool Bundle::Damaged() const {
    return contents_->damaged.load();
}

// Const because it changes the shared contents, not this object. Set it before reading entries: a
// handler set after the first damage is not called.
void Bundle::OnDamage(std::function<void()> handler) const {
    std::lock_guard<std::mutex> lock(contents_->handlerLock);
    contents_->onDamage = std::move(handler);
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
    for (const Entry& e : contents_->entries) {
        // A plain text prefix: without the slash, "cards" also matches "cards2/x". A name equal to
        // the prefix is left out.
        if (e.name.size() > prefix.size() && e.name.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(e.name);
        }
    }
    return names;
}

std::map<std::string, std::string> Bundle::XmlFiles() const {
    std::map<std::string, std::string> files;
    const auto& entries = contents_->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const bool topLevel = e.name.find('/') == std::string::npos;
        // The length test keeps compare in range and leaves out a file named just ".xml". For
        // "cards.xml", 9 characters long, the comparison starts at 5.
        if (topLevel && e.name.size() > 4 && e.name.compare(e.name.size() - 4, 4, ".xml") == 0) {
            // A damaged file is left out; the caller sees Damaged().
            if (auto bytes = EntryBytes(i))
                files.emplace(e.name, std::string(*bytes));
        }
    }
    return files;
}

// Takes the 16 stored bytes at the end instead of hashing again; Open made sure that they exist.
std::string Bundle::DigestHex() const {
    Md5::Digest digest{};
    const std::uint8_t* end = contents_->storage->Data() + contents_->storage->Size();
    std::copy(end - kDigestSize, end, digest.begin());
    return Md5::Hex(digest);
}

}  // namespace model
