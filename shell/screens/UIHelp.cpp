/*
 * Builds a plain titled screen with a one-sentence summary of the game's aim.
 */
#include "shell/screens/UIHelp.h"

#include "engine/ui/Text.h"

namespace shell {

UIHelp::UIHelp(GameContext& context_) : UIScreen(context_, ScreenType::Help, "HELP", ScreenType::Main) {}

void UIHelp::BuildContent() {
    body->SetText("Book shows, build your roster and beat the rival federations.");
}

}  // namespace shell
