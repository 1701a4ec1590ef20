#pragma once
// The federation choice (FedSelect) and the commissioner choice (CommishSelect): one class, two
// screens. A carousel of large cards announces the centred one; the dialog confirms it and stores it.

#include <string>
#include <vector>

#include "model/cards/FedComItem.h"
#include "shell/UIScreen.h"

namespace engine {
class Carousel;
class Image;
class Text;
}  // namespace engine

namespace shell {

class ChoiceCard;
class Dialog;
class UIFedImage;

class UIFCSelect : public UIScreen {
  public:
    enum class SetupMenuType { FEDERATIONS = 0, COMMISIONERS = 1 };

    // type is FedSelect or CommishSelect.
    UIFCSelect(GameContext& context, ScreenType type);

    Dialog* verify = nullptr;
    const SetupMenuType menuType;
    UIFedImage* fedMinImage = nullptr;
    engine::Image* comMinImage = nullptr;
    engine::Carousel* scroll = nullptr;
    std::vector<ChoiceCard*> viewCards;
    // The clip each card announces itself with.
    std::vector<std::string> audioClips;
    engine::Text* entryName = nullptr;
    engine::Text* entryText = nullptr;
    engine::Button* choose = nullptr;
    std::vector<model::FedComItem> fedcoms;

    // The centred card; -1 until the first frame after showing.
    int SelectedIndex() const;
    void Check() { Verify(); }
    // Shows the confirmation of the centred card (nothing while none is centred).
    void Verify();
    // Stores the centred choice and goes on: the colours after a federation, the calendar after a
    // commissioner.
    void Buy();

  protected:
    void BuildContent() override;
    void OnShown() override;
    void OnBack() override;

  private:
    void Fill();
    void Announce(int index);
    bool filled = false;
};

}  // namespace shell
