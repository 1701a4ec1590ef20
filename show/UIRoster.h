#pragma once
// The loans screen (Roster) of the rival in view: 25 loan slots (5 open, four blocks of 5 bought for
// good), each empty with its add button or lent with the wrestler's head shot, its count and earnings
// and, once done, its return button. The rules are the model's loans.

#include <array>
#include <memory>

#include "shell/UISelector.h"
#include "shell/UIScreen.h"

namespace engine {
class Button;
class Image;
class Panel;
class ScrollView;
class Text;
}  // namespace engine
namespace model {
class WrestlerBaseCard;
}

namespace shell {

class Dialog;
class UIFedImage;
class UIRoster;

// The one card slot of the loans: a pick goes to the loan confirmation of its slot.
class RosterSelector : public UISelector {
  public:
    UIRoster* roster = nullptr;
    void SelectCard(std::shared_ptr<model::BaseCard> card) override;
};

class UIRoster : public UIScreen {
  public:
    static constexpr int kSlots = 25;
    explicit UIRoster(GameContext& context);

    UIFedImage* fedImage = nullptr;
    engine::ScrollView* scroll = nullptr;
    std::array<engine::Widget*, kSlots> rows{};
    std::array<engine::Button*, kSlots> optionButtons{};
    std::array<engine::Button*, kSlots> returnButtons{};
    std::array<engine::Widget*, kSlots> logos{};
    std::array<engine::Image*, kSlots> heads{};
    std::array<engine::Text*, kSlots> labels{};
    std::array<engine::Button*, 4> bonus{};
    Dialog* notEnoughCash = nullptr;
    Dialog* segementConfirm = nullptr;
    Dialog* rosterConfirm = nullptr;
    RosterSelector selector;
    int32_t price = 0;
    int rosterIndex = 0;
    std::shared_ptr<model::WrestlerBaseCard> rosterCard;

    // Binds the slots to the rival in view and rebuilds the candidates.
    void SetData();
    void UpdateRoster();
    void CheckButtons();
    void TryToAddRoster(int index, std::shared_ptr<model::WrestlerBaseCard> card);
    void AddRoster();
    void ReturnRoster(int id);
    void TryToBuySegment(int id);
    void BuySegment();

  protected:
    void BuildContent() override;
    void OnShown() override;

  private:
    int Rival() const;
    int Federation() const;
    void Upload();
};

}  // namespace shell
