/*
 * Lets the player pick one entry from a carousel, confirm it in a dialog and move on to the next
 * setup step. menuType, fixed at construction, selects the texts, the catalogue list, the dialog
 * picture and the destination. Centring a card runs Announce, the choose button runs Check and
 * then Verify, and the dialog's confirm button runs Buy. The carousel cells, viewCards, audioClips
 * and fedcoms share one index, and that same index is stored in the player, so their order must
 * match the catalogue's.
 */
#include "shell/screens/UIFCSelect.h"

#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/menu/MainMenu.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/HUDController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/boot/DataPictures.h"
#include "shell/widgets/ChoiceCard.h"
#include "shell/widgets/Dialog.h"
#include "shell/widgets/SchemeWidgets.h"

namespace shell {

namespace {

bool IsFed(ScreenType type) {
    return type == ScreenType::FedSelect;
}

}  // namespace

// A type other than FedSelect gives the commissioner variant, so callers must pass one of the two
// expected types.
UIFCSelect::UIFCSelect(GameContext& context_, ScreenType type)
    : UIScreen(context_, type, IsFed(type) ? "FEDERATION" : "COMMISSIONER",
               IsFed(type) ? ScreenType::Welcome : ScreenType::SchemeSelect),
      menuType(IsFed(type) ? SetupMenuType::FEDERATIONS : SetupMenuType::COMMISIONERS) {}

// Creates the widgets with an empty carousel; the cards come from Fill when the screen is shown.
void UIFCSelect::BuildContent() {
    const bool feds = menuType == SetupMenuType::FEDERATIONS;
    body->SetText(feds ? "Choose the federation you will run." : "Choose the commissioner who backs you.");
    body->Place({0.5f, 0}, {0, Style::hudHeight + 10 * Style::unit}, {936, 70});
    scroll = Add<engine::Carousel>("Scroll", [](engine::Carousel& c) {
        c.Place({0.5f, 0}, {0, 400}, {1080, 700});
        c.cellWidth = ChoiceCard::kWidth;
    });
    entryName = Style::Label(this, "Name", engine::FontFace::SansBold, Style::headingSize, Style::gold);
    entryName->Place({0.5f, 0}, {0, 1130}, {984, 80});
    entryName->shrinkToFit = true;
    entryName->minFontSize = Style::bodySize;
    entryText = Style::Label(this, "Text", engine::FontFace::Sans, Style::bodySize, Style::text);
    entryText->Place({0.5f, 0}, {0, 1220}, {936, 240});
    entryText->vAlign = engine::VAlign::Top;
    entryText->shrinkToFit = true;
    entryText->minFontSize = Style::secondarySize;
    choose = Style::PrimaryButton(this, "Choose", "CHOOSE", Style::gold);
    choose->Place({1, 1}, {-3 * Style::unit, -3 * Style::unit}, {600, Style::buttonHeight});
    AddPrimary(choose);
    choose->AddListener([this] { Check(); });

    verify = Add<Dialog>("Verify", 900.f);
    verify->SetPictureHeight(360);
    // Both pictures occupy the dialog's single picture slot, and Verify activates the one that
    // fits menuType.
    fedMinImage = verify->pictureSlot->Add<UIFedImage>("FedMinImage", [](UIFedImage& f) {
        f.Place({0.5f, 0}, {0, 0}, {360, 360});
    });
    comMinImage = verify->pictureSlot->Add<engine::Image>("ComMinImage", [](engine::Image& img) {
        img.Place({0.5f, 0}, {0, 0}, {257, 360});
        img.preserveAspect = true;
        img.raycastTarget = false;
    });
    // Cancelling just hides the dialog; the carousel keeps its place and nothing is stored.
    verify->AddButton("Cancel", "CANCEL", false, Style::panel, [this] { verify->Hide(); });
    AddPrimary(verify->AddButton("Confirm", "CONFIRM", true, Style::gold, [this] { Buy(); }));
}

// Rebuilds the cells and the parallel lists from the catalogue. Everything is cleared first, so
// running it again can't leave duplicates or shift the shared index.
void UIFCSelect::Fill() {
    const bool feds = menuType == SetupMenuType::FEDERATIONS;
    // Takes a copy, so the names and bonuses shown here stay as they were when the list was
    // filled.
    fedcoms = feds ? context.catalogue.federations : context.catalogue.commisioners;
    scroll->ClearCells();
    viewCards.clear();
    audioClips.clear();
    for (size_t i = 0; i < fedcoms.size(); ++i) {
        ChoiceCard* card = scroll->AddCell<ChoiceCard>("Card" + std::to_string(i));
        card->ShowPicture("pictures/" + fedcoms[i].sprite);
        viewCards.push_back(card);
        audioClips.push_back(feds ? "effects/bell" : "effects/crowd");
    }
    scroll->onCentred = [this](int i) { Announce(i); };
    // An empty catalogue list leaves this false, so the next showing tries to fill again; after a
    // successful fill the cells are kept.
    filled = !fedcoms.empty();
}

// Brings a reused screen back to a neutral state: selection reset, dialog hidden and old texts
// cleared. The fill must come first, since JumpTo needs the cells to exist.
void UIFCSelect::OnShown() {
    if (!filled)
        Fill();
    scroll->ResetSelection();
    verify->Hide();
    const int chosen = menuType == SetupMenuType::FEDERATIONS ? context.player.Federation()
                                                               : context.player.Commissioner();
    // A negative index means no earlier choice, so the carousel isn't moved.
    if (chosen >= 0)
        scroll->JumpTo(chosen);
    // Both labels stay blank until a card is centred and Announce writes them.
    entryName->SetText("");
    entryText->SetText("");
}

int UIFCSelect::SelectedIndex() const {
    return scroll ? scroll->SelectedIndex() : -1;
}

// Runs from the carousel's onCentred callback; an index outside fedcoms, such as -1, changes no
// text and plays no sound.
void UIFCSelect::Announce(int index) {
    if (index < 0 || static_cast<size_t>(index) >= fedcoms.size())
        return;
    const model::FedComItem& item = fedcoms[static_cast<size_t>(index)];
    entryName->SetText(item.NameString);
    entryText->SetText(item.BonusString);
    if (index < static_cast<int>(audioClips.size()))
        context.sound.PlaySound(audioClips[static_cast<size_t>(index)]);
}

// Prepares the dialog for the centred card and shows it, storing nothing yet. With no valid card
// centred it returns before touching the dialog.
void UIFCSelect::Verify() {
    const int i = SelectedIndex();
    if (i < 0 || static_cast<size_t>(i) >= fedcoms.size())
        return;
    const model::FedComItem& item = fedcoms[static_cast<size_t>(i)];
    if (menuType == SetupMenuType::FEDERATIONS) {
        fedMinImage->SetActive(true);
        comMinImage->SetActive(false);
        // The logo is drawn from the catalogue by index in the player's current colour scheme,
        // unlike the commissioner's ready-made picture.
        if (context.ui)
            fedMinImage->Init(context.catalogue, *context.ui, i, context.player.ColorScheme());
        verify->message->SetText("Run <b>" + item.NameString + "</b>?");
    } else {
        fedMinImage->SetActive(false);
        comMinImage->SetActive(true);
        comMinImage->sprite = DataPictures::Get("pictures/" + item.sprite);
        verify->message->SetText("Hire <b>" + item.NameString + "</b> as your commissioner?");
    }
    verify->Show();
}

// Asks the carousel for the centred index again, as Verify passes nothing on, and repeats the
// range check before storing it.
void UIFCSelect::Buy() {
    const int i = SelectedIndex();
    if (i < 0 || static_cast<size_t>(i) >= fedcoms.size())
        return;
    verify->Hide();
    UIController* ui = Screens();
    if (menuType == SetupMenuType::COMMISIONERS) {
        // The commissioner is the last setup choice. It is stored before the game is initialised,
        // and the calendar opens after the HUD has been closed and enabled again.
        context.player.SetCommissioner(i);
        if (context.game)
            context.game->Init();
        if (context.hud) {
            context.hud->Close();
            context.hud->Enable();
        }
        if (ui)
            ui->Open(ScreenType::MainCalendar);
    } else {
        // The federation comes first, so its branch leads on to the colours without starting the
        // game.
        context.player.SetFederation(i);
        if (ui)
            ui->Open(ScreenType::SchemeSelect);
    }
}

void UIFCSelect::OnBack() {
    UIController* ui = Screens();
    if (!ui)
        return;
    // From the commissioner, back leads to the colours, the step before it.
    if (menuType == SetupMenuType::COMMISIONERS) {
        ui->Open(ScreenType::SchemeSelect);
        return;
    }
    // A new game goes back to its start year; a new game plus (a game already started) to the menu.
    const bool started = context.store && model::menu::CanContinue(*context.store);
    // Without a store, started is false and the welcome screen opens.
    ui->Open(started ? ScreenType::Main : ScreenType::Welcome);
}

}  // namespace shell
