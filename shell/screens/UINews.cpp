#include "shell/screens/UINews.h"

#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/SoundController.h"
#include "shell/Style.h"

namespace shell {

UINews::UINews(GameContext& context_) : UIScreen(context_, ScreenType::News, "SETTINGS", ScreenType::Fed) {}

void UINews::BuildContent() {
    body->SetActive(false);
    soundSettings = context.sound.BuildSettings(this);
    soundSettings->anchoredPosition = {0, Style::hudHeight + 10 * Style::unit};
}

}  // namespace shell
