#include "shell/screens/UINews.h"

#include "engine/ui/Text.h"
#include "shell/GameController.h"
#include "shell/SoundController.h"
#include "shell/Style.h"

namespace shell {

UINews::UINews() : UIScreen(ScreenType::News, "SETTINGS", ScreenType::Fed) {}

void UINews::BuildContent() {
    body->SetActive(false);
    if (SoundController* sound = GameController::SoundController) {
        soundSettings = sound->BuildSettings(this);
        soundSettings->anchoredPosition = {0, Style::hudHeight + 10 * Style::unit};
    }
}

}  // namespace shell
