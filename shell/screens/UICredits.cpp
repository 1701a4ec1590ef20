/*
 * Fills the screen with a fixed rich-text credit roll on a coloured card.
 */
#include "shell/screens/UICredits.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Style.h"

namespace shell {

UICredits::UICredits(GameContext& context_) : UIScreen(context_, ScreenType::Credits, "CREDITS", ScreenType::Main) {}

void UICredits::BuildContent() {
    engine::Panel* card = Add<engine::Panel>("Card", [](engine::Panel& p) {
        p.Place({0.5f, 0}, {0, 300}, {984, 1100});
        p.color = Style::panel;
    });
    // The card is created after the body, so it takes over the body's sibling index to lie behind
    // the text.
    card->SetSiblingIndex(body->SiblingIndex());
    body->SetText(
        "<size=56><b>RINGSIDE</b></size>\n<color=#AFAFAF>A wrestling promotion manager</color>\n\n"
        "<b>Design, code and booking</b>\nThe Ringside team\n\n"
        "<b>Card art and sound</b>\nPainted and synthesized by the game's own tools\n\n"
        "<b>Type</b>\nDejaVu fonts\n\n"
        "<b>Thanks</b>\nEveryone who booked a show, cut a promo or bought a ticket.");
    // Leaves a 48 margin inside the card: 300 + 48 = 348, and 984 - 2 * 48 = 888.
    body->Place({0.5f, 0}, {0, 348}, {888, 1004});
    body->vAlign = engine::VAlign::Top;
}

}  // namespace shell
