// The JSON array wrapper, read as the types the save stores that way.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/cards/CardKinds.h"
#include "model/codec/Helper.h"
#include "model/show/Show.h"

namespace {

template <class T>
void ReadAndRewrite(const std::string& text) {
    if (auto items = model::Helper::FromJson<T>(text)) {
        // What reads must write and read back to the same text.
        std::string once = model::Helper::ToJson(*items);
        auto again = model::Helper::FromJson<T>(once);
        if (!again || model::Helper::ToJson(*again) != once)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ReadAndRewrite<std::shared_ptr<model::Show>>(text);
    ReadAndRewrite<std::shared_ptr<model::BaseCard>>(text);
    ReadAndRewrite<int32_t>(text);
    ReadAndRewrite<std::string>(text);
    return 0;
}
