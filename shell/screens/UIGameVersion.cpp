/*
 * Builds a plain titled notice with one body line; its header turns back off.
 */
#include "shell/screens/UIGameVersion.h"

#include "engine/ui/Text.h"

namespace shell {

UIGameVersion::UIGameVersion(GameContext& context_)
    : UIScreen(context_, ScreenType::GameVersion, "UPDATE", ScreenType::Main) {}

void UIGameVersion::BuildContent() {
    body->SetText("A new version of the game is out.");
}

}  // namespace shell
