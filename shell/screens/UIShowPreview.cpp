/*
 * Sets up the preview screen, a UIScreen whose own content is one line of body text.
 */
#include "shell/screens/UIShowPreview.h"

#include "engine/ui/Text.h"

namespace shell {

UIShowPreview::UIShowPreview(GameContext& context_)
    : UIScreen(context_, ScreenType::ShowPreview, "PREVIEW", ScreenType::AddP4V) {}

void UIShowPreview::BuildContent() {
    body->SetText("The four weeks of the programme.");
}

}  // namespace shell
