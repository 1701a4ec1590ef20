#pragma once
// The result card of one segment: a view of the model's result card for a show and a segment. The five
// kinds differ in how they lay their wrestlers out; the texts all come from the model, so the rival
// federations' show results use the same cards.

#include <memory>
#include <vector>

#include "engine/ui/Widget.h"
#include "model/results/ResultCards.h"

namespace engine {
class Image;
class Panel;
class Text;
}  // namespace engine

namespace model {
class DataLoader;
class Segment;
class Show;
}  // namespace model

namespace shell {

// The star bar: five stars filled to a fraction, and the no-star mark.
class StarBar : public engine::Widget {
  public:
    explicit StarBar(std::string name = "Stars");
    void SetFill(float fill);
    engine::Widget* filled = nullptr;
    engine::Text* dud = nullptr;

  private:
    float fill = 0;
};

class UIResultDisplay : public engine::Widget {
  public:
    explicit UIResultDisplay(std::string name = "Result");

    // The card's show and segment, and the catalogue the pictures and names come from.
    std::shared_ptr<const model::Show> show;
    std::shared_ptr<const model::Segment> segment;
    const model::DataLoader* catalogue = nullptr;
    // The show has just been played back.
    bool isFromBattle = false;

    // Fills the card from its segment (nothing without one).
    virtual void UpdateResultData();
    // The card as the model built it.
    const model::results::ResultCard& Card() const { return card; }
    // The card's height once filled.
    float Height() const { return sizeDelta.y; }

    engine::Text* segmentTitle = nullptr;
    StarBar* segmentRating = nullptr;
    engine::Text* segmentText = nullptr;
    engine::Widget* segmentIcon = nullptr;

    struct SlotView {
        engine::Widget* root = nullptr;
        engine::Panel* border = nullptr;
        engine::Image* headshot = nullptr;
        engine::Text* initial = nullptr;
        engine::Text* winner = nullptr;
        engine::Text* skill = nullptr;
        engine::Text* injured = nullptr;
    };
    std::vector<SlotView> slots;

  protected:
    // Where slot i sits and how big it is, for this kind; the height of the card above the text.
    struct Grid {
        int columns = 3;
        float slotWidth = 300;
        float slotHeight = 300;
        float top = 120;
        // Gap between the two teams of a tag card (slots 0-2 and 3-5), in slots.
        bool twoTeams = false;
    };
    virtual Grid Layout(const model::results::ResultCard& c) const;

  private:
    void Build(const model::results::ResultCard& c);
    model::results::ResultCard card;
};

// Singles and triple-threat matches.
class UIMatchResultDisplay : public UIResultDisplay {
  public:
    UIMatchResultDisplay() : UIResultDisplay("MatchResult") {}
};
// Tag, three-on-three and handicap matches.
class UITagMatchResultDisplay : public UIResultDisplay {
  public:
    UITagMatchResultDisplay() : UIResultDisplay("TagMatchResult") {}

  protected:
    Grid Layout(const model::results::ResultCard& c) const override;
};
class UIMicSpotResultDisplay : public UIResultDisplay {
  public:
    UIMicSpotResultDisplay() : UIResultDisplay("MicSpotResult") {}

  protected:
    Grid Layout(const model::results::ResultCard& c) const override;
};
class UISkitResultDisplay : public UIResultDisplay {
  public:
    UISkitResultDisplay() : UIResultDisplay("SkitResult") {}

  protected:
    Grid Layout(const model::results::ResultCard& c) const override;
};
class UIBattleRoyalResultDisplay : public UIResultDisplay {
  public:
    UIBattleRoyalResultDisplay() : UIResultDisplay("BattleRoyalResult") {}

  protected:
    Grid Layout(const model::results::ResultCard& c) const override;
};

// A new card of the kind that serves the segment, under parent, filled.
UIResultDisplay* AddResultDisplay(engine::Widget* parent, const std::shared_ptr<const model::Show>& show,
                                  const std::shared_ptr<const model::Segment>& segment,
                                  const model::DataLoader& catalogue, bool isFromBattle);

}  // namespace shell
