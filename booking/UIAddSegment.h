#pragma once
// The choice of a bonus segment's kind (AddSegment): the free kinds add at once, the title matches and
// battle royals ask for their one-time price first.

#include <vector>

#include "shell/UIScreen.h"

namespace engine {
class ScrollView;
}

namespace shell {

class UIShowSetup;

class UIAddSegment : public UIScreen {
  public:
    explicit UIAddSegment(GameContext& context);

    // One choice of the list.
    struct Choice {
        const char* type;
        const char* caption;
    };
    // The kinds offered free and for a price, in the list's order.
    static const std::vector<Choice>& FreeChoices();
    static const std::vector<Choice>& PaidChoices();

    engine::ScrollView* list = nullptr;
    std::vector<engine::Button*> choices;

    // A choice pressed: a free kind is added, a paid one goes to its confirmation.
    void Choose(const char* type, bool paid);

  protected:
    void BuildContent() override;

  private:
    UIShowSetup* Setup() const;
};

}  // namespace shell
