/*
 * Polls the player's money into the registered labels every frame, so code that changes an amount
 * need not notify anyone. A frame hook drives this from construction to destruction. The save
 * calls are passed on to the context's sync object and do nothing when there is none.
 */
#include "shell/GameController.h"

#include <string>

#include "engine/app/App.h"
#include "engine/ui/Text.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "shell/GameContext.h"
#include "shell/UITutorial.h"
#include "shell/net/ServerSync.h"

namespace shell {

GameController::GameController(GameContext& context_) : context(context_) {
    // Without a running app no hook is added and `frameHook` stays 0; Update then runs only when
    // called directly.
    if (engine::App* app = engine::App::Current())
        frameHook = app->AddFrameHook([this] { Update(); });
}

GameController::~GameController() {
    // The hook captures `this`, so it must not outlive the controller.
    if (frameHook != 0) {
        if (engine::App* app = engine::App::Current())
            app->RemoveFrameHook(frameHook);
    }
}

void GameController::Add(std::vector<std::weak_ptr<engine::Text>>& list, engine::Text* label) {
    if (!label)
        return;
    // Only a weak reference is kept, so the list never keeps a destroyed screen's label alive. The
    // label must already be owned by a shared_ptr, or shared_from_this throws.
    list.push_back(std::static_pointer_cast<engine::Text>(label->shared_from_this()));
}

void GameController::AddCashLabel(engine::Text* label) {
    Add(cash, label);
}
void GameController::AddTokenLabel(engine::Text* label) {
    Add(token, label);
}
void GameController::AddGimmickLabel(engine::Text* label) {
    Add(gimmick, label);
}

void GameController::UpdateLabels() {
    auto write = [](std::vector<std::weak_ptr<engine::Text>>& list, const std::string& value) {
        // Drops the labels that are gone, so the lists don't grow as screens come and go.
        std::erase_if(list, [](const std::weak_ptr<engine::Text>& w) { return w.expired(); });
        for (const auto& w : list) {
            if (auto t = w.lock())
                t->SetText(value);
        }
    };
    const model::PlayerController& player = context.player;
    // Plain digits without grouping: 1500 becomes "$ 1500".
    write(cash, "$ " + std::to_string(player.Cash()));
    write(token, std::to_string(player.Tokens()));
    write(gimmick, std::to_string(player.Gimmicks()));
}

void GameController::Update() {
    UpdateLabels();
    context.sound.Update();
}

void GameController::Init() {
    context.player.Init();
    // Null until the main scene has made the tutorial.
    if (tutorial)
        tutorial->Init();
    if (context.sync)
        context.sync->StartDeviceCheck();
}

void GameController::Save() {
    if (context.sync)
        context.sync->Save();
}
void GameController::SaveShop() {
    if (context.sync)
        context.sync->SaveShop();
}
void GameController::SaveManagerFocus() {
    if (context.sync)
        context.sync->SaveManagerFocus();
}
std::string GameController::AccountName() const {
    return context.sync ? context.sync->AccountName() : std::string();
}
// Reads the store and not the sync object, so it also answers when there is no server.
std::string GameController::LastAccount() const {
    // The key the last upload wrote, in this game's own store.
    return context.store ? context.store->GetString(ServerSync::kLastAccount, "") : std::string();
}
std::string GameController::SupportKey() const {
    return ServerSync::SupportKeyOf(AccountName());
}

}  // namespace shell
