/*
 * Runs a swipeable row of wrestler cards with a letter slider below it. A derived tab hands its
 * wrestlers to Fill, which keeps the full list for version lookups and a reduced list for the
 * cells, then reloads the scroller. The scroller asks back through the delegate methods for the
 * count, width and content of its cells. On each update a slow scroll is settled, the row is
 * shaped, and the nearest cell goes to ShowCurrentCard, which the derived tab defines. The slider
 * and SwitchToSelected both move the row through Jump, with indexes into the reduced list.
 */
#include "cards/ShopWrestlerTab.h"

#include <algorithm>
#include <cmath>

#include "cards/CardView.h"
#include "cards/CardsAccess.h"
#include "engine/app/Input.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/collection/CollectionList.h"
#include "shell/Style.h"
#include "shell/widgets/Dialog.h"

namespace shell {

using engine::Color;
using engine::FontFace;

ShopWrestlerTab::ShopWrestlerTab(const std::string& name_, GameContext* context_) : context(context_) {
    name = name_;
    Stretch();
    for (char c = 'A'; c <= 'Z'; ++c)
        alphabet.emplace_back(1, c);
    scroller = Add<engine::ListView>("Scroller", [](engine::ListView& l) {
        l.horizontal = true;
        l.Stretch(0, 0, 0, 0);
        l.Place({0, 0}, {0, 0}, {1080, 760});
        l.snapping = false;
    });
    // The margins let the first and the last card stand centred.
    float margin = std::floor((1080 - CardView::kCellWidth) / 2) + 1;
    scroller->paddingStart = scroller->paddingEnd = margin;
    scroller->delegate = this;
    // The name must match the one GetCellView asks for. The list makes its cells later through
    // this function, so the context has to be handed over here.
    scroller->RegisterTemplate("wrestler", [this] {
        auto cell = std::make_shared<WrestlerCardView>();
        cell->context = context;
        return std::shared_ptr<engine::ListCell>(std::move(cell));
    });
    currentLetterBig = Style::Label(this, "CurrentLetterBig", FontFace::SansBold, 400, Color::white.WithAlpha(0));
    currentLetterBig->Place({0.5f, 0}, {0, 160}, {600, 500});
    // The letter lies over the middle of the cards and must not catch touches meant for them.
    currentLetterBig->raycastTarget = false;
    alphabetSlider = Add<engine::Slider>("AlphabetSlider", [](engine::Slider& s) {
        s.Place({0, 0}, {156, 790}, {888, 72});
        // Whole steps from 0 to 25 stand for A to Z, so 2 is C.
        s.minValue = 0;
        s.maxValue = 25;
        s.wholeNumbers = true;
    });
    alphabetSlider->onValueChanged = [this](float) { OnLetterChange(); };
    currentLetterSmall =
        Style::Label(this, "CurrentLetterSmall", FontFace::SansBold, Style::headingSize, Style::gold, "A");
    currentLetterSmall->Place({0, 0}, {36, 778}, {96, 96});
    emptyLabel = Style::Label(this, "Empty", FontFace::Sans, Style::bodySize, Style::muted);
    emptyLabel->Place({0.5f, 0}, {0, 300}, {900, 200});
    emptyLabel->SetActive(false);

    confirm = Add<Dialog>("Confirm", 640.f);
    notEnough = cards::NoticeButton(this, 900, "You don't have enough <color=#00ba46>Game Cash</color> for this!");
}

void ShopWrestlerTab::Fill(model::WrestlerList cards) {
    // Dropped before the reload, because a reused cell may then hold a different card.
    currentCard = nullptr;
    myCards = std::move(cards);
    myViewCards = model::OnePerPerson(myCards);
    scroller->ReloadData(0);
    emptyLabel->SetActive(myViewCards.empty());
    if (alphabetSlider->Value() != 0) {
        // The value change leads to OnLetterChange, so the flag must be up beforehand to keep this
        // reset from counting as a chosen letter. It is raised only when the value differs from 0,
        // since without a change nothing would use it up.
        isSkip = true;
        alphabetSlider->SetValue(0);
    }
}

int ShopWrestlerTab::GetNumberOfCells(engine::ListView&) {
    return static_cast<int>(myViewCards.size());
}

float ShopWrestlerTab::GetCellViewSize(engine::ListView&, int) {
    return CardView::kCellWidth;
}

engine::ListCell* ShopWrestlerTab::GetCellView(engine::ListView& list, int dataIndex, int) {
    auto* cell = list.GetCell<CardView>("wrestler");
    if (!cell)
        return nullptr;
    cell->name = "Card " + std::to_string(dataIndex);
    cell->SelectCard(myViewCards[static_cast<size_t>(dataIndex)]);
    // A cell stands for one person, but AdjustCard is given all the versions the tab holds, hence
    // myCards and not myViewCards.
    model::CardList all(myCards.begin(), myCards.end());
    cell->AdjustCard(&all);
    return cell;
}

void ShopWrestlerTab::Update(float dt) {
    engine::Widget::Update(dt);
    if (myViewCards.empty())
        return;
    cards::SnapWhenSlow(*scroller, engine::Input::PointerReleased());
    constexpr engine::CarouselShape kShape{35.f / 440.f, 35, 0.004f, 1, 0.8f};
    int nearest = engine::ApplyCarousel(*scroller, kShape);
    if (nearest < 0)
        return;
    selectedIndex = nearest;
    auto cells = scroller->ActiveCells();
    ShowCurrentCard(dynamic_cast<CardView*>(cells[static_cast<size_t>(nearest)]));
}

void ShopWrestlerTab::EndScroll() {
    cards::SnapWhenSlow(*scroller, !engine::Input::PointerHeld());
}

void ShopWrestlerTab::Jump(int index) {
    if (myViewCards.empty())
        return;
    scroller->JumpToDataIndex(index, 0.5f, 0.5f, false);
}

void ShopWrestlerTab::OnLetterChange() {
    int v = cards::LetterChange(*alphabetSlider, *currentLetterSmall, *currentLetterBig, isSkip);
    // A negative value means there is no letter to jump to.
    if (v < 0)
        return;
    model::CardList entries(myViewCards.begin(), myViewCards.end());
    Jump(model::LetterTarget(entries, v));
}

void ShopWrestlerTab::SwitchToSelected(int32_t id) {
    if (myCards.empty())
        return;
    // The id may belong to a version without a cell of its own, so it is resolved through the full
    // list to the cell of that person.
    int index = model::PersonIndex(id, myCards, myViewCards);
    if (index < 0)
        return;
    selectedIndex = index;
    Jump(index);
}

}  // namespace shell
