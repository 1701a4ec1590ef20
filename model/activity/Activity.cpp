/*
 * Builds the pages of the activity board, for the player's own federation and for two rivals, and
 * walks through them as a ring. A page function returns the finished page, or nothing when it has
 * no content. ActivityBoard::Step moves the page number on until OwnPage or RivalPage returns
 * something, then stores it. The own pages are worked out from the player's cards and recent shows
 * each time they are drawn, while the rival pages read the state that SwitchFed has generated
 * beforehand. GetContenders supplies the ranking behind the singles title pages.
 */
#include "model/activity/Activity.h"

#include <algorithm>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/records/WrestlerRecords.h"
#include "model/rivals/Loans.h"
#include "model/rivals/RivalState.h"
#include "model/rivals/RivalText.h"
#include "model/show/Show.h"

namespace model::rivals {

namespace {

using Status = WrestlerBaseCard::Status;
using Type = Segment::SegmentType;
using Wrestlers = std::vector<std::shared_ptr<WrestlerBaseCard>>;

// The limit itself counts as light: 225 is a cruiserweight, 226 a heavyweight.
constexpr int32_t kHeavyLimit = 225;

// The finished shows among the player's last count, newest first.
template <class F>
void LastShows(const PlayerController& player, int count, const F& each) {
    const auto& shows = player.MyShows;
    const int size = static_cast<int>(shows.size());
    // The window is counted before unfinished shows are skipped, so fewer than count may be
    // visited. With 20 shows and a count of 15 it runs from index 19 down to 5.
    for (int i = size - 1; i >= std::max(0, size - count); --i) {
        const auto& show = shows[static_cast<size_t>(i)];
        if (show && show->showFinished)
            each(*show);
    }
}

// Each entry ends in two line breaks, which PadLines relies on to bring five entries to exactly 11
// lines.
std::string ContenderLine(int number, const std::string& name) {
    return "\t\t<color=#FFE178>" + std::to_string(number) + ".</color> " + name + "\n\n";
}

// A group with fewer than two pages gets no counter.
std::string Counter(int at, int of) {
    return of < 2 ? "" : std::to_string(at) + "/" + std::to_string(of);
}

// A vacant title has a null card and gives an empty name here and the id 0 in IdOf.
std::string NameOfCard(const std::shared_ptr<WrestlerBaseCard>& w) {
    return w ? w->name : "";
}

int32_t IdOf(const std::shared_ptr<WrestlerBaseCard>& w) {
    return w ? w->id : 0;
}

// Both cards are set in the teams that TagContenders returns, so its users dereference them
// without a test.
struct TagTeam {
    float rank = 0;
    std::shared_ptr<WrestlerBaseCard> wrestler1;
    std::shared_ptr<WrestlerBaseCard> wrestler2;
};

// Collects the winning pairs of the last 15 shows and ranks each by the sum of its members' tag
// ranks. Pairs are told apart by card id in either order, so a win by 7 and 12 after one by 12 and
// 7 adds nothing. Two cards of one character still make separate teams; ShowChamp filters those
// out by character number.
std::vector<TagTeam> TagContenders(const GameContext& game) {
    const PlayerController& player = game.player;
    std::vector<std::pair<int32_t, int32_t>> seen;
    std::vector<TagTeam> teams;
    LastShows(player, 15, [&](const Show& show) {
        for (const auto& seg : show.segments) {
            if (!seg || seg->segmentType != Type::TAG_MATCH || seg->winnerIDs.size() < 2)
                continue;
            const int32_t a = seg->winnerIDs[0];
            const int32_t b = seg->winnerIDs[1];
            if (std::any_of(seen.begin(), seen.end(), [&](const auto& p) {
                    return (p.first == a && p.second == b) || (p.first == b && p.second == a);
                }))
                continue;
            const auto one = player.GetWrestlerCard(a);
            const auto two = player.GetWrestlerCard(b);
            // Cards the player does not have are passed over, and so is a pair unless gender is
            // set on both, the same flag that keeps a card off the ladies page.
            if (!one || !two || !one->gender || !two->gender)
                continue;
            seen.emplace_back(a, b);
            teams.push_back(
                {WrestlerRecords::GetTagRank(*one, game, 15) + WrestlerRecords::GetTagRank(*two, game, 15),
                 one, two});
        }
    });
    std::stable_sort(teams.begin(), teams.end(), [](const auto& x, const auto& y) { return x.rank > y.rank; });
    return teams;
}

// Text with n line breaks counts as n + 1 lines. Three contender entries hold 6 breaks, so 7
// lines, and four more breaks bring them to 11. Text that is already long enough is left alone.
void PadLines(std::string& text, int lines) {
    while (std::count(text.begin(), text.end(), '\n') + 1 < lines)
        text += "\n";
}

ActivityPage ShowChamp(int page, const GameContext& game) {
    const PlayerController& player = game.player;
    ActivityPage p;
    p.headerColor = page;
    p.contenders = true;
    p.descriptionLeft = true;
    p.pages = std::to_string(page + 1) + "/5";
    // This list is already ranked, holds each character once and leaves out the reigning
    // champions. The filters below keep its order, so the first entries of a filtered list are its
    // top contenders.
    Wrestlers list = GetContenders(game, 15);
    const auto men = [](const Wrestlers& from, auto test) {
        Wrestlers out;
        for (const auto& w : from) {
            if (w->gender && test(*w))
                out.push_back(w);
        }
        return out;
    };
    const auto heavy = [](const WrestlerBaseCard& w) { return w.characterWeight > kHeavyLimit; };
    const auto light = [](const WrestlerBaseCard& w) { return w.characterWeight <= kHeavyLimit; };
    Wrestlers shown;
    size_t most = 5;
    std::shared_ptr<WrestlerBaseCard> champ;
    switch (page) {
        case 0:
            p.header = "WORLD\nChampion!";
            champ = player.worldChampion;
            p.belt = 2;
            shown = men(list, heavy);
            break;
        case 1: {
            p.header = "TV\nChampion!";
            champ = player.titleChampion;
            p.belt = 1;
            // The TV title takes those not already shown elsewhere: the top five heavyweights of
            // the world page and the top three of the cruiserweight page leave the list first.
            // With 7 heavy and 4 light men, the sixth and seventh heavy and the fourth light
            // remain, less any main eventer or legend.
            Wrestlers taken = men(list, heavy);
            // The min matters because resizing a shorter list to 5 would append null cards. The
            // counts 5 and 3 here must follow the values of most on the other two pages.
            taken.resize(std::min<size_t>(taken.size(), 5));
            Wrestlers lights = men(list, light);
            lights.resize(std::min<size_t>(lights.size(), 3));
            taken.insert(taken.end(), lights.begin(), lights.end());
            std::erase_if(list, [&](const auto& w) { return std::find(taken.begin(), taken.end(), w) != taken.end(); });
            shown = men(list, [](const WrestlerBaseCard& w) {
                return w.characterStatus != Status::Main_Eventer && w.characterStatus != Status::Legendary;
            });
            break;
        }
        case 2:
            p.header = "CRUISERWEIGHT\nChampion!";
            champ = player.cruiserChampion;
            p.belt = 3;
            most = 3;
            shown = men(list, light);
            break;
        case 3:
            p.header = "LADIES\nChampion!";
            champ = player.ladiesChampion;
            p.belt = 4;
            most = 3;
            for (const auto& w : list) {
                if (!w->gender)
                    shown.push_back(w);
            }
            break;
        default: {
            p.header = "TAG\nChampions!";
            p.belt = 0;
            p.tagBelt = true;
            const auto& tag = player.tagChampions;
            p.wnames = NameOfCard(tag[0]) + "\n" + NameOfCard(tag[1]);
            p.heads = {IdOf(tag[0]), IdOf(tag[1])};
            // Compares characters, not cards, so another card of a reigning champion rules a team
            // out too. A vacant half of the title matches nobody.
            const auto champChar = [&](const std::shared_ptr<WrestlerBaseCard>& w) {
                return (tag[0] && tag[0]->characterNumber == w->characterNumber) ||
                       (tag[1] && tag[1]->characterNumber == w->characterNumber);
            };
            const auto teams = TagContenders(game);
            int number = 0;
            // Teams that are skipped use up no number, so the shown ones always count 1, 2, 3
            // whatever their positions in teams.
            for (size_t i = 0; i < teams.size() && number < 3; ++i) {
                const TagTeam& t = teams[i];
                if (champChar(t.wrestler1) || champChar(t.wrestler2))
                    continue;
                const int32_t c1 = t.wrestler1->characterNumber;
                const int32_t c2 = t.wrestler2->characterNumber;
                // Looks only at the teams ranked above this one, so of several card versions of
                // the same two characters the best ranked is shown.
                const bool repeat = std::any_of(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>(i),
                                                [&](const TagTeam& e) {
                                                    const int32_t d1 = e.wrestler1->characterNumber;
                                                    const int32_t d2 = e.wrestler2->characterNumber;
                                                    return (d1 == c1 && d2 == c2) || (d1 == c2 && d2 == c1);
                                                });
                if (repeat)
                    continue;
                ++number;
                p.description += "\t\t<color=#FFE178>" + std::to_string(number) + ".</color> " + t.wrestler1->name +
                                 "\n\t\t" + t.wrestler2->name + "\n\n";
            }
            PadLines(p.description, 11);
            // Returns here because the code after the switch fills in a single champion and would
            // overwrite the two names and heads.
            return p;
        }
    }
    p.wnames = NameOfCard(champ);
    p.heads = {IdOf(champ)};
    for (size_t i = 0; i < shown.size() && i < most; ++i)
        p.description += ContenderLine(static_cast<int>(i) + 1, shown[i]->name);
    PadLines(p.description, 11);
    return p;
}

// The member logos of a feud's two sides.
void FeudBanners(ActivityPage& p, const FlavorBaseCard& feud) {
    // CardA and CardB each hold a list of ids, one list for each side of the feud.
    for (const auto& t : SplitList(feud.unlockRequirements.CardA))
        p.bannersOne.push_back(ParseId(t));
    for (const auto& t : SplitList(feud.unlockRequirements.CardB))
        p.bannersTwo.push_back(ParseId(t));
    p.banners = true;
    p.bannerThird = true;
}

// The cards ranked by a value, highest first (ties keep their order), the one at position `at` when
// its value is above `above`, and how many of the first three are.
template <class T, class Value>
std::pair<std::shared_ptr<T>, int> RankedPick(const std::vector<std::shared_ptr<T>>& cards, const Value& value,
                                              int32_t above, size_t at) {
    std::vector<std::pair<int32_t, std::shared_ptr<T>>> rated;
    for (const auto& card : cards)
        rated.emplace_back(value(*card), card);
    std::stable_sort(rated.begin(), rated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int k = 0;
    // The count stops at three because each group that uses it has three pages. For the values 5,
    // 3, 2, 7 and a threshold of 2 the order is 7, 5, 3, 2, so k is 3 and position 1 picks the 5.
    for (size_t i = 0; i < rated.size() && i < 3; ++i)
        k += rated[i].first > above ? 1 : 0;
    // The bounds test comes first, so a position past the end never reaches the index. The
    // threshold itself does not qualify.
    if (at >= rated.size() || rated[at].first <= above)
        return {nullptr, k};
    return {rated[at].second, k};
}

std::optional<ActivityPage> ShowRise(int page, const PlayerController& player) {
    // Pages 5 to 7 map to positions 0 to 2, and only ratings above 2 over the last 10 count. A
    // page below 5 would turn into a huge position, so OwnPage's range has to match this offset.
    const auto [w, k] = RankedPick(
        player.GetWrestlers(),
        [&](const WrestlerBaseCard& c) { return WrestlerRecords::GetWinLossLatestRating(c, player, 10); }, 2,
        static_cast<size_t>(page - 5));
    if (!w)
        return std::nullopt;
    ActivityPage p;
    p.headerColor = page;
    p.header = "On the Rise!";
    p.description =
        w->name + " is " + WrestlerRecords::GetWinLossLatestString(*w, player, 10) + " in recent matches!";
    p.wrestlers = {{w->id}};
    // With two wrestlers on the rise, page 6 reads "2/2"; with one, page 5 has no counter.
    p.pages = Counter(page - 4, k);
    return p;
}

std::optional<ActivityPage> ShowFeuds(int page, const PlayerController& player) {
    // Pages 8 to 10 map to positions 0 to 2, and a feud needs at least one play in the last 5
    // shows to get a page.
    const auto [card, k] = RankedPick(
        player.GetCardType(CardType::FEUD),
        [&](const BaseCard& c) { return WrestlerRecords::GetShowsPlayed(c, player, 5); }, 0,
        static_cast<size_t>(page - 8));
    // The cast gives null both for no pick and for a card that is not a FlavorBaseCard, so one
    // test covers the two cases.
    const auto* feud = dynamic_cast<const FlavorBaseCard*>(card.get());
    if (feud == nullptr)
        return std::nullopt;
    ActivityPage p;
    p.headerColor = page;
    p.header = "Hottest Feuds!";
    FeudBanners(p, *feud);
    p.pages = Counter(page - 7, k);
    return p;
}

std::optional<ActivityPage> ShowFresh(int page, const PlayerController& player) {
    const Wrestlers list = player.GetWrestlers();
    // Counts from the end of the list, which is taken as the newest: page 11 gives n = 1, the last
    // card, and page 13 the third from last. Without the size test below, the subtraction in the
    // index would wrap.
    const int n = page - 10;
    if (static_cast<int>(list.size()) < n)
        return std::nullopt;
    const auto& w = list[list.size() - static_cast<size_t>(n)];
    ActivityPage p;
    p.headerColor = page;
    p.header = "Fresh Talent!";
    p.description = w->name + " has joined the fed!";
    p.wrestlers = {{w->id}};
    p.pages = std::to_string(n) + "/3";
    return p;
}

std::optional<ActivityPage> ShowInjury(const PlayerController& player) {
    ActivityPage p;
    p.headerColor = 14;
    p.header = "Injury Report!";
    std::vector<int32_t> listed;
    for (const auto& w : player.GetWrestlers()) {
        // A character is listed once, by the first injured card found; an uninjured card of the
        // same character does not hide it.
        if (!w->injured || std::find(listed.begin(), listed.end(), w->characterNumber) != listed.end())
            continue;
        listed.push_back(w->characterNumber);
        // Keeps the index within the injury texts whatever the card holds: 20 reads as 16, and -1
        // as 0.
        const int type = std::clamp(w->injureType, 0, 16);
        p.injured += "<b>" + w->name + "</b> has a " + kInjuries[static_cast<size_t>(type)] + " and will be out for <b>" +
                     std::to_string(w->injureDuration) + (w->injureDuration > 1 ? "</b> shows!\n\n" : "</b> show!\n\n");
    }
    if (listed.empty())
        return std::nullopt;
    return p;
}

// A wrestler without a name is drawn by gender alone, with the id 0; for the others the id decides
// and female is ignored.
PagePicture PictureOf(const ActivityWrestler& w, bool female) {
    return w.isNoName ? PagePicture{0, true, female} : PagePicture{w.id, false, false};
}

}  // namespace

std::vector<std::shared_ptr<WrestlerBaseCard>> GetContenders(const GameContext& game, int count) {
    const PlayerController& player = game.player;
    Wrestlers list;
    // Each win in the window adds an entry, so a frequent winner is in the list several times
    // until the last loop.
    LastShows(player, count, [&](const Show& show) {
        for (const auto& seg : show.segments) {
            if (!seg)
                continue;
            const Type t = seg->segmentType;
            if (t != Type::MATCH && t != Type::TAG_MATCH && t != Type::MATCH3 && t != Type::TAG3_MATCH)
                continue;
            for (int32_t id : seg->winnerIDs) {
                if (player.IsChampChar(id))
                    continue;
                if (auto card = player.GetWrestlerCard(id))
                    list.push_back(std::move(card));
            }
        }
    });
    std::vector<std::pair<float, std::shared_ptr<WrestlerBaseCard>>> ranked;
    for (const auto& w : list)
        ranked.emplace_back(WrestlerRecords::GetRank(*w, game, count), w);
    // Equal ranks are settled by the higher current status. If that ties as well, the stable sort
    // keeps the order of collection, with wins in newer shows first.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return a.second->currentCharacterStatus > b.second->currentCharacterStatus;
    });
    Wrestlers out;
    std::vector<int32_t> characters;
    // Duplicates go only after sorting, so each character is represented by its best ranked card.
    for (const auto& [rank, w] : ranked) {
        if (std::find(characters.begin(), characters.end(), w->characterNumber) != characters.end())
            continue;
        characters.push_back(w->characterNumber);
        out.push_back(w);
    }
    return out;
}

// The page number alone chooses the builder, and the builders subtract their own first page
// number, so moving a range here means changing that arithmetic too. A number outside 0 to 14
// gives no page.
std::optional<ActivityPage> OwnPage(int page, const GameContext& game) {
    const PlayerController& player = game.player;
    if (page >= 0 && page <= 4)
        return ShowChamp(page, game);
    if (page >= 5 && page <= 7)
        return ShowRise(page, player);
    if (page >= 8 && page <= 10)
        return ShowFeuds(page, player);
    if (page >= 11 && page <= 13)
        return ShowFresh(page, player);
    if (page == 14)
        return ShowInjury(player);
    return std::nullopt;
}

std::string RivalAcronym(const DataLoader& catalogue, const PlayerController& player, int rival) {
    // The negative case is tested before the cast, which would otherwise turn it into a large
    // index. No matching federation gives an empty acronym.
    const int fed = RivalFederation(player.Federation(), rival);
    return fed >= 0 && static_cast<size_t>(fed) < catalogue.federations.size()
               ? catalogue.federations[static_cast<size_t>(fed)].Acronym
               : "";
}

// Builds a page of rival 1 or 2 from its stored state; an absent manager, feud, couple, trio or
// shop card gives no page, and Step moves on.
std::optional<ActivityPage> RivalPage(int page, const GameContext& game, int rival, RandomSource& random) {
    if (rival != 1 && rival != 2)
        return std::nullopt;
    const RivalState& state = game.rivals;
    const DataLoader& catalogue = game.catalogue;
    const PlayerController& player = game.player;
    const OtherFed& f = state.otherFeds[static_cast<size_t>(rival - 1)];
    const int index = rival - 1;
    const std::string acronym = RivalAcronym(catalogue, player, rival);
    const auto cardName = [&](int32_t id) {
        const auto card = catalogue.GetCard(id);
        return card ? card->name : std::string();
    };
    ActivityPage p;
    switch (page) {
        case 0:
            p.description = std::string(22, ' ');
            p.buttons = true;
            p.sendEnabled = CanSend(player, rival);
            // The label follows the same flag as the button, so the requirement is shown exactly
            // when sending is disabled.
            p.rosterLabel = p.sendEnabled ? "SEND SOME OF YOUR WRESTLERS TO " + acronym + "!"
                                          : "<color=#FFD700>60 Active Wrestlers</color> REQUIRED TO USE THIS FEATURE!";
            p.resultLabel = "CHECK OUT THE WEEK " + std::to_string(RivalWeek(player)) + " SHOW RESULTS!";
            p.listLabel = "view the entire " + acronym + " roster!";
            return p;
        case 1: {
            p.headerColor = 3;
            p.header = acronym + " CHAMPION!";
            // Drawn anew each time the page is built, so coming back to it can show another title.
            // The values 1 and 2 both lead to the tag title, which has two holders.
            const int t = random.Range(0, 6);
            const auto name = [&](int slot) {
                return RivalState::NameOf(catalogue, index, f.champs[static_cast<size_t>(slot)], slot == Ladies);
            };
            const auto picture = [&](int slot) {
                return PictureOf(f.champs[static_cast<size_t>(slot)], slot == Ladies);
            };
            switch (t) {
                case 0:
                    p.description = name(World) + " is the new WORLD champ!";
                    p.wrestlers = {picture(World)};
                    p.belt = 2;
                    break;
                case 1:
                case 2:
                    p.description = name(Tag1) + " & " + name(Tag2) + " are the new TAG champs!";
                    p.wrestlers = {picture(Tag1), picture(Tag2)};
                    p.belt = 0;
                    break;
                case 3:
                    p.description = name(Cruiser) + " is the new CRUISERWEIGHT champ!";
                    p.wrestlers = {picture(Cruiser)};
                    p.belt = 3;
                    break;
                case 4:
                    p.description = name(TV) + " is the new TV champ!";
                    p.wrestlers = {picture(TV)};
                    p.belt = 1;
                    break;
                default:
                    p.description = name(Ladies) + " is the new LADIES champ!";
                    p.wrestlers = {picture(Ladies)};
                    p.belt = 4;
                    break;
            }
            return p;
        }
        case 2:
            if (f.manager == 0)
                return std::nullopt;
            p.headerColor = 3;
            p.header = "HIRED!";
            p.description = f.managerLabel;
            p.wrestlers = {{f.manager}};
            return p;
        case 3: {
            const auto feud = catalogue.flavors.Get(f.feud);
            // The id 0 stands for no feud and is refused whatever the lookup returned; an id
            // without a card is refused too. The couple and the trio follow the same rule.
            if (f.feud == 0 || !feud)
                return std::nullopt;
            p.headerColor = 11;
            p.header = "Hottest Feud!";
            FeudBanners(p, *feud);
            return p;
        }
        case 4: {
            const auto couple = catalogue.flavors.Get(f.couple);
            if (f.couple == 0 || !couple)
                return std::nullopt;
            const int32_t a = ParseId(couple->unlockRequirements.CardA);
            const int32_t b = ParseId(couple->unlockRequirements.CardB);
            p.headerColor = 11;
            p.header = "HOT COUPLE!";
            // The pictures put CardB first, while the text names CardA first.
            p.wrestlers = {{b}, {a}};
            p.description = cardName(a) + " and " + cardName(b) + " have come together to form " + couple->name + "!";
            return p;
        }
        case 5: {
            const auto trio = catalogue.flavors.Get(f.trio);
            if (f.trio == 0 || !trio)
                return std::nullopt;
            const auto members = SplitList(trio->unlockRequirements.CardC);
            // A list with fewer than three members gives the id 0 for the missing ones instead of
            // reading past its end. The first two members go on one side and the third on the
            // other.
            const auto member = [&](size_t i) { return i < members.size() ? ParseId(members[i]) : 0; };
            p.headerColor = 11;
            p.header = "JOINED FORCES!";
            p.bannersOne = {member(0), member(1)};
            p.bannersTwo = {member(2)};
            p.banners = true;
            p.description = trio->name + " has formed!";
            return p;
        }
        case 6:
            if (f.shop <= 0)
                return std::nullopt;
            p.headerColor = 12;
            p.header = "RUMOR!";
            p.description = cardName(f.shop) + " might be leaving the " + acronym + "!";
            p.wrestlers = {{f.shop}};
            return p;
        case 7:
        case 8: {
            const bool mic = page == 7;
            // Pages 7 and 8 share this code and differ only in the tables and fields that mic
            // selects. The clamp keeps the label within the six entries it can address, so a
            // stored 9 reads as 5.
            const int label = std::clamp(mic ? f.micLabel : f.skitLabel, 0, 5);
            const ActivityWrestler& who = mic ? f.mic : f.skit;
            p.headerColor = mic ? 8 : 0;
            p.header = (mic ? kMicHeaders : kSkitHeaders)[static_cast<size_t>(label)];
            p.description = FormatNews((mic ? kMicBodies : kSkitBodies)[static_cast<size_t>(label)],
                                       RivalState::NameOf(catalogue, index, who), acronym);
            p.wrestlers = {PictureOf(who, false)};
            return p;
        }
        default:
            return std::nullopt;
    }
}

void ActivityBoard::SwitchFed(int fed, GameContext& game, RandomSource& random) {
    // The rival's state has to exist before Forward draws from it below. Without a store nothing
    // is generated, and the pages use whatever state is there.
    if ((fed == 1 || fed == 2) && game.store)
        game.rivals.EnsureGenerated(game.catalogue, game.player, *game.store, game.session, random);
    game.session.currentFed = fed;
    // Starts beyond the end of either ring, so the step in Forward goes to 101 and wraps to page
    // 0. This holds only while both page counts stay below 100.
    currentPage = 100;
    page = {};
    Forward(game, random);
}

void ActivityBoard::Forward(const GameContext& game, RandomSource& random) {
    Step(1, game, random);
}

void ActivityBoard::Backward(const GameContext& game, RandomSource& random) {
    Step(-1, game, random);
}

void ActivityBoard::Step(int direction, const GameContext& game, RandomSource& random) {
    const int fed = game.session.currentFed;
    // For a federation outside 0 to 2 the board stays as it is; after SwitchFed that means an
    // empty page.
    if (fed < 0 || fed > 2)
        return;
    const int last = fed == 0 ? kOwnPages - 1 : kRivalPages - 1;
    // Page 0 always has content, so the walk ends within one turn of the ring.
    for (int tries = 0; tries <= last + 1; ++tries) {
        // The number moves on even when a page turns out empty, so the next step continues from
        // the page shown. Backward from 0 gives -1 and wraps to the last page.
        currentPage += direction;
        if (currentPage > last)
            currentPage = 0;
        if (currentPage < 0)
            currentPage = last;
        // The federation number doubles as the rival number, with 0 standing for the player's own
        // pages.
        auto drawn = fed == 0 ? OwnPage(currentPage, game) : RivalPage(currentPage, game, fed, random);
        if (drawn) {
            page = std::move(*drawn);
            return;
        }
    }
}

}  // namespace model::rivals
