/*
 * Compresses texts into separate raw deflate pieces with one reused zlib stream and joins them
 * into a gzip member. Compress leaves the member alone, so its pieces can be kept and passed to
 * Append, whose call order is the order of the text. Checksum and length are combined from the
 * pieces without reading their text again. Finish adds the final block and the trailer, then
 * starts the next member.
 */
#include "model/codec/GzipBuilder.h"

#include <zlib.h>

#include <algorithm>

namespace model {

namespace {

constexpr int kRawWindow = -15;  // raw deflate, 32 KiB window
constexpr size_t kWindowBytes = 32768;
// Magic, deflate, no flags, no time, no extra flags, Unix.
constexpr uint8_t kHeader[10] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3};

void PutLittle32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t Crc(std::string_view text) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

}  // namespace

GzipBuilder::GzipBuilder(int level) : z(new z_stream{}) {
    ready = deflateInit2(z, level, Z_DEFLATED, kRawWindow, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    Start();
}

GzipBuilder::~GzipBuilder() {
    if (ready)
        deflateEnd(z);
    delete z;
}

void GzipBuilder::Start() {
    // Room for a member as big as the last one, so that joining the pieces copies each once.
    const size_t room = member.capacity() > lastSize ? member.capacity() : lastSize + lastSize / 8 + 64;
    member.clear();
    member.reserve(room);
    member.assign(std::begin(kHeader), std::end(kHeader));
    // Zero is the CRC of empty text, the right start for crc32_combine.
    crc = 0;
    size = 0;
    whole = true;
}

bool GzipBuilder::Deflate(std::string_view text, int flush, std::vector<uint8_t>& out) {
    z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z->avail_in = static_cast<uInt>(text.size());
    for (;;) {
        const size_t used = out.size();
        const size_t room = std::max<size_t>(deflateBound(z, z->avail_in) + 16, 256);
        out.resize(used + room);
        z->next_out = out.data() + used;
        z->avail_out = static_cast<uInt>(room);
        const int rc = deflate(z, flush);
        // Cuts off the room deflate did not fill, so out ends at the last byte written.
        out.resize(used + room - z->avail_out);
        if (rc == Z_STREAM_ERROR)
            return false;
        // A finish is complete only at stream end. A flush is complete when the input is used up
        // and output room is left over; a full buffer may mean more is pending, so the loop goes
        // round with new room.
        if (flush == Z_FINISH ? rc == Z_STREAM_END : z->avail_in == 0 && z->avail_out != 0)
            return true;
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            return false;
    }
}

std::optional<GzipBuilder::Piece> GzipBuilder::Compress(std::string_view text, std::string_view before) {
    // The reset drops what earlier calls left in the stream, so a piece depends only on text and
    // before.
    if (!ready || deflateReset(z) != Z_OK)
        return std::nullopt;
    if (!before.empty()) {
        // Deflate can refer back 32768 bytes at most, so only that much is given: of 40000 bytes
        // before, the last 32768, from offset 7232.
        const std::string_view window = before.substr(before.size() - std::min(before.size(), kWindowBytes));
        if (deflateSetDictionary(z, reinterpret_cast<const Bytef*>(window.data()),
                                 static_cast<uInt>(window.size())) != Z_OK)
            return std::nullopt;
    }
    Piece piece;
    piece.crc = Crc(text);
    piece.size = text.size();
    // A sync flush ends the piece on a byte boundary without a final block.
    if (!Deflate(text, Z_SYNC_FLUSH, piece.bytes))
        return std::nullopt;
    return piece;
}

void GzipBuilder::Append(const Piece& piece) {
    member.insert(member.end(), piece.bytes.begin(), piece.bytes.end());
    crc = static_cast<uint32_t>(crc32_combine(crc, piece.crc, static_cast<z_off_t>(piece.size)));
    size += piece.size;
}

void GzipBuilder::AppendText(std::string_view text) {
    if (auto piece = Compress(text))
        Append(*piece);
    else
        whole = false;
}

std::optional<std::vector<uint8_t>> GzipBuilder::Finish(std::string_view tail) {
    // The tail is compressed without a dictionary straight into the member. Even an empty tail is
    // needed, since Z_FINISH writes the block that ends the stream.
    const bool ok = whole && ready && deflateReset(z) == Z_OK && Deflate(tail, Z_FINISH, member);
    crc = static_cast<uint32_t>(crc32_combine(crc, Crc(tail), static_cast<z_off_t>(tail.size())));
    size += tail.size();
    PutLittle32(member, crc);
    PutLittle32(member, static_cast<uint32_t>(size));  // ISIZE: the length modulo 2^32
    std::vector<uint8_t> done = std::move(member);
    lastSize = done.size();
    // Runs on failure too, so a failed member does not spoil the next one.
    Start();
    if (!ok)
        return std::nullopt;
    return done;
}

}  // namespace model
