// The binary save form: raw bytes and Base64 text, read as each collection type the save stores.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/achievements/Achievement.h"
#include "model/cards/CardKinds.h"
#include "model/codec/Helper.h"
#include "model/player/Roster.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"

namespace {

template <class T>
void Both(std::span<const uint8_t> bytes, const std::string& text) {
    if (auto value = model::binary::Decode<T>(bytes)) {
        // What decodes must encode and decode again to the same bytes.
        auto again = model::binary::Encode(*value);
        auto twice = model::binary::Decode<T>(again);
        if (!twice || model::binary::Encode(*twice) != again)
            __builtin_trap();
    }
    (void)model::Helper::Deserialize<T>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    std::string text(reinterpret_cast<const char*>(data), size);
    Both<std::vector<std::shared_ptr<model::BaseCard>>>(bytes, text);
    Both<std::vector<std::shared_ptr<model::Show>>>(bytes, text);
    Both<model::Calendar>(bytes, text);
    Both<std::vector<std::shared_ptr<model::Roster>>>(bytes, text);
    Both<std::map<int32_t, int32_t>>(bytes, text);
    Both<std::map<int32_t, std::vector<int32_t>>>(bytes, text);
    Both<std::vector<int32_t>>(bytes, text);
    Both<std::map<model::AchievementType, model::Achievement>>(bytes, text);
    return 0;
}
