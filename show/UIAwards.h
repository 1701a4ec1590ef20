#pragma once
// The year-end awards (Awards): six award slots with the computer's suggestion, each changed through
// the collection's card-select mode, and the button that gives the awards for the year.

#include <array>
#include <memory>

#include "model/awards/YearEndAwards.h"
#include "shell/UISelector.h"
#include "shell/UIScreen.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace shell {

class UIAwards;

// The slot of one award: a picked card comes back to the awards screen.
class AwardSelector : public UISelector {
  public:
    AwardSelector(UIAwards& awards, int slot);
    void SelectCard(std::shared_ptr<model::BaseCard> card) override;

  private:
    UIAwards& awards;
};

class UIAwards : public UIScreen {
  public:
    explicit UIAwards(GameContext& context);

    // The titles of the six awards, in slot order.
    static const std::array<const char*, model::awards::kSlotCount> kTitles;

    // Empties the six slots and suggests a holder for each (the calendar calls it after opening the
    // screen).
    void SetAwards();
    // Stores the holders for the current year (the give-awards button), then returns to the calendar.
    void ConfirmAwards();
    // A card picked for a slot (the slot's selector routes it here).
    void SelectAward(int slot, std::shared_ptr<model::BaseCard> card);
    // Empties every slot (label "Select", no chosen card) and disables the give-awards button.
    void ClearSlots();
    // Opens the collection's card-select mode on a slot.
    void ChooseFor(int slot);

    const std::array<int32_t, model::awards::kSlotCount>& AwardHolders() const { return slots.Holders(); }

    std::array<std::unique_ptr<AwardSelector>, model::awards::kSlotCount> selectors;
    std::array<engine::Text*, model::awards::kSlotCount> texts{};
    std::array<engine::Button*, model::awards::kSlotCount> slotButtons{};
    std::array<engine::Image*, model::awards::kSlotCount> heads{};
    engine::Text* yearLabel = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::Button* giveAwardsButton = nullptr;

  protected:
    void BuildContent() override;
    void OnShown() override;

  private:
    // Labels, pictures, chosen cards and the give button from the slots.
    void Refresh();
    model::awards::AwardSlots slots;
};

}  // namespace shell
