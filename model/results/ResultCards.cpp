/*
 * Turns a finished show and its segments into plain display data: label strings for the show and a
 * ResultCard of slots, tints and text for a segment. BuildCard asks DisplayFor which layout a
 * segment type uses and passes the segment to the matching builder. The builders work mainly from
 * the saved id arrays and look names up in the catalogue, so those arrays must be filled before a
 * card is built. Nothing here changes the show or the segment. Some lines pick a winner or loser
 * at random, so building the same card twice can give different text.
 */
#include "model/results/ResultCards.h"

#include <algorithm>

#include "model/cards/BaseCard.h"
#include "model/cards/MatchBaseCard.h"
#include "model/cards/MicSpotBaseCard.h"
#include "model/cards/SkitBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/playback/Playback.h"
#include "model/show/Show.h"

namespace model::results {

namespace {

using T = Segment::SegmentType;
using Display = ResultCardTable::Display;

// Saved arrays can be shorter than the slots that read them; a missing entry then reads as 0 or
// false instead of running past the end.
template <class V>
auto At(const std::vector<V>& v, size_t i, V fallback = V{}) {
    return i < v.size() ? v[i] : fallback;
}

// An id the catalogue does not know gives an empty name, so the texts built from it still come
// out, with a gap.
std::string NameOf(const DataLoader& c, int32_t id) {
    const auto card = c.GetCard(id);
    return card ? card->name : std::string();
}

// Draws one id at random, or gives 0 for an empty list so that callers need no check of their own.
int32_t Pick(const std::vector<int32_t>& ids) {
    return ids.empty() ? 0 : ids[static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())))];
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a name that itself contained the placeholder
    // could not make this loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The winning line of the match card with the winner's and the loser's names.
std::string ResultsLine(const MatchBaseCard& match, const DataLoader& c, int32_t winner, int32_t loser) {
    const auto w = std::dynamic_pointer_cast<WrestlerBaseCard>(c.GetCard(winner));
    // The female line needs a winner that is a wrestler card with gender false; any other winner,
    // even an unknown id, gets the standard line.
    std::string text = w && !w->gender ? match.femaleResultsLine : match.resultsLine;
    ReplaceAll(text, "(WINNING WRESTLER)", NameOf(c, winner));
    ReplaceAll(text, "(LOSING WRESTLER)", NameOf(c, loser));
    return text;
}

std::string SkillText(int n, const char* what) {
    return "+" + std::to_string(n) + what;
}

// Zero stars is not shown as a plain empty rating but flagged as a dud.
void Stars(ResultCard& card, const Segment& s) {
    card.stars = s.GetStarRating();
    card.dud = card.stars == 0;
}

// Slots 0, 1 and 2 stand for the first member of teams 1, 2 and 3. The result code is read twice,
// first for the words on the slots and later for the text and tints.
ResultCard Singles(const Segment& s, const DataLoader& c) {
    ResultCard card;
    card.kind = Display::Singles;
    // The first saved id should be the match card. If it is not one, match is null, the title
    // loses its name and the text falls back to the winner's own line.
    const auto match = std::dynamic_pointer_cast<MatchBaseCard>(c.GetCard(At(s.cardIDs, 0)));
    const std::string name = match ? match->name : std::string();
    std::string prefix;
    if (s.isTitleMatch) {
        switch (s.titleMatchType) {
            case Segment::TitleMatchType::CONTINENTAL:
                prefix = "TV Title ";
                break;
            case Segment::TitleMatchType::WORLD:
                prefix = "World Title ";
                break;
            case Segment::TitleMatchType::CRUISERWEIGHT:
                prefix = "Cruiser Title ";
                break;
            case Segment::TitleMatchType::LADIES:
                prefix = "LADIES Title ";
                break;
            default:
                break;
        }
    }
    card.title = prefix + name;
    const bool three = s.segmentType == T::MATCH3;
    card.thirdColumn = three;
    card.slots.resize(3);
    const int32_t ids[3] = {At(s.team1IDs, 0), At(s.team2IDs, 0), At(s.team3IDs, 0)};
    for (size_t k = 0; k < 3; ++k) {
        // Three slots are made for two-sided matches too, with the last one hidden, so the loops
        // below can index all three.
        card.slots[k].shown = k < 2 || three;
        card.slots[k].headshot = ids[k];
    }
    const int dq = s.DisQualify;
    // 3 means no winning slot. Draws and double or triple endings leave it there, which keeps them
    // out of the tinting branch below.
    size_t winning = 3;
    // Codes 1, 3 and 4 end without a winner: draw, everyone disqualified, everyone counted out.
    // Codes 0, 2 and 5 have one: plain win, win by countout, win by disqualification.
    if (dq == 1 || dq == 3 || dq == 4) {
        const char* word = dq == 1 ? "Draw!" : dq == 3 ? "Disqualified!" : "Countout!";
        for (auto& slot : card.slots)
            slot.winner = word;
    } else if (dq == 0 || dq == 2 || dq == 5) {
        const int32_t winner = At(s.winnerIDs, 0);
        // Slot 2 is the remaining case and is not compared: an id matching neither of the first
        // two lands there.
        winning = winner == ids[0] ? 0 : winner == ids[1] ? 1 : 2;
        const char* loser = dq == 2 ? "Countout!" : dq == 5 ? "Disqualified!" : "";
        for (size_t k = 0; k < 3; ++k)
            card.slots[k].winner = k == winning ? "Winner!" : loser;
    }
    Stars(card, s);
    const std::vector<bool>* injured[3] = {&s.team1Injured, &s.team2Injured, &s.team3Injured};
    const std::vector<int32_t>* skill[3] = {&s.team1SkillChange, &s.team2SkillChange, &s.team3SkillChange};
    for (size_t k = 0; k < 3; ++k) {
        if (k == 2 && !three)
            break;
        card.slots[k].injured = At(*injured[k], 0) ? "Injured" : "";
        const int n = At(*skill[k], 0);
        // Only gains are shown; a change of zero or below leaves the text empty.
        card.slots[k].skill = n > 0 ? SkillText(n, " SKILL!") : "";
    }
    if (dq == 1) {
        card.text = "The match has ended in a time limit draw!";
    } else if (dq == 3) {
        card.text = three ? "The match has ended in a triple disqualification!"
                          : "The match has ended in a double disqualification!";
    } else if (dq == 4) {
        card.text = three ? "The match has ended in a triple countout!" : "The match has ended in a double countout!";
    } else if (winning < 3) {
        for (size_t k = 0; k < 3; ++k) {
            const Tint tint = k == winning ? Tint::Yellow : Tint::White;
            card.slots[k].border = card.slots[k].winnerTint = card.slots[k].skillTint = tint;
        }
        // The text is chosen in order: the match card's own line, then the winning wrestler's
        // victory line, then a stock sentence.
        if (dq == 0 && match && !match->resultsLine.empty()) {
            const int32_t w = Pick(s.winnerIDs);
            // When slot 0 wins, the loser comes from team 2; otherwise from team 1. In a three-way
            // match the third wrestler is therefore never named as the loser.
            const int32_t l = Pick(winning == 0 ? s.team2IDs : s.team1IDs);
            card.text = ResultsLine(*match, c, w, l);
        } else if (dq == 0) {
            const int32_t w = Pick(s.winnerIDs);
            const auto card_ = c.GetCard(w);
            const auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(card_);
            card.text = wrestler && card_->cardType == CardType::WRESTLER
                            ? wrestler->victoryLine
                            : NameOf(c, w) + " has the advantage! There's the finishing move! This one's over! 1-2-3!";
        } else {
            card.text = dq == 5 ? "The match has ended in a disqualification!" : "The match has ended in a countout!";
        }
    }
    return card;
}

ResultCard Tag(const Segment& s, const DataLoader& c, bool isFromBattle) {
    ResultCard card;
    card.kind = Display::Tag;
    const auto match = std::dynamic_pointer_cast<MatchBaseCard>(c.GetCard(At(s.cardIDs, 0)));
    const bool tagTitle = s.isTitleMatch && s.titleMatchType == Segment::TitleMatchType::TAG;
    // Prefixes stack in front of the match name: an elimination match for the tag titles begins
    // "Elimination Tag Title ".
    card.title = std::string(s.isEliminationMatch ? "Elimination " : "") + (tagTitle ? "Tag Title " : "Tag ") +
                 (match ? match->name : std::string());
    const T type = s.segmentType;
    const bool three = type == T::TAG3_MATCH;
    const bool handicap = type == T::TAG2_MATCH;
    card.slots.resize(6);
    // Slots 0 to 2 are team 1 and slots 3 to 5 are team 2. A normal tag match uses 0, 1, 3 and 4,
    // a three-a-side match uses all six, and a handicap match uses 0, 1 and 3, which is two
    // against one.
    const int32_t ids[6] = {At(s.team1IDs, 0), At(s.team1IDs, 1), At(s.team1IDs, 2),
                            At(s.team2IDs, 0), At(s.team2IDs, 1), At(s.team2IDs, 2)};
    // Which of the six slots this type uses.
    const bool used[6] = {true, true, three, true, !handicap, three};
    for (size_t k = 0; k < 6; ++k) {
        card.slots[k].shown = used[k];
        if (used[k])
            card.slots[k].headshot = ids[k];
    }
    // Winners are matched by id, not by team, so in an elimination match a beaten member and a
    // surviving partner on the same side get different words and tints.
    const auto isWinner = [&](int32_t id) {
        return std::find(s.winnerIDs.begin(), s.winnerIDs.end(), id) != s.winnerIDs.end();
    };
    const int dq = s.DisQualify;
    if (dq == 1 || dq == 3 || dq == 4) {
        const char* word = dq == 1 ? "Draw!" : dq == 3 ? "Disqualified!" : "Countout!";
        // Hidden slots get the word too; shown decides what appears.
        for (auto& slot : card.slots)
            slot.winner = word;
    } else if (dq == 0 || dq == 2 || dq == 5) {
        for (size_t k = 0; k < 6; ++k) {
            if (!used[k])
                continue;
            auto& slot = card.slots[k];
            if (isWinner(ids[k]))
                slot.winner = "Winner!";
            else if (dq == 2)
                slot.winner = "Countout!";
            else if (dq == 5)
                slot.winner = k == 1 || k == 3 ? "DisQualified!" : "Disqualified!";
            else if (s.isEliminationMatch)
                slot.winner = "Eliminated";
        }
    }
    const std::vector<bool>* injured[2] = {&s.team1Injured, &s.team2Injured};
    const std::vector<int32_t>* skill[2] = {&s.team1SkillChange, &s.team2SkillChange};
    for (size_t k = 0; k < 6; ++k) {
        if (!used[k])
            continue;
        // k / 3 selects the team and k % 3 the member: slot 4 reads team 2, member 1.
        card.slots[k].injured = At(*injured[k / 3], k % 3) ? "Injured" : "";
        const int n = At(*skill[k / 3], k % 3);
        card.slots[k].skill = n > 0 ? SkillText(n, " SKILL!") : "";
    }
    Stars(card, s);
    if (dq == 1) {
        card.text = "The match has ended in a time limit draw!";
    } else if (dq == 3) {
        card.text = "The match has ended in a double disqualification!";
    } else if (dq == 4) {
        card.text = "The match has ended in a double countout!";
    } else if (dq == 0 || dq == 2 || dq == 5) {
        for (size_t k = 0; k < 6; ++k) {
            if (!used[k])
                continue;
            const bool won = isWinner(ids[k]);
            auto& slot = card.slots[k];
            // Losers turn red on the border and winner word in elimination matches and white in
            // others; the skill text stays white for them in both.
            slot.border = slot.winnerTint = won ? Tint::Yellow : s.isEliminationMatch ? Tint::Red : Tint::White;
            slot.skillTint = won ? Tint::Yellow : Tint::White;
        }
        if (dq == 0 && match && !match->resultsLine.empty()) {
            // With no winners saved, a member of team 2 is named as the winner.
            const int32_t w = s.winnerIDs.empty() ? Pick(s.team2IDs) : Pick(s.winnerIDs);
            const int32_t l = Pick(isWinner(ids[0]) ? s.team2IDs : s.team1IDs);
            card.text = ResultsLine(*match, c, w, l);
        } else if (dq == 0) {
            // A card built with isFromBattle speaks for the first winner, so the same line comes
            // back on every build; otherwise the speaker is drawn at random.
            const int32_t w = s.winnerIDs.empty() ? Pick(s.team2IDs)
                              : isFromBattle     ? s.winnerIDs[0]
                                                 : Pick(s.winnerIDs);
            const auto winner = c.GetCard(w);
            const auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(winner);
            // A victory line needs a speaker that is a wrestler card. Failing that, the stock
            // sentence names three winners or two according to the match type, and a handicap
            // match is left without text.
            if (wrestler && winner->cardType == CardType::WRESTLER) {
                card.text = wrestler->victoryLine;
            } else if (three) {
                card.text = NameOf(c, At(s.winnerIDs, 0)) + ", " + NameOf(c, At(s.winnerIDs, 1)) + " and " +
                            NameOf(c, At(s.winnerIDs, 2)) + " are about to win this match! And there it is! 1-2-3!";
            } else if (type == T::TAG_MATCH) {
                card.text = NameOf(c, At(s.winnerIDs, 0)) + " and " + NameOf(c, At(s.winnerIDs, 1)) +
                            " are in total control of the match! And there's their finisher! 1-2-3!";
            }
        } else {
            card.text = dq == 5 ? "The match has ended in a disqualification!" : "The match has ended in a countout!";
        }
    }
    return card;
}

// Serves both skits and mic spots, which differ in slot count, skill word and whether injuries are
// shown.
ResultCard Talk(const Segment& s, const DataLoader& c) {
    ResultCard card;
    const bool skit = s.segmentType == T::SKIT;
    card.kind = skit ? Display::Skit : Display::MicSpot;
    card.preferredHeight = s.team1IDs.size() < 2 ? 300.0f : 400.0f;
    // The segment's own card object comes first; the catalogue is asked by saved id when the
    // segment holds no cards.
    const std::shared_ptr<BaseCard> k = !s.cards.empty() ? s.cards[0] : c.GetCard(At(s.cardIDs, 0));
    card.title = s.segmentTitle;
    const size_t count = skit ? 6 : 5;
    card.slots.resize(count);
    const bool attack = skit && k && DataLoader::CheckMinMaxIDs(k->id);
    const char* word = skit ? " POP!" : " MIC!";
    // Slot and wrestler are separate indexes because the attack layouts below seat wrestlers in
    // another order than they are saved.
    const auto fill = [&](size_t slot, size_t wrestler, bool withInjury) {
        auto& sl = card.slots[slot];
        sl.shown = true;
        sl.headshot = At(s.team1IDs, wrestler);
        const int n = At(s.team1SkillChange, wrestler);
        sl.skill = n > 0 ? SkillText(n, word) : "";
        if (withInjury)
            sl.injured = At(s.team1Injured, wrestler) ? "Injured" : "";
    };
    if (attack) {
        // Each pair is {slot, wrestler}. Row k serves skit id 292 + k with k + 2 wrestlers, seated
        // from last to first: id 293 puts wrestler 2 in slot 0, wrestler 1 in slot 1 and wrestler
        // 0 in slot 3, leaving slot 2 hidden.
        static const std::vector<std::pair<size_t, size_t>> maps[5] = {
            {{0, 1}, {3, 0}},
            {{0, 2}, {1, 1}, {3, 0}},
            {{0, 3}, {1, 2}, {3, 1}, {4, 0}},
            {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}},
            {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}},
        };
        // Five rows cover ids 292 to 296, so CheckMinMaxIDs must accept no id outside that range
        // or this index leaves the array. Widening the range means adding rows.
        for (const auto& [slot, wrestler] : maps[k->id - 292]) {
            fill(slot, wrestler, false);
            if (At(s.team1Injured, wrestler))
                card.slots[slot].injured = "Injured";
        }
    } else {
        for (size_t i = 0; i < count; ++i) {
            // An id of 0 is an empty place and its slot stays hidden. Passing skit as the last
            // argument keeps injuries off mic spots.
            if (i < s.team1IDs.size() && s.team1IDs[i] != 0)
                fill(i, i, skit);
        }
    }
    Stars(card, s);
    // Without a card there is no icon or line to show, but title, slots and stars are already
    // filled in.
    if (!k)
        return card;
    card.iconShown = !attack;
    card.icon = k->id;
    card.iconFrame = s.segmentPassed ? Tint::Yellow : Tint::White;
    const Results* lines = nullptr;
    if (const auto* mic = dynamic_cast<const MicSpotBaseCard*>(k.get()))
        lines = &mic->result;
    else if (const auto* sk = dynamic_cast<const SkitBaseCard*>(k.get()))
        lines = &sk->result;
    if (lines != nullptr) {
        // The Pass line needs both a passed segment and a rating of at least 1, while the yellow
        // tints depend on the pass alone.
        const std::string& text = s.segmentPassed && s.segmentRating >= 1 ? lines->Pass : lines->Fail;
        // Attack skits fill names from the last id to the first, the same order in which the slots
        // were seated.
        card.text = FillWrestlerNames(text, s.team1IDs, attack, c);
    }
    for (auto& slot : card.slots) {
        slot.border = s.segmentPassed ? Tint::Yellow : Tint::White;
    }
    return card;
}

ResultCard Royal(const Segment& s, const DataLoader& c) {
    ResultCard card;
    card.kind = Display::BattleRoyal;
    card.title = s.segmentTitle;
    card.extraGroups = s.segmentType == T::BATTLE_ROYAL_20;
    const size_t count = card.extraGroups ? 20 : 10;
    // Never fewer slots than saved entrants, so the loop below stays in range even if a ten-man
    // battle royal lists more than ten.
    card.slots.resize(std::max(count, s.team1IDs.size()));
    bool found = false;
    for (size_t i = 0; i < s.team1IDs.size(); ++i) {
        auto& slot = card.slots[i];
        slot.shown = true;
        slot.headshot = s.team1IDs[i];
        const int n = At(s.team1SkillChange, i);
        if (n > 0)
            slot.skill = SkillText(n, " SKILL!");
        // Only the first entrant matching the winner's id is marked, so an id listed twice does
        // not produce two winners.
        if (!found && !s.winnerIDs.empty() && s.team1IDs[i] == s.winnerIDs[0]) {
            found = true;
            slot.border = slot.winnerTint = Tint::Yellow;
            slot.winner = "Winner!";
            card.text = NameOf(c, s.team1IDs[i]) + " has outlasted all the other participants to win the Battle Royal!";
        }
    }
    Stars(card, s);
    return card;
}

std::string Money(int64_t n) {
    return "$" + std::to_string(n);
}

}  // namespace

// Replaces one placeholder per name. Names left over are inserted behind the last one written:
// "(WRESTLER) wins" with ids for A, B and C becomes "A wins", then "A, B wins", then "A, B and C
// wins". With fewer names than placeholders, the rest of the placeholders stay in the text.
std::string FillWrestlerNames(std::string text, const std::vector<int32_t>& ids, bool reversed,
                              const DataLoader& catalogue) {
    static const std::string placeholder = "(WRESTLER)";
    size_t p = 0;
    const size_t n = ids.size();
    for (size_t step = 0; step < n; ++step) {
        const size_t i = reversed ? n - 1 - step : step;
        const std::string name = NameOf(catalogue, ids[i]);
        const size_t at = text.find(placeholder);
        if (at != std::string::npos) {
            text.replace(at, placeholder.size(), name);
            // p marks the end of the last name written, where the next surplus name goes.
            p = at + name.size();
        } else {
            // The last id in the list is joined with "and", the others with a comma.
            const std::string insert = (i + 1 == n ? " and " : ", ") + name;
            text.insert(std::min(p, text.size()), insert);
            p = std::min(p, text.size()) + insert.size();
        }
    }
    return text;
}

ResultsLabels BuildLabels(const Show& show, const DataLoader& catalogue) {
    ResultsLabels l;
    l.showTitle = show.displayTitle;
    // The venue is looked up in the catalogue: a venue card the player no longer owns still has a name.
    l.venueName = NameOf(catalogue, show.venueCard);
    l.totaldrawResult = "Wrestler Draw Power Total: <color=#EB6BEB>" + std::to_string(show.totalDraw) + "</color>";
    const float m = show.showAttendance.attendanceModifier;
    // The first threshold reached wins, from the top down: a modifier of 0.8 misses 1, reaches
    // 0.75 and is shown in green, and below 0.25 the text is white.
    const char* colour = m >= 1      ? "Attendance: <color=#FF00FF>"
                         : m >= 0.75f ? "Attendance: <color=#00FF00>"
                         : m >= 0.5f  ? "Attendance: <color=#FFFF00>"
                         : m >= 0.25f ? "Attendance: <color=#FF0000>"
                                      : "Attendance: <color=#FFFFFF>";
    l.attendanceResult = colour + show.showAttendance.attandanceString + "</color>";
    l.ticketTagRed = show.Duplicate;
    l.ticketResult = Money(show.ticketCost);
    l.venueResult = Money(show.venueCost);
    l.sponsorResult = Money(show.sponsorCost);
    l.matchesResult = Money(show.matchesCost);
    l.commishResult = Money(show.commishCost);
    l.merchResult = Money(show.merchEarnings);
    const float mult = show.GetMultRating();
    l.multRating = "x " + playback::ShortNumber(mult) + " multiplier";
    // The first operand is widened to 64 bits, which carries the whole sum with it, so three large
    // amounts cannot overflow.
    const int64_t sum = int64_t{show.ticketCost} + show.commishCost + show.sponsorCost;
    l.subtotal1 = Money(sum);
    // The cast back to an integer drops the fraction: 101 at a multiplier of 1.5 is 151.5 and is
    // shown as $151.
    l.subtotal2 = Money(static_cast<int64_t>(mult * static_cast<float>(static_cast<int32_t>(sum))));
    // Works backwards from the final earnings by adding the venue and match costs and removing the
    // merchandise: 500 + 200 + 100 - 50 gives $750.
    l.subtotal3 = Money(int64_t{show.showEarnings} + show.venueCost + show.matchesCost - show.merchEarnings);
    // Money would put the sign behind the dollar, so a loss is written by hand: -500 becomes a red
    // "-$500". Widening before the negation keeps the lowest 32-bit value from overflowing.
    l.totalEarnings = show.showEarnings < 0
                          ? "<color=#FF0000>-$" + std::to_string(-int64_t{show.showEarnings}) + "</color>"
                          : Money(show.showEarnings);
    l.payPerView = show.isP4V;
    l.stars = show.GetStarRating();
    l.dud = l.stars == 0;
    return l;
}

ResultCardTable::Display DisplayFor(Segment::SegmentType type, const DataLoader& catalogue) {
    // A loaded table decides for every type; the switch below applies only when the table has no
    // rows.
    if (!catalogue.tables.resultCards.rows.empty())
        return catalogue.tables.resultCards.For(type);
    switch (type) {
        case T::MATCH:
        case T::MATCH3:
            return Display::Singles;
        case T::MIC_SPOT:
            return Display::MicSpot;
        case T::SKIT:
            return Display::Skit;
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            return Display::BattleRoyal;
        case T::TAG_MATCH:
        case T::TAG3_MATCH:
        case T::TAG2_MATCH:
            // The tag types leave the switch and share the final return, which also catches a
            // value outside the enum.
            break;
    }
    return Display::Tag;
}

ResultCard BuildCard(const Show& show, const Segment& segment, const DataLoader& catalogue, bool isFromBattle) {
    (void)show;
    switch (DisplayFor(segment.segmentType, catalogue)) {
        case Display::Singles:
            return Singles(segment, catalogue);
        case Display::Tag:
            return Tag(segment, catalogue, isFromBattle);
        case Display::MicSpot:
        case Display::Skit:
            return Talk(segment, catalogue);
        case Display::BattleRoyal:
            // Battle royals take the return after the switch, so a display value with no case of
            // its own would also be drawn as one.
            break;
    }
    return Royal(segment, catalogue);
}

}  // namespace model::results
