/*
 * Builds the main menu and routes the player from it into a saved or a new game. OnShown reads the
 * store to decide whether Continue can be pressed and whether the new-game badge shows. Continue
 * and new game plus both end in Next, which asks the model for the next step and opens the
 * matching screen, while a plain new game goes to the disclaimer. These paths change the model
 * first and open a screen last, so the new screen finds the state already in place.
 */
#include "shell/screens/UIMain.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/menu/MainMenu.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/HUDController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UITutorial.h"
#include "shell/widgets/Dialog.h"
#include "shell/widgets/UIStars.h"

namespace shell {

UIMain::UIMain(GameContext& context_) : UIScreen(context_, ScreenType::Main, "RINGSIDE", ScreenType::Main) {}

void UIMain::BuildContent() {
    titleLabel->fontSize = 120;
    titleLabel->color = Style::gold;
    titleLabel->Place({0.5f, 0}, {0, 170}, {1032, 150});
    body->SetText("Run your own wrestling promotion\nfrom 1980 to 1999.");
    body->fontSize = Style::secondarySize;
    body->color = Style::muted;
    body->Place({0.5f, 0}, {0, 330}, {936, 110});

    continueButton = AddAction("Continue", "CONTINUE", [this] { OnContinue(); });
    newGame = AddAction("NewGame", "NEW GAME", [this] { OnNewButton(); });
    // The badge is a child of the new-game button, pinned to its right edge, so it moves with the
    // button; OnShown switches it on or off.
    newGamePlus = newGame->Add<engine::Widget>("Plus", [](engine::Widget& w) {
        w.Place({1, 0.5f}, {-36, 0}, {84, 84});
    });
    Style::Label(newGamePlus, "Badge", engine::FontFace::SansBold, Style::headingSize, Style::gold, "+")
        ->Stretch();
    AddAction("Tips", "TIPS", [this] {
        if (UIController* ui = Screens())
            ui->Open(ScreenType::NowYouKnow);
    });
    AddAction("Settings", "SETTINGS", [this] {
        if (UIController* ui = Screens())
            ui->Open(ScreenType::News);
    });
    AddAction("Help", "HELP", [this] {
        if (UIController* ui = Screens())
            ui->Open(ScreenType::Help);
    });
    AddAction("Credits", "CREDITS", [this] { OnCredits(); });
    if (engine::Widget* column = FindPath("Links"))
        column->anchoredPosition.y = 520;

    engine::Button* rate = Style::SecondaryButton(this, "RateLink", "RATE RINGSIDE");
    rate->Place({0.5f, 1}, {0, -48}, {600, Style::buttonHeight});
    rate->AddListener([] { OpenUrl(kStoreLink); });

    confirmation = Add<Dialog>("Confirmation", 760.f);
    confirmation->message->SetText(
        "<size=56><b>Start over?</b></size>\n\n<b>NEW GAME +</b> restarts your career in 1980 and keeps your "
        "cards, cash, tokens and achievements.\n<b>NEW GAME</b> erases everything.");
    confirmation->AddButton("Cancel", "CANCEL", false, Style::panel, [this] { confirmation->Hide(); });
    confirmation->AddButton("NewGame", "NEW GAME", false, Style::panel, [this] {
        confirmation->Hide();
        OnNewGame();
    });
    AddPrimary(confirmation->AddButton("NewGamePlus", "NEW GAME +", true, Style::gold, [this] {
        confirmation->Hide();
        OnNewGamePlus();
    }));

    stars = Add<UIStars>("Stars", context);
}

// Runs on a showing rather than at build time because the store can change in between, for example
// after a new game. Without a store, Continue is disabled and the badge is hidden.
void UIMain::OnShown() {
    model::KeyValueStore* store = context.store;
    continueButton->interactable = store && model::menu::CanContinue(*store);
    newGamePlus->SetActive(store && model::menu::OffersNewGamePlus(*store));
    confirmation->Hide();
}

void UIMain::OnContinue() {
    context.session.showID = -1;
    Next();
}

// The store must already hold the result of the chosen start, since it is what NextStep is given
// to decide on. Does nothing without a store or a UIController.
void UIMain::Next() {
    UIController* ui = Screens();
    if (!context.store || !ui)
        return;
    switch (model::menu::NextStep(*context.store)) {
        case model::menu::NextScreen::Welcome:
            ui->Open(ScreenType::Welcome);
            break;
        // The year choice is skipped here: the start year is fixed, and SelectYear goes straight
        // on to the federation choice.
        case model::menu::NextScreen::FederationAt1980:
            if (context.hud)
                context.hud->Disable();
            SelectYear(model::menu::kNewGamePlusYear);
            break;
        case model::menu::NextScreen::Calendar:
            if (context.game)
                context.game->Init();
            ui->Open(ScreenType::MainCalendar);
            break;
    }
}

// Asks first only when new game plus is on offer; otherwise the new game starts at once, without a
// confirmation.
void UIMain::OnNewButton() {
    if (context.store && model::menu::OffersNewGamePlus(*context.store))
        confirmation->Show();
    else
        OnNewGame();
}

// Reached from the dialog or straight from the button. Without a store nothing is reset and the
// menu stays open.
void UIMain::OnNewGame() {
    if (!context.store)
        return;
    model::menu::StartNewGame(context.player, *context.store, context.rivals, context.session);
    // A tutorial left half-way in this run lets go of its buttons; the new game starts it afresh.
    if (context.game && context.game->tutorial)
        context.game->tutorial->Stop();
    if (context.hud)
        context.hud->Disable();
    if (UIController* ui = Screens())
        ui->Open(ScreenType::Disclaimer);
}

// Unlike OnNewGame, leaves the choice of screen to Next, which must come after StartNewGamePlus
// has updated the store.
void UIMain::OnNewGamePlus() {
    if (!context.store)
        return;
    model::menu::StartNewGamePlus(context.player, *context.store, context.session, context.rivals);
    context.sound.DisableMusicToggle(15);
    context.sound.DisableMusicToggle(16);
    Next();
}

void UIMain::OnCredits() {
    if (UIController* ui = Screens())
        ui->Open(ScreenType::Credits);
}

bool UIMain::OpenUrl(const std::string& url) {
    return engine::Platform::OpenURL(url);
}

void UIMain::SelectYear(int year) {
    context.player.SetStartYear(year);
    if (UIController* ui = Screens())
        ui->Open(ScreenType::FedSelect);
}

}  // namespace shell
