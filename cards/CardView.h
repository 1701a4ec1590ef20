#pragma once
// The card cell of every card list and carousel: the front (the card's picture and name) and a back
// made on demand when the card turns over. Three fronts extend it: wrestlers (gimmick tabs, belts,
// favourite marks, alignment outline), flavour cards (regular and foil tabs) and two-wrestler cards.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "model/collection/CollectionList.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine
namespace model {
class BaseCard;
}

namespace shell {

class CardViewBack;
class GameContext;

class CardView : public engine::ListCell {
  public:
    // Cell width along the carousel and the card's frame.
    static constexpr float kCellWidth = 440;
    static constexpr float kCardWidth = 400;
    static constexpr float kCardHeight = 560;
    // Room above the card for the tabs.
    static constexpr float kTabHeight = 110;
    // Seconds of a turn and the share of it at which the face changes.
    static constexpr float kTurnTime = 0.5f;
    static constexpr float kFaceSwap = 0.35f;

    CardView();
    // The game, handed by the list that made the cell.
    GameContext* context = nullptr;

    // The card's front picture (pressing it turns the card over).
    engine::Button* cardImage = nullptr;
    engine::Text* label = nullptr;
    // The container of the back; active while the back shows.
    engine::Widget* back = nullptr;
    // The element that turns: it holds the front and the back container.
    engine::Widget* turn = nullptr;
    engine::Widget* front = nullptr;
    // The card shown (shared with the collection or the catalogue, never owned here).
    std::shared_ptr<model::BaseCard> card;
    // The back made for the card, while it shows.
    CardViewBack* cardBack = nullptr;
    std::shared_ptr<engine::Tween> tweener;

    // Shows a card on the front; any back goes.
    virtual void SelectCard(std::shared_ptr<model::BaseCard> card);
    // Adapts the front to the list of cards shown (tabs); none keeps the last list.
    virtual void AdjustCard(const model::CardList* myCards);
    // The presentation of a card just handed to the player.
    virtual void Animation() {}
    // The player's own turns (they set the shared side) and the turns a screen starts.
    void Flip();
    void Back();
    void ManualFlip();
    void ManualBack();
    // Shows the back (with the card kind's sound) or the front now.
    virtual void SelectBack();
    void ManualSelectBack();
    virtual void SelectFront();
    // Whether the back shows.
    bool ShowsBack() const { return cardBack != nullptr; }
    // Minus the cell's position in its list: the content position at which it stands centred.
    float LocalX() const;
    // The clip name a card kind plays when its back shows ("" for none).
    static std::string BackSound(const model::BaseCard& card);

  protected:
    void Turn(float to, bool toBack, bool withSound);
    void ResetTurn();
    // A row of tab buttons above the card.
    engine::Widget* tabBar = nullptr;
    std::vector<engine::Button*> tabs;
    void MakeTabs(int count);
    // The tab handling both tabbed fronts share.
    void MarkTab(int index, int& prevTab);
    virtual void OnTab(int) {}
};

// A wrestler's front.
class WrestlerCardView : public CardView {
  public:
    WrestlerCardView();
    engine::Button* favorite = nullptr;
    engine::Button* favorite2 = nullptr;
    engine::Image* outline = nullptr;
    std::vector<engine::Image*> outlineBars;
    std::vector<engine::Image*> belts;
    int prevTab = 0;
    int beltIndex = 0;
    model::CardList wcards;

    void AdjustCard(const model::CardList* myCards) override;
    void SwitchTab(int index);
    void SelectBelt();
    void AdjustBelt(int beltID);
    void SwitchBelt(bool isEnabled);
    void SelectMisc();
    void SwitchFavorite();
    void SwitchFavorite2();
    // The names of the belt pictures by title: 0 title, 1 world, 2 ladies, 3 cruiserweight, 4 tag.
    static const char* BeltPicture(int beltID);
    // The favourite marks show only on a wrestler that is a favourite.
    bool MarkOn(int list) const;

  protected:
    void OnTab(int index) override { SwitchTab(index); }
};

// A flavour card's front: regular and foil tabs for tag teams and feuds.
class FlavorCardView : public CardView {
  public:
    FlavorCardView();
    int prevTab = 0;
    model::CardList fcards;
    void AdjustCard(const model::CardList* myCards) override;
    void SwitchTab(int index);
    // Stored key of the version last chosen for a card.
    static std::string VersionKey(int32_t regularId) { return "CurrentVersion" + std::to_string(regularId); }

  protected:
    void OnTab(int index) override { SwitchTab(index); }
};

// A two-wrestler card (tag team, feud): both members' pictures.
class TagTeamCardView : public FlavorCardView {
  public:
    TagTeamCardView();
    // The second member's picture; the first one's stands on memberA.
    engine::Image* cardSide = nullptr;
    engine::Image* memberA = nullptr;
    engine::Text* nameLabel = nullptr;
    void SelectCard(std::shared_ptr<model::BaseCard> card) override;
    void Animation() override;
};

}  // namespace shell
