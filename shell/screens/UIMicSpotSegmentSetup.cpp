/*
 * Sets up the mic spot screen, reached from the show setup, with one line of body text.
 */
#include "shell/screens/UIMicSpotSegmentSetup.h"

#include "engine/ui/Text.h"

namespace shell {

UIMicSpotSegmentSetup::UIMicSpotSegmentSetup(GameContext& context_)
    : UIScreen(context_, ScreenType::MicSpotSetup, "MIC SPOT", ScreenType::ShowSetup) {}

void UIMicSpotSegmentSetup::BuildContent() {
    body->SetText("Hand a wrestler the microphone.");
}

}  // namespace shell
