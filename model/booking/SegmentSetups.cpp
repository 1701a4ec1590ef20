// The per-kind rules of the segment setups: readiness, what a placed card does to the other slots,
// title holders, visible wrestler slots and the bonus announcements.

#include <algorithm>
#include <charconv>
#include <utility>

#include "model/booking/SegmentSetup.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"

namespace model::booking {

using T = Segment::SegmentType;
using Title = Segment::TitleMatchType;
using Align = WrestlerBaseCard::Align;

namespace {

// The distinct faction numbers of the lists with their counts, most frequent first (ties in order of
// first appearance).
std::vector<std::pair<int, int>> FactionCounts(const std::vector<std::string>& factionTexts) {
    // A number listed twice within one text counts twice as well. For the texts "3,5" and "5" the
    // result is (5,2), (3,1). The number 0 is counted like any other, so callers have to skip it
    // themselves.
    std::vector<std::pair<int, int>> counts;
    for (const auto& text : factionTexts) {
        for (const auto& piece : SplitIds(text)) {
            int value = 0;
            const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // Pieces that do not start with a number are passed over; from_chars takes no leading
            // blanks, so " 4" is dropped while "4" counts.
            if (ec != std::errc() || piece.empty())
                continue;
            auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == value; });
            if (it == counts.end())
                counts.emplace_back(value, 1);
            else
                ++it->second;
        }
    }
    // The stable sort is what keeps equal counts in order of first appearance; callers that read
    // only the front entry depend on it.
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts;
}

// Faction numbers start at 1, so number 1 is element 0 of the list. Zero, negative and too large
// numbers give null, which callers must test. The pointer refers into the catalogue's own list.
const BaseFaction* Faction(const DataLoader& catalogue, int number) {
    if (number < 1 || static_cast<size_t>(number) > catalogue.factions.size())
        return nullptr;
    return &catalogue.factions[static_cast<size_t>(number - 1)];
}

// A manager open to all alignments, or one made from a tag-team partner, suits everybody; for the
// others the wrestler's own alignment test decides. Callers check first that the card is an EVENT
// card.
bool IsMisaligned(const FlavorBaseCard& manager, const WrestlerBaseCard& w, const DataLoader& catalogue) {
    return manager.characterAlignment != Align::All && !IsPartnerManager(manager, catalogue) &&
           !w.CheckFlavorAlign(manager.characterAlignment);
}

// The blocked person is held as a character number, where 0 means nobody. Without the zero test a
// manager that blocks nobody would match a wrestler whose character number is 0.
bool Blocks(const FlavorBaseCard& manager, const WrestlerBaseCard& w) {
    return manager.blockManager != 0 && manager.blockManager == w.characterNumber;
}

template <class Card>
std::pair<int, int> MinMax(const std::shared_ptr<BaseCard>& card) {
    // An empty slot or a card of another kind gives -1 for both limits: a loop from 1 to the
    // minimum then does not run, and every slot number lies above the maximum.
    if (auto c = std::dynamic_pointer_cast<Card>(card))
        return {c->wrestlerMin, c->wrestlerMax};
    return {-1, -1};
}

// Only mic spot and skit cards carry a block list; an empty slot or another kind of card yields an
// empty text.
std::string BlockList(const std::shared_ptr<BaseCard>& card) {
    if (auto mic = std::dynamic_pointer_cast<MicSpotBaseCard>(card))
        return mic->block;
    if (auto skit = std::dynamic_pointer_cast<SkitBaseCard>(card))
        return skit->block;
    return "";
}

}  // namespace

// ---- Singles and triple threats ----

bool MatchSegmentSetup::CheckReady() {
    // The flag is set before the readiness test, so the third wrestler's slots follow the segment
    // type even while the booking is incomplete. The feud slot 1 and the manager slots 3, 5 and 7
    // are optional.
    team3 = segment->segmentType == T::MATCH3;
    if (!Slot(0) || !Slot(2) || !Slot(4) || (team3 && !Slot(6)))
        return false;
    // Only a complete singles match gets a faction label; triple threats are ready without one.
    if (!announce || segment->segmentType != T::MATCH)
        return true;
    FactionComparison();
    return true;
}

// Compares the factions of slots 2 and 4. A faction feud outranks a plain difference: the first
// one found ends the search, while a difference is only noted until all of the first wrestler's
// factions have been tried. Say the first has faction 2 and the second "2,4": if faction 4 names 2
// as its feud the label is the faction feud, otherwise 4 differs from 2 and gives the plain one.
void MatchSegmentSetup::FactionComparison() {
    feudBonus.clear();
    const auto w1 = WrestlerAt(2);
    const auto w2 = WrestlerAt(4);
    if (!w1 || !w2)
        return;
    const auto first = FactionCounts({w1->faction});
    const auto second = FactionCounts({w2->faction});
    bool feud = false;
    for (const auto& [f, count] : first) {
        if (f == 0)
            continue;
        for (const auto& [g, n] : second) {
            const BaseFaction* faction = g != 0 ? Faction(context.catalogue, g) : nullptr;
            // The feud is read from the second wrestler's faction record alone; an entry on the
            // first wrestler's faction is not consulted.
            if (faction && faction->feud == f) {
                feudBonus = "Faction Feud Bonus!";
                Bonus(1);
                return;
            }
        }
        for (const auto& [g, n] : second) {
            if (g != 0 && g != f)
                feud = true;
        }
    }
    if (feud) {
        feudBonus = "Feud Bonus!";
        Bonus(0);
    }
}

// Even indexes from 2 are wrestlers and the odd index after each is that wrestler's manager, so a
// pick in slot 5 is checked as wrestler 4 with the manager as the newcomer.
void MatchSegmentSetup::CheckCardCompatibility(int index) {
    if (index == 0) {
        // A new match card can change who may play, so every slot is tested again before the pairs
        // are compared. Passing true afterwards makes a clashing manager give way to the wrestler.
        for (int i = 0; i < SlotCount(); ++i) {
            if (auto card = Slot(i); card && !card->IsActiveNow(context.use))
                Empty(i);
        }
        for (int w : {2, 4, 6})
            WrestlerStep(w, true);
    } else if (index == 1) {
        FeudPlacement();
    } else if (index >= 2 && index <= 7) {
        WrestlerStep(index % 2 == 0 ? index : index - 1, index % 2 == 0);
    }
    // The feud is tested last because each step above may have removed or replaced one of its
    // wrestlers.
    FeudCheck();
}

// Settles clashes between a wrestler and the managers, favouring the card placed last: a new
// wrestler drives out a misaligned manager, a new manager drives out the wrestler.
void MatchSegmentSetup::WrestlerStep(int w, bool wrestlerPlaced) {
    const auto wrestler = WrestlerAt(w);
    if (!wrestler)
        return;
    if (wrestlerPlaced) {
        // A manager may refuse a wrestler on any side, so all three manager slots are searched,
        // not just the one beside the wrestler. At most one manager is removed per step.
        for (int f : {3, 5, 7}) {
            if (auto manager = FlavorAt(f); manager && Blocks(*manager, *wrestler)) {
                Empty(f);
                break;
            }
        }
    }
    // Read only after the block search, which may just have emptied this very slot.
    const auto manager = FlavorAt(w + 1);
    if (manager && manager->cardType == CardType::EVENT && IsMisaligned(*manager, *wrestler, context.catalogue))
        Empty(wrestlerPlaced ? w + 1 : w);
}

// A feud card stays only while slots 2 and 4 are both filled and match its two sides in that
// order; the third wrestler of a triple threat plays no part.
void MatchSegmentSetup::FeudCheck() {
    const auto feud = FlavorAt(1);
    if (!feud || feud->cardType != CardType::FEUD)
        return;
    const auto a = WrestlerAt(2);
    const auto b = WrestlerAt(4);
    if (!a || !b || !feud->IsMetRequirements({a->stringID}, {b->stringID}))
        Empty(1);
}

// Brings a picked feud's wrestlers into slots 2 and 4, replacing whoever stands there, unless the
// feud is already met. A side with no usable card leaves its slot as it is, and the FeudCheck that
// follows decides whether the feud can stay.
void MatchSegmentSetup::FeudPlacement() {
    const auto feud = FlavorAt(1);
    if (!feud || feud->cardType != CardType::FEUD)
        return;
    const auto a = WrestlerAt(2);
    const auto b = WrestlerAt(4);
    if (a && b && feud->IsMetRequirements({a->stringID}, {b->stringID}))
        return;
    // Both persons are taken out of the show before either is placed. Clearing after placing would
    // remove the card just put in. The feud's id is passed as the card to keep, since the feud
    // names these persons and would otherwise go with them.
    const auto sideA = FirstUsable(feud->unlockRequirements.CardA);
    if (sideA)
        ClearPerson(sideA->characterNumber, feud->id);
    const auto sideB = FirstUsable(feud->unlockRequirements.CardB);
    if (sideB)
        ClearPerson(sideB->characterNumber, feud->id);
    if (sideA)
        cards()[2] = sideA;
    if (sideB)
        cards()[4] = sideB;
}

void MatchSegmentSetup::SetTitleCards() {
    belt = -1;
    if (!segment->isTitleMatch)
        return;
    const Title title = segment->titleMatchType;
    if (title == Title::TAG || title == Title::TAG2)
        return;
    // The picture index is the title's enum value less one, so value 3 shows picture 2; -1 remains
    // for no belt.
    belt = static_cast<int>(title) - 1;
    const auto holder = context.player.GetChamp(title);
    // The holder may already be booked elsewhere in the show and is taken out there first; doing
    // it after the assignment would clear slot 2 again. With no holder, null is written and slot 2
    // ends up empty.
    if (!Slot(2) && holder)
        ClearSegments(holder->id, 0);
    cards()[2] = holder;
}

// ---- Tag, three-on-three and handicap ----

Team TagMatchSegmentSetup::Ids(std::initializer_list<int> slots) const {
    // Empty slots are skipped, so the list can be shorter than the slots asked for and an empty
    // list means nobody is booked on that side.
    Team out;
    for (int s : slots) {
        if (auto card = Slot(s))
            out.push_back(card->stringID);
    }
    return out;
}

bool TagMatchSegmentSetup::CheckReady() {
    const T type = segment->segmentType;
    // The flags are touched only once there is one per slot. Slots 4 and 8 are the third partners
    // of a three-on-three; slot 7 is hidden in a handicap match, where the second side is a single
    // wrestler.
    if (visible.size() == static_cast<size_t>(SlotCount())) {
        visible[4] = visible[8] = type == T::TAG3_MATCH;
        visible[7] = type != T::TAG2_MATCH;
    }
    // Slots 2, 3 and 6 are needed in all three match types. A tag match adds slot 7, and a
    // three-on-three adds 4, 7 and 8.
    if (!Slot(0) || !Slot(2) || !Slot(3) || !Slot(6))
        return false;
    if (type == T::TAG_MATCH && !Slot(7))
        return false;
    if (type == T::TAG3_MATCH && (!Slot(4) || !Slot(7) || !Slot(8)))
        return false;
    if (!announce)
        return true;
    BonusLabel();
    return true;
}

// Builds the label in two parts, a pair bonus and then a faction result, and closes it with a
// shared ending. Two tag teams whose factions feud read "Tag Team + Faction Feud Bonus!".
void TagMatchSegmentSetup::BonusLabel() {
    feudBonus.clear();
    const T type = segment->segmentType;
    std::vector<std::shared_ptr<WrestlerBaseCard>> team1, team2;
    for (int s : {2, 3, 4}) {
        if (s == 4 && type != T::TAG3_MATCH)
            continue;
        if (auto w = WrestlerAt(s))
            team1.push_back(w);
    }
    for (int s : {6, 7, 8}) {
        // Cards in slots the match type does not use are left out, so they cannot count towards a
        // pair or break a united faction.
        if ((s == 7 && type == T::TAG2_MATCH) || (s == 8 && type != T::TAG3_MATCH))
            continue;
        if (auto w = WrestlerAt(s))
            team2.push_back(w);
    }
    // Pair bonus.
    bool found = false;
    // Both sides need two wrestlers, so a handicap match cannot earn the pair bonus.
    if (team1.size() >= 2 && team2.size() >= 2) {
        enum Mark { None, TagTeam, Couple };
        Mark mark1 = None, mark2 = None;
        const auto holds = [](const std::vector<std::shared_ptr<WrestlerBaseCard>>& team, const FlavorBaseCard& c) {
            const auto has = [&](const std::string& id) {
                return std::any_of(team.begin(), team.end(), [&](const auto& w) { return w->stringID == id; });
            };
            // Each requirement is compared as a whole with one wrestler's text id, without being
            // split into pieces.
            return has(c.unlockRequirements.CardA) && has(c.unlockRequirements.CardB);
        };
        for (const auto& [id, card] : context.catalogue.flavors) {
            if (!card || card->cardType != CardType::TAG_TEAM)
                continue;
            const Mark m = card->cardClass == "TagTeam" ? TagTeam : card->cardClass == "Couples" ? Couple : None;
            // A card of neither class leaves an earlier mark alone, while a later card of either
            // class replaces it. The bonus needs the same mark on both sides: a tag team against a
            // couple gives nothing.
            if (holds(team1, *card))
                mark1 = m != None ? m : mark1;
            else if (holds(team2, *card))
                mark2 = m != None ? m : mark2;
            if (mark1 == TagTeam && mark2 == TagTeam) {
                feudBonus = "Tag Team";
                Bonus(3);
                found = true;
                break;
            }
            if (mark1 == Couple && mark2 == Couple) {
                feudBonus = "Power Couple";
                Bonus(2);
                found = true;
                break;
            }
        }
    }
    // Faction result.
    const auto united = [](const std::vector<std::shared_ptr<WrestlerBaseCard>>& team) {
        std::vector<std::string> texts;
        for (const auto& w : team)
            texts.push_back(w->faction);
        const auto counts = FactionCounts(texts);
        // The most frequent number must occur once per member for the team to count as united. Two
        // wrestlers with "3,5" and "5" give (5,2) first, so the answer is 5; with "3" and "5" the
        // top count is 1 and the answer is 0. An empty team also gives 0.
        if (counts.empty() || counts.front().first == 0 || counts.front().second != static_cast<int>(team.size()))
            return 0;
        return counts.front().first;
    };
    enum Result { NoResult, FactionFeud, Others };
    Result result = NoResult;
    if (type != T::TAG2_MATCH) {
        const int f1 = united(team1);
        const int f2 = united(team2);
        const BaseFaction* F1 = f1 ? Faction(context.catalogue, f1) : nullptr;
        const BaseFaction* F2 = f2 ? Faction(context.catalogue, f2) : nullptr;
        // Both sides must be united here, and the feud is read from the first side's faction only.
        // Two teams of the same faction get no result.
        if (F1 && F2 && team2.size() >= 2) {
            if (F1->feud == F2->id)
                result = FactionFeud;
            else if (F1->id != F2->id)
                result = Others;
        }
    } else if (const int f = united(team1); f != 0 && !team2.empty()) {
        // In a handicap match the lone wrestler is not reduced to one faction: each one listed is
        // tried for a feud with the team's faction, and only if none fits does a merely different
        // faction count.
        for (const auto& [g, n] : FactionCounts({team2.front()->faction})) {
            const BaseFaction* G = g != 0 ? Faction(context.catalogue, g) : nullptr;
            if (G && G->feud == f) {
                result = FactionFeud;
                break;
            }
        }
        if (result == NoResult) {
            for (const auto& [g, n] : FactionCounts({team2.front()->faction})) {
                if (g != 0 && g != f)
                    result = Others;
            }
        }
    }
    if (result == FactionFeud) {
        feudBonus += feudBonus.empty() ? "Faction" : " + Faction";
        Bonus(1);
    } else if (result == Others) {
        // Sound 0 is asked for only when no pair bonus has been announced; after one, the label
        // just gains a plus, as in "Tag Team+ Feud Bonus!".
        if (feudBonus.empty())
            Bonus(0);
        else
            feudBonus += "+";
        feudBonusShown = true;
    }
    if (found || result != NoResult)
        feudBonus += " Feud Bonus!";
}

void TagMatchSegmentSetup::CheckCardCompatibility(int index) {
    if (index == 0) {
        for (int i = 0; i < SlotCount(); ++i) {
            if (auto card = Slot(i); card && !card->IsActiveNow(context.use))
                Empty(i);
        }
        // Passing a wrestler's index makes each side treat its flavour card as the older one, so a
        // manager or team card that no longer fits is the one to go.
        SideStep(2);
        SideStep(6);
    } else if (index == 1) {
        if (auto card = Slot(1); card && card->cardType == CardType::FEUD)
            FeudPlacement();
    } else if (index >= 2 && index <= 9) {
        SideStep(index);
    }
    FeudCheck();
}

// Applies the rules of one side: slots 2 to 4 with flavour slot 5, or 6 to 8 with 9. The order
// matters, since a manager dropped by the block test must be gone before the side's flavour card
// is read.
void TagMatchSegmentSetup::SideStep(int index) {
    const bool one = index <= 5;
    const int w1 = one ? 2 : 6, w2 = w1 + 1, w3 = w1 + 2, f = one ? 5 : 9;
    for (int s : {w1, w2, w3}) {
        const auto w = WrestlerAt(s);
        if (!w)
            continue;
        // The managers of both sides are tested, because a manager can refuse an opponent too. The
        // flavour card that was just placed is exempt from this test, and one wrestler removes at
        // most one manager.
        if (auto m5 = FlavorAt(5); m5 && index != 5 && Blocks(*m5, *w))
            Empty(5);
        else if (auto m9 = FlavorAt(9); m9 && index != 9 && Blocks(*m9, *w))
            Empty(9);
    }
    const auto flavor = FlavorAt(f);
    if (!flavor)
        return;
    if (flavor->cardType == CardType::TAG_TEAM) {
        // The last argument says whether the team card itself was the pick: then it may replace
        // the wrestlers of a full side, otherwise a full side that does not match costs it its
        // slot.
        if (segment->segmentType == T::TAG3_MATCH)
            CheckTag3Team(w1, w2, w3, f, index == f);
        else
            CheckTagTeam(w1, w2, f, index == f);
    } else if (flavor->cardType == CardType::EVENT) {
        for (int s : {w1, w2, w3}) {
            const auto w = WrestlerAt(s);
            if (w && IsMisaligned(*flavor, *w, context.catalogue)) {
                // One misaligned wrestler is enough. A newly picked manager clears the whole side,
                // not just the wrestler who clashes; a manager who was there first leaves instead.
                if (index == f) {
                    Empty(w1);
                    Empty(w2);
                    Empty(w3);
                } else {
                    Empty(f);
                }
                break;
            }
        }
    }
}

void TagMatchSegmentSetup::FeudCheck() {
    const auto feud = FlavorAt(1);
    if (!feud || feud->cardType != CardType::FEUD)
        return;
    const Team a = Ids({2, 3, 4});
    const Team b = Ids({6, 7, 8});
    // For the two reversed feuds the sides are handed over swapped, so that slots 6 to 8 are
    // matched against the card's first side.
    const bool met = isRevertFeud(feud->id) ? feud->IsMetRequirements(b, a) : feud->IsMetRequirements(a, b);
    if (a.empty() || b.empty() || !met)
        Empty(1);
}

// Adds the feud's wrestlers to the two teams without pushing anybody else out to make room.
// Members who find no empty slot stay unplaced, and the FeudCheck run afterwards drops the feud if
// its requirements are still not met.
void TagMatchSegmentSetup::FeudPlacement() {
    const auto feud = FlavorAt(1);
    if (!feud)
        return;
    {
        const Team a = Ids({2, 3, 4});
        const Team b = Ids({6, 7, 8});
        const bool met = isRevertFeud(feud->id) ? feud->IsMetRequirements(b, a) : feud->IsMetRequirements(a, b);
        if (!a.empty() && !b.empty() && met)
            return;
    }
    const T type = segment->segmentType;
    std::string sideA = feud->unlockRequirements.CardA;
    std::string sideB = feud->unlockRequirements.CardB;
    // After the swap sideA means slots 2 to 4 for every feud, so the rest needs no special case.
    if (isRevertFeud(feud->id))
        std::swap(sideA, sideB);
    // Unlike FirstUsable this gathers one bookable owned card for each id, in the order of the
    // list; ids with none are left out.
    const auto usable = [&](const std::string& ids) {
        std::vector<std::shared_ptr<WrestlerBaseCard>> out;
        for (const auto& id : SplitIds(ids)) {
            for (const auto& w : context.player.GetWrestlers()) {
                if (w->stringID == id && w->IsActiveNow(context.use)) {
                    out.push_back(w);
                    break;
                }
            }
        }
        return out;
    };
    const auto inSlots = [&](const WrestlerBaseCard& w, std::initializer_list<int> slots) {
        return std::any_of(slots.begin(), slots.end(), [&](int s) {
            auto c = Slot(s);
            return c && c->id == w.id;
        });
    };
    const auto cardsA = usable(sideA);
    const auto cardsB = usable(sideB);
    // Members already on their own team stay put; the others are removed from the rest of the
    // show. Both sides are cleared before anything is placed, so clearing the second cannot undo
    // the first.
    for (const auto& w : cardsA) {
        if (!inSlots(*w, {2, 3, 4}))
            ClearPerson(w->characterNumber, feud->id);
    }
    for (const auto& w : cardsB) {
        if (!inSlots(*w, {6, 7, 8}))
            ClearPerson(w->characterNumber, feud->id);
    }
    // Each card of a side not yet on its team goes into the team's first empty shown slot.
    const auto place = [&](const std::vector<std::shared_ptr<WrestlerBaseCard>>& side, int first,
                           std::vector<int> slots) {
        for (const auto& w : side) {
            if (inSlots(*w, {first, first + 1, first + 2}))
                continue;
            for (int s : slots) {
                if (!Slot(s)) {
                    cards()[static_cast<size_t>(s)] = w;
                    break;
                }
            }
        }
    };
    place(cardsA, 2, type == T::TAG3_MATCH ? std::vector<int>{2, 3, 4} : std::vector<int>{2, 3});
    // The newcomers may not fit the team card in slot 5, so it is tested again as the older card.
    // If a slot is still empty, that card may fill the side with its own members.
    if (auto f = FlavorAt(5); f && f->cardType == CardType::TAG_TEAM) {
        if (type == T::TAG3_MATCH)
            CheckTag3Team(2, 3, 4, 5, false);
        else
            CheckTagTeam(2, 3, 5, false);
    }
    place(cardsB, 6, type == T::TAG3_MATCH ? std::vector<int>{6, 7, 8}
                  : type == T::TAG2_MATCH ? std::vector<int>{6}
                                          : std::vector<int>{6, 7});
    if (auto f = FlavorAt(9); f && f->cardType == CardType::TAG_TEAM) {
        if (type == T::TAG3_MATCH)
            CheckTag3Team(6, 7, 8, 9, false);
        else
            CheckTagTeam(6, 7, 9, false);
    }
}

// Fits a pair and its card together. A matching pair is left alone, and a full side that differs
// drops the card unless the card was just picked. In the remaining cases, a new card or an
// incomplete side, the pair's usable members are written into w1 and w2 over whatever is there.
void TagMatchSegmentSetup::CheckTagTeam(int w1, int w2, int f, bool isFlavor) {
    const auto pair = FlavorAt(f);
    if (!pair)
        return;
    const auto a = Slot(w1);
    const auto b = Slot(w2);
    if (a && b) {
        const Team ta{a->stringID}, tb{b->stringID};
        if (isRevertFeud(pair->id) ? pair->IsMetRequirements(tb, ta) : pair->IsMetRequirements(ta, tb))
            return;
        if (!isFlavor) {
            Empty(f);
            return;
        }
    }
    // As with feuds, both members leave the show before either is placed, and the pair card is
    // kept because it names them.
    const auto first = FirstUsable(pair->unlockRequirements.CardA);
    if (first)
        ClearPerson(first->characterNumber, pair->id);
    const auto second = FirstUsable(pair->unlockRequirements.CardB);
    if (second)
        ClearPerson(second->characterNumber, pair->id);
    if (first)
        cards()[static_cast<size_t>(w1)] = first;
    if (second)
        cards()[static_cast<size_t>(w2)] = second;
    // With no usable member for an empty slot the pair is incomplete: the card goes, while a
    // member already placed stays.
    if (!Slot(w1) || !Slot(w2))
        Empty(f);
}

void TagMatchSegmentSetup::CheckTag3Team(int w1, int w2, int w3, int f, bool isFlavor) {
    const auto trio = FlavorAt(f);
    if (!trio)
        return;
    if (Slot(w1) && Slot(w2) && Slot(w3)) {
        // The trio is matched as one group against its list CardC, not side against side as a pair
        // is.
        if (trio->IsMetRequirementsC(Ids({w1, w2, w3})))
            return;
        if (!isFlavor) {
            Empty(f);
            return;
        }
    }
    std::vector<std::shared_ptr<WrestlerBaseCard>> members;
    for (const auto& id : SplitIds(trio->unlockRequirements.CardC)) {
        for (const auto& w : context.player.GetWrestlers()) {
            if (w->stringID == id && w->IsActiveNow(context.use)) {
                members.push_back(w);
                break;
            }
        }
    }
    // Clearing also lifts out members already on this side; they return below through the first
    // empty slot. With members X, Y and Z and only Y booked, in slot 3, Y is removed and the three
    // then fill 2, 3 and 4 in list order.
    for (const auto& w : members)
        ClearPerson(w->characterNumber, trio->id);
    for (const auto& w : members) {
        for (int s : {w1, w2, w3}) {
            if (!Slot(s)) {
                cards()[static_cast<size_t>(s)] = w;
                break;
            }
        }
    }
    if (!Slot(w1) || !Slot(w2) || !Slot(w3))
        Empty(f);
}

void TagMatchSegmentSetup::SetTitleCards() {
    belt = false;
    // Only the TAG title forces its holders in; any other title leaves the slots and the belt flag
    // alone.
    if (!segment->isTitleMatch || segment->titleMatchType != Title::TAG)
        return;
    belt = true;
    const auto& holders = context.player.tagChampions;
    // Both holders are cleared from the show before the assignments, which would otherwise be
    // undone. Each goes to a fixed slot, the first to 2 and the second to 3, and a missing holder
    // leaves that slot empty.
    if (!Slot(2) && holders[0])
        ClearSegments(holders[0]->id, 0);
    if (!Slot(3) && holders[1])
        ClearSegments(holders[1]->id, 0);
    cards()[2] = holders[0];
    cards()[3] = holders[1];
}

// ---- Mic spots ----

bool MicSpotSegmentSetup::CheckReady() {
    if (!Slot(0))
        return false;
    const int min = MinMax<MicSpotBaseCard>(Slot(0)).first;
    // Only the minimum counts, and it must be met from slot 1 upwards without gaps: for a minimum
    // of 2, wrestlers in slots 1 and 3 are not enough.
    for (int s = 1; s <= min; ++s) {
        if (!Slot(s))
            return false;
    }
    return true;
}

void MicSpotSegmentSetup::ResetWrestlerButtons() {
    // resize gives the value true only to elements it adds, so flags hidden earlier still have to
    // be set in the loop.
    visible.resize(static_cast<size_t>(SlotCount()), true);
    for (int s = 1; s <= 5; ++s)
        visible[static_cast<size_t>(s)] = true;
}

void MicSpotSegmentSetup::SetWrestlerButtons() {
    visible.resize(static_cast<size_t>(SlotCount()), true);
    pressable.resize(static_cast<size_t>(SlotCount()), true);
    const auto card = Slot(0);
    const int max = MinMax<MicSpotBaseCard>(card).second;
    for (int s = 1; s <= 5; ++s) {
        const auto i = static_cast<size_t>(s);
        // Without a card the slots show but cannot be pressed, and wrestlers already in them are
        // kept. This has to come before the maximum test, because the maximum is then -1 and would
        // empty every slot.
        if (!card) {
            visible[i] = true;
            pressable[i] = false;
        } else if (s > max) {
            // A hidden slot must not keep its wrestler, who would still be part of the segment.
            // With a maximum of 3, slots 4 and 5 are emptied.
            Empty(s);
            visible[i] = false;
            pressable[i] = false;
        } else {
            // The pressable flag is left as it was for slots within the maximum.
            visible[i] = true;
        }
    }
}

void MicSpotSegmentSetup::CheckCardCompatibility(int index) {
    std::vector<std::shared_ptr<WrestlerBaseCard>> wrestlers;
    for (int s = 1; s <= 5; ++s) {
        if (auto w = WrestlerAt(s))
            wrestlers.push_back(w);
    }
    TalkCompatibility(index, wrestlers, 5, 6);
}

void SegmentSetup::TalkCompatibility(int index, const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers,
                                     int lastWrestler, int flavour) {
    const auto emptyWrestlers = [&] {
        for (int s = 1; s <= lastWrestler; ++s)
            Empty(s);
    };
    // Flavour test: a card that is not a manager ends the rules here.
    if (Slot(flavour)) {
        // When a manager clashes with any wrestler, the card changed last wins: a new manager
        // empties all wrestler slots, any other change drops the manager.
        const auto manager = FlavorAt(flavour);
        if (!manager || manager->cardType != CardType::EVENT)
            return;
        for (const auto& w : wrestlers) {
            if (Blocks(*manager, *w) || IsMisaligned(*manager, *w, context.catalogue)) {
                if (index == flavour)
                    emptyWrestlers();
                else
                    Empty(flavour);
                break;
            }
        }
    }
    // Block test: a wrestler on the card's block list empties every wrestler slot.
    if (auto card = Slot(0)) {
        // The wrestler list was gathered by the caller before these rules ran, so it still names
        // wrestlers the manager test may just have removed; emptying their slots again changes
        // nothing.
        const auto block = SplitIds(BlockList(card));
        for (const auto& w : wrestlers) {
            if (std::find(block.begin(), block.end(), w->stringID) != block.end()) {
                emptyWrestlers();
                break;
            }
        }
    }
}

// ---- Skits ----

bool SkitSegmentSetup::IsAttack() const {
    const auto card = Slot(0);
    return card && card->cardType == CardType::SKIT && DataLoader::CheckMinMaxIDs(card->id);
}

bool SkitSegmentSetup::CheckReady() {
    if (!Slot(0))
        return false;
    const auto [min, max] = MinMax<SkitBaseCard>(Slot(0));
    // On an attack skit the two limits are the sizes of the two groups, so all of them are needed:
    // 1 and 2 ask for slots 1 to 3. On an ordinary skit the places beyond the minimum are
    // optional.
    const int k = IsAttack() ? min + max : min;
    for (int s = 1; s <= k; ++s) {
        if (!Slot(s))
            return false;
    }
    return true;
}

void SkitSegmentSetup::ResetWrestlerButtons() {
    visible.resize(static_cast<size_t>(SlotCount()), true);
    for (int s = 1; s <= 6; ++s)
        visible[static_cast<size_t>(s)] = true;
}

void SkitSegmentSetup::SetWrestlerButtons() {
    visible.resize(static_cast<size_t>(SlotCount()), true);
    pressable.resize(static_cast<size_t>(SlotCount()), true);
    const auto card = Slot(0);
    const auto [min, max] = MinMax<SkitBaseCard>(card);
    const bool attack = IsAttack();
    for (int s = 1; s <= 6; ++s) {
        const auto i = static_cast<size_t>(s);
        if (!card) {
            visible[i] = true;
            pressable[i] = false;
            // Ordinary positions run upwards, slot 1 at 2 to slot 6 at 7. Index 0 of the list is
            // not set here.
            positions[i] = s + 1;
        } else if (attack && s <= min + max) {
            visible[i] = true;
            // Attack slots run downwards, slot 1 at position 7, slot 2 at 6. The attack test
            // precedes the maximum test because with limits 1 and 1 slot 2 exceeds the maximum and
            // yet belongs to the skit.
            positions[i] = 8 - s;
        } else if (s > max) {
            Empty(s);
            visible[i] = false;
            pressable[i] = false;
            positions[i] = s + 1;
        } else {
            visible[i] = true;
            positions[i] = s + 1;
        }
    }
    // The ordinary look is restored first, so that switching from an attack skit back to another
    // card leaves no old label or hidden flavour slot behind.
    featureShown = true;
    optionalLabel = "Optional:";
    optionalPosition = 8;
    visible[7] = true;
    if (!card || !attack)
        return;
    featureShown = false;
    visible[7] = false;
    switch (card->id) {
        case 292:
            optionalLabel = "ATTACKS";
            optionalPosition = 7;
            break;
        case 293:
            optionalLabel = "ATTACK";
            optionalPosition = 7;
            break;
        case 294:
        case 295:
            optionalLabel = "ATTACK";
            optionalPosition = 6;
            break;
        default:
            optionalLabel = "ATTACK";
            optionalPosition = 5;
            break;
    }
}

// Besides answering whether the slot holds a card, this removes a wrestler with character number 0
// from an attack skit. Other skits accept such a card.
bool SkitSegmentSetup::CheckWrestler(int wrestlerIndex) {
    const auto card = Slot(wrestlerIndex);
    if (!card)
        return false;
    if (!IsAttack())
        return true;
    const auto w = std::dynamic_pointer_cast<WrestlerBaseCard>(card);
    if (w && w->characterNumber == 0) {
        Empty(wrestlerIndex);
        return false;
    }
    return true;
}

void SkitSegmentSetup::CheckCardCompatibility(int index) {
    // Attack skits use no flavour card. Emptying slot 7 first also keeps TalkCompatibility from
    // stopping at a flavour card that is not a manager, before it reaches the block list.
    if (IsAttack())
        Empty(7);
    std::vector<std::shared_ptr<WrestlerBaseCard>> wrestlers;
    for (int s = 1; s <= 6; ++s) {
        if (CheckWrestler(s)) {
            if (auto w = WrestlerAt(s))
                wrestlers.push_back(w);
        }
    }
    TalkCompatibility(index, wrestlers, 6, 7);
}

// ---- Battle royals ----

bool BattleRoyalSegmentSetup::CheckReady() {
    team20 = segment->segmentType == T::BATTLE_ROYAL_20;
    // Wrestlers start at slot 2, so ten of them end at 11 and twenty at 21. Slot 1 is not
    // required.
    const int last = team20 ? 21 : 11;
    if (!Slot(0))
        return false;
    for (int s = 2; s <= last; ++s) {
        // The slot has to hold a wrestler card; a card of another kind does not count.
        if (!WrestlerAt(s))
            return false;
    }
    return true;
}

}  // namespace model::booking
