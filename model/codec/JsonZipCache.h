#pragma once
// The JSON wrapper {"Items":[...]} of a list of shared objects, gzip-compressed in Base64: the text
// that StringZipExtensions::Compress(Helper::ToJson(items)) reads back as, made faster for long lists
// that change little between saves. The compressed piece of every element is kept together with the
// element's content key (every saved field's value, ContentKey.h), and is reused only while the
// element's key and the text right before it are still the same; anything else is compressed anew.
// So a save never carries a stale element, whatever changed in the objects and however.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "model/codec/Base64.h"
#include "model/codec/ContentKey.h"
#include "model/codec/GzipBuilder.h"
#include "model/codec/JsonWriter.h"
#include "model/codec/StringZipExtensions.h"

namespace model {

template <class T>
class JsonZipCache {
  public:
    // level: the zlib level of the pieces.
    explicit JsonZipCache(int level) : builder(level) {}

    // The compressed wrapper of the items.
    std::string Encode(const std::vector<std::shared_ptr<T>>& items) {
        std::lock_guard<std::mutex> lock(mutex);
        compressed = 0;
        if (entries.size() < items.size())
            entries.resize(items.size());
        std::string pending = "{\"Items\":[";
        std::string text;
        std::string previous;  // the text of the element before, when it has been written out
        bool previousKnown = false;
        uint64_t previousSerial = 0;  // text serial of the element before; 0 when that was no element
        for (size_t i = 0; i < items.size(); ++i) {
            const char* lead = i == 0 ? "" : ",";
            if (!items[i]) {
                pending += lead;
                pending += "null";
                entries[i] = Entry{};
                previousSerial = 0;
                previousKnown = false;
                continue;
            }
            scratch.Clear();
            scratch.PutByte(i == 0 ? '\0' : '\1');
            content_key::Append(scratch, *items[i]);
            Entry& e = entries[i];
            const bool sameText = e.textSerial != 0 && e.key == scratch.View();
            if (!sameText || e.after != previousSerial) {
                text = lead;
                json_archive::AppendValue(text, items[i]);
                if (previousSerial != 0 && !previousKnown) {
                    previous = i == 1 ? "" : ",";
                    json_archive::AppendValue(previous, items[i - 1]);
                }
                auto piece = builder.Compress(
                    text, previousSerial != 0 ? std::string_view(previous) : std::string_view());
                if (!piece)
                    return Fallback(items);
                if (!sameText) {
                    e.key.assign(scratch.View());
                    e.textSerial = nextSerial++;
                }
                e.piece = std::move(*piece);
                e.after = previousSerial;
                previous.swap(text);
                previousKnown = true;
                ++compressed;
            } else {
                previousKnown = false;
            }
            if (!pending.empty()) {
                builder.AppendText(pending);
                pending.clear();
            }
            builder.Append(e.piece);
            previousSerial = e.textSerial;
        }
        entries.resize(items.size());
        pending += "]}";
        auto member = builder.Finish(pending);
        if (!member)
            return Fallback(items);
        return base64::Encode(*member);
    }

    // Forgets every piece.
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex);
        entries.clear();
        entries.shrink_to_fit();
    }

    // How many elements the last Encode compressed anew.
    size_t LastCompressed() const { return compressed; }

  private:
    struct Entry {
        // The element's content key, with whether a comma leads its text.
        std::string key;
        // The compressed text of the element (with its leading comma).
        GzipBuilder::Piece piece;
        // Names the element's text; changes whenever the text does (0: no element).
        uint64_t textSerial = 0;
        // The text serial of the element before when the piece was made: the piece may refer into it.
        uint64_t after = 0;
    };

    // zlib failed on the way: the whole text compressed in one go, and nothing kept.
    std::string Fallback(const std::vector<std::shared_ptr<T>>& items) {
        entries.clear();
        builder.Discard();
        return StringZipExtensions::Compress(json_archive::WriteWrapper(items));
    }

    GzipBuilder builder;
    std::vector<Entry> entries;
    content_key::KeyBuffer scratch;
    uint64_t nextSerial = 1;
    size_t compressed = 0;
    std::mutex mutex;
};

}  // namespace model
