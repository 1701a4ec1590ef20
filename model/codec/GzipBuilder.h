#pragma once
// One gzip member (RFC 1952) put together from pieces of text compressed apart. Each piece is raw
// deflate data that ends on a byte boundary with no final block, so pieces join into one valid deflate
// stream; a piece may refer back only into the text given as what precedes it, so it can be reused
// wherever that same text precedes it again. Any gzip reader reads the result as the joined text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct z_stream_s;

namespace model {

class GzipBuilder {
  public:
    // Compressed text that can be joined into a member.
    struct Piece {
        std::vector<uint8_t> bytes;
        // CRC-32 and length of the text.
        uint32_t crc = 0;
        size_t size = 0;
    };

    // level: a zlib compression level (Z_BEST_SPEED is 1).
    explicit GzipBuilder(int level);
    ~GzipBuilder();
    GzipBuilder(const GzipBuilder&) = delete;
    GzipBuilder& operator=(const GzipBuilder&) = delete;

    // Compresses text as a piece; before is the text that will stand right before it (may be empty).
    // Nothing when zlib fails (out of memory).
    std::optional<Piece> Compress(std::string_view text, std::string_view before = {});

    // Adds a piece to the member being built.
    void Append(const Piece& piece);
    // Compresses text and adds it, as a piece that stands after whatever came before.
    void AppendText(std::string_view text);
    // Ends the member with tail as its last text and answers the whole member (nothing when zlib failed
    // on the way); the builder then starts a new one.
    std::optional<std::vector<uint8_t>> Finish(std::string_view tail);
    // Drops the member being built and starts a new one.
    void Discard() { Start(); }

  private:
    // Runs deflate over text into out with the flush mode; false when zlib fails.
    bool Deflate(std::string_view text, int flush, std::vector<uint8_t>& out);
    void Start();

    z_stream_s* z;
    // deflate is set up and nothing has failed.
    bool ready = false;
    // Every text of the member so far has been compressed.
    bool whole = true;
    std::vector<uint8_t> member;
    uint32_t crc = 0;
    uint64_t size = 0;
    // Size of the last member finished.
    size_t lastSize = 0;
};

}  // namespace model
