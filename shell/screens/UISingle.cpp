#include "shell/screens/UISingle.h"

#include "engine/ui/Text.h"

namespace shell {

UISingle::UISingle() : UIScreen(ScreenType::StatSingle, "TITLE HISTORY", ScreenType::StatSelect) {}

void UISingle::BuildContent() {
    body->SetText("One wrestler's reigns.");
}

}  // namespace shell
