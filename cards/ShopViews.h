#pragma once
// The shop's slot views, its purchase confirmation and its countdown label.

#include <array>
#include <memory>
#include <string>

#include "engine/ui/ListView.h"
#include "shell/widgets/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace model {
class BaseCard;
}

namespace shell {

class CardView;
class GameContext;

// One slot of the shop: the card on offer, or a placeholder with the text of its rarity.
class CardViewShop : public engine::ListCell {
  public:
    explicit CardViewShop(GameContext* context);
    void ShowCurrentCard(std::shared_ptr<model::BaseCard> card);
    // Minus the slot's position: the content position at which it stands centred.
    float LocalX() const;

    // The view in use for the card (a wrestler's or any other card's front).
    CardView* cardViewer = nullptr;
    CardView* wrestlerViewer = nullptr;
    CardView* otherViewer = nullptr;
    engine::Widget* placeholderCard = nullptr;
    engine::Text* placeholderText = nullptr;
    std::string commonMessage = "No card on offer here.\n\nNew cards come with the next refresh.";
    std::string uncommonMessage = "No Uncommon card left to offer.\n\nNew cards come with the next refresh.";
    std::string rareMessage = "No Rare card left to offer.\n\nNew cards come with the next refresh.";
    // While the tutorial runs; the name of the first shop wrestler is put after it.
    std::string tutorialHint = "Buy your first wrestler now: ";

  private:
    GameContext* context;
};

// A premium slot: a card with its logo, or a placeholder counting the owned cards of its status.
class CardViewPremium : public engine::ListCell {
  public:
    explicit CardViewPremium(GameContext* context);
    void ShowCurrentCard(std::shared_ptr<model::BaseCard> card);
    // Shows the card (true) or the placeholder (false).
    void UpdatePlaceholder(bool isInactive);
    float LocalX() const;

    CardView* cardViewer = nullptr;
    engine::Image* logo = nullptr;
    engine::Image* cardPlaceholder = nullptr;
    engine::Text* placeholderText = nullptr;
    // The placeholder's pictures for the base statuses Upper_Midcard, Main_Eventer and Legendary.
    std::array<std::string, 3> status = {"icons/status_upper", "icons/status_main", "icons/status_legend"};

  private:
    GameContext* context;
};

// The purchase confirmation: the card's name at its head, its cash and token costs.
class UICardBuy : public Dialog {
  public:
    UICardBuy();
    void DisplayConfirmCard(const std::shared_ptr<model::BaseCard>& card);
    engine::Text* cardLogo = nullptr;
    engine::Text* description = nullptr;
    engine::Text* cashAmount = nullptr;
    engine::Text* tokenAmount = nullptr;
};

// A countdown to the time stored under a key (the shop's own is "ShopTimer"); it never draws.
class UIShopTimer : public engine::Widget {
  public:
    UIShopTimer(GameContext* context, std::string key);
    std::string key;
    engine::Text* refreshTimer = nullptr;
    engine::Text* noCardsTimer = nullptr;
    int64_t remainingTime = 0;

  protected:
    void OnEnable() override;
    void Update(float dt) override;

  private:
    GameContext* context;
};

}  // namespace shell
