/*
 * Lets the player browse colour schemes in a carousel and keep one. OnShown fills the cards and
 * jumps to the player's current scheme. Choose leads to Verify, which stores the centred scheme
 * and opens the dialog, and Confirm leads to Buy, which moves on to the next screen. A
 * commissioner of -1 marks a new game; Buy and OnBack use it to pick where the player goes.
 */
#include "shell/screens/UISchemeSelect.h"

#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/HUDController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/widgets/ChoiceCard.h"
#include "shell/widgets/Dialog.h"
#include "shell/widgets/SchemeWidgets.h"

namespace shell {

UISchemeSelect::UISchemeSelect(GameContext& context_)
    : UIScreen(context_, ScreenType::SchemeSelect, "COLOURS", ScreenType::FedSelect) {}

void UISchemeSelect::BuildContent() {
    body->SetText("Choose your federation's colours.");
    body->Place({0.5f, 0}, {0, Style::hudHeight + 10 * Style::unit}, {936, 70});
    scroll = Add<engine::Carousel>("Scroll", [](engine::Carousel& c) {
        c.Place({0.5f, 0}, {0, 400}, {1080, 700});
        c.cellWidth = ChoiceCard::kWidth;
    });
    // Follows the carousel: the name is cleared when the index is negative or has no entry in
    // schemeNames, or when there is no UIController.
    scroll->onCentred = [this](int i) {
        const UIController* ui = Screens();
        schemeName->SetText(ui && i >= 0 && static_cast<size_t>(i) < ui->schemeNames.size()
                                ? ui->schemeNames[static_cast<size_t>(i)]
                                : "");
    };
    schemeName = Style::Label(this, "SchemeName", engine::FontFace::SansBold, Style::headingSize, Style::gold);
    schemeName->Place({0.5f, 0}, {0, 1130}, {984, 80});
    choose = Style::PrimaryButton(this, "Choose", "CHOOSE", Style::gold);
    choose->Place({1, 1}, {-3 * Style::unit, -3 * Style::unit}, {600, Style::buttonHeight});
    AddPrimary(choose);
    choose->AddListener([this] { Verify(); });

    verify = Add<Dialog>("Verify", 900.f);
    verify->SetPictureHeight(360);
    fedcomMinImage = verify->pictureSlot->Add<UIFedImage>("FedMinImage", [](UIFedImage& f) {
        f.Place({0.5f, 0}, {0, 0}, {360, 360});
    });
    verify->message->SetText("Your federation in these colours?");
    verify->AddButton("Cancel", "CANCEL", false, Style::panel, [this] { verify->Hide(); });
    AddPrimary(verify->AddButton("Confirm", "CONFIRM", true, Style::gold, [this] { Buy(); }));
}

// Rebuilds the cards only when the number of schemes has changed, clearing the carousel cells and
// the pointers to them together. The logos are set again on each call, since the federation may
// have changed.
void UISchemeSelect::Fill() {
    const UIController* ui = Screens();
    if (!ui)
        return;
    const int fed = context.player.Federation();
    const int count = ui->SchemeCount();
    if (static_cast<int>(viewCards.size()) != count) {
        scroll->ClearCells();
        viewCards.clear();
        for (int i = 0; i < count; ++i)
            viewCards.push_back(scroll->AddCell<ChoiceCard>("Card" + std::to_string(i)));
    }
    // Each card previews its scheme; nothing is stored until Verify.
    for (int i = 0; i < count; ++i)
        viewCards[static_cast<size_t>(i)]->ShowLogo(context.catalogue, *ui, fed, i, "");
}

void UISchemeSelect::OnShown() {
    Fill();
    verify->Hide();
    scroll->ResetSelection();
    // A negative stored scheme becomes 0, so the carousel then starts at the first card.
    scroll->JumpTo(std::max(0, context.player.ColorScheme()));
}

int UISchemeSelect::SelectedIndex() const {
    return scroll ? scroll->SelectedIndex() : -1;
}

// Stores the scheme before calling ApplyScheme, which is given no index. Cancelling the dialog
// just hides it and leaves the stored scheme in place.
void UISchemeSelect::Verify() {
    const int i = SelectedIndex();
    const UIController* ui = Screens();
    if (i < 0 || !ui || i >= ui->SchemeCount())
        return;
    context.player.SetColorScheme(i);
    ApplyScheme();
    fedcomMinImage->Init(context.catalogue, *ui, context.player.Federation(), i);
    verify->Show();
}

// Stores nothing, as Verify has already done that. Once there is a commissioner, the HUD is closed
// and then enabled before the federation home opens.
void UISchemeSelect::Buy() {
    verify->Hide();
    UIController* ui = Screens();
    if (!ui)
        return;
    if (context.player.Commissioner() == -1) {
        ui->Open(ScreenType::CommishSelect);
        return;
    }
    if (context.hud) {
        context.hud->Close();
        context.hud->Enable();
    }
    ui->Open(ScreenType::Fed);
}

void UISchemeSelect::OnBack() {
    UIController* ui = Screens();
    if (!ui)
        return;
    // From the federation home the player goes back there; in a new game, to the federation choice.
    ui->Open(context.player.Commissioner() == -1 ? ScreenType::FedSelect : ScreenType::Fed);
}

}  // namespace shell
