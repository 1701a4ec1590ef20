/*
 * Draws the month the player is looking at and the weekly ratings board, and lets the player step
 * through months and claim the board's prize. BuildContent creates the widgets once; each showing
 * then refills them through UpdateCalendar and UpdateRatings. The displayed year and month live in
 * the player, not in the screen, so an arrow changes the player's date first and redraws from it.
 * The rules for tiles, months and prizes come from model::booking, while this code turns their
 * answers into text, colours and pulses.
 */
#include "booking/UICalendar.h"

#include "booking/BookingView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/booking/CalendarRules.h"
#include "model/booking/RatingsBoard.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UITutorial.h"
#include "shell/widgets/SchemeWidgets.h"

namespace shell {

using engine::FontFace;

UICalendar::UICalendar(GameContext& context)
    : UIScreen(context, ScreenType::MainCalendar, "CALENDAR", ScreenType::Main) {}

void UICalendar::BuildContent() {
    // The screen's standard title and body are switched off because the year and month labels take
    // their place at the top.
    titleLabel->SetActive(false);
    body->SetActive(false);
    year = Style::Label(this, "Year", FontFace::CondensedBold, Style::secondarySize, Style::muted);
    year->Place({0.5f, 0}, {0, Style::hudHeight + 12}, {600, 44});
    month = Style::Label(this, "Month", FontFace::SansBold, Style::titleSize, Style::text);
    month->Place({0.5f, 0}, {0, Style::hudHeight + 54}, {640, 84});
    backward = Style::SecondaryButton(this, "MonthBackward", "<");
    backward->Place({0, 0}, {36, Style::hudHeight + 24}, {120, 120});
    backward->AddListener([this] { MonthBackward(); });
    forward = Style::SecondaryButton(this, "MonthForward", ">");
    forward->Place({1, 0}, {-36, Style::hudHeight + 24}, {120, 120});
    forward->AddListener([this] { MonthForward(); });

    auto* grid = Add<engine::Widget>("Weeks", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, Style::hudHeight + 162}, {2 * UIWeek::kWidth + 24, 2 * UIWeek::kHeight + 24});
    });
    // The tiles form a 2 by 2 grid: n % 2 picks the column and n / 2 the row, so weeks 0 and 1 are
    // on top and 2 and 3 below. The size of the Weeks widget is worked out from the same tile size
    // and gap of 24, so they must change together.
    for (int n = 0; n < 4; ++n) {
        weeks[static_cast<size_t>(n)] = grid->Add<UIWeek>("Week" + std::to_string(n), context, n);
        weeks[static_cast<size_t>(n)]->Place({0, 0},
                                             {static_cast<float>(n % 2) * (UIWeek::kWidth + 24),
                                              static_cast<float>(n / 2) * (UIWeek::kHeight + 24)},
                                             {UIWeek::kWidth, UIWeek::kHeight});
    }

    // The ratings board.
    const float boardTop = Style::hudHeight + 162 + 2 * UIWeek::kHeight + 48;
    auto* board = Add<engine::Panel>("Board", [&](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, boardTop}, {1032, 420});
        p.color = Style::panel;
    });
    Style::Label(board, "Heading", FontFace::SansBold, Style::headingSize - 12, Style::text, "TV RATINGS")
        ->Place({0, 0}, {36, 18}, {520, 60});
    auto* heading = dynamic_cast<engine::Text*>(board->FindPath("Heading"));
    heading->Align(engine::HAlign::Left, engine::VAlign::Middle);
    // Rows are 78 apart and 72 high. The last starts at 92 + 3 * 78 = 326 and ends at 398, just
    // inside the board's height of 420.
    for (int i = 0; i < 4; ++i) {
        const float y = 92 + static_cast<float>(i) * 78;
        auto* row = board->Add<engine::Widget>("Place" + std::to_string(i + 1), [&](engine::Widget& w) {
            w.Place({0, 0}, {24, y}, {600, 72});
        });
        Style::Label(row, "Number", FontFace::CondensedBold, Style::bodySize, Style::gold,
                     std::to_string(i + 1))
            ->Place({0, 0.5f}, {0, 0}, {48, 72});
        fedTitle[static_cast<size_t>(i)] = row->Add<UIFedImage>("Logo");
        fedTitle[static_cast<size_t>(i)]->Place({0, 0.5f}, {60, 0}, {72, 72});
        fedName[static_cast<size_t>(i)] =
            Style::Label(row, "Name", FontFace::CondensedBold, Style::secondarySize, Style::text);
        fedName[static_cast<size_t>(i)]->Place({0, 0.5f}, {148, 0}, {280, 72});
        fedName[static_cast<size_t>(i)]->Align(engine::HAlign::Left, engine::VAlign::Middle);
        fedValue[static_cast<size_t>(i)] =
            Style::Label(row, "Value", FontFace::CondensedBold, Style::bodySize, Style::text, "0");
        fedValue[static_cast<size_t>(i)]->Place({1, 0.5f}, {0, 0}, {160, 72});
        fedValue[static_cast<size_t>(i)]->Align(engine::HAlign::Right, engine::VAlign::Middle);
    }
    claimNews = board->Add<engine::Widget>("ClaimNews", [](engine::Widget& w) {
        w.Place({1, 0}, {-36, 40}, {300, 220});
    });
    newsFed = claimNews->Add<UIFedImage>("Fed");
    newsFed->Place({0.5f, 0}, {0, 0}, {150, 150});
    Style::Label(claimNews, "Caption", FontFace::Sans, Style::captionSize, Style::muted, "This week's prize")
        ->Place({0.5f, 0}, {0, 160}, {300, 44});
    // A rim behind the claim button: 312 wide against 300 and set 6 nearer the corner, so 6 shows
    // on the left and right. It is added before the button so that the button is drawn over it,
    // and it takes no presses itself.
    outline = board->Add<engine::Panel>("Outline", [](engine::Panel& p) {
        p.Place({1, 1}, {-30, -30}, {312, 132});
        p.radius = 66;
        p.shadow = false;
        p.color = Style::muted;
        p.raycastTarget = false;
    });
    claimReward = Style::PrimaryButton(board, "Claim", "CLAIM", Style::cash);
    claimReward->Place({1, 1}, {-36, -36}, {300, Style::buttonHeight});
    claimReward->AddListener([this] { ClaimTVBonus(); });

    // The rest of the game.
    struct Link {
        const char* name;
        const char* caption;
        ScreenType target;
    };
    const Link links[] = {{"Collection", "COLLECTION", ScreenType::CardView},
                          {"Shop", "SHOP", ScreenType::Shop},
                          {"Federation", "FEDERATION", ScreenType::Fed},
                          {"Rivals", "RIVALS", ScreenType::FedResults},
                          {"Statistics", "STATISTICS", ScreenType::StatSelect}};
    // The 420 repeats the height given to the board above; if the board grows, this has to follow
    // or the links will overlap it.
    const float navTop = boardTop + 420 + 24;
    for (size_t i = 0; i < 5; ++i) {
        engine::Button* b = AddLink(links[i].name, links[i].caption, links[i].target);
        // Three on the first row, two beside the back button on the second.
        const float x = i < 3 ? 36 + static_cast<float>(i) * 348 : 360 + static_cast<float>(i - 3) * 348;
        const float y = i < 3 ? navTop : navTop + Style::buttonHeight + 24;
        // The button is taken from where AddLink put it and made a direct child of this screen, so
        // the Place below is measured from the screen's own corner.
        AddChild(b->Detach());
        if (auto* label = dynamic_cast<engine::Text*>(b->FindPath("Label"))) {
            // Longer captions stay on one line and shrink, down to the caption size, to fit the
            // width of 324.
            label->wrap = false;
            label->shrinkToFit = true;
            label->minFontSize = Style::captionSize;
        }
        b->Place({0, 0}, {x, y}, {324, Style::buttonHeight});
    }
}

void UICalendar::OnShown() {
    // The calendar's first showing of this scene: a game has been started.
    if (!gameStartedWritten) {
        // The member takes the result of SetBool, so when there is no store, or the write reports
        // false, the next showing tries again. Once it is true, the store is not written again by
        // this screen.
        if (model::KeyValueStore* store = context.store)
            gameStartedWritten = store->SetBool(model::player_keys::kIsGameStarted, true);
    }
    UpdateCalendar();
    UpdateRatings();
}

// Rebuilds the labels and the four tiles from the player's current date. It keeps nothing from the
// previous month, so it can be called after any change of date or shows.
void UICalendar::UpdateCalendar() {
    model::PlayerController* player = (&context.player);
    if (!player)
        return;
    year->SetText(player->YearString());
    month->SetText(player->MonthString());
    // The four weeks are gathered first because MonthTiles judges the month as a whole, together
    // with the player's shows, and returns one state and hint for each tile.
    std::array<std::shared_ptr<model::Week>, 4> monthWeeks;
    for (int n = 0; n < 4; ++n)
        monthWeeks[static_cast<size_t>(n)] = player->GetWeek(n);
    const auto tiles = model::booking::MonthTiles(monthWeeks, player->MyShows);
    for (size_t n = 0; n < 4; ++n) {
        // The tile gets its week and its state before SetupShow runs, so that it does not work
        // with those of the month shown before.
        weeks[n]->week = monthWeeks[n];
        weeks[n]->SetState(tiles[n].enabled, tiles[n].hint);
        weeks[n]->SetupShow();
    }
}

// Keeps the button and its rim in step: a pulsing gold gradient when there is a prize to claim, a
// still muted rim otherwise. Both branches set the colour and the gradient, so calls can come in
// any order and be repeated.
void UICalendar::SetClaimable(bool on) {
    claimReward->interactable = on;
    if (on) {
        outline->color = engine::Color::white;
        BookingLook::Pulse(outline, 1.015f, 1, 1);
        outline->SetGradient(true, Style::gold, Style::cash);
    } else {
        BookingLook::StopPulse(outline);
        outline->color = Style::muted;
        outline->SetGradient(false);
    }
}

// Without a UI the logo is left as it was.
void UICalendar::ShowFederation(UIFedImage& logo, int fed) {
    if (context.ui)
        logo.Init(context.catalogue, *context.ui, fed, context.player.ColorScheme());
}

void UICalendar::UpdateRatings() {
    model::PlayerController* player = (&context.player);
    model::KeyValueStore* store = context.store;
    if (!player || !store)
        return;
    // One view supplies the claim state, the values and the federations, so the button and the
    // four rows agree with each other.
    const auto view = model::booking::UpdateBoard(*store, *player, context.session.isTVReward);
    ShowFederation(*newsFed, player->Federation());
    // During the tutorial this call is skipped, so the prize does not start to pulse.
    if (!context.session.isTutorial)
        BookingLook::Pulse(claimNews, 1, 0.9f, 1);
    SetClaimable(view.canClaim);
    const model::DataLoader* loader = &context.catalogue;
    for (size_t i = 0; i < 4; ++i) {
        fedValue[i]->SetText(view.values[i]);
        const int fed = view.federations[i];
        ShowFederation(*fedTitle[i], fed);
        // The fallback counts from 1: federation index 2 without a usable acronym reads "FED 3".
        // The check for fed >= 0 has to come before the cast to size_t, which would turn a
        // negative index into a huge one.
        std::string name = "FED " + std::to_string(fed + 1);
        if (loader && fed >= 0 && static_cast<size_t>(fed) < loader->federations.size() &&
            !loader->federations[static_cast<size_t>(fed)].Acronym.empty())
            name = loader->federations[static_cast<size_t>(fed)].Acronym;
        fedName[i]->SetText(name);
        // The player's own federation stands out in gold. The other branch is needed because rows
        // are reused and a federation may change places between updates.
        fedName[i]->color = fed == player->Federation() ? Style::gold : Style::text;
    }
}

// Claims through ClaimBoard, which returns the place that was won, then lets the pop-up present
// the prize for that place.
void UICalendar::ClaimTVBonus() {
    model::PlayerController* player = (&context.player);
    model::KeyValueStore* store = context.store;
    if (!player || !store)
        return;
    // The button goes off before the claim is made, so a second press cannot start another one. It
    // stays off until UpdateRatings next decides.
    SetClaimable(false);
    const int place = model::booking::ClaimBoard(*store, *player);
    // Place 0 means there is nothing to give, so no pop-up appears.
    if (place == 0)
        return;
    if (UIPopUp* pop = BookingLook::PopUp(context)) {
        // The gift and the message are filled in before Show, so the pop-up opens with this prize.
        pop->giftCash = model::booking::BoardPrize(place);
        pop->SetMessage(model::booking::PlaceMessage(place));
        pop->Show();
        if (pop->tv)
            pop->tv->SetActive(true);
    }
}

void UICalendar::MonthForward() {
    model::PlayerController* player = (&context.player);
    if (!player)
        return;
    // The new month and year are worked out as a pair before either setter runs, so neither is
    // derived from a half-changed date. The start year is passed along for the rule to reckon
    // with.
    const auto next = model::booking::MonthForward({player->Year(), player->Month()}, player->StartYear());
    player->SetMonth(next.month);
    player->SetYear(next.year);
    UpdateCalendar();
}

void UICalendar::MonthBackward() {
    model::PlayerController* player = (&context.player);
    if (!player)
        return;
    // The same steps as in MonthForward. Only the calendar is redrawn, since the ratings board
    // does not follow the month on display.
    const auto next = model::booking::MonthBackward({player->Year(), player->Month()}, player->StartYear());
    player->SetMonth(next.month);
    player->SetYear(next.year);
    UpdateCalendar();
}

}  // namespace shell
