/*
 * Turns an empty game into one of the four gallery states by running the game's own rules rather
 * than writing finished data. BuildState is the way in: it sets the server time, then for all but
 * the bare install chooses a federation, gives the starting cards through the pop-up and loads the
 * champions. The mid-career game then plays fourteen months of booked shows, while the veteran one
 * plays a long career with yearly awards. The steps build on each other through the player, the
 * store and the session in the context, so their order matters: cards must be owned before shows
 * are booked, and shows played before achievements are claimed.
 */
#include "GameStates.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fixtures/TwentyYearCareer.h"
#include "model/achievements/Achievement.h"
#include "model/awards/YearEndAwards.h"
#include "model/booking/ShowBooking.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/progress/AchievementProgress.h"
#include "model/session/Session.h"
#include "model/menu/LoginStreak.h"
#include "model/menu/MainMenu.h"
#include "model/menu/Prompts.h"
#include "model/menu/Rewards.h"
#include "model/player/PlayerController.h"
#include "model/results/AfterShow.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/sim/ShowResults.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIPopUp.h"

namespace gallery {

namespace {

// The cards a new player is given at the start, and the mic spots and skits that come with them.
const std::vector<int32_t> kStartingCards = {2,   22,  8,   27,  46,   49,   6,    21,   12,   226,
                                             47,  48,  30,  43,  58,   135,  128,  130,  121,  9989,
                                             9990, 9991, 9992, 9993, 9994, 271, 272, 273, 11, 297, 298, 289, 292};

// Bookings of the open slots of the three first shows (show, segment, the slots' card ids).
struct Booking {
    // Both indexes count from zero, so {1, 4, ...} is the fifth segment of the second show.
    // PlayShows passes over a booking whose segment the show does not have.
    size_t show, segment;
    std::vector<int32_t> ids;
};
// The ids replace the segment's whole list, and segments not named here keep the cards of their
// template. Every id except 0 also stands in kStartingCards, because PlayShows looks the cards up
// among those the player owns.
const std::vector<Booking> kBookings = {
    {0, 3, {226, 0, 46, 0, 22}},
    {1, 3, {298, 43}},
    {1, 4, {226, 0, 9989, 0, 9990}},
    {2, 2, {292, 11, 12}},
    {2, 3, {226, 0, 8, 27, 0, 0, 43, 58}},
    {2, 4, {226, 0, 2, 0, 46}},
};

// The new game is started first and the choices are made on top of it. Init follows the four
// setters so that it works with the chosen values, and the started flag is stored last.
void Choose(Context& ctx, int32_t year, int32_t federation, int32_t scheme, int32_t commissioner) {
    model::menu::StartNewGame(ctx.player, ctx.store, ctx.scene.Context().rivals, ctx.scene.Context().session);
    ctx.player.SetStartYear(year);
    ctx.player.SetFederation(federation);
    ctx.player.SetColorScheme(scheme);
    ctx.player.SetCommissioner(commissioner);
    ctx.player.Init();
    ctx.store.SetBool(model::menu::kIsGameStarted, true);
}

// Gives cards the way every gift does: through the pop-up.
void Gift(Context& ctx, const std::vector<int32_t>& ids, int32_t cash = 0) {
    // The gift is filled in before Show. Hide follows at once, with no frame run between, so the
    // pop-up never reaches a picture.
    shell::UIPopUp& popUp = ctx.scene.PopUp();
    popUp.SetMessage("gift");
    popUp.giftCards = ids;
    popUp.giftCash = cash;
    popUp.Show();
    popUp.Hide();
}

// Plays a year and a quarter of shows, the three first shows over and over: booked, run
// through the simulation, paid out and saved.
void PlayShows(Context& ctx) {
    const auto& templates = ctx.loader.tables.tutorial.shows;
    // A fixed seed makes the simulated results repeat from run to run. It holds until this
    // function returns.
    model::ScopedRandom seeded(std::make_shared<model::SeededRandom>(1984));
    // Every week from the first January to this year's March.
    for (int32_t at = 0; at < 14; ++at) {
        // Years and months count from zero: at = 13 gives year 1, month 1, the February of the
        // second year. Both are set on the player before GetWeek, which is told only the week's
        // number.
        const int32_t year = at / 12, month = at % 12;
        ctx.player.SetYear(year);
        ctx.player.SetMonth(month);
        for (size_t n = 0; n < 4 && !templates.empty(); ++n) {
            std::shared_ptr<model::Week> week = ctx.player.GetWeek(static_cast<int>(n));
            if (!week)
                continue;
            week->showTypeID = 0;
            // There may be fewer templates than the four weeks of a month, so the last one is used
            // again: with three templates, week 3 takes index 2.
            const size_t t = std::min(n, templates.size() - 1);
            // A clone, so that the bookings below do not change the template for the following
            // months.
            std::shared_ptr<model::Show> show = templates[t]->Clone(static_cast<int>(n), ctx.player.Federation());
            for (const Booking& b : kBookings) {
                if (b.show == t && b.segment < show->segments.size())
                    show->segments[b.segment]->cardIDs = b.ids;
            }
            show->venueCard = n == 1 ? 273 : 271;
            // Turns the ids into cards, so it has to come after the bookings are written and
            // before the simulation runs.
            for (auto& segment : show->segments)
                segment->ProcessCardIDs([&](int32_t id) { return ctx.player.GetCard(id); });
            ctx.scene.Context().session.week = week;
            // A show's place in MyShows is its showID. Missing places are filled with null: with 2
            // shows stored and showID 5, places 2 to 4 become null and the show is pushed at 5. A
            // place that exists already is overwritten. Readers have to expect null entries.
            while (static_cast<int32_t>(ctx.player.MyShows.size()) < week->showID)
                ctx.player.MyShows.push_back(nullptr);
            model::ShowResults::GenerateShowResults(*show, ctx.scene.Context());
            // The saved id arrays the after-show bookkeeping writes (winners, sides).
            model::AfterShow::SetUpSegmentID(*show);
            if (static_cast<int32_t>(ctx.player.MyShows.size()) == week->showID)
                ctx.player.MyShows.push_back(show);
            else
                ctx.player.MyShows[static_cast<size_t>(week->showID)] = show;
            // The earnings are known only after GenerateShowResults has run, so the cash is paid
            // here.
            ctx.player.SetCash(ctx.player.Cash() + show->showEarnings);
            model::menu::CountRatedShow(ctx.store);
        }
    }
    // Setting the variable to any value prints one line per show; null places are skipped.
    if (std::getenv("RINGSIDE_GALLERY_DEBUG")) {
        for (const auto& sh : ctx.player.MyShows)
            if (sh)
                std::fprintf(stderr, "show %s rating %.1f earn %d finished %d segs %zu\n", sh->displayTitle.c_str(),
                             static_cast<double>(sh->showRating), sh->showEarnings, sh->showFinished, sh->segments.size());
    }
    // Saved once after all the months rather than after each show. The achievements are checked
    // last, when every show is in the list.
    ctx.player.SaveMyShows();
    ctx.player.SaveMyCalendar();
    ctx.player.SaveMyCards();
    model::AchievementProgress(ctx.player).CheckAchievements();
}

void ClaimFirstAchievement(Context& ctx) {
    // Claims a single achievement, the first in map order that is complete and not yet claimed, so
    // others that are complete can still be shown as claimable. If there is none, nothing is
    // changed or saved.
    for (auto& [type, a] : ctx.player.MyAchievements) {
        if (a && a->IsComplete() && !a->claimed) {
            a->claimed = true;
            ctx.player.SetCash(ctx.player.Cash() + a->reward);
            ctx.player.SaveMyAchievements();
            return;
        }
    }
}

void FillInbox(Context& ctx) {
    auto message = [](int32_t id, std::string header, std::string date, std::string text, int32_t cash,
                      int32_t token, std::string cards) {
        model::Inbox m;
        m.id = id;
        m.header = std::move(header);
        m.date = std::move(date);
        m.message = std::move(text);
        m.cash = cash;
        m.token = token;
        m.cards = std::move(cards);
        return m;
    };
    // One message carries cash, one a token and a card, and one nothing, so the inbox shows each
    // case.
    ctx.loader.inbox = {
        message(1, "Welcome to Ringside", "01/03", "Thanks for running a promotion with us. Here is a little help.",
                5000, 0, ""),
        message(2, "Holiday card drop", "12/20", "The office sends a new face for your roster.", 0, 1, "34"),
        message(3, "Server maintenance", "12/24", "The game server will be down for an hour on Sunday.", 0, 0, ""),
    };
    // The first message has been read (and paid) already.
    model::menu::InboxOpening o = model::menu::OpenMessage(ctx.store, ctx.loader.inbox[0]);
    // OpenMessage reports what the message holds and the cash is added here. The unread count is
    // taken afterwards, so it reflects the opened message.
    ctx.player.SetCash(ctx.player.Cash() + o.cash);
    ctx.loader.unreadCount = model::menu::UnreadCount(ctx.store, ctx.loader.inbox);
}

// Twenty years of shows through the simulation with a roster of 24 men and 15 women, the awards of
// each year given at its end (the suggestion, an open slot filled with the next candidate), all but
// the last show of December 1999.
void PlayTwentyYears(Context& ctx) {
    fixtures::CareerCards cards;
    cards.micSpot = 297;
    cards.skit = 289;
    for (int32_t id = 1; id <= 20; ++id)
        cards.men.push_back(id);
    // The ids 1 to 20 and these four make the 24 men; 121 to 135 make the 15 women.
    cards.men.insert(cards.men.end(), {22, 27, 46, 49});
    for (int32_t id = 121; id <= 135; ++id)
        cards.women.push_back(id);
    // The match and tag match ids are the fixture's own defaults; only the mic spot and the skit
    // are chosen above.
    Gift(ctx, {cards.micSpot, cards.skit, cards.match, cards.tagMatch});
    // Weeks count from zero with 48 to a year, so the awards are given after weeks 47, 95, 143 and
    // so on.
    const auto yearEnd = [&](int week) {
        if (week % 48 != 47)
            return;
        namespace awards = model::awards;
        awards::AwardSlots slots;
        awards::Suggest(ctx.player.GetWrestlers(), ctx.player.Year(), awards::AwardPoints::FromRecords(ctx.player), slots);
        for (int slot = 0; slot < awards::kSlotCount; ++slot) {
            // The two tag slots belong together. A candidate who already holds the other one is
            // passed over, so the same wrestler is not picked as their own partner. For other
            // slots pair is -1 and the first candidate is tried.
            const int pair = slot == awards::kTagWinner ? awards::kTagPartner
                             : slot == awards::kTagPartner ? awards::kTagWinner : -1;
            for (const auto& card : awards::Candidates(ctx.player, slot)) {
                // Tested on every pass, which both keeps a suggestion already made and ends the
                // loop once a pick has filled the slot.
                if (slots.Card(slot))
                    break;
                if (pair < 0 || card->id != slots.Holders()[static_cast<size_t>(pair)])
                    slots.Pick(slot, card);
            }
        }
        awards::Confirm(ctx.player, slots);
    };
    // One show fewer than twenty years, so the final year end is not reached and that year's
    // awards stay open.
    fixtures::PlayCareer(ctx.scene.Context(), fixtures::kTwentyYears - 1, 1999, cards, yearEnd);
    // The year counts from the start year: 1980 + 19 is 1999, and month 11 is December.
    ctx.player.SetYear(19);
    ctx.player.SetMonth(11);
    ctx.player.SaveMyShows();
    ctx.player.SaveMyCards();
}

}  // namespace

void BuildState(Context& ctx, State state) {
    // 2026-12-26 12:00 UTC.
    ctx.loader.serverTime = 1798286400;
    // Only the server time is set; the store stays empty.
    if (state == State::Install)
        return;
    if (state == State::Fresh) {
        Choose(ctx, 1980, 0, 0, 0);
        Gift(ctx, {kStartingCards.begin(), kStartingCards.end()});
        ctx.player.LoadChampions();
        model::menu::CountLoginDay(ctx.store, ctx.loader.serverTime);
        return;
    }
    if (state == State::Veteran) {
        Choose(ctx, 1980, 1, 2, 0);
        Gift(ctx, {kStartingCards.begin(), kStartingCards.end()});
        ctx.player.LoadChampions();
        PlayTwentyYears(ctx);
        ctx.store.SetBool(model::menu::kIsTutorialComplete, true);
        return;
    }
    // Starts in 1984, so the year 1 and month 2 set further down stand for March 1985.
    Choose(ctx, 1984, 2, 3, 1);
    Gift(ctx, {kStartingCards.begin(), kStartingCards.end()});
    ctx.player.LoadChampions();
    PlayShows(ctx);
    // Has to follow PlayShows, which checks the achievements at its end; before that there may be
    // nothing to claim.
    ClaimFirstAchievement(ctx);
    // Later years: the shop and gifts brought more cards.
    Gift(ctx, {34, 35, 36, 37, 40, 41, 252});
    ctx.player.SetYear(1);
    ctx.player.SetMonth(2);
    // March's programme is chosen; its weeks wait to be booked.
    model::booking::SelectProgramme(ctx.scene.Context(), 0);
    ctx.store.SetBool(model::menu::kIsTutorialComplete, true);
    FillInbox(ctx);
    // Counts seven days in a row, oldest first: day 0 is six days before the server time and day 6
    // is the server time itself. Each step is 86400 seconds, one day.
    for (int day = 0; day < 7; ++day)
        model::menu::CountLoginDay(ctx.store, ctx.loader.serverTime - (6 - day) * 86400);
}

}  // namespace gallery
