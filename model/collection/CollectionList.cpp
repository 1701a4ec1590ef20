/*
 * Supplies the rules behind a browsable card list as free functions that keep no state: ordering
 * by name, folding versions of a card into one entry, finding the entry for a card or letter, and
 * choosing the outcome and texts of the select button. CollapseVersions and EntryIndexFor have to
 * agree on which cards share an entry, because the second searches the entries for a card that the
 * first may have folded away. A change to the grouping in one therefore needs the same change in
 * the other.
 */
#include "model/collection/CollectionList.h"

#include <algorithm>
#include <unordered_set>

#include "model/cards/BaseCard.h"
#include "model/cards/FlavorBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/player/PlayerController.h"

namespace model {

namespace {

// The detour through unsigned char keeps bytes above 127 after the ASCII letters even where char
// is signed.
unsigned char Fold(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

bool IsVersioned(const BaseCard& c) {
    return c.cardType == CardType::TAG_TEAM || c.cardType == CardType::FEUD;
}

int32_t RegVersionOf(const BaseCard& c) {
    const auto* f = dynamic_cast<const FlavorBaseCard*>(&c);
    return f ? f->regVersion : 0;
}

}  // namespace

int CompareNames(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = Fold(a[i]), y = Fold(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // One name is a prefix of the other here, so the shorter comes first: "Ann" before "ANNA".
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

void SortByName(CardList& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const auto& x, const auto& y) {
        int c = CompareNames(x->name, y->name);
        // Names that differ only in case compare as equal, so the id decides between them. Both
        // pointers are read unchecked, so the list must hold no null.
        return c != 0 ? c < 0 : x->id < y->id;
    });
}

CardList CollapseVersions(const CardList& cards) {
    CardList out;
    out.reserve(cards.size());
    std::unordered_set<int32_t> characters;
    std::unordered_set<int32_t> versionedIds;
    for (const auto& c : cards) {
        if (!c)
            continue;
        if (c->cardType == CardType::WRESTLER) {
            const auto* w = dynamic_cast<const WrestlerBaseCard*>(c.get());
            // The first card of a character wins, so the order of the incoming list decides which
            // version is shown.
            if (w && !characters.insert(w->characterNumber).second)
                continue;
        } else if (IsVersioned(*c)) {
            // Only ids of entries already kept are in the set. With ids 10 and 20, where 20 has
            // regVersion 10, card 20 is dropped if it follows 10 and kept if it comes first.
            if (versionedIds.count(RegVersionOf(*c)) != 0)
                continue;
            versionedIds.insert(c->id);
        }
        out.push_back(c);
    }
    return out;
}

int32_t EntryIndexFor(int32_t id, const CardList& cards, const CardList& entries) {
    auto it = std::find_if(cards.begin(), cards.end(), [id](const auto& c) { return c && c->id == id; });
    if (it == cards.end())
        return -1;
    const BaseCard& card = **it;
    for (size_t i = 0; i < entries.size(); ++i) {
        const BaseCard& e = *entries[i];
        if (card.cardType == CardType::WRESTLER && e.cardType == CardType::WRESTLER) {
            const auto* a = dynamic_cast<const WrestlerBaseCard*>(&card);
            const auto* b = dynamic_cast<const WrestlerBaseCard*>(&e);
            if (a && b && a->characterNumber == b->characterNumber)
                return static_cast<int32_t>(i);
        } else if (IsVersioned(card) && IsVersioned(e) && e.id == RegVersionOf(card)) {
            return static_cast<int32_t>(i);
        }
    }
    // Second pass, by identity: it finds cards that stand for themselves, such as a venue or a tag
    // team with regVersion 0.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].get() == &card)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t LetterTarget(const CardList& entries, int32_t letterIndex) {
    // Indexes run from 0 for A to 25 for Z and are clamped. For 3 (D) with only A and C names
    // present, the loop finds nothing for D and returns the first C entry.
    for (int32_t v = std::clamp(letterIndex, 0, 25); v >= 0; --v) {
        auto letter = static_cast<unsigned char>('A' + v);
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string& name = entries[i]->name;
            if (!name.empty() && Fold(name[0]) == letter)
                return static_cast<int32_t>(i);
        }
    }
    return 0;
}

SelectOutcome DecideSelect(const SelectRequest& request, const BaseCard* card, int32_t cash,
                           const PlayerController* player) {
    if (!card)
        return SelectOutcome::Nothing;
    // Cost is tested before activity, so a card that is both too dear and inactive reports
    // NotEnough. A selector of type ALL skips the cost.
    if (request.type != CardType::ALL && cash < card->CostToPlay())
        return SelectOutcome::NotEnough;
    if (request.type == CardType::ALL)
        return SelectOutcome::Close;
    if (!card->IsActiveNow(player ? player->UseNow() : CardUse{})) {
        bool accepted = false;
        // An award selector lets two kinds of inactive card through: an injured wrestler and a
        // current title holder.
        if (request.isAward) {
            const auto* w = dynamic_cast<const WrestlerBaseCard*>(card);
            accepted = (w && card->cardType == CardType::WRESTLER && w->injured) ||
                       (player && player->IsChamp(card->id));
        }
        if (!accepted)
            return SelectOutcome::NotActive;
    }
    return SelectOutcome::Accept;
}

std::string SelectButtonText(CardType selectorType, bool previousIsShop) {
    if (selectorType == CardType::ALL)
        return "Add to my Collection!";
    return previousIsShop ? "Select!" : "Back!";
}

std::string EmptyListText(bool hasSelector, CardFilter segmentFilter, bool queueEmpty) {
    if (!hasSelector)
        return "You don't have any cards of this type.";
    // These notices need an empty queue. If there were candidates but none passed the filter, the
    // general text at the end is used.
    if (queueEmpty && segmentFilter == CardFilter::WRESTLERS_OPENER)
        return "You must demote Wrestlers back to Opener status to populate this match.";
    if (queueEmpty && segmentFilter == CardFilter::WRESTLERS_MIDCARDER)
        return "You must demote Wrestlers back to Midcard status to populate this match.";
    return "No cards of this type can be used here.";
}

}  // namespace model
