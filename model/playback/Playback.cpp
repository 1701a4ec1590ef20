/*
 * Plays a rated segment back as a sequence of events, one for each call of SegmentPlayback::Next.
 * The constructor prepares the current and target values, and LayOut then marks the visible card
 * positions; it must run before the first Next, because steps and speeches pass over hidden
 * positions. Matches and attack skits raise the values in passes, while other segments let each
 * visible speaker talk once. Both ways then lead through finish, bonuses, fail penalty, crowd and
 * stars. Playing changes the segment itself: its winners, draw code, card order and match target
 * may differ afterwards.
 */
#include "model/playback/Playback.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "model/cards/BaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/show/Show.h"

namespace model::playback {

namespace {

using T = Segment::SegmentType;

// In these lists the index is that of a rated value and the number is its card position: in kTag3,
// value 2 sits at position 2 and value 3 at position 6. CardSlot maps the same index to a card, so
// both orders must change together. In the tag lists, positions 0 to 4 are the first team and 6 to
// 10 the second.
const std::vector<int> kMatch{2, 8};
const std::vector<int> kMatch3{2, 8, 14};
const std::vector<int> kTag{0, 4, 6, 10};
const std::vector<int> kTag2{0, 4, 6};
const std::vector<int> kTag3{0, 4, 2, 6, 10, 8};
const std::vector<int> kMicSpot{12, 6, 0, 10, 4};
const std::vector<int> kSkit{12, 6, 0, 10, 4, 14};
const std::vector<int> kRoyal{4, 2, 14, 6, 10, 8, 12, 0, 16};

bool IsRoyal(T type) {
    return type == T::BATTLE_ROYAL_10 || type == T::BATTLE_ROYAL_20;
}

bool IsAttackSkit(const Segment& s) {
    // The id may be read only after the empty and null tests; a skit without a card in slot 0
    // counts as no attack skit.
    return s.segmentType == T::SKIT && !s.cards.empty() && s.cards[0] &&
           DataLoader::CheckMinMaxIDs(s.cards[0]->id);
}

int SkitId(const Segment& s) {
    // The 0 for a missing card matches none of the skit ids tested in this code, so such a skit
    // takes the default branches.
    return !s.cards.empty() && s.cards[0] ? s.cards[0]->id : 0;
}

bool IsWinner(const Segment& s, const BaseCard* card) {
    if (card == nullptr)
        return false;
    // Winners are matched by object and not by id, so the winners list must point to the very
    // cards held in segment.cards.
    return std::any_of(s.winners.begin(), s.winners.end(),
                       [&](const auto& w) { return w.get() == card; });
}

const BaseCard* SlotCard(const Segment& s, size_t slot) {
    // LayOut relies on this bound: a -1 from CardSlot becomes a huge size_t there and ends as
    // null.
    return slot < s.cards.size() ? s.cards[slot].get() : nullptr;
}

// Shown in a card position: a card with an id that is not a sponsor or merchandise card (in mic spots
// and skits neither a tag-team nor a feud card).
bool LaidOut(const BaseCard* card, bool talk) {
    if (card == nullptr || card->id == 0)
        return false;
    const CardType t = card->cardType;
    if (t == CardType::SPONSOR || t == CardType::MERCH)
        return false;
    return !talk || (t != CardType::TAG_TEAM && t != CardType::FEUD);
}

using MoveTable = std::map<std::string, std::array<std::array<std::string, 2>, 4>>;

// The first index is the row, from opening moves to finishing ones, and the second the column. The
// table is built on the first call and lives until the program ends, so MoveName can return
// references into it. The "All" entry must stay, as MoveName falls back on it without a further
// test.
const MoveTable& FaceMoves() {
    static const MoveTable t{
        {"Athlete", {{{"Boxing Jabs", "Roundhouse Kick"}, {"Wristlock", "Running Knee"},
                      {"Vertical Suplex", "Shoulder Breaker"}, {"Surfboard", "Flying Tackle"}}}},
        {"Bigmouth", {{{"Forearm Smash", "Big Kick"}, {"Side Headlock", "Back Body Drop"},
                       {"Side Suplex", "Body Slam"}, {"Figure Four", "Flying Clothesline"}}}},
        {"Flyer", {{{"Flying Forearm", "Spinning Heel Kick"}, {"Hip Toss", "Flying Headscissors"},
                    {"Bulldog", "Back Breaker"}, {"STF", "Moonsault"}}}},
        {"Ghoulie", {{{"Eye Gouge", "Gut Kick"}, {"Bite", "Foreign Object"}, {"Brainbuster", "Giant Headbutt"},
                      {"Sleeperhold", "Flying Chop"}}}},
        {"Hulk", {{{"Big Punch", "Big Boot"}, {"Airplane Spin", "Shoulder Block"}, {"Chokeslam", "Powerbomb"},
                   {"Bearhug", "Big Splash"}}}},
        {"Loner", {{{"Windup Punch", "Leg Lariat"}, {"Snap Mare", "Corner Splash"}, {"Back Suplex", "DDT"},
                    {"Spinning Toe Hold", "Fist Drop"}}}},
        {"Patriot", {{{"Right Hook", "Leg Sweep"}, {"Fireman's Carry", "Three Point Stance"},
                      {"Atomic Drop", "Scoop Slam"}, {"Boston Crab", "High Cross Body"}}}},
        {"Rassler", {{{"Fist to Forehead", "Drop Kick"}, {"Drop Toehold", "Sunset Flip"},
                      {"Spinebuster", "Fallaway Slam"}, {"Abdominal Stretch", "Frog Splash"}}}},
        {"Showman", {{{"Chest Chop", "Crane Kick"}, {"Arm Drag", "Clothesline"}, {"Pumphandle Slam", "Samoan Drop"},
                      {"Cloverleaf", "Elbow Drop"}}}},
        {"Specimen", {{{"Uppercut", "Spin Kick"}, {"Test of Strength", "Running Lariat"},
                       {"Powerslam", "Press Slam"}, {"Torture Rack", "Double Axe Handle"}}}},
        {"All", {{{"Uppercut", "Spin Kick"}, {"Test of Strength", "Running Lariat"}, {"Powerslam", "Press Slam"},
                  {"Torture Rack", "Double Axe Handle"}}}},
    };
    return t;
}

// It has the same shape as FaceMoves and needs its own "All" entry. A style added to one table but
// not to the other would use the fallback on that side.
const MoveTable& HeelMoves() {
    static const MoveTable t{
        {"Athlete", {{{"Backhand Chop", "Roundhouse Kick"}, {"Wristlock", "Running Knee"},
                      {"Snap Suplex", "Neck Breaker"}, {"Body Scissors", "Chop Block"}}}},
        {"Bigmouth", {{{"Elbow Smash", "Back Kick"}, {"Side Headlock", "Back Body Drop"},
                       {"Reverse Atomic Drop", "Body Slam"}, {"Chokehold", "Double Foot Stomp"}}}},
        {"Flyer", {{{"Flying Punch", "Spinning Heel Kick"}, {"Hip Toss", "Flying Headscissors"},
                    {"Reverse Bulldog", "Back Breaker"}, {"Crossface", "Moonsault"}}}},
        {"Ghoulie", {{{"Eye Rake", "Groin Kick"}, {"Back Rake", "Foreign Object"},
                      {"Tombstone Piledriver", "Throat Thrust"}, {"Nerve Clamp", "Flying Chop"}}}},
        {"Hulk", {{{"Big Punch", "Big Boot"}, {"Big Shove", "Shoulder Block"}, {"Chokeslam", "Powerbomb"},
                   {"Bearhug", "Big Splash"}}}},
        {"Loner", {{{"Windup Punch", "Leg Lariat"}, {"Snap Mare", "Cheap Shot"}, {"Fisherman Suplex", "DDT"},
                    {"Spinning Toe Hold", "Fist Drop"}}}},
        {"Patriot", {{{"Left Hook", "Leg Sweep"}, {"Arm Wringer", "Thoat Thrust"}, {"Gutwrench Suplex", "Bulldog"},
                      {"Camel Clutch", "High Cross Body"}}}},
        {"Rassler", {{{"Back Elbow", "Drop Kick"}, {"Drop Toehold", "Cutter"}, {"Piledriver", "Fallaway Slam"},
                      {"Ankle Lock", "Diving Headbutt"}}}},
        {"Showman", {{{"Chest Chop", "Crane Kick"}, {"Arm Drag", "Clothesline"}, {"Pumphandle Slam", "Samoan Drop"},
                      {"Cloverleaf", "Elbow Drop"}}}},
        {"Specimen", {{{"Uppercut", "Spin Kick"}, {"Test of Strength", "Running Lariat"},
                       {"Powerslam", "Press Slam"}, {"Full Nelson", "Double Axe Handle"}}}},
        {"All", {{{"Uppercut", "Spin Kick"}, {"Test of Strength", "Running Lariat"}, {"Powerslam", "Press Slam"},
                  {"Full Nelson", "Double Axe Handle"}}}},
    };
    return t;
}

std::string Breaks(std::string text) {
    // Puts one word on a line: "Big Boot" becomes "Big" above "Boot".
    std::replace(text.begin(), text.end(), ' ', '\n');
    return text;
}

const char* SideEnding(Side side) {
    switch (side) {
        case Side::Face:
            return " <color=#549cfd>Cheer!</color>";
        case Side::Tweener:
            return " MIXED!";
        // Heel leaves the switch for the return below it, which also catches a value outside the
        // enumeration.
        case Side::Heel:
            break;
    }
    return " <color=#f93d3e>Boo!</color>";
}

Crowd CrowdOf(Side side) {
    return side == Side::Face ? Crowd::Good : side == Side::Tweener ? Crowd::Mixed : Crowd::Bad;
}

}  // namespace

const std::vector<int>& StepPositions(T type) {
    switch (type) {
        case T::TAG_MATCH:
            return kTag;
        case T::MIC_SPOT:
            return kMicSpot;
        case T::SKIT:
            return kSkit;
        case T::TAG3_MATCH:
            return kTag3;
        case T::TAG2_MATCH:
            return kTag2;
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            return kRoyal;
        case T::MATCH:
        case T::MATCH3:
            // A MATCH shares the three-way list, whose first two entries equal kMatch. Its third
            // position, 14, is not laid out by LayoutPositions.
            break;
    }
    return kMatch3;
}

const std::vector<int>& LayoutPositions(T type) {
    return type == T::MATCH ? kMatch : StepPositions(type);
}

// Gives the index in segment.cards of the i-th rated value, or -1 if there is none. Match types
// begin at slot 2 and talk segments at slot 1. In a TAG_MATCH, i = 1 gives slot 3 and i = 2 gives
// slot 6, the second team's first card. The tests for the winning side depend on the first team
// starting at slot 2.
int CardSlot(T type, int i) {
    static const std::vector<int> match{2, 4}, match3{2, 4, 6}, tag{2, 3, 6, 7}, tag2{2, 3, 6},
        tag3{2, 3, 4, 6, 7, 8};
    const std::vector<int>* slots = nullptr;
    switch (type) {
        case T::MATCH:
            slots = &match;
            break;
        case T::MATCH3:
            slots = &match3;
            break;
        case T::TAG_MATCH:
            slots = &tag;
            break;
        case T::TAG2_MATCH:
            slots = &tag2;
            break;
        case T::TAG3_MATCH:
            slots = &tag3;
            break;
        case T::MIC_SPOT:
            return i >= 0 && i < 5 ? i + 1 : -1;
        case T::SKIT:
            return i >= 0 && i < 6 ? i + 1 : -1;
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            // There is no upper bound here, since the number of entrants varies; SlotCard and
            // GetWrestlerCard compare the slot with the card list.
            return i >= 0 ? i + 2 : -1;
    }
    // The cases that reach this line have set slots and the others have returned. A new segment
    // type needs its own case, because slots starts as null.
    return i >= 0 && static_cast<size_t>(i) < slots->size() ? (*slots)[static_cast<size_t>(i)] : -1;
}

std::shared_ptr<WrestlerBaseCard> GetWrestlerCard(const Segment& segment, int i) {
    const int slot = CardSlot(segment.segmentType, i);
    if (slot < 0 || static_cast<size_t>(slot) >= segment.cards.size())
        return nullptr;
    // The cast gives null for an empty slot and for a card that is no wrestler, so callers must
    // test the result.
    return std::dynamic_pointer_cast<WrestlerBaseCard>(segment.cards[static_cast<size_t>(slot)]);
}

Side SideOf(const WrestlerBaseCard& w) {
    const int a = static_cast<int>(w.currentCharacterAllignment);
    // Values up to 2 are faces, 3 is the tweener and the rest are heels.
    return a <= 2 ? Side::Face : a == 3 ? Side::Tweener : Side::Heel;
}

const std::string& MoveName(const std::string& style, bool face, int row, int column) {
    const MoveTable& table = face ? FaceMoves() : HeelMoves();
    auto it = table.find(style);
    if (it == table.end())
        it = table.find("All");
    // Row and column are clamped, so row 7 reads row 3. The result refers to the static table and
    // not to the style argument, which may be a temporary.
    return it->second[static_cast<size_t>(std::clamp(row, 0, 3))][static_cast<size_t>(std::clamp(column, 0, 1))];
}

std::string ShortNumber(float value) {
    char buffer[32];
    // This form of to_chars writes the shortest text that reads back as the same float: 2 gives
    // "2" and 1.5 gives "1.5", where std::to_string would add zeros.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// ---- Set-up ----

SegmentPlayback::SegmentPlayback(Segment& s, int clips, float a)
    : segment(s), targetValues(s.segmentWrestlerRatings), aspect(a), violentClips(clips) {
    // Both lists must have the same length, as one index is used for both throughout the passes.
    currentValues.assign(targetValues.size(), 0);
    if (segment.segmentType == T::SKIT) {
        // The attackers of an attack skit start at their value: only the attacked step.
        int preset = 0;
        switch (SkitId(segment)) {
            case 292:
            case 293:
                preset = 1;
                break;
            case 294:
            case 295:
                preset = 2;
                break;
            case 296:
                preset = 3;
                break;
            default:
                break;
        }
        // One above the target keeps these entries from stepping, because NextPass steps only
        // values below their target. It holds for a target of 0 too: the current value is 1 and
        // the target is raised to 1 further down.
        for (size_t k = 0; k < static_cast<size_t>(preset) && k < targetValues.size(); ++k)
            currentValues[k] = targetValues[k] + 1;
    }
    // The draw comes before the loop below, so that a target it sets to 0 is raised to 1 as well.
    if ((segment.segmentType == T::TAG_MATCH || segment.segmentType == T::TAG3_MATCH) &&
        segment.isEliminationMatch)
        EliminationDraw();
    // A target of 0 would give its entry no step at all. AfterBlink also uses 0 to mark a reserve
    // that has been used, so no entry may start with it.
    for (auto& v : targetValues) {
        if (v == 0)
            v = 1;
    }
    targetOverallValue = static_cast<int>(segment.segmentRating);
}

// Decides how many of the winning team survive and lowers the targets of the rest, so that they
// reach their target, and with it their elimination, among the losers. The number lowered is the
// team size less toSurvive: in a TAG3_MATCH, one survivor means two lowered targets.
void SegmentPlayback::EliminationDraw() {
    toEliminate = 0;
    const float r = Random::Value();
    const bool three = segment.segmentType == T::TAG3_MATCH;
    const size_t team = three ? 3 : 2;
    // Both teams need their values, 4 in a TAG_MATCH and 6 in a TAG3_MATCH. With fewer, toSurvive
    // and the targets stay as they were.
    if (targetValues.size() < 2 * team)
        return;
    // Team one holds the first values and slot 2. If team two wins a TAG3_MATCH, winFirst is 3 and
    // loseFirst is 0.
    const bool teamOneWon = IsWinner(segment, SlotCard(segment, 2));
    const size_t winFirst = teamOneWon ? 0 : team;
    const size_t loseFirst = teamOneWon ? team : 0;
    int lo = targetValues[loseFirst];
    int hi = lo;
    for (size_t k = loseFirst; k < loseFirst + team; ++k) {
        lo = std::min(lo, targetValues[k]);
        hi = std::max(hi, targetValues[k]);
    }
    // Moves winners into the losers' range: they finish among the losers and are eliminated.
    const auto lower = [&](int count) {
        std::vector<size_t> entries;
        for (size_t k = 0; k < team; ++k)
            entries.push_back(winFirst + k);
        for (int n = 0; n < count && !entries.empty(); ++n) {
            // The pick is erased after use, so no winner is lowered twice. With losers at 5, 8 and
            // 6, the new target is drawn from the range 5 to 8.
            const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(entries.size())));
            targetValues[entries[pick]] = Random::Range(lo, hi);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    };
    if (r <= 0.48f) {
        toSurvive = 1;
        lower(three ? 2 : 1);
    } else if (r <= 0.88f) {
        // A TAG_MATCH team has just two members, so both survive and nothing is lowered.
        toSurvive = 2;
        if (three)
            lower(1);
    } else {
        toSurvive = three ? 3 : 2;
    }
}

void SegmentPlayback::LayOut() {
    const T type = segment.segmentType;
    const bool talk = type == T::MIC_SPOT || type == T::SKIT;
    const std::vector<int>& ids = LayoutPositions(type);
    for (size_t i = 0; i < ids.size(); ++i) {
        const int slot = CardSlot(type, static_cast<int>(i));
        // This only switches positions on. A slot of -1 or one past the card list leaves its
        // position as it was.
        if (LaidOut(SlotCard(segment, static_cast<size_t>(slot)), talk))
            visible[static_cast<size_t>(ids[i])] = true;
    }
}

int SegmentPlayback::GetCurrentCombinedRating() const {
    if (currentValues.empty())
        return 0;
    double sum = 0;
    for (int v : currentValues)
        sum += v;
    // The average is cut toward zero: 5 and 8 give 6.
    return static_cast<int>(sum / static_cast<double>(currentValues.size()));
}

// ---- The cursor ----

bool SegmentPlayback::PlaysPasses() const {
    return segment.IsMatchLike() || IsAttackSkit(segment);
}

// Each call moves the cursor on and returns one event. phase names the stage, while index and sub
// keep the place within the passes or speakers between calls.
Event SegmentPlayback::Next() {
    Event ev;
    switch (phase) {
        case Phase::Intro: {
            ev.kind = Event::Kind::Intro;
            // NextPass adds one at the start of each pass, so the first pass already pushes with
            // 21.
            pushSpeed = 20;
            pushValue = 0;
            if (segment.IsMatchLike()) {
                ev.volume = 0.7f;
                ev.clip = "match";
                phase = Phase::Passes;
            } else if (segment.segmentType == T::MIC_SPOT) {
                ev.volume = 0.35f;
                ev.clip = "micspot";
                phase = Phase::Speakers;
            } else {
                const int id = SkitId(segment);
                // Attack skits sound like matches at 0.7, skit 290 like a mic spot at 0.35, and
                // other skits are silent and marked fast.
                ev.volume = IsAttackSkit(segment) ? 0.7f : id == 290 ? 0.35f : 0.0f;
                ev.fast = id != 290 && !IsAttackSkit(segment);
                phase = IsAttackSkit(segment) ? Phase::Passes : Phase::Speakers;
            }
            // Passes and speakers share index, so it is reset here whichever stage comes next.
            index = 0;
            sub = Sub::Begin;
            stepped = false;
            break;
        }
        case Phase::Passes:
            ev = NextPass();
            break;
        case Phase::Speakers:
            ev = NextSpeaker();
            break;
        case Phase::Finish:
            ev = FinishEvent();
            break;
        case Phase::Bonuses:
            ev = BonusEvent(bonus++);
            // bonus has already moved on: with three bonuses, the third call raises it to 3 and
            // ends the stage.
            if (bonus >= segment.segmentBonuses.size())
                phase = Phase::Fail;
            break;
        case Phase::Fail:
            phase = Phase::Crowd;
            if (!segment.IsMatchLike() && !segment.segmentPassed) {
                ev.kind = Event::Kind::FailPenalty;
                ev.text = "<size=25>Fail Penalty:</size>\n-4";
                break;
            }
            // With nothing to show, the call goes straight on to the next stage. The inner call
            // counts the event, and this return passes by the counter below, so it is counted
            // once.
            return Next();
        case Phase::Crowd: {
            phase = Phase::Stars;
            if (!segment.IsMatchLike())
                return Next();
            ev.kind = Event::Kind::CrowdReaction;
            int good = 0;
            int bad = 0;
            for (const auto& w : segment.winners) {
                // A null winner counts as 3, which is neither good nor bad, and so prevents a
                // one-sided reaction.
                const int a = w ? static_cast<int>(w->currentCharacterAllignment) : 3;
                good += a <= 2 ? 1 : 0;
                bad += a >= 4 && a <= 6 ? 1 : 0;
            }
            const int n = static_cast<int>(segment.winners.size());
            // The crowd takes a side only if the winners all share it; one face and one heel give
            // Mixed.
            ev.crowd = good == n ? Crowd::Good : bad == n ? Crowd::Bad : Crowd::Mixed;
            const int dq = segment.DisQualify;
            // These are the codes that FinishEvent treats as draws, so no winner is marked for
            // them.
            if (dq != 1 && dq != 3 && dq != 4) {
                const T type = segment.segmentType;
                if (type == T::TAG_MATCH || type == T::TAG3_MATCH || type == T::TAG2_MATCH) {
                    // Marks 0 to 2 belong to the first team and 3 to 5 to the second; slot 2
                    // stands for the whole first team.
                    ev.marks = IsWinner(segment, SlotCard(segment, 2)) ? std::vector<int>{0, 1, 2}
                                                                       : std::vector<int>{3, 4, 5};
                } else if (IsRoyal(type)) {
                    ev.marks = {0, 1, 2, 3, 4, 5, 6, 7, 8};
                } else {
                    const BaseCard* first = segment.winners.empty() ? nullptr : segment.winners[0].get();
                    // A winner in slot 2 gets mark 1 and one in slot 4 gets mark 4. Anything else
                    // gets 6, including an empty winners list.
                    const int mark = first != nullptr && first == SlotCard(segment, 2)   ? 1
                                     : first != nullptr && first == SlotCard(segment, 4) ? 4
                                                                                        : 6;
                    ev.marks = {mark};
                }
            }
            break;
        }
        case Phase::Stars:
            phase = Phase::Done;
            ev.kind = Event::Kind::Stars;
            ev.stars = segment.GetStarRating();
            break;
        case Phase::Done:
            // This return skips the counter, so calls after the end leave the event count and the
            // segment as they are.
            return ev;
    }
    ++events;
    return ev;
}

// Walks one entry through Begin, Bookkeep, AfterBlink and Push and returns at each event; sub
// tells the next call where to go on. A lone entry going from 0 to 3 in a MATCH gives Step (+2),
// Push, Step (+1), Push, then a Push from a pass without steps, and then the finish.
Event SegmentPlayback::NextPass() {
    const int n = static_cast<int>(targetValues.size());
    for (;;) {
        if (sub == Sub::Begin) {
            // This is true once at the start of each pass, so pushes grow stronger as the match
            // goes on.
            if (index == 0 && !stepped)
                ++pushSpeed;
            if (index >= n) {
                // A pass counts as a step only when a value moved, so the passes always end.
                if (!stepped) {
                    phase = Phase::Finish;
                    return FinishEvent();
                }
                index = 0;
                stepped = false;
                continue;
            }
            Event ev;
            // The gap is tested first because Step expects a value below its target. For a hidden
            // entry Step returns false and changes nothing, so it can't keep the passes going.
            if (currentValues[static_cast<size_t>(index)] < targetValues[static_cast<size_t>(index)] &&
                Step(index, ev)) {
                stepped = true;
                sub = Sub::Bookkeep;
                return ev;
            }
            sub = Sub::Push;
        }
        if (sub == Sub::Bookkeep) {
            Event ev;
            if (Bookkeep(index, ev)) {
                sub = Sub::AfterBlink;
                return ev;
            }
            sub = Sub::Push;
        }
        if (sub == Sub::AfterBlink) {
            Event ev;
            // sub is set before the call, so the push follows whether or not AfterBlink has an
            // event to show.
            sub = Sub::Push;
            if (AfterBlink(index, ev))
                return ev;
        }
        // Sub::Push
        Event ev;
        ev.kind = Event::Kind::Push;
        // The push is computed after the step, blink and replacement, so it reflects the new
        // values.
        pushValue = PushValue();
        ev.push = pushValue;
        ev.index = index;
        ++index;
        sub = Sub::Begin;
        return ev;
    }
}

bool SegmentPlayback::Step(int i, Event& ev) {
    const std::vector<int>& positions = StepPositions(segment.segmentType);
    // Entrants beyond the shown ones wait as reserves and step only after AfterBlink has moved
    // them to a shown place.
    if (IsRoyal(segment.segmentType) && i >= kShownEntrants)
        return false;
    if (i < 0 || static_cast<size_t>(i) >= positions.size())
        return false;
    const int cn = positions[static_cast<size_t>(i)];
    if (!visible[static_cast<size_t>(cn)])
        return false;
    auto& current = currentValues[static_cast<size_t>(i)];
    const int target = targetValues[static_cast<size_t>(i)];
    const int gap = target - current;
    // Royals and elimination matches rise by one at a time; other segments rise by two until the
    // gap is below 2.
    const int s = gap < 2 || IsRoyal(segment.segmentType) || segment.isEliminationMatch ? 1 : 2;
    // Half the gap, rounded up, taken before the step. A target of 7 is reached from gaps 7, 5, 3
    // and 1, which give c = 4, 3, 2 and 1 and so rows 0 to 3: the moves build up to the finishing
    // row.
    const int c = (gap + 1) / 2;
    current = std::min(current + s, target);

    const auto w = GetWrestlerCard(segment, i);
    bool face = false;
    if (w) {
        const int a = static_cast<int>(w->currentCharacterAllignment);
        // A tweener draws its table anew at each step. An entry without a wrestler card keeps face
        // false and uses the heel moves of "All".
        face = a <= 2 || (a == 3 && Random::Value() > 0.5f);
    }
    const int row = std::max(0, 4 - c);
    const int column = Random::Range(0, 2);
    const std::string& move = MoveName(w ? w->wrestlerType : "All", face, row, column);
    ev.kind = Event::Kind::Step;
    ev.index = i;
    ev.position = cn;
    ev.amount = s;
    ev.display = DisplayText::Pulse;
    ev.text = "+" + std::to_string(s) + (face ? " <color=#549cfd>" : " <color=#f93d3e>") + Breaks(move) +
              "!</color>";
    ev.flash = FlashTarget(cn);
    // An index into the caller's violent clips, or -1 if there are none.
    ev.violent = violentClips > 0 ? Random::Range(0, violentClips) : -1;
    return true;
}

// Picks the position that flashes when cn makes a step, an opponent's in matches, or -1 for none.
// Random numbers are drawn only where there is a choice to make.
int SegmentPlayback::FlashTarget(int cn) {
    const T type = segment.segmentType;
    std::vector<int> candidates;
    bool onlyVisible = segment.isEliminationMatch;
    switch (type) {
        case T::MATCH:
            candidates = {2, 8};
            break;
        case T::MATCH3:
            candidates = {2, 8, 14};
            break;
        case T::TAG3_MATCH:
            // Positions up to 5 are the first team, so their target lies in the second team, and
            // the other way round.
            candidates = cn <= 5 ? std::vector<int>{6, 10, 8} : std::vector<int>{0, 4, 2};
            break;
        case T::BATTLE_ROYAL_10:
        case T::BATTLE_ROYAL_20:
            candidates = kRoyal;
            onlyVisible = true;
            break;
        case T::MIC_SPOT:
            return -1;
        case T::SKIT:
            // The positions are those of the entries that the constructor presets: one for 292 and
            // 293, two for 294 and 295, three for 296. They are the first entries of kSkit, namely
            // 12, 6 and 0.
            switch (SkitId(segment)) {
                case 292:
                case 293:
                    return 12;
                case 294:
                case 295:
                    return Random::Value() > 0.5f ? 12 : 6;
                case 296:
                    if (Random::Value() > 0.5f)
                        return 12;
                    return Random::Value() > 0.5f ? 6 : 0;
                default:
                    return -1;
            }
        case T::TAG_MATCH:
        case T::TAG2_MATCH:
            candidates = cn <= 5 ? std::vector<int>{6, 10} : std::vector<int>{0, 4};
            break;
    }
    // A fighter can't flash itself. In elimination matches and royals, hidden positions are out of
    // the match and must not be picked either; in a MATCH, position 2 leaves just 8.
    std::erase_if(candidates, [&](int p) { return p == cn || (onlyVisible && !visible[static_cast<size_t>(p)]); });
    if (candidates.empty())
        return -1;
    return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

// Runs after a step and reports whether the entry leaves its position. On false the caller drops
// ev, so the fields filled in before that don't matter.
bool SegmentPlayback::Bookkeep(int i, Event& ev) {
    const auto k = static_cast<size_t>(i);
    if (currentValues[k] < targetValues[k])
        return false;
    const int position = StepPositions(segment.segmentType)[k];
    ev.kind = Event::Kind::Blink;
    ev.index = i;
    ev.position = position;
    if (IsRoyal(segment.segmentType)) {
        // The match target stays on screen when it reaches its value; other entrants leave and
        // make room for a reserve.
        if (i == segment.matchTarget)
            return false;
        // Tells AfterBlink to look for a reserve instead of counting eliminated losers.
        blinkWasElimination = false;
        visible[static_cast<size_t>(position)] = false;
        return true;
    }
    if (!segment.isEliminationMatch)
        return false;
    const auto w = GetWrestlerCard(segment, i);
    if (!IsWinner(segment, w.get())) {
        // A position without a wrestler card is no winner and is counted as a loser here.
        ++toEliminate;
    } else if (static_cast<int>(segment.winners.size()) == toSurvive) {
        // Enough winners have gone. With three winners and toSurvive 1, the first two to reach
        // their targets leave and the last one stays.
        return false;
    } else {
        // The removal is lasting, so the finish text, crowd reaction and marks are built from the
        // remaining winners.
        std::erase_if(segment.winners, [&](const auto& x) { return x.get() == w.get(); });
        // With no winner left the match becomes a draw, which FinishEvent words as a time limit; a
        // code already set is kept.
        if (segment.winners.empty() && segment.DisQualify == 0)
            segment.DisQualify = 1;
    }
    blinkWasElimination = true;
    visible[static_cast<size_t>(position)] = false;
    return true;
}

bool SegmentPlayback::AfterBlink(int i, Event& ev) {
    const auto k = static_cast<size_t>(i);
    ev.index = i;
    ev.position = StepPositions(segment.segmentType)[k];
    if (blinkWasElimination) {
        const T type = segment.segmentType;
        // toEliminate counts only losers, so it equals the team size once that whole team is out.
        if ((type == T::TAG3_MATCH && toEliminate == 3) || (type == T::TAG_MATCH && toEliminate == 2)) {
            // The whole losing team is out: the winners still listed all survive.
            currentValues = targetValues;
            // With the values at their targets, no entry can step again. The current pass still
            // gives its pushes, and the next one, without a step, leads to the finish.
            ev.kind = Event::Kind::EndElimination;
            return true;
        }
        return false;
    }
    if (targetValues.size() < 10)
        return false;
    for (size_t j = kShownEntrants; j < targetValues.size(); ++j) {
        // A target below 1 marks a reserve that has already come in, and an empty slot has nobody
        // to bring in.
        if (SlotCard(segment, j + 2) == nullptr || targetValues[j] < 1)
            continue;
        // The match target must follow its entrant to the new index, or Bookkeep would remove it
        // there. If entry 9 replaces entry 3, the target 9 becomes 3.
        if (static_cast<int>(j) == segment.matchTarget)
            segment.matchTarget = i;
        targetValues[k] = targetValues[j];
        targetValues[j] = 0;
        currentValues[k] = 0;
        visible[static_cast<size_t>(ev.position)] = true;
        // In a royal, value k belongs to card slot k + 2, so cards and values must move together.
        // When entry 9 replaces entry 3, cards 11 and 5 change places and fromSlot is 11.
        std::swap(segment.cards[k + 2], segment.cards[j + 2]);
        ev.kind = Event::Kind::Replace;
        ev.fromSlot = static_cast<int>(j + 2);
        return true;
    }
    return false;
}

// Computes the sideways push. While isProcessed holds, it follows the balance of the current
// values; FinishEvent clears the flag and passes slides to get the final layout as well.
float SegmentPlayback::PushValue(std::vector<Slide>* slides) {
    const float v = Random::Value();
    const auto playing = [&] {
        if (v > 0.85f)
            return -90 * aspect;
        if (v < 0.15f)
            return 90 * aspect;
        const size_t n = currentValues.size();
        int64_t b = 0;
        for (size_t k = 0; k < n; ++k)
            b += k < n / 2 ? currentValues[k] : -int64_t{currentValues[k]};
        // The factor is 1 up to v = 0.6, 3 up to 0.7 and 6 above. With a balance of 2 and a speed
        // of 21, v = 0.5 gives 42 times aspect, while v = 0.65 gives 126 and is cut to 90.
        const float m = (v > 0.6f ? 3.0f : 1.0f) * (v > 0.7f ? 2.0f : 1.0f);
        return std::clamp(m * static_cast<float>(b) * static_cast<float>(pushSpeed) * aspect, -90 * aspect,
                          90 * aspect);
    };
    if (isProcessed)
        return playing();
    // A time limit draw leaves the positions where they are.
    if (segment.DisQualify == 1)
        return 0;
    const T type = segment.segmentType;
    const auto slide = [&](int position, float x) {
        if (slides)
            slides->push_back({position, x * aspect, false});
    };
    const BaseCard* first = segment.winners.empty() ? nullptr : segment.winners[0].get();
    const BaseCard* second = segment.winners.size() > 1 ? segment.winners[1].get() : nullptr;
    const BaseCard* slot2 = SlotCard(segment, 2);
    if (IsRoyal(type) || segment.isEliminationMatch) {
        // The positions still visible are those that were not eliminated, so they are listed with
        // no offset and the push is computed as during play.
        for (int p = 0; p < kPositions; ++p) {
            if (visible[static_cast<size_t>(p)] && slides)
                slides->push_back({p, 0, true});
        }
        return playing();
    }
    // Used when the first side wins: the second side's positions and 14 move by positive offsets,
    // while the winners stay. The lambda left is its counterpart.
    const auto right = [&] {
        slide(6, 200);
        slide(8, 200);
        slide(10, 200);
        slide(14, 800);
        return 200 * aspect;
    };
    const auto left = [&] {
        for (int p : {0, 2, 4, 14})
            slide(p, -200);
        return -200 * aspect;
    };
    switch (type) {
        case T::TAG_MATCH:
        case T::TAG3_MATCH:
            return slot2 != nullptr && (first == slot2 || second == slot2) ? right() : left();
        case T::MATCH3:
            // A three-way match moves the two losers. A win from slot 2 moves positions 8 and 14,
            // and a win from slot 4 moves 2 and 14.
            if (slot2 != nullptr && first == slot2) {
                slide(8, 200);
                slide(14, 800);
                return 200 * aspect;
            }
            if (first != nullptr && first == SlotCard(segment, 4)) {
                slide(2, -200);
                slide(14, -200);
                return -200 * aspect;
            }
            // The third entry won, so the other two move apart and 14 moves by 120 between them.
            slide(2, -400);
            slide(8, 200);
            slide(14, 120);
            return 200 * aspect;
        default:
            return slot2 != nullptr && first == slot2 ? right() : left();
    }
}

Event SegmentPlayback::NextSpeaker() {
    const T type = segment.segmentType;
    const std::vector<int>& positions = StepPositions(type);
    while (index < static_cast<int>(positions.size())) {
        // index moves on before the visibility test, so a hidden speaker is passed over and the
        // next call starts behind the current one.
        const int i = index++;
        const int cn = positions[static_cast<size_t>(i)];
        if (!visible[static_cast<size_t>(cn)])
            continue;
        const auto w = GetWrestlerCard(segment, i);
        const Side side = w ? SideOf(*w) : Side::Heel;
        Event ev;
        ev.kind = Event::Kind::Speak;
        ev.index = i;
        ev.position = cn;
        ev.display = DisplayText::Slow;
        // A speaker shows the whole target at once; currentValues are not raised here.
        const int value = static_cast<size_t>(i) < targetValues.size() ? targetValues[static_cast<size_t>(i)] : 0;
        ev.text = "+" + std::to_string(value) + SideEnding(side);
        ev.crowd = CrowdOf(side);
        ev.fast = type == T::SKIT && SkitId(segment) != 290;
        return ev;
    }
    // The last speaker is done, so this same call returns the finish event and no empty event
    // comes between.
    phase = Phase::Finish;
    return FinishEvent();
}

Event SegmentPlayback::FinishEvent() {
    Event ev;
    ev.kind = Event::Kind::Finish;
    segment.isEliminated = true;
    ev.hasWinners = segment.IsMatchLike();
    if (ev.hasWinners) {
        // This must come before PushValue, which otherwise returns a push for a match in progress
        // and fills no slides.
        isProcessed = false;
        pushValue = PushValue(&ev.slides);
        ev.push = pushValue;
        const int dq = segment.DisQualify;
        const bool three = segment.segmentType == T::MATCH3;
        // Code 2 is not a draw here and takes the finisher text like a normal win.
        ev.draw = dq == 1 || dq == 3 || dq == 4;
        if (dq == 4) {
            ev.text = three ? "<size=25>Triple Count out!</size>" : "<size=25>Double Count out!</size>";
        } else if (dq == 3) {
            ev.text = three ? "<size=25>Triple\nDisqualification!</size>" : "<size=25>Double\nDisqualification!</size>";
        } else if (dq == 1) {
            ev.text = "<size=25>Time Limit Draw!</size>";
        } else {
            const std::string finisher = segment.winners.empty() || !segment.winners[0]
                                             ? std::string()
                                             : segment.winners[0]->characterFinisher;
            ev.text = "<size=25>" + Breaks(finisher) + "</size>!";
        }
        ev.display = ev.draw ? DisplayText::Slow : DisplayText::Win;
    }
    AdvanceFromFinish();
    return ev;
}

void SegmentPlayback::AdvanceFromFinish() {
    bonus = 0;
    // Skipping the stage for an empty list means that Bonuses has at least one entry to show when
    // it is entered.
    phase = segment.segmentBonuses.empty() ? Phase::Fail : Phase::Bonuses;
}

Event SegmentPlayback::BonusEvent(size_t k) {
    Event ev;
    ev.kind = Event::Kind::Bonus;
    ev.display = DisplayText::Slow;
    if (k >= segment.segmentBonuses.size())
        return ev;
    const Segment::ResultBonus& b = segment.segmentBonuses[k];
    const auto add = [&] {
        // Cut toward zero; the text shows the value as it is.
        const auto n = static_cast<int32_t>(b.value);
        const auto w = static_cast<size_t>(b.wrestlerNum);
        // Current and target rise together, so the gap between them stays the same. An index
        // outside the values changes nothing.
        if (b.wrestlerNum >= 0 && w < targetValues.size()) {
            currentValues[w] += n;
            targetValues[w] += n;
        }
    };
    const auto light = [&](int position, Outline outline = Outline::Yellow) {
        ev.highlights.push_back({position, outline});
    };
    const std::string value = ShortNumber(b.value);
    const T type = segment.segmentType;
    const auto byIndex = [&](std::array<int, 5> positions) {
        // An index above 4 lights nothing, though add() may still raise its value.
        if (b.wrestlerNum >= 0 && b.wrestlerNum < 5)
            light(positions[static_cast<size_t>(b.wrestlerNum)]);
    };
    switch (b.type) {
        case Segment::BonusType::Flavor:
            if (type == T::TAG_MATCH) {
                const auto& side = b.wrestlerNum == 0 ? segment.favorites : segment.underdogs;
                if (b.wrestlerNum == 0 || b.wrestlerNum == 1) {
                    // Position 3 stands for the team that begins with team1's first card and 9 for
                    // the other. wrestlerNum 0 means the favorites and 1 the underdogs.
                    const bool first = !side.empty() && !segment.team1.empty() && side[0] == segment.team1[0];
                    light(first ? 3 : 9);
                }
            } else {
                byIndex({5, 1, 9, 3, 7});
            }
            add();
            ev.text = "<size=25>Flavor Bonus:</size>\n+" + value;
            break;
        case Segment::BonusType::Wrestler:
            byIndex({4, 0, 8, 2, 6});
            add();
            ev.text = "<size=25>Type Bonus:</size>\n+" + value;
            break;
        case Segment::BonusType::GoodBadMatch: {
            const bool favIsSlot2 = !segment.favorites.empty() && segment.favorites[0] &&
                                    segment.favorites[0].get() == SlotCard(segment, 2);
            // Team one is good if it is the favorite and the favorite is good, or if neither
            // holds. This and the bonuses below light positions but leave the values as they are.
            const bool teamOneGood = favIsSlot2 == b.favGood;
            for (int p : {0, 2, 4})
                light(p, teamOneGood ? Outline::Blue : Outline::Red);
            for (int p : {6, 8, 10})
                light(p, teamOneGood ? Outline::Red : Outline::Blue);
            ev.text = "<size=25><color=#549cfd>Good</color> vs. <color=#f93d3e>Bad</color>:</size>\n+" + value;
            break;
        }
        case Segment::BonusType::MatchFlavor:
            light(5);
            ev.text = "<size=25>Feud Bonus:</size>\n+" + value;
            break;
        case Segment::BonusType::TweenerMatch:
            for (int p : {0, 2, 4, 6, 8, 10})
                light(p, Outline::Black);
            ev.text = "<size=25>Tweener vs. Tweener:</size>\n+" + value;
            break;
        default:
            break;
    }
    return ev;
}

float WaitAfter(const Event& ev) {
    switch (ev.kind) {
        case Event::Kind::Step:
            return 0.75f;
        case Event::Kind::Blink:
            return 0.7f;
        case Event::Kind::Finish:
            // hasWinners is set for matches, draws included, so the draw needs its own test: 0.5
            // for talk segments, 1.0 for a draw and 1.5 for a win.
            return !ev.hasWinners ? 0.5f : ev.draw ? 1.0f : 1.5f;
        case Event::Kind::Bonus:
            return 0.35f + 0.8f;
        case Event::Kind::FailPenalty:
            return 1.0f;
        case Event::Kind::CrowdReaction:
            return 0.95f;
        case Event::Kind::Stars:
            return 1.5f;
        case Event::Kind::Done:
            return 0.5f;
        // Kinds not listed, such as Push and Speak, add no wait of their own here.
        default:
            return 0;
    }
}

// ---- Runs without drawing ----

void PlaySegment(Segment& segment, int limit, int violentClips) {
    SegmentPlayback play(segment, violentClips);
    play.LayOut();
    // A negative limit plays the whole segment and 0 plays nothing. The intro counts as the first
    // event; Done is not counted and ends the loop.
    while (limit < 0 || play.EventsDone() < limit) {
        if (play.Next().kind == Event::Kind::Done)
            break;
    }
}

void PlayToEnd(Show& show, int violentClips) {
    for (auto& segment : show.segments) {
        // Empty entries in the show are skipped, and -1 plays each of the others to its end.
        if (segment)
            PlaySegment(*segment, -1, violentClips);
    }
}

}  // namespace model::playback
