/*
 * Appends a polymorphic card to a content key by finding its concrete class, putting a number for
 * that class first and then passing the object to AppendObject for its saved fields.
 */
#include "model/codec/ContentKey.h"

#include "model/cards/CardKinds.h"

namespace model::content_key {

namespace {

// A number per card class: the kind decides which fields follow.
template <class T>
constexpr uint8_t KindTag() {
    if constexpr (std::is_same_v<T, WrestlerBaseCard>)
        return 1;
    else if constexpr (std::is_same_v<T, MatchBaseCard>)
        return 2;
    else if constexpr (std::is_same_v<T, FlavorBaseCard>)
        return 3;
    else if constexpr (std::is_same_v<T, MicSpotBaseCard>)
        return 4;
    else if constexpr (std::is_same_v<T, SkitBaseCard>)
        return 5;
    else if constexpr (std::is_same_v<T, VenueBaseCard>)
        return 6;
    else
        return 0;
}

}  // namespace

void AppendCard(KeyBuffer& key, const BaseCard& card) {
    WithKind(card, [&key](const auto& concrete) {
        using T = std::remove_cvref_t<decltype(concrete)>;
        // Field names are not part of the key, so without this byte two classes with equal field
        // values would give equal keys.
        key.PutByte(static_cast<char>(KindTag<T>()));
        AppendObject(key, const_cast<T&>(concrete));
    });
}

}  // namespace model::content_key
