/*
 * Drives the card cells: what stands on the front, how a cell turns over, and how its tabs swap
 * one version of a card for another. SelectCard sets the shown card and puts the cell back on its
 * front; AdjustCard reads that card, so it comes second, and builds the tabs from the list it
 * gets. A press runs a tilt tween that changes the face partway, building the back at that moment
 * and destroying it on the way home. The tabbed fronts go through SwitchTab, which calls
 * SelectCard again with another version. Player data, catalogue, sounds and stored choices are
 * reached through context, and most of those lookups are checked for null.
 */
#include "cards/CardView.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "cards/CardViewBack.h"
#include "cards/CardsAccess.h"
#include "cards/UICards.h"
#include "engine/gfx/Sprites.h"
#include "engine/ui/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/collection/CardBackTexts.h"
#include "model/collection/Favorites.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/SoundController.h"
#include "shell/Style.h"

namespace shell {

using engine::Button;
using engine::Color;
using engine::FontFace;
using engine::Image;
using engine::Text;
using engine::Vec2;
using model::CardType;

namespace {

// Alignment colours of the outline and tabs (good, tweener, bad).
constexpr Color kGood = Color::Rgb(0x3D7BFF);
constexpr Color kTweener = Color::Rgb(0x9A8FB3);
constexpr Color kBad = Color::Rgb(0xE0403A);

// Good is tested first, then bad; an alignment that is neither takes the tweener colour, so there
// is no failing case.
Color AlignColour(model::WrestlerBaseCard::Align a) {
    if (model::IsGoodAlign(a))
        return kGood;
    if (model::IsBadAlign(a))
        return kBad;
    return kTweener;
}

// The sprite may be null, and callers handle that: SelectCard falls back to a dark blank with the
// name below, while the two-wrestler front hides the member's image.
std::shared_ptr<engine::Sprite> FrontPicture(const model::BaseCard& card) {
    return cards::Picture("cards/" + card.FrontImageName());
}

}  // namespace

CardView::CardView() {
    // The height is 110 for the tabs, 560 for the card and 264 below it, 934 in all. The label
    // takes 54 of the lower part: a gap of 6 and its own 48.
    sizeDelta = {kCellWidth, kTabHeight + kCardHeight + 264};
    tabBar = Add<engine::Widget>("Tabs", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, 0}, {kCardWidth, kTabHeight});
    });
    turn = Add<engine::Widget>("Turn", [](engine::Widget& w) {
        w.Place({0.5f, 0}, {0, kTabHeight}, {kCardWidth, kCardHeight});
    });
    front = turn->Add<engine::Widget>("Front", [](engine::Widget& w) { w.Stretch(); });
    cardImage = front->Add<Button>("CardImage", [](Button& b) {
        b.Stretch();
        b.pressedScale = 1;
        b.color = Color::Rgb(0x262F52);
    });
    // The direction depends on whether a back exists, and that changes at the face swap, not at
    // the press. A second press early in a flip therefore starts the flip again from the current
    // angle instead of reversing it.
    cardImage->AddListener([this] {
        if (ShowsBack())
            Back();
        else
            Flip();
    });
    label = Style::Label(this, "Label", FontFace::CondensedBold, Style::secondarySize, Style::text);
    label->Place({0.5f, 0}, {0, kTabHeight + kCardHeight + 6}, {kCardWidth, 48});
    label->shrinkToFit = true;
    label->wrap = false;
    back = turn->Add<engine::Widget>("Back", [](engine::Widget& w) {
        w.Stretch();
        // The back faces the other way, so it reads right once the card has turned.
        w.tiltY = 180;
    });
    back->SetActive(false);
    // The turning element stays the second-to-last child.
    tabBar->SetAsLastSibling();
}

// Creates the tabs hidden; AdjustCard later shows as many as the list needs, so count is the upper
// limit. The index is captured by value and passed to the virtual OnTab at press time, which
// brings a press to the derived front's own SwitchTab.
void CardView::MakeTabs(int count) {
    for (int i = 0; i < count; ++i) {
        Button* tab = tabBar->Add<Button>("Tab" + std::to_string(i), [](Button& b) {
            b.sprite = engine::Sprites::RoundedRect(24);
            b.type = Image::Type::Sliced;
        });
        auto* t = Style::Label(tab, "Label", FontFace::CondensedBold, Style::captionSize, Style::text);
        t->Stretch(6, 0, 6, 30);
        t->shrinkToFit = true;
        t->wrap = false;
        tab->AddListener([this, i] { OnTab(i); });
        tab->SetActive(false);
        tabs.push_back(tab);
    }
}

// The old tab is released before the new one is marked, so passing the same index twice leaves
// that tab chosen. Each tabbed front keeps its own prevTab and hands it in by reference. An index
// outside the row marks nothing, and the range checks make it harmless as the next call's prevTab.
void CardView::MarkTab(int index, int& prevTab) {
    // The tabs fan out from the left; the chosen one stands above the others and takes no presses.
    if (prevTab >= 0 && prevTab < static_cast<int>(tabs.size())) {
        Button* old = tabs[static_cast<size_t>(prevTab)];
        old->interactable = true;
        old->raycastTarget = true;
        // Gives the tab its place in the fan back: tab 0 asks for index 7 and tab 5 for index 2,
        // so lower numbers lie over higher ones.
        old->SetSiblingIndex(7 - prevTab);
        // The y axis runs downward, so 24 sinks an unchosen tab and 0 raises the chosen one. Both
        // AdjustCard methods place their tabs with the same two values.
        old->anchoredPosition.y = 24;
    }
    if (index >= 0 && index < static_cast<int>(tabs.size())) {
        Button* chosen = tabs[static_cast<size_t>(index)];
        chosen->interactable = false;
        chosen->raycastTarget = false;
        chosen->SetAsLastSibling();
        chosen->anchoredPosition.y = 0;
    }
    prevTab = index;
}

// Puts the cell flat on its front at once, without animation. The tween is killed first, as a
// later update would tilt the cell again or swap the face for a card that is no longer shown.
void CardView::ResetTurn() {
    if (tweener) {
        tweener->Kill();
        tweener.reset();
    }
    turn->tiltY = 0;
    if (cardBack) {
        back->SetActive(false);
        cardBack->Destroy();
        cardBack = nullptr;
    }
}

// A null card is allowed and leaves an empty name and no picture.
void CardView::SelectCard(std::shared_ptr<model::BaseCard> c) {
    card = std::move(c);
    label->SetText(card ? card->name : "");
    cardImage->sprite = card ? FrontPicture(*card) : nullptr;
    // Without its picture the card shows as a dark blank of its size, named underneath; the art
    // carries the name on its own banner.
    cardImage->color = cardImage->sprite ? Color::white : Color::Rgb(0x262F52);
    label->SetActive(!cardImage->sprite);
    // A recycled cell may still carry a foil's sheen. FlavorCardView::SwitchTab turns it on again
    // after this call, so the order there matters.
    cardImage->sheen = Image::Sheen::None;
    ResetTurn();
}

// The plain front has no tabs, so the list changes nothing.
void CardView::AdjustCard(const model::CardList*) {}

// Starts from the present angle, so a turn can be interrupted and reversed without a jump. Killing
// the old tween also drops its face swap if that had not happened yet.
void CardView::Turn(float to, bool toBack, bool withSound) {
    if (tweener)
        tweener->Kill();
    float from = turn->tiltY;
    // Shortest way round.
    float delta = std::remainder(to - from, 360.f);
    // The flag is shared so that copies of the callback see the same value, and it is new for each
    // turn, which limits a turn to one face swap.
    auto swapped = std::make_shared<bool>(false);
    // From 0 to 180 the remainder is 180, from 180 to 0 it is -180, and a flip broken off at 60
    // goes back by -60.
    tweener = engine::Tweens::Float(from, from + delta, kTurnTime, [this](float v) { turn->tiltY = v; });
    // The callbacks hold a bare this. The weak pointer names the cell as the tween's target
    // without keeping it alive.
    tweener->SetTarget(weak_from_this());
    // Progress is compared with a threshold because updates come in steps and may never land on
    // 0.35 exactly; the first one at or past it swaps the face.
    tweener->OnUpdate([this, swapped, toBack, withSound](float progress) {
        if (*swapped || progress < kFaceSwap)
            return;
        *swapped = true;
        if (!toBack)
            SelectFront();
        else if (withSound)
            SelectBack();
        else
            ManualSelectBack();
    });
}

void CardView::Flip() {
    UICards::isFlip = true;
    Turn(180, true, true);
}

void CardView::Back() {
    UICards::isFlip = false;
    Turn(0, false, false);
}

// Leaves UICards::isFlip untouched and reaches the back through ManualSelectBack, so neither a
// clip nor an override of SelectBack runs.
void CardView::ManualFlip() {
    Turn(180, true, false);
}

void CardView::ManualBack() {
    Turn(0, false, false);
}

// Wrestlers, events and tag teams have a clip of their own, named by the card; the other listed
// kinds share one clip per kind. An empty name tells SelectBack to stay silent.
std::string CardView::BackSound(const model::BaseCard& c) {
    switch (c.cardType) {
        case CardType::WRESTLER:
        case CardType::EVENT:
        case CardType::TAG_TEAM:
            return "cards/" + c.SoundName();
        case CardType::VENUE:
            return "effects/back_venue";
        case CardType::MATCH:
            return "effects/back_match";
        case CardType::MIC_SPOT:
            return "effects/back_micspot";
        case CardType::SKIT:
            return "effects/back_skit";
        case CardType::SPONSOR:
            return "effects/back_sponsor";
        case CardType::MERCH:
            return "effects/back_merch";
        case CardType::FEUD:
            return "effects/back_feud";
        default:
            return "";
    }
}

void CardView::SelectBack() {
    if (card) {
        std::string clip = BackSound(*card);
        if (SoundController* sound = cards::Sound(context); sound && !clip.empty())
            sound->PlaySound(clip);
    }
    ManualSelectBack();
}

// Builds the back for the card's kind on first need. With a back already in place it returns
// early, so repeated calls don't stack a second one under the container.
void CardView::ManualSelectBack() {
    back->SetActive(true);
    if (cardBack || !card)
        return;
    std::shared_ptr<CardViewBack> made = CardViewBack::Create(card->cardType);
    if (!made)
        return;
    // cardBack is a bare pointer to a view that hangs under the container. ResetTurn and
    // SelectFront therefore clear it in the same step in which they destroy the view.
    cardBack = made.get();
    cardBack->context = context;
    back->AddChild(made);
    cardBack->Stretch();
    // Back only starts the turn. The view that made this call is destroyed later, by SelectFront
    // at the face swap.
    cardBack->onTurnBack = [this] { Back(); };
    cardBack->UpdateBackInfo(card);
}

void CardView::SelectFront() {
    back->SetActive(false);
    if (cardBack) {
        cardBack->Destroy();
        cardBack = nullptr;
    }
}

// A cell at x = 880 gives -880, the shift of the content that brings it to the middle.
float CardView::LocalX() const {
    return -anchoredPosition.x;
}

// ---- Wrestlers ----

WrestlerCardView::WrestlerCardView() {
    // The alignment frame: four bars round the card (nothing is drawn behind the picture).
    outline = front->Add<Image>("Outline", [](Image& i) {
        // Negative insets make the frame 8 larger than the card on each side, so bars 8 thick
        // along its inner edges border the picture without covering it.
        i.Stretch(-8, -8, -8, -8);
        i.color = Color::clear;
        i.raycastTarget = false;
    });
    outline->SetAsFirstSibling();
    // Each entry holds name, anchor minimum and maximum, position and size. The pivot is the top
    // left corner, so the bottom and right bars need an offset of -8 to stay inside the frame.
    for (auto [name, min, max, pos, size] :
         {std::tuple{"Top", Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 8}},
          std::tuple{"Bottom", Vec2{0, 1}, Vec2{1, 1}, Vec2{0, -8}, Vec2{0, 8}},
          std::tuple{"Left", Vec2{0, 0}, Vec2{0, 1}, Vec2{0, 0}, Vec2{8, 0}},
          std::tuple{"Right", Vec2{1, 0}, Vec2{1, 1}, Vec2{-8, 0}, Vec2{8, 0}}}) {
        outlineBars.push_back(outline->Add<Image>(name, [&](Image& bar) {
            bar.Anchors(min, max).Pivot({0, 0});
            bar.anchoredPosition = pos;
            bar.sizeDelta = size;
            bar.raycastTarget = false;
        }));
    }
    // Two belt slots, each 192 wide and centred 96 to either side of the middle, fill 384 of the
    // card's 400.
    for (int i = 0; i < 2; ++i) {
        belts.push_back(front->Add<Image>("Belt" + std::to_string(i), [i](Image& b) {
            b.Place({0.5f, 1}, {i == 0 ? -96.f : 96.f, -96}, {192, 84});
            b.preserveAspect = true;
            b.raycastTarget = false;
        }));
        belts.back()->SetActive(false);
    }
    auto mark = [this](const char* name, float y) {
        return front->Add<Button>(name, [y](Button& b) { b.Place({1, 0}, {-12, y}, {72, 72}); });
    };
    // Under the rarity gem, on the right edge.
    favorite = mark("Favorite", 72);
    favorite2 = mark("Favorite2", 156);
    favorite->AddListener([this] { SwitchFavorite(); });
    favorite2->AddListener([this] { SwitchFavorite2(); });
    MakeTabs(6);
}

// The position in the table is the belt id that SelectBelt passes on, so entries can't be
// reordered on their own. An id outside 0 to 4 gives an empty name.
const char* WrestlerCardView::BeltPicture(int beltID) {
    static constexpr const char* kBelts[] = {"belts/tv", "belts/world", "belts/ladies", "belts/cruiserweight",
                                             "belts/tag"};
    return beltID >= 0 && beltID < 5 ? kBelts[beltID] : "";
}

// Gathers the listed cards of the same character as the gimmick tabs, then switches to the gimmick
// stored for that character. With no list the earlier wcards stay in use. SwitchTab may replace
// card, so the tests and tabs after it work with the new one.
void WrestlerCardView::AdjustCard(const model::CardList* myCards) {
    SelectBelt();
    SelectMisc();
    const auto* shown = dynamic_cast<const model::WrestlerBaseCard*>(card.get());
    if (myCards && shown) {
        wcards.clear();
        for (const auto& c : *myCards) {
            if (c->cardType != CardType::WRESTLER)
                continue;
            const auto* w = dynamic_cast<const model::WrestlerBaseCard*>(c.get());
            if (w && w->characterNumber == shown->characterNumber)
                wcards.push_back(c);
        }
    }
    const model::PlayerController* player = cards::Player(context);
    if (shown && player) {
        auto it = player->MyGimmicks.find(shown->characterNumber);
        const model::DataLoader* catalogue = cards::Catalogue(context);
        // A stored gimmick the catalogue lacks is ignored.
        if (it != player->MyGimmicks.end() && catalogue && catalogue->wrestlers.Get(it->second)) {
            // With cards 11, 12 and 13 and a stored 12 the index is 1. A stored gimmick that is
            // missing from the list leaves -1, which SwitchTab turns into the first tab.
            int index = -1;
            for (size_t i = 0; i < wcards.size(); ++i) {
                if (wcards[i]->id == it->second)
                    index = static_cast<int>(i);
            }
            if (!wcards.empty())
                SwitchTab(index);
        }
    }
    for (Button* tab : tabs)
        tab->SetActive(false);
    if (wcards.size() <= 1 || !card || card->cardType != CardType::WRESTLER)
        return;
    // Tabs share the card's width once they no longer fit at 140: two cards get 140 each, four get
    // 100. Each is drawn 4 narrower to leave a gap.
    float width = std::min(140.f, kCardWidth / static_cast<float>(wcards.size()));
    for (size_t i = 0; i < wcards.size() && i < tabs.size(); ++i) {
        const auto* w = dynamic_cast<const model::WrestlerBaseCard*>(wcards[i].get());
        Button* tab = tabs[i];
        tab->SetActive(true);
        // Place overwrites the position MarkTab set, so the height is worked out again: the chosen
        // tab is the one that isn't interactable.
        tab->Place({0, 0}, {static_cast<float>(i) * width, tab->interactable ? 24.f : 0.f}, {width - 4, 140});
        if (auto* t = dynamic_cast<Text*>(tab->FindPath("Label")))
            t->SetText(w && !w->tab.empty() ? w->tab : std::to_string(i + 1));
        tab->color = w ? AlignColour(w->currentCharacterAllignment) : kTweener;
    }
}

// Shows another gimmick of the character. The choice is not stored here, unlike the one in the
// flavour front. Belts and marks are redone because both go by the card's id, which differs
// between gimmicks.
void WrestlerCardView::SwitchTab(int index) {
    index = std::max(0, index);
    MarkTab(index, prevTab);
    if (index < static_cast<int>(wcards.size())) {
        // The card already shown keeps its side (a change made on its back leaves it turned).
        if (wcards[static_cast<size_t>(index)] != card)
            SelectCard(wcards[static_cast<size_t>(index)]);
        SelectBelt();
        SelectMisc();
    }
}

// Works out the belts afresh from the player's champions. Holders are compared by card id, so
// another gimmick of a champion shows no belt. The order of the tests decides the slots: a world
// and tag champion gets world on the left and tag on the right.
void WrestlerCardView::SelectBelt() {
    for (Image* b : belts)
        b->SetActive(false);
    beltIndex = 0;
    const model::PlayerController* player = cards::Player(context);
    if (!player || !card)
        return;
    auto holds = [this](const std::shared_ptr<model::WrestlerBaseCard>& holder) {
        return holder && holder->id == card->id;
    };
    if (holds(player->worldChampion))
        AdjustBelt(1);
    // Either half of the champion team counts, and one test for both gives a single belt.
    if (holds(player->tagChampions[0]) || holds(player->tagChampions[1]))
        AdjustBelt(4);
    if (holds(player->ladiesChampion))
        AdjustBelt(2);
    if (holds(player->titleChampion))
        AdjustBelt(0);
    if (holds(player->cruiserChampion))
        AdjustBelt(3);
}

void WrestlerCardView::AdjustBelt(int beltID) {
    if (belts.empty())
        return;
    // The slot is capped at the last one, so a third belt replaces the picture in the second slot
    // while beltIndex goes on to 3.
    size_t k = std::min(static_cast<size_t>(beltIndex), belts.size() - 1);
    belts[k]->SetActive(true);
    belts[k]->sprite = cards::Picture(BeltPicture(beltID));
    ++beltIndex;
}

void WrestlerCardView::SwitchBelt(bool isEnabled) {
    // beltIndex counts belts held and can exceed the number of slots, hence the cap. Slots that
    // were never filled stay hidden when belts are switched on.
    size_t n = std::min(static_cast<size_t>(beltIndex), belts.size());
    for (size_t i = 0; i < n; ++i)
        belts[i]->SetActive(isEnabled);
}

bool WrestlerCardView::MarkOn(int list) const {
    const model::PlayerController* player = cards::Player(context);
    if (!player || !card)
        return false;
    // List 1 is the first favourite list; any other number reads the second.
    return list == 1 ? model::Favorites::IsFavorite(*player, card->id) : model::Favorites::IsFavorite2(*player, card->id);
}

void WrestlerCardView::SelectMisc() {
    // The marks show faint when off and full when on; they stay pressable.
    auto paint = [](Button* mark, bool on, const char* picture) {
        mark->sprite = cards::Picture(picture);
        mark->color = on ? Color::white : Color(1, 1, 1, 0.35f);
        mark->look = on ? engine::Look::Normal : engine::Look::Grey;
    };
    paint(favorite, MarkOn(1), "icons/favorite");
    paint(favorite2, MarkOn(2), "icons/favorite2");
    // The cast of a null card gives null, so an empty cell gets the tweener frame.
    const auto* w = dynamic_cast<const model::WrestlerBaseCard*>(card.get());
    Color frame = w ? AlignColour(w->currentCharacterAllignment) : kTweener;
    outline->color = frame.WithAlpha(0);
    for (Image* bar : outlineBars)
        bar->color = frame;
}

void WrestlerCardView::SwitchFavorite() {
    model::PlayerController* player = cards::Player(context);
    if (!player || !card)
        return;
    if (model::Favorites::IsFavorite(*player, card->id))
        model::Favorites(*player).RemoveFavorite(card->id);
    else
        model::Favorites(*player).AddFavorite(card->id);
    // Repaints from the player's lists after the change, so the mark shows what is stored and not
    // what the press was meant to do.
    SelectMisc();
}

void WrestlerCardView::SwitchFavorite2() {
    model::PlayerController* player = cards::Player(context);
    if (!player || !card)
        return;
    if (model::Favorites::IsFavorite2(*player, card->id))
        model::Favorites(*player).RemoveFavorite2(card->id);
    else
        model::Favorites(*player).AddFavorite2(card->id);
    SelectMisc();
}

// ---- Flavour cards ----

FlavorCardView::FlavorCardView() {
    MakeTabs(2);
}

// Takes the card selected at this moment as the regular version and puts it first in fcards;
// listed tag teams and feuds whose regVersion is its id follow. SelectCard with the regular card
// must therefore come before, since SwitchTab below may leave a foil in card. With no list,
// everything stays as it was.
void FlavorCardView::AdjustCard(const model::CardList* myCards) {
    if (!myCards || !card)
        return;
    std::shared_ptr<model::BaseCard> regular = card;
    fcards.clear();
    fcards.push_back(regular);
    for (const auto& c : *myCards) {
        if (c->cardType != CardType::TAG_TEAM && c->cardType != CardType::FEUD)
            continue;
        const auto* f = dynamic_cast<const model::FlavorBaseCard*>(c.get());
        if (f && f->regVersion == regular->id && c != regular)
            fcards.push_back(c);
    }
    model::KeyValueStore* store = cards::Store(context);
    // For a regular card with id 40 the key is "CurrentVersion40"; a stored 1 opens the first
    // version after the regular one, and no stored value opens the regular card.
    SwitchTab(store ? store->GetInt(VersionKey(regular->id), 0) : 0);
    for (Button* tab : tabs)
        tab->SetActive(false);
    if (fcards.size() == 1 || (card->cardType != CardType::TAG_TEAM && card->cardType != CardType::FEUD))
        return;
    for (size_t i = 0; i < fcards.size() && i < tabs.size(); ++i) {
        const auto* f = dynamic_cast<const model::FlavorBaseCard*>(fcards[i].get());
        // A regVersion of 0 marks a regular card; a foil carries the id of the card it varies.
        bool foil = f && f->regVersion != 0;
        Button* tab = tabs[i];
        tab->SetActive(true);
        tab->Place({0, 0}, {static_cast<float>(i) * 140, tab->interactable ? 24.f : 0.f}, {136, 140});
        tab->color = foil ? Style::gold : Style::outline;
        if (auto* t = dynamic_cast<Text*>(tab->FindPath("Label"))) {
            t->SetText(foil ? "foil" : "reg");
            t->color = foil ? Color::black : Style::text;
        }
    }
}

// An index outside fcards falls back to 0, and the corrected index is the one stored. The key uses
// the regular card's id whichever version is shown, so both versions share one choice.
void FlavorCardView::SwitchTab(int index) {
    if (fcards.empty())
        return;
    if (index < 0 || index >= static_cast<int>(fcards.size()))
        index = 0;
    MarkTab(index, prevTab);
    if (model::KeyValueStore* store = cards::Store(context))
        store->SetInt(VersionKey(fcards[0]->id), index);
    SelectCard(fcards[static_cast<size_t>(index)]);
    const auto* f = dynamic_cast<const model::FlavorBaseCard*>(card.get());
    // Comes after SelectCard, which clears the sheen. Without a sound controller to ask, the sheen
    // moves.
    if (f && f->regVersion != 0) {
        SoundController* sound = cards::Sound(context);
        bool plasma = sound ? sound->FoilPlasma() : true;
        cardImage->sheen = plasma ? Image::Sheen::Moving : Image::Sheen::Still;
    }
}

// ---- Two-wrestler cards ----

TagTeamCardView::TagTeamCardView() {
    cardImage->color = Color::Rgb(0x1B2240);
    // Two pictures 236 wide must overlap on a card 400 wide. This one is added first, so the first
    // member is drawn over it. Neither takes presses, which leaves them to cardImage beneath.
    cardSide = front->Add<Image>("CardSide", [](Image& i) {
        i.Place({1, 1}, {-8, -64}, {236, 330});
        i.raycastTarget = false;
    });
    auto* first = front->Add<Image>("CardFirst", [](Image& i) {
        i.Place({0, 0}, {8, 8}, {236, 330});
        i.raycastTarget = false;
    });
    // cardImage stays the pressable face; the first member is drawn on its own image above it.
    memberA = first;
    auto* banner = front->Add<engine::Panel>("Banner", [](engine::Panel& p) {
        p.Place({0.5f, 1}, {0, -8}, {kCardWidth - 16, 64});
        p.color = Color::Rgb(0x262F52);
        p.shadow = false;
        p.raycastTarget = false;
    });
    // The name must stay a direct child of the banner: SelectCard and Animation find the banner as
    // nameLabel's parent, and no field holds it.
    nameLabel = Style::Label(banner, "Name", FontFace::CondensedBold, Style::secondarySize, Style::text);
    nameLabel->Stretch(12, 0, 12, 0);
    nameLabel->shrinkToFit = true;
    nameLabel->wrap = false;
}

// Replaces the base version without calling it, so the steps both need, such as the label text,
// the sheen and ResetTurn, are repeated here.
void TagTeamCardView::SelectCard(std::shared_ptr<model::BaseCard> c) {
    card = std::move(c);
    label->SetText(card ? card->name : "");
    nameLabel->SetText(card ? card->name : "");
    const auto* f = dynamic_cast<const model::FlavorBaseCard*>(card.get());
    const model::DataLoader* catalogue = cards::Catalogue(context);
    // Takes the first id from a member list and looks up that wrestler's front picture. A card
    // that isn't a flavour card has no lists, so both pictures end up null and hidden.
    auto member = [&](const std::string& list) -> std::shared_ptr<engine::Sprite> {
        if (!f || !catalogue)
            return nullptr;
        // A member the catalogue lacks leaves its picture empty.
        auto w = catalogue->wrestlers.Get(model::FirstMemberId(list));
        return w ? FrontPicture(*w) : nullptr;
    };
    memberA->sprite = f ? member(f->unlockRequirements.CardA) : nullptr;
    cardSide->sprite = f ? member(f->unlockRequirements.CardB) : nullptr;
    memberA->SetActive(memberA->sprite != nullptr);
    cardSide->SetActive(cardSide->sprite != nullptr);
    // A recycled cell drops any presentation still running.
    engine::Widget* banner = nameLabel->Parent();
    for (engine::Widget* w :
         {static_cast<engine::Widget*>(memberA), static_cast<engine::Widget*>(cardSide), banner}) {
        // The animations are killed before scale, position and colour are restored, because one
        // still running would overwrite the restored values.
        engine::Animate::Kill(w);
        w->scale = {1, 1};
    }
    banner->anchoredPosition = {0, -8};
    memberA->color = cardSide->color = Color::white;
    cardImage->sprite = nullptr;
    cardImage->color = Color::Rgb(0x1B2240);
    // The banner carries the name.
    label->SetActive(false);
    cardImage->sheen = Image::Sheen::None;
    memberA->sheen = Image::Sheen::None;
    ResetTurn();
}

// Plays over the pictures SelectCard has set, so that call comes first; without a card nothing
// happens.
void TagTeamCardView::Animation() {
    if (!card)
        return;
    if (SoundController* sound = cards::Sound(context))
        sound->PlayUnlock(card->id);
    using engine::Animate;
    using engine::Ease;
    // The name drops in from above, swells in the middle of the card and settles on its banner.
    engine::Widget* banner = nameLabel->Parent();
    Vec2 home{0, -8};
    // The banner starts at -1008, reaches -248 (-8 less 240) between 0.25 and 0.75 seconds, holds
    // there until 1.75 and is home at 2.25. The resting place of -8 is also written in the
    // constructor and in SelectCard, so the three must agree.
    banner->anchoredPosition = {0, home.y - 1000};
    Animate::Scale(banner, {1.5f, 1.5f}, 0.5f)->SetDelay(0.25f).SetEase(Ease::InQuint);
    Animate::Move(banner, {0, home.y - (kCardHeight / 2 - 40)}, 0.5f)->SetDelay(0.25f).SetEase(Ease::InQuint);
    Animate::Scale(banner, {1, 1}, 0.5f)->SetDelay(1.75f).SetEase(Ease::OutQuint);
    Animate::Move(banner, home, 0.5f)->SetDelay(1.75f).SetEase(Ease::OutQuint);
    // Each member comes at the viewer out of the dark, the second half a second later.
    for (auto [image, delay] :
         {std::pair<Image*, float>{memberA, 0.f}, std::pair<Image*, float>{cardSide, 0.5f}}) {
        image->color = Color::clear;
        image->scale = {1.6f, 1.6f};
        Animate::Scale(image, {1, 1}, 1)->SetDelay(delay);
        // The colour starts half a second after the scaling: the first member is fully lit at 1.5
        // seconds and the second at 2, before the banner settles.
        Animate::ColorTo(image, Color::white, 1)->SetDelay(delay + 0.5f);
    }
}

}  // namespace shell
