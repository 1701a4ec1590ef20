/*
 * Appends little-endian values to a growing buffer and reads them back through a cursor that
 * compares each size with the bytes that remain. The header's templates walk an object's fields
 * with these primitives; at a card pointer they call WriteCard or ReadCard, which handle the kind
 * byte and hand the fields back to WriteObject or ReadObject. A read that runs short latches the
 * reader's failed flag, so callers just pass false upward. Decoding runs ReadHeader, then the
 * value, then OnlyZerosLeft.
 */
#include "model/codec/BinaryArchive.h"

#include "model/cards/CardKinds.h"

namespace model::binary {

void Writer::Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
}

void Writer::Text(std::string_view text) {
    U32(static_cast<uint32_t>(text.size()));
    Raw(text.data(), text.size());
}

// Answers an offset, not a pointer, because later appends may move the buffer.
size_t Writer::Hole32() {
    size_t at = bytes.size();
    U32(0);
    return at;
}

// The four bytes from at must already exist, as Hole32 leaves them. A value of 0x0102 is stored as
// 02 01 00 00.
void Writer::Patch32(size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

bool Reader::U8(uint8_t& v) {
    if (Remaining() < 1)
        return Fail();
    v = data[pos++];
    return true;
}

bool Reader::Count(uint32_t& count, size_t minItemBytes) {
    if (!U32(count))
        return false;
    if (minItemBytes == 0)
        minItemBytes = 1;
    // Dividing avoids the overflow a product could have. With 12 bytes left and items of 5, at
    // most 2 fit, so a count of 3 fails before anything is allocated.
    if (count > Remaining() / minItemBytes)
        return Fail();
    return true;
}

bool Reader::Text(std::string& out) {
    uint32_t size = 0;
    std::span<const uint8_t> raw;
    if (!Count(size, 1) || !Bytes(size, raw))
        return false;
    out.assign(reinterpret_cast<const char*>(raw.data()), raw.size());
    return true;
}

bool Reader::Bytes(size_t size, std::span<const uint8_t>& out) {
    if (Remaining() < size)
        return Fail();
    // A view into the input, not a copy, so the input must outlive it.
    out = data.subspan(pos, size);
    pos += size;
    return true;
}

namespace {

// The kind byte of a stored card: its concrete class.
enum class CardKind : uint8_t {
    // These numbers are stored in saved data, so changing one makes old cards load as another
    // class.
    Base = 0,
    Wrestler = 1,
    Match = 2,
    Flavor = 3,
    MicSpot = 4,
    Skit = 5,
    Venue = 6
};

template <class T>
constexpr CardKind KindOf() {
    if constexpr (std::is_same_v<T, WrestlerBaseCard>)
        return CardKind::Wrestler;
    else if constexpr (std::is_same_v<T, MatchBaseCard>)
        return CardKind::Match;
    else if constexpr (std::is_same_v<T, FlavorBaseCard>)
        return CardKind::Flavor;
    else if constexpr (std::is_same_v<T, MicSpotBaseCard>)
        return CardKind::MicSpot;
    else if constexpr (std::is_same_v<T, SkitBaseCard>)
        return CardKind::Skit;
    else if constexpr (std::is_same_v<T, VenueBaseCard>)
        return CardKind::Venue;
    else
        return CardKind::Base;
}

template <class T>
bool ReadKind(Reader& r, std::shared_ptr<BaseCard>& out) {
    auto card = std::make_shared<T>();
    if (!ReadObject(r, *card))
        return false;
    // Assigned only after the whole object has been read, so a failure leaves out as it was.
    out = std::move(card);
    return true;
}

}  // namespace

void WriteCard(Writer& w, const BaseCard& card) {
    WithKind(card, [&](const auto& concrete) {
        using T = std::remove_cvref_t<decltype(concrete)>;
        // ReadCard needs the kind first, to know which class to create before reading fields.
        w.U8(static_cast<uint8_t>(KindOf<T>()));
        WriteObject(w, const_cast<T&>(concrete));
    });
}

bool ReadCard(Reader& r, std::shared_ptr<BaseCard>& out) {
    uint8_t kind = 0;
    if (!r.U8(kind))
        return false;
    switch (static_cast<CardKind>(kind)) {
        case CardKind::Base:
            return ReadKind<BaseCard>(r, out);
        case CardKind::Wrestler:
            return ReadKind<WrestlerBaseCard>(r, out);
        case CardKind::Match:
            return ReadKind<MatchBaseCard>(r, out);
        case CardKind::Flavor:
            return ReadKind<FlavorBaseCard>(r, out);
        case CardKind::MicSpot:
            return ReadKind<MicSpotBaseCard>(r, out);
        case CardKind::Skit:
            return ReadKind<SkitBaseCard>(r, out);
        case CardKind::Venue:
            return ReadKind<VenueBaseCard>(r, out);
    }
    // Kind bytes from 7 up match no case and end here.
    return r.Fail();
}

bool ReadHeader(Reader& r, const std::string& shape) {
    std::span<const uint8_t> magic;
    uint16_t version = 0;
    std::string stored;
    if (!r.Bytes(sizeof kMagic, magic) || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0)
        return false;
    // Version 0 is refused, and so is any version newer than this code writes.
    if (!r.U16(version) || version == 0 || version > kFormatVersion)
        return false;
    if (!r.Text(stored) || stored != shape)
        return false;
    return true;
}

bool OnlyZerosLeft(Reader& r) {
    std::span<const uint8_t> rest;
    if (!r.Bytes(r.Remaining(), rest))
        return false;
    return std::all_of(rest.begin(), rest.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace model::binary
