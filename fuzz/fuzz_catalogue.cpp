// The catalogue readers on one text: each must read it or throw CatalogueError, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/catalogue/AchievementCollection.h"
#include "model/catalogue/BaseNYK.h"
#include "model/catalogue/CatalogueError.h"
#include "model/catalogue/FactionCardCollection.h"
#include "model/catalogue/FlavorCardCollection.h"
#include "model/catalogue/MatchCardCollection.h"
#include "model/catalogue/MicSpotCardCollection.h"
#include "model/catalogue/SkitCardCollection.h"
#include "model/catalogue/VenueCardCollection.h"
#include "model/catalogue/WrestlerCardCollection.h"

namespace {

template <class Load>
void Guarded(Load load) {
    try {
        load();
    } catch (const model::CatalogueError&) {
        // A refused file is a correct answer.
    }
}

// Every card read must be filed under its own id.
template <class Dictionary>
void CheckIds(const Dictionary& cards) {
    for (const auto& [id, card] : cards) {
        if (!card || card->id != id || cards.Get(id) != card)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the flags of the readers that take them.
    const bool flag = size > 0 && (data[0] & 1) != 0;
    const std::string file = "fuzz.xml";
    Guarded([&] { CheckIds(model::WrestlerCardCollection::Load(file, text, flag, !flag)); });
    Guarded([&] { CheckIds(model::MatchCardCollection::Load(file, text, flag)); });
    Guarded([&] { CheckIds(model::MicSpotCardCollection::Load(file, text)); });
    Guarded([&] { CheckIds(model::SkitCardCollection::Load(file, text, flag)); });
    Guarded([&] { CheckIds(model::VenueCardCollection::Load(file, text, flag)); });
    Guarded([&] { CheckIds(model::FlavorCardCollection::Load(file, text, flag ? "TagTeam" : "Event")); });
    Guarded([&] { (void)model::FactionCardCollection::Load(file, text); });
    Guarded([&] { (void)model::AchievementCollection::Load(file, text); });
    Guarded([&] { (void)model::BaseNYK::Load(file, text); });
    return 0;
}
