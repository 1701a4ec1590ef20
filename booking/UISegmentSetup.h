#pragma once
// The segment setup screens (MatchSetup, TagMatchSetup, MicSpotSetup, SkitSetup, BattleRoyalSetup): one
// row per card slot of the segment being booked, each with its pick button (the collection in
// card-select mode over the slot's candidates), the card it holds and its clear button; the bonus
// label, the storyline panel and the book button. The rules are model::booking::SegmentSetup's; this
// is a view over it.

#include <memory>
#include <string>
#include <vector>

#include "model/booking/SegmentSetup.h"
#include "shell/UIScreen.h"
#include "shell/UISelector.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class AudioSource;
}  // namespace engine

namespace shell {

class UISegment;
class UISegmentSetup;

// A slot of a setup screen: the picked card goes into the slot while the screen is shown.
class SlotSelector : public UISelector {
  public:
    SlotSelector(UISegmentSetup& owner, int index);
    void SelectCard(std::shared_ptr<model::BaseCard> card) override;

  private:
    UISegmentSetup& owner;
};

class UISegmentSetup : public UIScreen {
  public:
    // The most slots a segment has (battle royals).
    static constexpr int kMaxSlots = 22;

    UISegmentSetup(GameContext& context, ScreenType type, std::string title);

    // One slot's widgets.
    struct Row {
        engine::Widget* root = nullptr;
        engine::Text* caption = nullptr;
        engine::Image* head = nullptr;
        engine::Text* name = nullptr;
        engine::Button* pick = nullptr;
        engine::Button* logo = nullptr;
        engine::Button* clear = nullptr;
    };

    // The rules of the bound segment; null before the first binding.
    std::unique_ptr<model::booking::SegmentSetup> setup;
    std::vector<std::unique_ptr<SlotSelector>> selectors;
    std::vector<Row> rows;
    engine::ScrollView* scroll = nullptr;
    engine::Text* feudBonus = nullptr;
    engine::Image* belt = nullptr;
    engine::Widget* program = nullptr;
    engine::Text* programDescription = nullptr;
    engine::Text* optionalLabel = nullptr;
    engine::Button* bookItButton = nullptr;

    // Binds the screen to a tile and rebuilds every slot.
    void SetData(const std::shared_ptr<UISegment>& display);
    void UpdateOption(int index, std::shared_ptr<model::BaseCard> card);
    void ClearCard(int index);
    // Opens the collection in card-select mode over a slot's candidates.
    void OpenSlot(int index);
    void BookSegment();
    bool DuplicateSegment() const;
    // The tile bound, or null.
    std::shared_ptr<UISegment> Display() const { return segmentDisplay.lock(); }

  protected:
    void BuildContent() override;
    void OnShown() override;
    // The role of a slot, shown on its row.
    virtual std::string SlotCaption(int slot) const;
    void UpdateDisplay();

  private:
    model::booking::BookingContext MakeContext();
    void AfterChange();
    void PlayBonus(int id);
    std::weak_ptr<UISegment> segmentDisplay;
    std::shared_ptr<engine::AudioSource> audio;
};

class UIMatchSegmentSetup : public UISegmentSetup {
  public:
    explicit UIMatchSegmentSetup(GameContext& context);
};

class UITagMatchSegmentSetup : public UISegmentSetup {
  public:
    explicit UITagMatchSegmentSetup(GameContext& context);
};

class UIMicSpotSegmentSetup : public UISegmentSetup {
  public:
    explicit UIMicSpotSegmentSetup(GameContext& context);
};

class UISkitSegmentSetup : public UISegmentSetup {
  public:
    explicit UISkitSegmentSetup(GameContext& context);
};

class UIBattleRoyalSegmentSetup : public UISegmentSetup {
  public:
    explicit UIBattleRoyalSegmentSetup(GameContext& context);
};

}  // namespace shell
