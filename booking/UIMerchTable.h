#pragma once
// The merchandise table (MerchTable): a grid of slots for owned merchandise cards, the four expansion
// buttons, the table's own autofill and the book button. The placements and rules are
// model::booking::MerchTable's; this is a view over it.

#include <array>
#include <vector>

#include "booking/BookingView.h"
#include "model/booking/MerchTable.h"
#include "shell/UIScreen.h"
#include "shell/UISelector.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace shell {

class UIMerchTable;

// The one selector of every slot: the picked card goes into the slot named by optionIndex.
class MerchSelector : public UISelector {
  public:
    explicit MerchSelector(UIMerchTable& table);
    void SelectCard(std::shared_ptr<model::BaseCard> card) override;

  private:
    UIMerchTable& table;
};

class UIMerchTable : public UIScreen {
  public:
    static constexpr int kMaxSlots = 25;

    explicit UIMerchTable(GameContext& context);

    struct Slot {
        engine::Widget* root = nullptr;
        engine::Button* pick = nullptr;
        engine::Widget* logo = nullptr;
        engine::Image* head = nullptr;
        engine::Text* name = nullptr;
        engine::Text* cash = nullptr;
    };
    // A dialog over the screen.
    model::booking::MerchTable table;
    MerchSelector selector;
    std::vector<Slot> slots;
    std::array<engine::Button*, 4> bonus{};
    ConfirmDialog autofillConfirm, notEnoughCash, segementConfirm;
    engine::Button* autofillButton = nullptr;
    engine::Text* autofillName = nullptr;
    engine::Text* autofillPrice = nullptr;
    engine::Text* earnings = nullptr;
    engine::ScrollView* segmentArea = nullptr;
    engine::Button* bookIt = nullptr;

    void UpdateMerch();
    void SetData();
    void UpdateMerch(int index, const std::shared_ptr<model::BaseCard>& card);
    void ClearID(int id);
    void Clear();
    void MerchEarnings();
    void OpenSlot(int index);
    void TryToBuySegment(int id);
    void BuySegment();
    void TryToAutofill();
    void Autofill();
    void BookIt();

  protected:
    void BuildContent() override;
    void OnShown() override;

  private:
    std::shared_ptr<model::Show> CurrentShow() const;
    int Spots() const;
    void CheckButtons();
    int price = 0;
};

}  // namespace shell
