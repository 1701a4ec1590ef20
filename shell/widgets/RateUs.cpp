/*
 * Asks the stored counters whether to show the rating dialog, records the answer, and opens the
 * store link for Rate.
 */
#include "shell/widgets/RateUs.h"

#include "engine/platform/Platform.h"
#include "model/menu/Prompts.h"
#include "shell/screens/UIMain.h"

namespace shell {

bool RateUs::RateUsPopUp(model::KeyValueStore& store) {
    if (!model::menu::ShouldShowRatePrompt(store))
        return false;
    const int pressed = engine::Platform::ShowDialog(kTitle, kMessage, {"Feedback", "No, Thanks", "Later"});
    model::menu::RateAnswer answer = model::menu::RateAnswer::Dismiss;
    // The button index doubles as the enum value, so the order of the captions matters; other
    // results count as Dismiss.
    if (pressed >= 0 && pressed <= 2)
        answer = static_cast<model::menu::RateAnswer>(pressed);
    model::menu::RatePromptShown(store, answer);
    if (answer == model::menu::RateAnswer::Rate)
        engine::Platform::OpenURL(UIMain::kStoreLink);
    return true;
}

}  // namespace shell
