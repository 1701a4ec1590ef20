#pragma once
// The factions screen (Factions): one faction at a time with its name, flavour text and feud line, a
// row of member logos lit for the members the player owns, and the list of its member cards, an owned
// one opening on the card view. The arrows step through every faction.

#include <array>
#include <vector>

#include "engine/ui/ListView.h"
#include "model/factions/FactionPage.h"
#include "shell/UIScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace shell {

class UIFactions : public UIScreen, public engine::ListViewDelegate {
  public:
    explicit UIFactions(GameContext& context);

    // The faction shown: an index into the catalogue's factions (kept in the session between visits).
    int CurrentFaction() const;
    // Shows the faction of currentFaction (nothing when it names no faction) and plays its clip.
    void UpdateFaction();
    void Forward();
    void Backward();

    // ListViewDelegate.
    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    // The page shown.
    const model::factions::Page& Shown() const { return page; }

    engine::Text* header = nullptr;
    engine::Text* description = nullptr;
    engine::Text* feud = nullptr;
    engine::ListView* scroller = nullptr;
    engine::Button* forwardButton = nullptr;
    engine::Button* backwardButton = nullptr;
    std::array<engine::Image*, model::factions::kLogoPlaces> logos{};

  protected:
    void BuildContent() override;
    void OnShown() override;
    // Opened from a card's back, it returns to that card.
    void OnBack() override;

  private:
    model::factions::Page page;
};

}  // namespace shell
