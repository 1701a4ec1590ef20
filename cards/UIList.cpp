/*
 * Shows one kind of card at a time as numbered rows, the owned ones ticked, in a list that reuses
 * its row widgets. Opening the screen or pressing the type button picks a kind and calls
 * PopulateCheckList, which takes lines, count and label from the model and reloads the list. The
 * list then asks back through the delegate methods for its rows. checkLines, count and isReverse
 * must agree, as GetCellView derives a row's card and number from them.
 */
#include "cards/UIList.h"

#include "cards/CardsAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/BaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "shell/GameContext.h"
#include "shell/Style.h"

namespace shell {

using engine::Color;
using engine::FontFace;
using engine::HAlign;
using engine::Text;

// The columns share a row of 1032: the number ends at 122, the name spans 150 to 710, the type 730
// to 940 and the tick 950 to 1020.
UILine::UILine() {
    sizeDelta = {1032, UIList::kRowHeight};
    auto label = [this](const std::string& name, FontFace face, float x, float w, HAlign align) {
        Text* t = Style::Label(this, name, face, Style::secondarySize, Color::white);
        t->Place({0, 0.5f}, {x, 0}, {w, UIList::kRowHeight});
        t->hAlign = align;
        t->wrap = false;
        t->shrinkToFit = true;
        t->minFontSize = 24;
        return t;
    };
    number = label("Number", FontFace::CondensedBold, 12, 110, HAlign::Right);
    cardname = label("CardName", FontFace::Sans, 150, 560, HAlign::Left);
    rarity = label("Rarity", FontFace::Condensed, 716, 10, HAlign::Left);
    type = label("Type", FontFace::Condensed, 730, 210, HAlign::Left);
    checkBox = label("CheckBox", FontFace::SansBold, 950, 70, HAlign::Center);
}

// A reused row still holds the last card's texts and colours, so all of them are settled again
// here. Without a player the card counts as not owned.
void UILine::Fill(int index, const model::BaseCard& card) {
    const model::PlayerController* player = cards::Player(context);
    if (player && player->IsOwned(card.id))
        ColorBlack();
    else
        ColorWhite();
    number->SetText(std::to_string(index + 1));
    cardname->SetText(card.name);
    type->SetText(model::CheckLineType(card));
    rarity->SetText("");
}

void UILine::ColorBlack() {
    checkBox->SetText("\u2713");
    for (Text* t : {number, cardname, rarity, type})
        t->color = UIList::dgray;
    checkBox->color = Style::cash;
}

// The number's colour stands for the state of the whole row: ColorBlack turns it to dgray, so a
// white number means there is no tick to remove and nothing to repaint.
void UILine::ColorWhite() {
    if (number->color == Color::white)
        return;
    checkBox->SetText("");
    for (Text* t : {number, cardname, rarity, type})
        t->color = Color::white;
}

UIList::UIList(GameContext& context_)
    : UIScreen(context_, ScreenType::CheckList, "CHECKLIST", ScreenType::Fed) {}

void UIList::BuildContent() {
    body->SetActive(false);
    float top = Style::hudHeight + 11 * Style::unit;
    typeButton = Style::PrimaryButton(this, "TypeButton", "WRESTLER", Style::achieved);
    typeButton->Place({0, 0}, {24, top}, {600, Style::buttonHeight});
    typeButton->AddListener([this] { CheckListSwitchType(); });
    type = dynamic_cast<Text*>(typeButton->FindPath("Label"));
    orderButton = Style::SecondaryButton(this, "OrderButton", "REVERSE");
    orderButton->Place({1, 0}, {-24, top}, {384, Style::buttonHeight});
    orderButton->AddListener([this] { SwitchOrder(); });
    collection = Style::Label(this, "Collection", FontFace::CondensedBold, Style::bodySize, Style::text);
    collection->Place({0, 0}, {36, top + Style::buttonHeight + 12}, {1008, 72});
    collection->hAlign = HAlign::Left;
    auto* frame = Add<engine::Panel>("ListFrame", [top](engine::Panel& p) {
        // The count line takes 12 + 72 = 84 below the buttons, so a frame starting at 96 leaves a
        // gap of 12.
        p.Stretch(24, top + Style::buttonHeight + 96, 24, 180);
        p.color = Style::secondaryButton;
        p.raycastTarget = false;
    });
    scroller = frame->Add<engine::ListView>("Scroller", [](engine::ListView& l) { l.Stretch(0, 12, 0, 12); });
    scroller->delegate = this;
    scroller->RegisterTemplate("line", [this] {
        auto line = std::make_shared<UILine>();
        // Fill needs the context to find the player, and the constructor doesn't take one.
        line->context = &context;
        return line;
    });
}

void UIList::OnShown() {
    OpenCheckListScreen();
}

void UIList::OnDisable() {
    UIScreen::OnDisable();
    checkLines.clear();
}

void UIList::OpenCheckListScreen() {
    activeType = model::CheckType::WRESTLER;
    isReverse = false;
    if (type)
        type->SetText(model::CheckTypeName(activeType));
    PopulateCheckList(activeType, false);
}

void UIList::CheckListSwitchType() {
    isReverse = false;
    activeType = model::NextCheckType(activeType);
    if (type)
        type->SetText(model::CheckTypeName(activeType));
    PopulateCheckList(activeType, false);
}

// Reverses the lines already held, without asking the model again. isReverse has to flip with
// them, since GetCellView passes it on to work out the row numbers.
void UIList::SwitchOrder() {
    std::reverse(checkLines.begin(), checkLines.end());
    isReverse = !isReverse;
    scroller->ReloadData(0);
}

// The bool has no effect. Without a catalogue the list ends up empty and the label reads 0/0.
void UIList::PopulateCheckList(model::CheckType checkType, bool) {
    count = 0;
    checkLines.clear();
    const model::DataLoader* catalogue = cards::Catalogue(&context);
    if (catalogue) {
        model::CheckListPage page = model::PopulateCheckList(checkType, *catalogue, cards::Player(&context));
        checkLines = std::move(page.lines);
        count = page.count;
        collection->SetText(page.label);
    } else {
        collection->SetText("Collection: 0/0");
    }
    scroller->ReloadData(0);
}

int UIList::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(checkLines.size());
}

float UIList::GetCellViewSize(engine::ListView&, int) {
    return kRowHeight;
}

// dataIndex is used unchecked, so it has to lie below the size that GetNumberOfCells reports; a
// change to checkLines needs a reload.
engine::ListCell* UIList::GetCellView(engine::ListView& list, int dataIndex, int) {
    auto* line = list.GetCell<UILine>("line");
    if (!line)
        return nullptr;
    line->name = "Cell " + std::to_string(dataIndex);
    line->Fill(model::CheckLineNumber(dataIndex, count, isReverse),
               *checkLines[static_cast<size_t>(dataIndex)]);
    return line;
}

}  // namespace shell
