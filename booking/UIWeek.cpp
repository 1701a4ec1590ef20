/*
 * Builds and refreshes one tile of the booking calendar, and opens the right screen when it is
 * tapped. The constructor creates the widgets once; after that the tile changes only by showing,
 * hiding, recolouring or moving them. SetState decides whether the tile can be tapped, and
 * SetupShow reads that flag back from the button, so SetState has to run first for the tile to
 * match. SetupShow looks up the week's show at the current booking time and dresses the tile as
 * empty, finished, open or locked. A tap goes to OpenShow, which passes the week to the next
 * screen through the shared session.
 */
#include "booking/UIWeek.h"

#include <algorithm>

#include "booking/BookingView.h"
#include "booking/UIShowSetup.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/booking/CalendarRules.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "shell/GameContext.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UITutorial.h"
#include "show/UIAwards.h"

namespace shell {

using engine::FontFace;

namespace {

// Side of one star. The row and the clipping window over it are both sized from this, so five
// stars take 5 * 44 = 220 units.
constexpr float kStarSize = 44;
// Week tile logo colours: for each federation and weekly show, the scheme part of layers A, B, C
// (-1 keeps the layer's colour).
constexpr int kLogoColours[4][3][3] = {
    {{0, 1, -1}, {0, 2, -1}, {2, 0, 1}},
    {{2, 0, -1}, {2, 0, 1}, {2, 0, 1}},
    {{2, 0, 1}, {0, 1, 2}, {2, 1, 0}},
    {{2, 0, 0}, {2, 0, -1}, {1, 2, 0}},
};

// Falls back to white when no UI controller is set, so tiles can be dressed without one.
engine::Color Scheme(GameContext& context, int part) {
    UIController* ui = context.ui;
    return ui ? ui->CurrentScheme(part) : engine::Color::white;
}

}  // namespace

// Several pieces share the same lower band of the tile: heads, belts, earnings and the hint all
// start between 318 and 330. They are not laid out around each other; SetupShow and SetState
// choose which are visible.
UIWeek::UIWeek(GameContext& context_, int number_) : context(context_), number(number_) {
    sizeDelta = {kWidth, kHeight};
    weekButton = Add<engine::Button>("Week", [](engine::Button& b) {
        b.Stretch();
        b.sprite = engine::Sprites::RoundedRect(24);
        b.type = engine::Image::Type::Sliced;
        b.color = Style::panel;
    });
    weekButton->AddListener([this] { OpenShow(); });
    outline = Add<engine::Panel>("Outline", [](engine::Panel& p) {
        p.Stretch(-6, -6, -6, -6);
        p.color = engine::Color::clear;
        p.shadow = false;
        p.edge = 6;
        p.edgeLight = 1;
        p.raycastTarget = false;
    });
    // The frame lies behind the tile and shows as its border.
    outline->SetAsFirstSibling();
    // The number counts from zero: 0 reads "WEEK 1", 2 reads "WEEK 3", and 3 is the pay-per-view
    // slot, which SetupShow also treats separately.
    weekLabel = Style::Label(this, "WeekLabel", FontFace::CondensedBold, Style::captionSize, Style::muted,
                             number == 3 ? "PAY-PER-VIEW" : "WEEK " + std::to_string(number + 1));
    weekLabel->Place({0.5f, 0}, {0, 14}, {460, 40});

    auto* logo = Add<engine::Widget>("Logo", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, 58}, {156, 156});
    });
    const auto layer = [&](const char* name) {
        return logo->Add<engine::Image>(name, [](engine::Image& im) {
            im.Stretch();
            im.preserveAspect = true;
            im.raycastTarget = false;
        });
    };
    logoA = layer("LogoA");
    logoB = layer("LogoB");
    logoC = layer("LogoC");
    // Centred on the logo: the logo box spans 58 to 214 and the lock 88 to 184, so both have their
    // middle at 136.
    locked = Add<engine::Image>("Locked", [](engine::Image& im) {
        im.Place({0.5f, 0}, {0, 88}, {96, 96});
        im.sprite = BookingLook::Picture("icons/lock");
        im.color = im.sprite ? engine::Color::white : Style::muted;
        im.preserveAspect = true;
        im.raycastTarget = false;
    });

    showName = Style::Label(this, "ShowName", FontFace::SansBold, 40, Style::text);
    showName->Place({0.5f, 0}, {0, 218}, {470, 100});
    showName->shrinkToFit = true;
    showName->minFontSize = Style::captionSize;

    head = Add<engine::Widget>("Heads", [](engine::Widget& w) { w.Place({0.5f, 0}, {0, 318}, {470, 76}); });
    // A step of 84 for pictures 76 wide leaves a gap of 8. The number of heads made here is the
    // limit ShowHead checks against.
    for (int i = 0; i < 3; ++i) {
        heads.push_back(head->Add<engine::Image>("Head" + std::to_string(i), [&](engine::Image& im) {
            im.Place({0, 0.5f}, {static_cast<float>(i) * 84, 0}, {76, 76});
            im.preserveAspect = true;
            im.raycastTarget = false;
        }));
    }
    belt = Add<engine::Widget>("Belts", [](engine::Widget& w) { w.Place({1, 0}, {-18, 326}, {230, 60}); });
    // Belts are placed from the right edge inwards, 116 apart and 112 wide, so two of them fill
    // 228 of the 230 units. SetupShow relies on there being two.
    for (int i = 0; i < 2; ++i) {
        belts.push_back(belt->Add<engine::Image>("Belt" + std::to_string(i), [&](engine::Image& im) {
            im.Place({1, 0.5f}, {-static_cast<float>(i) * 116, 0}, {112, 50});
            im.preserveAspect = true;
            im.raycastTarget = false;
        }));
    }

    showEarnings = Style::Label(this, "Earnings", FontFace::CondensedBold, Style::secondarySize, Style::text);
    showEarnings->Place({0.5f, 0}, {0, 318}, {470, 40});
    stars = Add<engine::Widget>("Stars", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, 360}, {5 * kStarSize, kStarSize});
    });
    // A window over the full stars that cuts off whatever lies outside it. SetStars changes only
    // its width, which is how part of a star can be shown.
    showRating = stars->Add<engine::Widget>("Fill", [](engine::Widget& w) {
        w.Place({0, 0}, {0, 0}, {5 * kStarSize, kStarSize});
        w.clipChildren = true;
    });
    for (int i = 0; i < 5; ++i) {
        auto place = [i](engine::Image& im) {
            im.Place({0, 0}, {static_cast<float>(i) * kStarSize, 0}, {kStarSize, kStarSize});
            im.raycastTarget = false;
        };
        auto* empty = stars->Add<engine::Image>("Empty" + std::to_string(i), place);
        empty->sprite = BookingLook::Picture("icons/star_empty");
        empty->color = empty->sprite ? engine::Color::white : engine::Color::Rgb(0x3A4058);
        // The window with the full stars was added first, so each empty star is moved in front of
        // it in the child order. The order ends as five empty stars, then the window, which
        // therefore draws on top; otherwise the empty stars would cover the rating.
        empty->SetSiblingIndex(i);
        auto* full = showRating->Add<engine::Image>("Star" + std::to_string(i), place);
        full->sprite = BookingLook::Picture("icons/star");
        full->color = full->sprite ? engine::Color::white : Style::gold;
    }

    message = Add<engine::Widget>("Hint", [](engine::Widget& w) { w.Place({0.5f, 0}, {0, 330}, {440, 60}); });
    // Must stay the first child of the hint, because SetState finds the pulsing pill with
    // Child(0).
    auto* pill = message->Add<engine::Panel>("Pill", [](engine::Panel& p) {
        p.Stretch();
        p.radius = 30;
        p.shadow = false;
        p.color = Style::gold;
        p.raycastTarget = false;
    });
    Style::Label(pill, "Label", FontFace::SansBold, Style::captionSize, engine::Color::Rgb(0x1B2240),
                 "CHOOSE THE PROGRAMME")
        ->Stretch(12, 0, 12, 0);
    message->SetActive(false);
}

// Sets whether the tile can be tapped and whether the hint shows. It does not redraw the rest, so
// SetupShow has to follow for the outline, lock and headline to agree with the new flag.
void UIWeek::SetState(bool enabled, bool hint) {
    weekButton->interactable = enabled;
    // Any earlier pulse is ended first, so repeated calls do not depend on the previous state and
    // a hidden hint is not left pulsing.
    BookingLook::StopPulse(message->Child(0));
    message->SetActive(hint);
    if (hint)
        BookingLook::Pulse(message->Child(0), 1, 0.95f, 1.5f);
}

// Takes the share of the full row, from 0 to 1, and clamps anything outside. A value of 0.5 gives
// a window of 110 units, which shows two and a half stars.
void UIWeek::SetStars(float fraction) {
    fraction = std::clamp(fraction, 0.f, 1.f);
    showRating->sizeDelta = {5 * kStarSize * fraction, kStarSize};
}

// An index past the last head is ignored. Without a headshot picture the slot stays visible as a
// plain dark block.
void UIWeek::ShowHead(size_t i, int cardId) {
    if (i >= heads.size())
        return;
    heads[i]->SetActive(true);
    heads[i]->sprite = BookingLook::HeadshotOf(cardId);
    heads[i]->color = heads[i]->sprite ? engine::Color::white : engine::Color::Rgb(0x3A4470);
}

// Works from a reset: lock, heads and belts are hidden first, then the branch that fits turns its
// own pieces on. The branches for no show, a finished show and an open tile each return early;
// only a disabled tile with an unfinished show reaches the end.
void UIWeek::SetupShow() {
    model::PlayerController* player = (&context.player);
    const auto show = week ? week->GetShow(context.BookingNow()) : nullptr;
    locked->SetActive(false);
    const bool enabled = weekButton->interactable;
    const bool finished = model::booking::IsShowFinished(show.get());
    // Only a tile that can be tapped and is not finished gets the pulsing gold outline. The other
    // case must undo both the pulse and the gradient, since the same tile may have been open at
    // the last refresh.
    if (!enabled || finished) {
        BookingLook::StopPulse(outline);
        outline->color = Scheme(context, 0);
        outline->SetGradient(false);
    } else {
        outline->color = engine::Color::white;
        BookingLook::Pulse(outline, 1.015f, 1, 1);
        outline->SetGradient(true, Style::gold, Scheme(context, 0));
    }
    // A default headline; the finished and title defence branches below may replace it.
    showName->SetText(model::booking::TileHeadline(enabled, show.get()));
    for (auto* h : heads)
        h->SetActive(false);
    for (auto* b : belts)
        b->SetActive(false);

    // The logo.
    const int federation = player ? player->Federation() : 0;
    const model::DataLoader* loader = &context.catalogue;
    if (number == 3) {
        // Layer B stays hidden here and only holds the generic picture, which layer A borrows when
        // the programme has no icon.
        logoB->sprite = BookingLook::Picture("icons/ppv");
        logoB->SetActive(false);
        logoC->SetActive(false);
        const int programme = week ? week->showTypeID : -1;
        const int month = player ? player->Month() : 0;
        std::string icon;
        // A missing week, an unchosen programme (-1) or an index outside the tables leaves the
        // icon empty, which leads to the generic logo below.
        if (loader && programme >= 0 && month >= 0 &&
            static_cast<size_t>(month) < loader->tables.showNames.months.size()) {
            const auto& programmes = loader->tables.showNames.months[static_cast<size_t>(month)];
            if (static_cast<size_t>(programme) < programmes.size())
                icon = programmes[static_cast<size_t>(programme)].icon;
        }
        if (programme == -1 || icon.empty()) {
            logoA->sprite = logoB->sprite;
            logoA->color = Scheme(context, 0);
        } else {
            logoA->sprite = BookingLook::Picture("pictures/" + icon);
            logoA->color = engine::Color::white;
        }
        logoA->SetActive(logoA->sprite != nullptr);
    } else {
        const model::FedComItem* fed = nullptr;
        if (loader && federation >= 0 && static_cast<size_t>(federation) < loader->federations.size())
            fed = &loader->federations[static_cast<size_t>(federation)];
        engine::Image* layers[3] = {logoA, logoB, logoC};
        const std::string names[3] = {fed ? fed->spriteA : "", fed ? fed->spriteB : "",
                                      fed ? fed->spriteC : ""};
        for (int i = 0; i < 3; ++i) {
            layers[i]->sprite = names[i].empty() ? nullptr : BookingLook::Picture("pictures/" + names[i]);
            layers[i]->SetActive(layers[i]->sprite != nullptr);
            // The colour table has only three shows per federation, which is safe to index because
            // number 3 took the other branch. For federation 0 and number 2 the row {2, 0, 1}
            // gives layer A scheme part 2, B part 0 and C part 1. A federation outside 0 to 3 uses
            // the layer's own index as the part.
            const int part = federation >= 0 && federation < 4 ? kLogoColours[federation][number][i] : i;
            if (part >= 0)
                layers[i]->color = Scheme(context, part);
        }
    }

    showEarnings->SetActive(false);
    stars->SetActive(false);
    // Everything below dereferences the show, so a week without one ends here as a locked tile.
    if (!show) {
        head->SetActive(false);
        belt->SetActive(false);
        locked->SetActive(true);
        return;
    }
    showName->SetActive(!show->displayTitle.empty());
    if (finished) {
        showEarnings->SetText(model::booking::EarnedText(show->showEarnings));
        SetStars(show->GetStarRating());
        const auto winners = model::booking::BigWinners(*show);
        // Heads stop at the slots available, while the headline below is chosen from the full
        // number of winners.
        for (size_t i = 0; i < winners.size() && i < heads.size(); ++i)
            ShowHead(i, winners[i]);
        if (!winners.empty())
            showName->SetText(model::booking::WinnersHeadline(winners.size()));
        head->SetActive(!winners.empty());
        belt->SetActive(false);
        showEarnings->SetActive(true);
        stars->SetActive(true);
        // The heads sit beside the earnings on a finished tile.
        head->anchoredPosition = {0, 138};
        return;
    }
    // Undoes the raised position a finished show leaves behind, as the tile is reused between
    // refreshes.
    head->anchoredPosition = {0, 318};
    if (enabled && player) {
        const auto defence = model::booking::DefendingChampions(*show, *player);
        if (defence.found) {
            showName->SetText(defence.headline);
            // Capped at two to match the belt slots. Each holder gets a head and a copy of the
            // same belt picture, so a title held by two people shows it twice.
            for (size_t i = 0; i < defence.holders.size() && i < 2; ++i) {
                ShowHead(i, defence.holders[i]->id);
                belts[i]->SetActive(true);
                belts[i]->sprite = BookingLook::BeltPicture(defence.beltType);
                belts[i]->color = belts[i]->sprite ? engine::Color::white : Style::gold;
            }
        }
        head->SetActive(defence.found);
        belt->SetActive(defence.found);
        return;
    }
    locked->SetActive(true);
    head->SetActive(false);
    belt->SetActive(false);
}

// The choice of screen is left to OpenShowAction; this method carries it out. A tile with no week
// ignores the tap.
void UIWeek::OpenShow() {
    if (!week)
        return;
    model::PlayerController* player = (&context.player);
    UIController* ui = context.ui;
    if (!player || !ui)
        return;
    const auto show = week->GetShow(context.BookingNow());
    switch (model::booking::OpenShowAction(*week, show.get(), player->Month(), player->AwardExists())) {
        case model::booking::TileAction::ProgrammeChoice:
            ui->Open(ScreenType::AddP4V, 0.15f);
            return;
        case model::booking::TileAction::Results:
            // Set before the screen opens, so that it can find the chosen week in the session as
            // it comes up.
            context.session.week = week;
            ui->Open(ScreenType::ShowResults, 0.15f);
            return;
        case model::booking::TileAction::Awards: {
            BookingLook::Notice(context, model::booking::kAwardsNotice);
            auto* awards = ui->GetScreenAs<UIAwards>(ScreenType::Awards);
            // Old slots are cleared only if the screen has been built before. SetAwards then fills
            // it after the opening call.
            if (awards && awards->IsBuilt())
                awards->ClearSlots();
            ui->Open(ScreenType::Awards, 0.15f);
            if (awards)
                awards->SetAwards();
            return;
        }
        case model::booking::TileAction::ShowSetup:
            break;
    }
    context.session.week = week;
    auto* setup = ui->GetScreenAs<UIShowSetup>(ScreenType::ShowSetup);
    // The logo layers are handed over as SetupShow last dressed them, before the screen opens.
    // PlayShow follows the opening and is skipped during the tutorial.
    if (setup)
        setup->SetShowLogo(logoA, logoB, logoC);
    ui->Open(ScreenType::ShowSetup, 0.15f);
    if (setup && !context.session.isTutorial)
        setup->PlayShow();
}

}  // namespace shell
