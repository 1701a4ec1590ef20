/*
 * Builds the choice of a start year: one button for each entry of kYears, with a line about that
 * era beneath it. A press hands the year to the Main screen's SelectYear; this screen itself keeps
 * only the button pointers.
 */
#include "shell/screens/UIWelcome.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/screens/UIMain.h"

namespace shell {

namespace {

const char* Era(int year) {
    switch (year) {
        case 1980:
            return "Territories and television: the whole story, twenty years.";
        case 1985:
            return "The boom: big shows, bigger stars.";
        case 1990:
            return "A new decade and a new look.";
        // 1995 has no case of its own and lands here.
        default:
            return "The late nineties: five years to the end.";
    }
}

}  // namespace

UIWelcome::UIWelcome(GameContext& context_) : UIScreen(context_, ScreenType::Welcome, "WELCOME", ScreenType::Main) {}

void UIWelcome::BuildContent() {
    body->SetText("You have just bought a wrestling promotion.\nWhen do you open its doors?");
    body->Place({0.5f, 0}, {0, 300}, {936, 160});
    for (size_t i = 0; i < kYears.size(); ++i) {
        const int year = kYears[i];
        engine::Button* b = AddAction("Year" + std::to_string(year), std::to_string(year), [this, year] {
            // Both lookups happen at press time; if either finds nothing, the press does nothing.
            if (UIController* ui = Screens()) {
                if (auto* menu = ui->GetScreenAs<UIMain>(ScreenType::Main))
                    menu->SelectYear(year);
            }
        });
        engine::Text* era = Style::Label(b, "Era", engine::FontFace::Sans, Style::captionSize, Style::muted, Era(year));
        // The line starts 6 below its button and is 44 high, so it ends 46 short of the next
        // button, placed buttonHeight + 96 further down.
        era->Place({0.5f, 0}, {0, Style::buttonHeight + 6}, {900, 44});
        years[i] = b;
    }
    // Room for each year's line under its button.
    for (size_t i = 0; i < years.size(); ++i)
        years[i]->anchoredPosition.y = static_cast<float>(i) * (Style::buttonHeight + 96);
    if (engine::Widget* column = FindPath("Links"))
        column->anchoredPosition.y = 520;
}

}  // namespace shell
