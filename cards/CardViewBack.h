#pragma once
// The backs of the cards, one per kind: what the card does in play, filled by UpdateBackInfo from the
// texts the model computes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "model/cards/CardType.h"

namespace engine {
class Button;
class Image;
class Sequence;
class Slider;
class Text;
}  // namespace engine
namespace model {
class BaseCard;
class WrestlerBaseCard;
}  // namespace model

namespace shell {

class GameContext;

class CardViewBack : public engine::Widget {
  public:
    CardViewBack();
    // Fills the back for a card; may run again on the same back with the card's current data.
    virtual void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) = 0;
    // The back of a card kind (nullptr for a kind that has none).
    static std::shared_ptr<CardViewBack> Create(model::CardType type);
    // Pressing the back turns the card to its front.
    std::function<void()> onTurnBack;
    engine::Text* title = nullptr;
    // The game, handed on by the cell that made the back.
    GameContext* context = nullptr;

  protected:
    // A caption and its value on one line of the back; answers the value.
    engine::Text* Line(engine::Widget* parent, const std::string& name, const std::string& caption, float x,
                       float y, float width, float captionWidth);
    engine::Text* Body(const std::string& name, float y, float height);
    engine::Image* Picture(float x, float y, float w, float h, const std::string& name = "Picture");
    // The picture's entrance: from the viewer or from the left, by one draw.
    void PictureEntrance(engine::Image* picture, float alpha);
    engine::Widget* frame = nullptr;
    // Where the picture stands once it has come in.
    engine::Vec2 pictureHome;
};

class CardViewBackFlavor : public CardViewBack {
  public:
    CardViewBackFlavor();
    void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) override;
    engine::Image *wrestler1Sprite, *wrestler2Sprite, *clap;
    engine::Text *cardDescription, *AlignmentValue, *SkillValue, *MicValue, *PopValue, *PushValue;
};

class CardViewBackManager : public CardViewBack {
  public:
    CardViewBackManager();
    void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) override;
    engine::Text *AlignmentValue, *SkillValue, *MicValue, *PopValue, *PushValue, *cardDescription;
};

class CardViewBackMatch : public CardViewBack {
  public:
    CardViewBackMatch();
    void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) override;
    engine::Image* headshotSprite;
    engine::Text *skillValue, *popValue, *pushValue, *micValue, *injury, *costToPlayValue, *wrestlerType,
        *flavorText;
};

class CardViewBackMicSpot : public CardViewBack {
  public:
    CardViewBackMicSpot();
    void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) override;
    engine::Image* headshotSprite;
    engine::Text *alignmentText, *minWrestlerText, *maxWrestlerText, *flavorText, *costText;
};

class CardViewBackSkit : public CardViewBack {
  public:
    CardViewBackSkit();
    void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) override;
    engine::Image* headshotSprite;
    engine::Text *wrestlerTypeText, *minWrestlerText, *maxWrestlerText, *minTagText, *maxTagText,
        *victimsText;
    engine::Widget* star;
    engine::Image* starRating;
    engine::Text *flavorText, *costText;
};

class CardViewBackSponsor : public CardViewBack {
  public:
    CardViewBackSponsor();
    void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) override;
    engine::Image* headshotSprite;
    engine::Text *flavorText, *costText;
};

class CardViewBackVenue : public CardViewBack {
  public:
    CardViewBackVenue();
    void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) override;
    engine::Image* headshotSprite;
    engine::Text *flavorText, *costText, *capacityText, *usageType;
};

class CardViewBackWrestler : public CardViewBack {
  public:
    CardViewBackWrestler();
    void UpdateBackInfo(std::shared_ptr<model::BaseCard> card) override;

    engine::Text *statSkill, *statPush, *statMic, *statPop, *maxSkill, *maxPush, *maxMic, *maxPop;
    engine::Image* back;
    engine::Text *statusData, *upgradeData, *styleData, *wlData, *height, *weight, *home, *cardBio, *total,
        *faction, *teamHeader, *teamName, *klass, *klassHeader;
    engine::Button *factionArrow, *teamArrow;
    engine::Widget* hardcore;
    // The pages of the back: stats, alignment, status, gimmick.
    engine::Widget *statsPage, *alignPage, *statusPage, *gimmickPage;
    engine::Slider* alignSlider;
    engine::Text *alignLabel, *alignPrice, *alignDescription;
    engine::Button* alignButton;
    engine::Slider* statusSlider;
    engine::Text *statusLabel, *statusPrice, *statusDescription;
    engine::Button* statusChangeButton;
    engine::Image* gimmickImage;
    engine::Text* gimmcikInfo;
    engine::Widget *gimmickUnlock, *gimmickSwitch;
    engine::Button *gimmickButton, *turnButton, *statusButton, *statsButton;
    engine::Button* trainButton;
    engine::Button* statsLink;

    std::shared_ptr<model::WrestlerBaseCard> wrestler;
    std::shared_ptr<model::WrestlerBaseCard> gimmick;
    int currentFaction = 0;
    int currentTeam = 0;
    std::vector<std::string> factions;
    std::vector<std::string> teams;
    std::vector<std::string> types;
    std::shared_ptr<engine::Sequence> mySequence;

    void SlideFactions();
    void SlideTagTeams();
    void OpenStats();
    void SelectFaction();
    void SelectTrain();
    // The card changes: the sliders' previews and the controls that open the collection's dialogs.
    void OnValueChanged(engine::Slider* slider);
    void ChangeWrestlerAlign(engine::Slider* slider);
    void OnStatusChanged(engine::Slider* slider);
    void BuyWrestlerStatus(engine::Slider* slider);
    void BuyWrestlerUpgrade();
    void BuyWrestlerGimmick();
    // Skill, mic and pop at their ceilings at the highest status, below Legendary.
    bool IsUpgrade() const;
    // The status page's upgrade control (to the clinic for an injured wrestler) and the gimmick page's.
    engine::Button* upgradeButton = nullptr;
    engine::Button* gimmickBuyButton = nullptr;

  private:
    void ShowPage(engine::Widget* page);
    void AlignPreview(bool notify);
    void StatusPreview(bool notify);
    std::vector<std::string> factionNames;
};

}  // namespace shell
