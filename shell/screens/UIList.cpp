/*
 * Builds a plain titled screen with one body line, related to the federation home.
 */
#include "shell/screens/UIList.h"

#include "engine/ui/Text.h"

namespace shell {

UIList::UIList(GameContext& context_)
    : UIScreen(context_, ScreenType::CheckList, "CHECKLIST", ScreenType::Fed) {}

void UIList::BuildContent() {
    body->SetText("Every card of the game, ticked where you own it.");
}

}  // namespace shell
