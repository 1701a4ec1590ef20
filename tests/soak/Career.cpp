/*
 * Plays a long career week by week against a SQLite saved game and stops at the first sign that
 * memory, store and played shows disagree. Play opens the store and compares two counts: the
 * finished shows in the player's list and the weeks marked done under kWeeksDoneKey. PlayWeek adds
 * one finished show. AfterWeek then runs the remaining steps, moves the mark in the same
 * transaction and calls Check, and at a month's end it reopens the game from disk. Failures travel
 * up as strings, where empty means success; only a store that will not open throws.
 */
#include "soak/Career.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "model/awards/YearEndAwards.h"
#include "model/booking/Autofill.h"
#include "model/booking/ProgrammeRules.h"
#include "model/booking/ShowBooking.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/content/RequiredIds.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/menu/MainMenu.h"
#include "model/player/PlayerCodec.h"
#include "model/player/PlayerController.h"
#include "model/playback/Playback.h"
#include "model/progress/AchievementProgress.h"
#include "model/records/History.h"
#include "model/records/PlayerRecords.h"
#include "model/records/WrestlerRecords.h"
#include "model/results/AfterShow.h"
#include "model/rivals/Loans.h"
#include "model/rivals/RivalState.h"
#include "model/rivalshows/RivalShow.h"
#include "model/session/Session.h"
#include "model/shop/Shop.h"
#include "model/show/Show.h"
#include "model/sim/ShowResults.h"
#include "model/stats/StatTables.h"
#include "model/store/KeyValueStore.h"
#include "model/store/SqliteStore.h"
#include "model/store/Transaction.h"
#include "model/storylines/Storylines.h"
#include "tests/model/GameData.h"

namespace soak {

namespace {

using Clock = std::chrono::steady_clock;
using Title = model::Segment::TitleMatchType;

// The driver's own mark in the saved game: the weeks whose every step is done.
constexpr const char* kWeeksDoneKey = "SoakWeeksDone";
// The cards a new player is given at the start (the first tutorial gifts and their talk cards).
const std::vector<int32_t> kTalkCards = {297, 298, 289, 292};
// The server clock of the first week (2026-12-26 12:00 UTC); each week is half a day later.
constexpr int64_t kFirstServerTime = 1798286400;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Open installs this as the catalogue's realtime clock, so whatever reads that clock gets the same
// value in every run and a career depends on its seed alone.
double NoRealtime() {
    return 0;
}

// A fresh catalogue with the game's own cards and tables, as the boot fills it.
void LoadCatalogue(model::DataLoader& loader) {
    model::gamedata::Load(loader);
}

// The saved game as the player state sees it, timing every write and commit.
class TimedStore final : public model::KeyValueStore {
  public:
    explicit TimedStore(std::unique_ptr<model::SqliteStore> inner) : store(std::move(inner)) {}
    model::SqliteStore& Inner() { return *store; }
    // A running total that is never reset. PlayWeek reads it before and after the bookkeeping and
    // takes the difference.
    double seconds = 0;

    // Reads are passed on untimed, so the total holds the cost of writes, deletes and commits
    // only.
    int32_t GetInt(const std::string& k, int32_t d) override { return store->GetInt(k, d); }
    float GetFloat(const std::string& k, float d) override { return store->GetFloat(k, d); }
    std::string GetString(const std::string& k, const std::string& d) override { return store->GetString(k, d); }
    bool GetBool(const std::string& k, bool d) override { return store->GetBool(k, d); }
    std::vector<uint8_t> GetBytes(const std::string& k, const std::vector<uint8_t>& d) override {
        return store->GetBytes(k, d);
    }
    bool SetInt(const std::string& k, int32_t v) override { return Timed([&] { return store->SetInt(k, v); }); }
    bool SetFloat(const std::string& k, float v) override { return Timed([&] { return store->SetFloat(k, v); }); }
    bool SetString(const std::string& k, const std::string& v) override {
        return Timed([&] { return store->SetString(k, v); });
    }
    bool SetBool(const std::string& k, bool v) override { return Timed([&] { return store->SetBool(k, v); }); }
    bool SetBytes(const std::string& k, const std::vector<uint8_t>& v) override {
        return Timed([&] { return store->SetBytes(k, v); });
    }
    bool HasKey(const std::string& k) override { return store->HasKey(k); }
    bool DeleteKey(const std::string& k) override { return Timed([&] { return store->DeleteKey(k); }); }
    bool DeleteAll() override { return Timed([&] { return store->DeleteAll(); }); }

  protected:
    // The transaction is opened on the inner store, where the setters above send their writes, so
    // those writes fall inside the group. CommitGroup and RollbackGroup dereference it and need a
    // BeginGroup first.
    bool BeginGroup() override {
        group = std::make_unique<model::Transaction>(*store);
        return group->Active();
    }
    bool CommitGroup() override {
        // The commit is timed as well as the single writes, since SQLite leaves much of the disk
        // work of grouped writes until then. The group is dropped whether or not the commit
        // succeeds.
        const bool ok = Timed([&] { return group->Commit(); });
        group.reset();
        return ok;
    }
    void RollbackGroup() override {
        group->Rollback();
        group.reset();
    }

  private:
    // The callable must return bool. Its time is counted even when it reports a failed write.
    template <class F>
    bool Timed(F write) {
        const auto start = Clock::now();
        const bool ok = write();
        seconds += Seconds(start);
        return ok;
    }
    std::unique_ptr<model::SqliteStore> store;
    // Declared after the store so that it is destroyed first: the transaction refers to the store
    // and must not outlive it.
    std::unique_ptr<model::Transaction> group;
};

// Turns a null store into an exception, so callers can use the result without a test. Check
// catches it and reports a failure; Open lets it pass to whoever called Play.
std::unique_ptr<model::SqliteStore> OpenStore(const std::string& path) {
    std::string error;
    auto store = model::SqliteStore::Open(path, &error);
    if (!store)
        throw std::runtime_error("the store did not open: " + error);
    return store;
}

// SQLite's own check of the file ("ok" for a sound one).
std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    // A separate read-only connection, so the check sees what has been committed to the file and
    // cannot alter it.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return "the file does not open";
    }
    std::string answer;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        // A damaged file gives one row per problem, joined here with semicolons. If stepping fails
        // before any row, the answer stays empty, which the caller also treats as a failure
        // because it is not "ok".
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            answer += answer.empty() ? "" : "; ";
            answer += text ? text : "";
        }
    } else {
        answer = sqlite3_errmsg(db);
    }
    // The statement has to be finalized before the close, which would otherwise refuse with a busy
    // error. Finalizing null, after a failed prepare, does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return answer;
}

std::string Id(const std::shared_ptr<model::WrestlerBaseCard>& card) {
    return card ? std::to_string(card->id) : "none";
}

// The week to play next: the first whose show is not finished.
int NextWeek(const model::PlayerController& player) {
    // Counts the unbroken run of finished shows from the start and stops at the first null or
    // unfinished one. Five finished shows followed by a booked one give 5, and a finished show
    // behind a gap is not counted.
    size_t at = 0;
    while (at < player.MyShows.size() && player.MyShows[at] && player.MyShows[at]->showFinished)
        ++at;
    return static_cast<int>(at);
}

// Wins and losses of a card over shows [first, last), counted from the shows themselves: a win in
// any match of a show makes the show a win, else being on a side of one a loss.
model::ResultIndex::Counts Recount(const std::vector<std::shared_ptr<model::Show>>& shows, int32_t id,
                                   size_t first, size_t last) {
    model::ResultIndex::Counts c;
    // The upper end is cut to the list, so a caller may ask for a full year of 48 shows while that
    // year is still being played.
    for (size_t i = first; i < std::min(last, shows.size()); ++i) {
        const auto& show = shows[i];
        if (!show || !show->showFinished)
            continue;
        // The flags belong to the show, not the match: a card that wins one match and loses
        // another on the same night gets one win and no loss.
        bool won = false, lost = false;
        for (const auto& s : show->segments) {
            if (!s || !s->IsMatchLike())
                continue;
            won = won || model::HoldsId(s->winnerIDs, id);
            // This records only that the card stood on a side, which is true of winners too. That
            // is why a loss is counted below only when there was no win.
            lost = lost || model::HoldsId(s->team1IDs, id) || model::HoldsId(s->team2IDs, id) ||
                   model::HoldsId(s->team3IDs, id);
        }
        c.wins += won ? 1 : 0;
        c.losses += !won && lost ? 1 : 0;
    }
    return c;
}

// The holder of a singles title after every show, counted from the shows: a title match won cleanly
// by someone else hands it over.
int32_t RecountHolder(const std::vector<std::shared_ptr<model::Show>>& shows, Title type, int32_t first,
                      int* reigns) {
    // The starting holder is the first reign. With holder 2 and clean winners 2, 5, 5, 2 the
    // result is holder 2 after 3 reigns, because a successful defence adds none.
    int32_t holder = first;
    *reigns = 1;
    for (const auto& show : shows) {
        if (!show || !show->showFinished)
            continue;
        for (const auto& s : show->segments) {
            if (!s || !s->isTitleMatch || s->titleMatchType != type || s->winnerIDs.empty() || s->DisQualify != 0)
                continue;
            if (s->winnerIDs[0] != holder) {
                holder = s->winnerIDs[0];
                ++*reigns;
            }
        }
    }
    return holder;
}

// A gift of cards as the pop-up hands it over: into the collection, saved, the achievements checked.
void Gift(model::PlayerController& player, const model::DataLoader& catalogue, const std::vector<int32_t>& cards) {
    // All cards go in before the single save and the single achievement check, so the check sees
    // the whole gift. The new game, the after-show hook and the year's notice all hand out cards
    // through here.
    for (int32_t id : cards)
        player.AddCard(catalogue.GetCard(id));
    player.SaveMyCards();
    model::AchievementProgress(player).CheckAchievements();
}

}  // namespace

std::map<std::string, std::string> SavedFields(const model::PlayerController& p) {
    namespace codec = model::player_codec;
    // Collections go through the player codec, so two states are compared in encoded form rather
    // than object by object. The map is ordered by name, and FirstDifference reports the first
    // name in that order.
    std::map<std::string, std::string> f;
    f["Year"] = std::to_string(p.Year());
    f["Month"] = std::to_string(p.Month());
    f["StartYear"] = std::to_string(p.StartYear());
    f["Federation"] = std::to_string(p.Federation());
    f["Commissioner"] = std::to_string(p.Commissioner());
    f["ColorScheme"] = std::to_string(p.ColorScheme());
    f["Cash"] = std::to_string(p.Cash());
    f["Tokens"] = std::to_string(p.Tokens());
    f["Gimmicks"] = std::to_string(p.Gimmicks());
    f["Calendar"] = codec::EncodeCalendar(p.Calendar());
    f["Fed1Roster"] = codec::EncodeRoster(p.Fed1RosterCards);
    f["Fed2Roster"] = codec::EncodeRoster(p.Fed2RosterCards);
    f["MyGimmicks"] = codec::EncodeGimmicks(p.MyGimmicks);
    f["Favorites"] = codec::EncodeIds(p.FavoriteCards);
    f["Favorites2"] = codec::EncodeIds(p.Favorite2Cards);
    f["Cards"] = codec::EncodeCards(p.OwnedCards());
    f["Awards"] = codec::EncodeAwards(p.Awards);
    std::vector<model::Achievement> achievements;
    for (const auto& [type, a] : p.MyAchievements) {
        if (!a)
            continue;
        achievements.push_back(*a);
        // The readable line sorts before the encoded "Achievements" entry because a space sorts
        // before the letter s. A changed counter is therefore reported as, say, "3 of 10 against 4
        // of 10"; a change in another encoded field still shows in the whole entry.
        f[std::string("Achievement ") + model::ToName(type)] = std::to_string(a->current) + " of " +
                                                               std::to_string(a->goal) + (a->claimed ? ", claimed" : "");
    }
    f["Achievements"] = codec::EncodeAchievements(achievements);
    f["WorldChampion"] = Id(p.worldChampion);
    f["TitleChampion"] = Id(p.titleChampion);
    f["LadiesChampion"] = Id(p.ladiesChampion);
    f["CruiserChampion"] = Id(p.cruiserChampion);
    f["TagChampion1"] = Id(p.tagChampions[0]);
    f["TagChampion2"] = Id(p.tagChampions[1]);
    f["ShowCount"] = std::to_string(p.MyShows.size());
    for (size_t i = 0; i < p.MyShows.size(); ++i) {
        char name[32];
        // Zero padding makes the text order of the names the order of the weeks: Show0009 comes
        // before Show0010. Four digits cover the 960 weeks.
        std::snprintf(name, sizeof name, "Show%04zu", i);
        // Each show is encoded alone, so a difference names the one show that changed instead of
        // the whole list.
        f[name] = p.MyShows[i] ? codec::EncodeShowsBinary({p.MyShows[i]}) : "empty";
    }
    return f;
}

std::string FirstDifference(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    for (const auto& [key, value] : a) {
        auto it = b.find(key);
        if (it == b.end())
            return key + " (missing on one side)";
        if (it->second != value) {
            // Encoded collections can be long or binary, so values are quoted only when both are
            // under 120 characters of plain ASCII; otherwise the field name alone is returned.
            const auto printable = [](const std::string& t) {
                return t.size() < 120 && std::all_of(t.begin(), t.end(), [](char c) { return c >= ' ' && c <= '~'; });
            };
            if (printable(value) && printable(it->second))
                return key + " (" + value + " against " + it->second + ")";
            return key;
        }
    }
    // Keys present on both sides have been compared by now, so this pass only looks for those that
    // the first map lacks.
    for (const auto& [key, value] : b) {
        if (!a.count(key))
            return key + " (missing on one side)";
    }
    return "";
}

// One running game, thrown away and rebuilt at every restart. The context is built from the other
// members and comes last, so it is destroyed first; the store comes first and outlives everything
// that was given it.
struct Career::Game {
    std::unique_ptr<TimedStore> store;
    model::DataLoader catalogue;
    model::Session session;
    model::PlayerController player;
    std::unique_ptr<model::GameContext> context;
};

Career::Career(Options o) : options(std::move(o)) {
    // A negative count becomes 0, which opens the game but starts no new week; a count over 960
    // stops at the career's end.
    options.weeks = std::clamp(options.weeks, 0, kCareerWeeks);
}

// Defined here because destroying the unique_ptr needs the full Game type, which the header only
// declares.
Career::~Career() {
    Close();
}

// The pointer is good only until the game is next closed. Open closes first, so a pointer kept
// across a month's end or another Play no longer refers to a live player.
const model::PlayerController* Career::Player() const {
    return game ? &game->player : nullptr;
}

void Career::Open() {
    // The old game goes before the file is opened again, so nothing held in memory carries over
    // and the new state comes from the store.
    Close();
    model::DataLoader::realtimeClock = NoRealtime;
    game = std::make_unique<Game>();
    game->store = std::make_unique<TimedStore>(OpenStore(options.path));
    LoadCatalogue(game->catalogue);
    game->context = std::make_unique<model::GameContext>(game->store.get(), nullptr, game->session, game->catalogue,
                                                         game->player);
    // Resuming needs both a game that can be continued and a stored commissioner. A missing
    // commissioner reads as -1 and leads to a new game.
    if (!model::menu::CanContinue(*game->store) || game->store->GetInt(model::player_keys::kCommissioner, -1) < 0) {
        NewGame();
        return;
    }
    // The boot's reads: the scalars, then every collection.
    game->player.Start();
    game->player.Init();
}

void Career::Close() {
    game.reset();
}

// A new game as the menu makes it: the start year, a federation, a colour scheme and a commissioner
// drawn by the career's seed, then the first cards the player is given.
void Career::NewGame() {
    // Seeded by the career alone, with the draws made in a fixed order: federation, colour scheme,
    // commissioner. Swapping or adding a draw changes the career that a given seed produces.
    model::SeededRandom random(options.seed);
    auto& g = *game;
    model::menu::StartNewGame(g.player, *g.store, g.context->rivals, g.session);
    g.player.SetStartYear(model::player_keys::kDefaultStartYear);
    // The maximum with 1 keeps the range from being empty when the catalogue lists no federations;
    // the draw is then 0. The commissioner's draw does the same.
    g.player.SetFederation(random.Range(0, std::max<int>(1, static_cast<int>(g.catalogue.federations.size()))));
    g.player.SetColorScheme(random.Range(0, 4));
    g.player.SetCommissioner(random.Range(0, std::max<int>(1, static_cast<int>(g.catalogue.commisioners.size()))));
    g.player.Init();
    std::vector<int32_t> first = model::content::TutorialFirstCards();
    first.insert(first.end(), kTalkCards.begin(), kTalkCards.end());
    Gift(g.player, g.catalogue, first);
    // The tutorial's step after its gift: the first title holders are owned now.
    g.player.LoadChampions();
    model::menu::MarkGameStarted(*g.store);
    // With the mark at 0 and no finished show yet, Play finds both counts equal and starts at week
    // 0.
    g.store->SetInt(kWeeksDoneKey, 0);
}

int Career::WeeksDone() const {
    return game ? game->store->GetInt(kWeeksDoneKey, 0) : 0;
}

std::string Career::PlayTo(int weeks) {
    // The new target replaces the old one for later calls too. A target at or below the weeks
    // already done plays no new week, and the figures keep adding up across calls.
    options.weeks = std::clamp(weeks, 0, kCareerWeeks);
    return Play();
}

std::string Career::Play() {
    Open();
    for (;;) {
        // Fetched again on every pass, because AfterWeek may have reopened the game and a
        // reference to the old player would be dead.
        auto& p = game->player;
        const int done = WeeksDone();
        const int next = NextWeek(p);
        // With the mark at 7 and eight finished shows, week 7 has its show but not its last steps.
        // AfterWeek(7) runs them and moves the mark to 8, and the next pass finds the counts
        // equal.
        if (next == done + 1) {
            // Killed between a week's show and its last steps: those run again from the store.
            if (std::string failure = AfterWeek(done); !failure.empty())
                return failure;
            continue;
        }
        if (next != done)
            return "week " + std::to_string(done) + ": the store holds " + std::to_string(next) +
                   " played shows but " + std::to_string(done) + " whole weeks";
        // Tested after the resume above, so a half-done week is completed even when the target has
        // already been reached.
        if (done >= options.weeks)
            return "";
        if (options.progress)
            options.progress('B', done);
        if (std::string failure = PlayWeek(done); !failure.empty())
            return failure;
        if (std::string failure = AfterWeek(done); !failure.empty())
            return failure;
    }
}

// The week's show, from the programme choice to the bookkeeping.
std::string Career::PlayWeek(int week) {
    const auto weekStart = Clock::now();
    auto& g = *game;
    auto& p = g.player;
    const std::string where = "week " + std::to_string(week) + ": ";
    // This half of the week takes an even offset and AfterWeek the odd one after it: week 5 uses
    // 10 and 11 on top of the same base. The halves never share a seed, and AfterWeek can run
    // alone after a resume with the draws it would have had. Unsigned overflow simply wraps.
    auto random = std::make_shared<model::SeededRandom>(options.seed * 1000003u + static_cast<uint64_t>(week) * 2);
    model::ScopedRandom scoped(random);
    g.catalogue.serverTime = kFirstServerTime + static_cast<int64_t>(week) * model::shop::kHalfDay;
    // The week's place in its month, 0 to 3; week 3 is the pay-per-view. Months count from 0, so
    // December is 11 below.
    const int n = week % 4;

    // December's awards come before its pay-per-view.
    if (n == 3 && p.Month() == 11 && !p.AwardExists()) {
        namespace awards = model::awards;
        awards::AwardSlots slots;
        awards::Suggest(p.GetWrestlers(), p.Year(), awards::AwardPoints::FromRecords(p), slots);
        for (int slot = 0; slot < awards::kSlotCount; ++slot) {
            // The two tag slots must hold different cards, so each names the other as its pair.
            // Other slots get -1 and accept any candidate.
            const int pair = slot == awards::kTagWinner    ? awards::kTagPartner
                             : slot == awards::kTagPartner ? awards::kTagWinner
                                                           : -1;
            for (const auto& card : awards::Candidates(p, slot)) {
                // Suggest may have filled the slot already, and a successful pick fills it, so
                // this test both skips such slots and ends the search after the first suitable
                // candidate.
                if (slots.Card(slot))
                    break;
                if (pair < 0 || card->id != slots.Holders()[static_cast<size_t>(pair)])
                    slots.Pick(slot, card);
            }
        }
        // Too few candidates to fill the slots is no failure: the year passes without awards and
        // is not counted. Only a refused confirmation stops the career.
        if (slots.Ready() && !awards::Confirm(p, slots))
            return where + "the year's awards were refused";
        figures.awardYears += slots.Ready() ? 1 : 0;
    }

    std::shared_ptr<model::Week> calendarWeek = p.GetWeek(n);
    if (!calendarWeek)
        return where + "the calendar has no such week";
    // A month starts with its programme: the first, or one whose roster the collection meets.
    if (!model::booking::WeekShow(p.MyShows, *calendarWeek) && calendarWeek->showTypeID < 0) {
        const int count = g.catalogue.showTemplates.ProgrammeCount();
        const bool met = model::booking::MonthRequirement(p.Month(), p.OwnedCards()).Met();
        // Programme 0 is the fallback that needs no requirement. The draw is made only when the
        // requirement is met and there is a choice, so the later draws of the week shift with it.
        const int programme = met && count > 1 ? random->Range(0, count) : 0;
        if (!model::booking::SelectProgramme(*g.context, programme))
            return where + "the programme choice failed";
        ++figures.programmes;
        figures.otherProgrammes += programme != 0 ? 1 : 0;
    }
    g.session.week = calendarWeek;
    auto show = model::booking::LoadWeekShow(*g.context, *calendarWeek);
    if (!show)
        return where + "the week has no show to book";
    // The storyline segments are placed before autofill, which learns through IsProgramOccupied
    // which places they take.
    model::Storylines::SetProgramSegments(*show, *g.context);

    // Autofill, paid for as the screen pays: the driver gives itself the cash it lacks.
    namespace booking = model::booking;
    const int years = g.store->GetInt(model::after_show_keys::kAutofillYearsCompleted, 0);
    booking::AutofillOptions fill;
    fill.price = booking::GetAutofillCost(static_cast<int>(p.OwnedCards().size()), years, false);
    fill.merchSpots = booking::MerchSpots(*g.store);
    const model::GameContext* context = g.context.get();
    fill.setProgramSegments = [context](model::Show& s) { model::Storylines::SetProgramSegments(s, *context); };
    // A show already marked as autofilled needs no money. Otherwise the cash is raised exactly to
    // the price: with a price of 500 and 120 in hand, 380 is given and recorded before the balance
    // is overwritten.
    if (!show->autofill && p.Cash() < fill.price) {
        figures.cashGiven += fill.price - p.Cash();
        ++figures.autofillsGiven;
        p.SetCash(fill.price);
    }
    std::shared_ptr<const model::Show> previous;
    // The show ID minus one is the index of the show before it, so ID 5 looks at entry 4. IDs
    // below 1 have no predecessor and leave the pointer null; testing that first also keeps a
    // negative value out of the unsigned cast.
    if (calendarWeek->showID >= 1 && static_cast<size_t>(calendarWeek->showID - 1) < p.MyShows.size())
        previous = p.MyShows[static_cast<size_t>(calendarWeek->showID - 1)];
    const booking::BookingContext bookingContext(
        *g.context, show, previous,
        [context](int segment, int slot) { return model::Storylines::IsProgramOccupied(*context, segment, slot); });
    if (!booking::Autofill(bookingContext, *random, fill))
        return where + "autofill refused to book the show";
    if (!booking::IsShowReady(show.get(), [&](int id) { return model::Storylines::IsProgramOccupied(*g.context, id); }))
        return where + "the autofilled show is not ready to start";

    // The simulation, then the playback of every segment to its end.
    auto start = Clock::now();
    model::ShowResults::GenerateShowResults(*show, *g.context);
    for (const auto& segment : show->segments) {
        if (!segment)
            continue;
        model::playback::SegmentPlayback playback(*segment, 4);
        playback.LayOut();
        // Next advances the playback inside the condition and its events are dropped, since only
        // reaching the end matters. The step limit turns an endless playback into a reported
        // failure instead of a hang.
        for (int steps = 0; playback.Next().kind != model::playback::Event::Kind::Done; ++steps) {
            if (steps > 100000)
                return where + "the playback of a segment never ends";
        }
    }
    figures.simulation += Seconds(start);

    // The bookkeeping, as the results screen runs it.
    const double stored = g.store->seconds;
    start = Clock::now();
    model::AfterShow::Hooks hooks;
    hooks.gift = [&](const std::string&, const std::vector<int32_t>& cards) { Gift(p, g.catalogue, cards); };
    if (!model::AfterShow::FinishShow(p, *show, *g.store, &g.catalogue, g.session, hooks))
        return where + "the after-show bookkeeping was refused";
    const auto notice = model::AfterShow::GiveYearUnlocks(
        p, *g.store, &g.catalogue, [&](const model::YearNotice& n) { Gift(p, g.catalogue, n.cards); });
    figures.yearGifts += notice.has_value();
    // Store time lies inside the measured span, so it is taken out: 50 ms elapsed with 30 ms of
    // writes gives 20 ms of bookkeeping and 30 ms of save.
    const double writes = g.store->seconds - stored;
    figures.bookkeeping += Seconds(start) - writes;
    figures.save += writes;
    figures.total += Seconds(weekStart);
    if (options.weekDone)
        options.weekDone(week);
    return "";
}

// The rest of a week after its show: loans, the shop, the rivals' shows, then the checks and the
// month's restart. The steps are one store transaction with the week's mark, so a kill leaves them
// wholly undone and they run again alike.
std::string Career::AfterWeek(int week) {
    const auto weekStart = Clock::now();
    const std::string where = "week " + std::to_string(week) + ": ";
    {
        // The references, the transaction and the shop live only inside this block. They must be
        // gone before the restart further down, which destroys the game they refer to.
        auto& g = *game;
        auto& p = g.player;
        auto random =
            std::make_shared<model::SeededRandom>(options.seed * 1000003u + static_cast<uint64_t>(week) * 2 + 1);
        model::ScopedRandom scoped(random);
        g.catalogue.serverTime = kFirstServerTime + static_cast<int64_t>(week) * model::shop::kHalfDay;
        // Opened before the first write of these steps. A return before the commit leaves the mark
        // at the old week.
        model::Transaction tx(*g.store);

        // Loans: finished ones come home; a free open slot takes one of the candidates.
        for (int rival = 1; rival <= 2; ++rival) {
            auto& loans = model::rivals::LoansOf(p, rival);
            for (int slot = 0; slot < static_cast<int>(loans.size()); ++slot) {
                if (loans[static_cast<size_t>(slot)] && loans[static_cast<size_t>(slot)]->shows == 0)
                    figures.loansReturned += model::rivals::ReturnRoster(p, rival, slot) ? 1 : 0;
            }
            // Asked after the finished loans have come home, so a place freed this week can be
            // filled again at once.
            if (!model::rivals::CanSend(p, rival))
                continue;
            const auto candidates = model::rivals::LoanCandidates(p, rival);
            const int visible = model::rivals::VisibleSlots(*g.store, rival);
            for (int slot = 0; slot < visible && !candidates.empty(); ++slot) {
                // A slot past the end of the list counts as free, just like an empty entry.
                if (static_cast<size_t>(slot) < loans.size() && loans[static_cast<size_t>(slot)])
                    continue;
                const auto& card = candidates[static_cast<size_t>(random->Range(0, static_cast<int>(candidates.size())))];
                if (auto* wrestler = dynamic_cast<model::WrestlerBaseCard*>(card.get()))
                    figures.loansSent += model::rivals::AddRoster(p, rival, model::rivals::RivalFederation(p.Federation(), rival),
                                                                  slot, *wrestler, *random) != nullptr;
                // One attempt per rival and week: the loop ends after the first free slot, even
                // when the drawn card is no wrestler or the loan is not made.
                break;
            }
        }

        // The shop: its offers at this week's server time, one bought when the cash allows.
        model::Shop shop(*g.store, g.catalogue, p);
        shop.Start(g.catalogue.ServerTime(), *random);
        std::vector<int> buyable;
        for (int slot = 0; slot < static_cast<int>(shop.storeCards.size()); ++slot) {
            if (shop.CanBuy(slot))
                buyable.push_back(slot);
        }
        // The coin is tossed only when something can be bought, and a purchase follows on one of
        // its two values. An empty shop uses no draw here.
        if (!buyable.empty() && random->Range(0, 2) == 0)
            figures.purchases +=
                shop.BuyCard(buyable[static_cast<size_t>(random->Range(0, static_cast<int>(buyable.size())))]) ==
                model::ShopResult::Done;

        // The rivals' weekly shows leave the player's state as it was.
        const auto before = options.checks ? SavedFields(p) : std::map<std::string, std::string>{};
        for (int rival = 1; rival <= 2; ++rival)
            figures.rivalShows += model::rivals::WeeklyShow(*g.context, rival, *random) != nullptr;
        if (options.checks) {
            if (std::string field = FirstDifference(before, SavedFields(p)); !field.empty())
                return where + "a rival's weekly show changed the player's " + field;
        }

        // The mark is a count, not an index: finishing week 7 stores 8. Being in the same
        // transaction as the steps above, it cannot be stored without them.
        g.store->SetInt(kWeeksDoneKey, week + 1);
        if (!tx.Commit())
            return where + "the week's last steps were not stored";
    }
    // The checks and the restart below read the store and write nothing.
    if (options.progress)
        options.progress('E', week);
    ++figures.weeks;
    if (options.checks) {
        if (std::string failure = Check(week); !failure.empty())
            return where + failure;
    }
    // Every month's end the game starts again from its store.
    if (week % 4 == 3) {
        // Runs after weeks 3, 7, 11 and so on, and after the check, which needs the state that was
        // played in memory rather than one freshly read from disk.
        Open();
        ++figures.restarts;
    }
    figures.total += Seconds(weekStart);
    if (options.weekDone)
        options.weekDone(week);
    return "";
}

// Compares the running game with a second one loaded beside it from the same file, then with
// counts made directly from the shows. It returns the bare reason; AfterWeek puts the week in
// front.
std::string Career::Check(int week) {
    auto& g = *game;
    auto& p = g.player;

    // The store opens, is sound, and reads back into the state in memory.
    if (std::string answer = IntegrityCheck(options.path); answer != "ok")
        return "the store fails its integrity check: " + answer;
    model::DataLoader catalogue;
    LoadCatalogue(catalogue);
    model::Session session;
    model::PlayerController reloaded;
    std::unique_ptr<model::SqliteStore> store;
    try {
        store = OpenStore(options.path);
    } catch (const std::exception& e) {
        return e.what();
    }
    model::GameContext context(store.get(), nullptr, session, catalogue, reloaded);
    reloaded.Start();
    reloaded.Init();
    // A change made in memory but never saved shows up here, as does a field that does not survive
    // being written and read back.
    const auto mine = SavedFields(p);
    if (std::string field = FirstDifference(mine, SavedFields(reloaded)); !field.empty())
        return "the reloaded game differs in " + field;

    // Currencies and title holders.
    if (p.Cash() < 0 || p.Tokens() < 0 || p.Gimmicks() < 0)
        return "a currency is negative";
    for (Title type : {Title::WORLD, Title::CONTINENTAL, Title::LADIES, Title::CRUISERWEIGHT, Title::TAG, Title::TAG2}) {
        const auto holder = p.GetChamp(type);
        // A vacant title passes. Card IDs from kNoNameMale upwards are the no-names, who may hold
        // a title without being in the collection.
        if (holder && !p.IsOwned(holder->id) && holder->id < model::rivals::kNoNameMale)
            return "title " + std::to_string(static_cast<int>(type)) + " is held by card " + std::to_string(holder->id) +
                   ", neither owned nor a no-name";
    }

    // The show list: every week's show at its place, each played one with its results.
    if (p.MyShows.size() != static_cast<size_t>(week + 1))
        return "the show list holds " + std::to_string(p.MyShows.size()) + " entries after " +
               std::to_string(week + 1) + " weeks";
    for (size_t i = 0; i < p.MyShows.size(); ++i) {
        const auto& show = p.MyShows[i];
        if (!show)
            return "the show of week " + std::to_string(i) + " is missing";
        if (show->currentWeek != static_cast<int>(i % 4) || show->isP4V != (i % 4 == 3))
            return "the show of week " + std::to_string(i) + " is shifted (it says week " +
                   std::to_string(show->currentWeek) + " of its month)";
        if (!show->showResults || !show->showFinished)
            return "the show of week " + std::to_string(i) + " has no results";
    }

    // The calendar stands at the next week (after the last December it wraps to the first year).
    const int next = week + 1;
    // There are 48 weeks in a year and 4 in a month. After week 47, next is 48, giving month 0 of
    // year 1; after week 959 it is 960, giving month 0 of year 0 through the wrap at 20 years.
    if (p.Month() != next % 48 / 4 || p.Year() != next / 48 % 20)
        return "the calendar stands at year " + std::to_string(p.Year()) + ", month " + std::to_string(p.Month()) +
               " after " + std::to_string(next) + " weeks";

    // The records agree with a recount from the shows, and with the reloaded game's.
    const int32_t year = week / 48;
    const auto table = model::stats::WinLossTable(p, year, model::stats::WinLossOrder::Name);
    for (const auto& row : table) {
        const int32_t id = row.card->id;
        const size_t first = static_cast<size_t>(year) * 48;
        const auto y = Recount(p.MyShows, id, first, first + 48);
        if (row.wins != y.wins || row.losses != y.losses)
            return "the win/loss table says " + std::to_string(row.wins) + "-" + std::to_string(row.losses) +
                   " for card " + std::to_string(id) + ", the shows " + std::to_string(y.wins) + "-" +
                   std::to_string(y.losses);
        const auto all = Recount(p.MyShows, id, 0, p.MyShows.size());
        const auto a = model::history::AllResults(p, id);
        // The last ten shows, or all of them while there are fewer. The minimum keeps the unsigned
        // subtraction from wrapping early in the career.
        const auto latest = Recount(p.MyShows, id, p.MyShows.size() - std::min<size_t>(10, p.MyShows.size()),
                                    p.MyShows.size());
        const auto l = model::history::LatestResults(p, id, 10);
        if (a.wins != all.wins || a.losses != all.losses || l.wins != latest.wins || l.losses != latest.losses)
            return "the career record of card " + std::to_string(id) + " disagrees with the shows";
        const auto other = reloaded.GetWrestlerCard(id);
        if (!other)
            return "card " + std::to_string(id) + " is not owned after a reload";
        // Each rank is worked out in its own game's context, so equal ranks show that the records
        // behind them came back from the store as well as the cards.
        if (model::WrestlerRecords::GetRank(*row.card, *g.context, 10) != model::WrestlerRecords::GetRank(*other, context, 10) ||
            model::WrestlerRecords::GetTagRank(*row.card, *g.context, 10) != model::WrestlerRecords::GetTagRank(*other, context, 10))
            return "the rank of card " + std::to_string(id) + " differs after a reload";
    }
    // The card that holds each title before the first show. The same ID starts both the recount
    // and the history, so the two count the opening reign alike.
    const struct {
        Title type;
        int32_t first;
    } singles[] = {{Title::WORLD, 2}, {Title::CONTINENTAL, 46}, {Title::CRUISERWEIGHT, 49}, {Title::LADIES, 130}};
    for (const auto& title : singles) {
        int reigns = 0;
        const int32_t holder = RecountHolder(p.MyShows, title.type, title.first, &reigns);
        const auto history = model::PlayerRecords(p.MyShows).GetChampionships(title.first, title.type);
        if (static_cast<int>(history.size()) != reigns || history.back().cardNumber != holder)
            return "the history of title " + std::to_string(static_cast<int>(title.type)) + " has " +
                   std::to_string(history.size()) + " reigns ending with " +
                   std::to_string(history.back().cardNumber) + ", the shows " + std::to_string(reigns) +
                   " ending with " + std::to_string(holder);
        const auto live = p.GetChamp(title.type);
        // A title without a live holder is passed over; where there is one, it must be the holder
        // the recount ends with.
        if (live && live->id != holder)
            return "title " + std::to_string(static_cast<int>(title.type)) + " is held by " + std::to_string(live->id) +
                   " but its history ends with " + std::to_string(holder);
    }
    // The tag titles get no recount from the shows, as RecountHolder follows a single winner. Here
    // only the histories of the running and the reloaded game are compared.
    if (model::PlayerRecords(p.MyShows).GetTagChampionships() !=
        model::PlayerRecords(reloaded.MyShows).GetTagChampionships())
        return "the tag title history differs after a reload";
    return "";
}

}  // namespace soak
