#pragma once
// Code redemption as the code screen and the news screen offer it: a text field, the redeem button, a
// busy ring while the game server answers, and the answer in the pop-up (paying what it grants).

#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Widget.h"
#include "model/menu/Rewards.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace shell {

class GameContext;

class RedeemBox : public engine::Widget {
  public:
    RedeemBox(GameContext& context, model::menu::RedeemScreen screen);

    engine::InputField* field = nullptr;
    engine::Button* redeem = nullptr;
    // The busy ring and its holder.
    engine::Image* bublik = nullptr;
    engine::Widget* bublikContainer = nullptr;

    // Puts the caret into the field.
    void StartRedeem();
    // Redeems what is typed (nothing while the field is empty or a request is under way).
    void TryToRedeem();
    // The request: POSTs "email" to the server and shows the answer.
    engine::Routine Redeem(std::string email);
    // Shows an answer in the pop-up (gifts included).
    void ParseRedeem(bool requestOk, const std::string& text, const std::string& email);
    bool Busy() const { return busy; }

  protected:
    void Update(float dt) override;

  private:
    void ShowSpinner(bool on);
    GameContext& context;
    model::menu::RedeemScreen screen;
    bool busy = false;
    float fillTime = 0;
};

}  // namespace shell
