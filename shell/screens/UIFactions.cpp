/*
 * Builds a plain titled screen with one body line, related to the federation home.
 */
#include "shell/screens/UIFactions.h"

#include "engine/ui/Text.h"

namespace shell {

UIFactions::UIFactions(GameContext& context_)
    : UIScreen(context_, ScreenType::Factions, "FACTIONS", ScreenType::Fed) {}

void UIFactions::BuildContent() {
    body->SetText("Groups of wrestlers and their members.");
}

}  // namespace shell
