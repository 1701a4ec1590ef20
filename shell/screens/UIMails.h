#pragma once
// The inbox (Inbox): the server's messages, the latest first; opening one shows it in the pop-up and,
// the first time, pays its gifts.

#include <vector>

#include "model/catalogue/Inbox.h"
#include "shell/UIScreen.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace shell {

// One message row.
class UIMail : public engine::Widget {
  public:
    explicit UIMail(GameContext& context);
    engine::Button* button = nullptr;
    engine::Text* header = nullptr;
    engine::Text* date = nullptr;
    engine::Widget* unreadDot = nullptr;
    // The colour of a read row.
    static constexpr engine::Color teal = engine::Color::Rgb(0x1E4D57);
    model::Inbox inbox;

    void Init(const model::Inbox& entry);
    // Shows the message; the first opening pays its gifts and lowers the unread count.
    void Open();

  private:
    void MarkRead(bool read);
    GameContext& context;
};

class UIMails : public UIScreen {
  public:
    explicit UIMails(GameContext& context);
    engine::ScrollView* scroll = nullptr;
    engine::Widget* content = nullptr;
    std::vector<UIMail*> rows;
    engine::Text* empty = nullptr;

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnBack() override { OpenPrevious(); }

  private:
    bool built = false;
};

}  // namespace shell
