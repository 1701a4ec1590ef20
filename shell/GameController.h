#pragma once
// The game's hub: the static references through which every part reaches the screen manager, the HUD,
// the player's state and the sound, and the money labels rewritten every frame.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}
namespace model {
class PlayerController;
}

namespace shell {

class HUDController;
class SoundController;
class UIController;
class UITutorial;

class GameController {
  public:
    // Stores itself and the other four components of the main object in the static references
    // (overwriting those of any earlier main object) and starts the per-frame label update.
    GameController(shell::UIController* ui, shell::HUDController* hud, model::PlayerController* player,
                   shell::SoundController* sound);
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // The main object's components; set on creation and never cleared while that object lives.
    static inline GameController* Controller = nullptr;
    static inline shell::UIController* UIController = nullptr;
    static inline shell::HUDController* HUDController = nullptr;
    static inline model::PlayerController* PlayerController = nullptr;
    static inline shell::SoundController* SoundController = nullptr;

    // The tutorial component.
    shell::UITutorial* tutorial = nullptr;

    // Labels that show the cash, the tokens and the gimmick tokens (labels that are destroyed drop out).
    void AddCashLabel(engine::Text* label);
    void AddTokenLabel(engine::Text* label);
    void AddGimmickLabel(engine::Text* label);

    // Writes "$ " and the cash, the tokens and the gimmick tokens into their labels.
    void UpdateLabels();
    // The frame's work: the labels, then the sound's frame check.
    void Update();

    // ---- The game server (carried by shell/net/ServerSync) ----
    // Starts a played game: the player's state from the store, then one device check.
    void Init();
    // The full save upload (sets "AccountManagment" first), the shop upload and the manager-focus upload.
    void Save();
    void SaveShop();
    void SaveManagerFocus();
    // The signed-in player's id ("" while not connected) and its MD5 support key.
    std::string AccountName() const;
    std::string SupportKey() const;

  private:
    static void Add(std::vector<std::weak_ptr<engine::Text>>& list, engine::Text* label);
    std::vector<std::weak_ptr<engine::Text>> cash, token, gimmick;
    int frameHook = 0;
};

}  // namespace shell
