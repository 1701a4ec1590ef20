#pragma once
// The segment tiles of the show setup and the programme preview: what a segment is and who is booked
// in it, pending until booked. The plain tile without a segment is the bonus "+" tile.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"
#include "shell/ScreenType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace model {
class BaseCard;
class Segment;
class Show;
}  // namespace model

namespace shell {

class GameContext;

// One tile. Made by the show setup and the preview; they set segmentID, then call ShowSegment.
class UISegment : public engine::Widget {
  public:
    // Width and height of a tile in the lists.
    static constexpr float kWidth = 1008;
    static constexpr float kHeight = 280;

    explicit UISegment(GameContext& context);

    GameContext& context;

    // The segment shown; null on the "+" tile.
    std::shared_ptr<model::Segment> currentSegment;
    // The segment's index in its show; -1 on the "+" tile.
    int segmentID = -1;
    // The look of a segment still to book and of a booked one.
    engine::Widget* pendingState = nullptr;
    engine::Widget* activeState = nullptr;
    // The booked look's edit button, enabled unless the segment is fixed.
    engine::Button* activeButton = nullptr;
    // The tile's button.
    engine::Button* setupButton = nullptr;

    // Binds the tile to its segment (the preview's template, or the week's show) and draws it.
    void ShowSegment(const model::Show* preview);
    // The booking's result: the cards by slot; the segment is booked.
    virtual void SetSegmentData(std::vector<std::shared_ptr<model::BaseCard>> cards);
    // A press on a segment tile: the segment's setup, unless it is fixed.
    virtual void EditSegmentSetup();
    // Opens the setup screen of the tile's kind.
    virtual void OpenSegmentSetup() {}
    // Draws the labels and pictures.
    virtual void UpdateSegmentData() {}
    // A press on the "+" tile: the add-segment screen.
    void EditSegment();
    // Binds the setup screen to this tile and opens it.
    void OpenSetup(ScreenType screen);

    // Builds the widgets (called by the maker of the tile before it is used).
    void Build();

  protected:
    // The kind's own widgets.
    virtual void BuildKind() {}
    // The storyline contender mark applies: the button is enabled and the storyline starts here.
    bool IsContender() const;
    // A row of heads with names under them, across the tile's lower part.
    void MakeHeads(int count, float left, float width, std::vector<engine::Image*>& heads,
                   std::vector<engine::Text*>& names);
    // Shows a card's name and headshot in a slot's widgets; hides both for an empty slot when asked.
    void ShowCard(const std::shared_ptr<model::BaseCard>& card, engine::Text* name, engine::Image* head,
                  bool hideWhenEmpty) const;
    // The card of a slot, or null.
    std::shared_ptr<model::BaseCard> Slot(size_t index) const;
    bool HasSlots() const;

  public:
    // Labels shared by the kinds: the big title, the line under it, the round or sides at the right.
    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    engine::Text* corner = nullptr;
    engine::Text* pendingLabel = nullptr;
    engine::Image* face = nullptr;
};

// Singles and triple threats.
class UIMatchSegment : public UISegment {
  public:
    using UISegment::UISegment;
    engine::Color titleSegmentNormalColor;
    engine::Text* setupButtonText = nullptr;
    engine::Text* matchTitle = nullptr;
    engine::Text* matchName = nullptr;
    engine::Text* matchType = nullptr;
    std::vector<engine::Text*> wrestlerNames;
    std::vector<engine::Image*> wrestlerHeadshots;
    // The third wrestler's widgets.
    std::vector<engine::Widget*> team3;

    void OpenSegmentSetup() override;
    void UpdateSegmentData() override;

  protected:
    void BuildKind() override;
};

// Tag, three-on-three and handicap matches.
class UITagMatchSegment : public UISegment {
  public:
    using UISegment::UISegment;
    engine::Color titleSegmentNormalColor, mixedSegmentNormalColor, eliminationSegmentNormalColor;
    engine::Text* setupButtonText = nullptr;
    engine::Text* matchName = nullptr;
    engine::Text* matchTitle = nullptr;
    engine::Text* matchType = nullptr;
    std::vector<engine::Text*> wrestlerNames;
    std::vector<engine::Image*> wrestlerHeadshots;

    void OpenSegmentSetup() override;
    void UpdateSegmentData() override;

  protected:
    void BuildKind() override;
};

// Mic spots and skits: the card in slot 0 and the wrestlers after it.
class UITalkSegment : public UISegment {
  public:
    // kind is "Mic Spot" or "Skit"; wrestlers the number of wrestler slots; setup the kind's screen.
    UITalkSegment(GameContext& context, std::string kind, int wrestlers, ScreenType setup);
    engine::Text* conteder = nullptr;
    std::vector<engine::Text*> wrestlerNames;
    std::vector<engine::Image*> wrestlerHeadshots;

    void OpenSegmentSetup() override;
    void UpdateSegmentData() override;

  protected:
    void BuildKind() override;
    // The name of the booked mic spot or skit card.
    engine::Text* cardName = nullptr;

  private:
    std::string kind;
    int wrestlers;
    ScreenType setup;
};

class UIMicSpotSegment : public UITalkSegment {
  public:
    explicit UIMicSpotSegment(GameContext& context);
    engine::Text* micSpotName = nullptr;

  protected:
    void BuildKind() override;
};

class UISkitSegment : public UITalkSegment {
  public:
    explicit UISkitSegment(GameContext& context);
    engine::Text* skitName = nullptr;

  protected:
    void BuildKind() override;
};

// Battle royals of ten and twenty.
class UIBattleRoyalSegment : public UISegment {
  public:
    using UISegment::UISegment;
    engine::Text* matchTitle = nullptr;

    void OpenSegmentSetup() override;
    void UpdateSegmentData() override;

  protected:
    void BuildKind() override;
};

// Makes the tile of a segment type (the segmentTypes table); built, not yet bound.
std::shared_ptr<UISegment> MakeSegmentTile(GameContext& context, int segmentType);
// The "+" tile of a bonus slot.
std::shared_ptr<UISegment> MakePlusTile(GameContext& context);

}  // namespace shell
