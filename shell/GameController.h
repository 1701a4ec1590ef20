#pragma once
// The money labels rewritten every frame, the frame's sound check and the game server's saves.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}
namespace shell {

class GameContext;
class UITutorial;

class GameController {
  public:
    // Starts the per-frame label update of the game of the context.
    explicit GameController(GameContext& context);
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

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
    // Starts a played game: the player's state from the store, the tutorial unless it is complete,
    // then one device check.
    void Init();
    // The full save upload (sets "AccountManagment" first), the shop upload and the manager-focus upload.
    void Save();
    void SaveShop();
    void SaveManagerFocus();
    // The signed-in player's id ("" while not connected) and its MD5 support key.
    std::string AccountName() const;
    // The account of the last upload ("" when the save was never uploaded).
    std::string LastAccount() const;
    std::string SupportKey() const;

  private:
    GameContext& context;
    static void Add(std::vector<std::weak_ptr<engine::Text>>& list, engine::Text* label);
    std::vector<std::weak_ptr<engine::Text>> cash, token, gimmick;
    int frameHook = 0;
};

}  // namespace shell
