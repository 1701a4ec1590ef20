/*
 * Shows the fictional-content notice on a panel with one button to accept it. Accepting hands
 * control to UIMain, which decides what follows.
 */
#include "shell/screens/UIDisclaimer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/UIController.h"
#include "shell/screens/UIMain.h"

namespace shell {

UIDisclaimer::UIDisclaimer(GameContext& context_)
    : UIScreen(context_, ScreenType::Disclaimer, "DISCLAIMER", ScreenType::Main) {}

void UIDisclaimer::BuildContent() {
    panel = Add<engine::Panel>("Panel", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 300}, {984, 900});
        p.color = Style::panel;
    });
    // Moves the panel, created after the body, behind the text.
    panel->SetSiblingIndex(body->SiblingIndex());
    body->SetText(
        "Ringside is a work of fiction.\n\nEvery federation, commissioner, wrestler, venue and show in this "
        "game is made up. Any likeness to real people, promotions or events is a coincidence.\n\nThe game "
        "portrays staged professional wrestling. Don't try any of it at home.");
    body->Place({0.5f, 0}, {0, 348}, {888, 804});
    body->hAlign = engine::HAlign::Left;
    body->vAlign = engine::VAlign::Top;
    agree = AddAction("Agree", "I AGREE", [this] {
        if (UIController* ui = Screens()) {
            // The step after this one is chosen by UIMain::Next, so the order of the new-game
            // steps isn't repeated here.
            if (auto* menu = ui->GetScreenAs<UIMain>(ScreenType::Main))
                menu->Next();
        }
    });
    // Sets the button column to 1260, which is 60 past the panel's lower edge at 300 + 900 = 1200.
    if (engine::Widget* column = FindPath("Links"))
        column->anchoredPosition.y = 1260;
}

}  // namespace shell
