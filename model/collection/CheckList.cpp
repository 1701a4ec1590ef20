/*
 * Builds the checklist page for one card kind. The catalogue's cards of that kind become the rows,
 * the player's matching cards are counted, and the label is written from both numbers. The other
 * functions step to the next kind and supply the texts and numbers shown beside it. No page is
 * kept between calls: each one is built afresh from the catalogue and player passed in.
 */
#include "model/collection/CheckList.h"

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"

namespace model {

namespace {

// Row order is simply the iteration order of the dictionary, and the rows share ownership of the
// cards with it.
template <class Dict>
void AppendAll(const Dict& dict, std::vector<std::shared_ptr<BaseCard>>& out) {
    for (const auto& [id, card] : dict)
        out.push_back(card);
}

// A card that is not a FlavorBaseCard counts as not regular, so it drops out of a regular-only
// count.
bool IsRegular(const BaseCard& card) {
    const auto* f = dynamic_cast<const FlavorBaseCard*>(&card);
    return f && f->regVersion == 0;
}

}  // namespace

CheckType NextCheckType(CheckType type) {
    // TAG_TEAM is 8, so next is 9, which equals END and wraps. END itself gives 10 and wraps too,
    // so END never comes out.
    int32_t next = static_cast<int32_t>(type) + 1;
    return next >= static_cast<int32_t>(CheckType::END) ? CheckType::WRESTLER : static_cast<CheckType>(next);
}

std::string CheckTypeName(CheckType type) {
    static constexpr const char* kNames[] = {"WRESTLER", "VENUE",   "MATCH", "MIC SPOT", "SKIT",
                                             "EVENT",    "SPONSOR", "MERCH", "TAG TEAM", "END"};
    auto i = static_cast<int32_t>(type);
    // The bounds test covers values cast from outside the enum, which would otherwise read past
    // the table.
    return i >= 0 && i <= 9 ? kNames[i] : "";
}

CheckListPage PopulateCheckList(CheckType type, const DataLoader& catalogue, const PlayerController* player) {
    CheckListPage page;
    CardType kind = CardType::WRESTLER;
    bool regularOnly = false;
    switch (type) {
        case CheckType::WRESTLER:
            AppendAll(catalogue.wrestlers, page.lines);
            break;
        case CheckType::VENUE:
            kind = CardType::VENUE;
            AppendAll(catalogue.venues, page.lines);
            break;
        case CheckType::MATCH:
            kind = CardType::MATCH;
            AppendAll(catalogue.matches, page.lines);
            break;
        case CheckType::MIC_SPOT:
            kind = CardType::MIC_SPOT;
            AppendAll(catalogue.micSpots, page.lines);
            break;
        case CheckType::SKIT:
            kind = CardType::SKIT;
            AppendAll(catalogue.skits, page.lines);
            break;
        case CheckType::EVENT:
        case CheckType::SPONSOR:
        case CheckType::MERCH:
        case CheckType::TAG_TEAM: {
            kind = type == CheckType::EVENT     ? CardType::EVENT
                   : type == CheckType::SPONSOR ? CardType::SPONSOR
                   : type == CheckType::MERCH   ? CardType::MERCH
                                                : CardType::TAG_TEAM;
            // The flag is used again for the owned cards below, so both numbers in the label leave
            // out the same versions.
            regularOnly = type == CheckType::TAG_TEAM;
            for (const auto& [id, f] : catalogue.flavors) {
                if (f->cardType == kind && (!regularOnly || f->regVersion == 0))
                    page.lines.push_back(f);
            }
            break;
        }
        case CheckType::END:
            page.label = "Collection: 0/0";
            return page;
    }
    if (player) {
        // Without a player the loop is skipped and owned stays 0, while the rows are still listed.
        for (const auto& card : player->OwnedCards()) {
            if (card && card->cardType == kind && (!regularOnly || IsRegular(*card)))
                ++page.owned;
        }
    }
    page.count = static_cast<int32_t>(page.lines.size());
    page.label = "Collection: " + std::to_string(page.owned) + "/" + std::to_string(page.count);
    return page;
}

int32_t CheckLineNumber(int32_t dataIndex, int32_t count, bool reversed) {
    // With 10 rows reversed, index 0 gives 9 and index 9 gives 0.
    return reversed ? count - dataIndex - 1 : dataIndex;
}

std::string CheckLineType(const BaseCard& card) {
    if (card.cardType == CardType::ALL)
        return "WRESTLER";
    std::string s = ToName(card.cardType);
    // Underscores are dropped rather than turned into blanks: MIC_SPOT would read MICSPOT here,
    // while CheckTypeName gives MIC SPOT.
    std::erase(s, '_');
    return s;
}

}  // namespace model
