#pragma once
// The card collection screen (CardView): the owned cards as a carousel with filters, a counter and a
// letter slider, and its card-select mode, in which a slot's candidates are offered and the centred
// card is handed back to the slot.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "model/collection/CardListFilter.h"
#include "model/collection/CollectionList.h"
#include "shell/UIScreen.h"

namespace model {
class WrestlerBaseCard;
enum class ChangeResult;
}
#include "shell/UISelector.h"

namespace engine {
class Button;
class CircularList;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace shell {

class CardView;
class CardViewBackWrestler;
class Dialog;
class UIFavoriteToggle;
class UISelector;

class UICards : public UIScreen, public engine::ListViewDelegate, public CardSelect {
  public:
    explicit UICards(GameContext& context);

    // The side the player last turned a card to; every card that becomes current takes it.
    static inline bool isFlip = false;

    // Collection mode: every owned card.
    void OpenCardRegular();
    // Select mode for a slot: its candidates, opening on its card; the pick returns through the slot.
    void OpenCardSelect(UISelector* selector) override;
    // Shows a filtered list (the filter runs call it).
    void OpenCardRegular(const model::CardList& cards);
    // Turns the carousel to the entry that stands for a card id.
    void SwitchToSelected(int32_t id);
    // The select button.
    void SelectCard();
    void OnLetterChange();
    void EndScroll();
    // The slot served, or none (set until the next collection-mode open).
    UISelector* Selector() const { return selector; }

    // The filter runs and resets.
    void ApplyFilter();
    void ApplyMultiFilter();
    void ResetFilter();
    void ResetSelectorFilter();
    // The handlers of the six lists and the two favourites switches.
    void SwitchActive(const std::string& label);
    void SwitchFilter(const std::string& label);
    void SwitchWrestlers(const std::string& label);
    void SwitchCategoryWrestlers(const std::string& label);
    void SwitchStatusWrestlers(const std::string& label);
    void SwitchStyleWrestlers(const std::string& label);
    void SwitchFavorite();
    void SwitchFavorite2();

    // The wrestler card changes: each preparing call fills and shows its dialog, whose confirm calls
    // the change; a change closes its dialog and re-checks what it needs, so a second press does nothing.
    void TryToChangeAlign(int align);
    void ChangeAlign();
    void TryToChangeStatus(int status);
    void ChangeStatus();
    void TryToUpgrade();
    void Promote();
    void TryToBuyGimmick();
    void BuyGimmick();
    Dialog *fanVerify = nullptr, *statusVerify = nullptr, *promoteVerify = nullptr, *gimmickVerify = nullptr;
    engine::Text *changeCost = nullptr, *alignTo = nullptr, *promoteTo = nullptr, *statusCost = nullptr,
                 *statusTo = nullptr, *gimmickInfo = nullptr;
    CardViewBackWrestler* gimmickBack = nullptr;
    engine::Widget *gimmickSwitch = nullptr, *gimmickUnlock = nullptr;
    int align = 0;
    int status = 0;
    // The card the pending change applies to and the back to refill after it.
    std::shared_ptr<model::WrestlerBaseCard> pdCard;
    std::weak_ptr<CardViewBackWrestler> pdCardBack;

    // ListViewDelegate.
    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    // The candidates, the list last shown and the carousel entries.
    model::CardList queueCards;
    model::CardList myCards;
    model::CardList myViewCards;
    CardView* currentCard = nullptr;
    int selectedIndex = 0;
    bool isSkip = false;
    std::vector<std::string> alphabet;
    model::CardListFilter filter;

    engine::ListView* scroller = nullptr;
    engine::Text* collection = nullptr;
    engine::Text* currentLetterSmall = nullptr;
    engine::Text* currentLetterBig = nullptr;
    engine::Slider* alphabetSlider = nullptr;
    engine::Widget* notActive = nullptr;
    engine::Button* notEnough = nullptr;
    engine::Widget* notHave = nullptr;
    engine::Text* notHaveLabel = nullptr;
    engine::Button* selectCard = nullptr;
    engine::CircularList *activePanel = nullptr, *filterPanel = nullptr, *wrestlerPanel = nullptr,
                         *categoryPanel = nullptr, *statusPanel = nullptr, *stylePanel = nullptr;
    engine::Widget* topPanel = nullptr;
    engine::Widget* topWrestlersPanel = nullptr;
    engine::Widget* wrestlerRow = nullptr;
    engine::Widget* activeRow = nullptr;
    // The entries of the filter list (ALL, WRESTLERS, WRESTLERS MEN, WRESTLERS LADIES, EVENTS … MERCH).
    std::vector<std::shared_ptr<engine::Widget>> filterBoxes;
    // The favourites switches of wrestler selections.
    engine::Button* favorite = nullptr;
    engine::Button* favorite2 = nullptr;
    UIFavoriteToggle* favoriteToggle = nullptr;

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    engine::CircularList* MakeList(engine::Widget* parent, const std::string& name, float y,
                                   const std::vector<std::string>& labels);
    void Show(const model::CardListFilter::Result& result);
    void Run(model::CardListFilter::Run run);
    void Handle(model::CardListFilter::Run (model::CardListFilter::*handler)(const std::string&),
                const std::string& label);
    void RunPath(bool multi);
    void LayOut(bool wrestlerSelection, bool selecting);
    void ShowCurrentCard(CardView* cell);
    void Jump(int index);
    void CenterLists();
    void PaintFavorites();
    void ShowNotActive();
    void BuildChangeDialogs();
    // Shows a refusal's pop-up; true for a change that was made.
    bool Accepted(model::ChangeResult result);
    // After an accepted change: the upload, the back refilled.
    void AfterChange();
    engine::Routine HideNotActive();
    UISelector* selector = nullptr;
    bool layoutDone = false;
    bool opening = false;
    // The lists re-centred by the screen itself do not call their handlers.
    bool quietLists = false;
};

}  // namespace shell
