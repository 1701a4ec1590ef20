#pragma once
// The shop's training tab: one base stat of an owned wrestler +1 for cash, priced by status; the
// merchandise card tied to a wrestler is given when its three stats reach their ceilings.

#include "cards/ShopWrestlerTab.h"

namespace engine {
class Image;
}

namespace shell {

class UIShopTrain : public ShopWrestlerTab {
  public:
    explicit UIShopTrain(GameContext* context);

    // Rebuilds the tab (the "Training" tab button).
    void PopulateTrain();
    // The stat buttons: the preview, then the confirmation.
    void OnSkillButton();
    void OnMicButton();
    void OnPopButton();
    // The confirmation's yes.
    void TrainSkill();
    void TrainMic();
    void TrainPop();
    // Forgets the selection so the next frame shows price, buttons and push again.
    void ResetCurrentCard() { currentCard = nullptr; }

    int32_t price = 0;
    engine::Text *cashAmount = nullptr, *trainText = nullptr;
    engine::Button *skillButton = nullptr, *micButton = nullptr, *popButton = nullptr;
    engine::Image* trainWrestler = nullptr;
    engine::Text *skill = nullptr, *mic = nullptr, *pop = nullptr, *push = nullptr, *total = nullptr;

  protected:
    void ShowCurrentCard(CardView* cell) override;

  private:
    void Preview(model::TrainStat stat);
    void Train(model::TrainStat stat);
    void ShowStats();
    void EnableButtons();
    std::shared_ptr<model::WrestlerBaseCard> Selected() const;
    model::TrainStat pending = model::TrainStat::Skill;
};

}  // namespace shell
