#include "shell/MainScene.h"

#include <cstdio>

#include "engine/gfx/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/PlayerController.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/HUDController.h"
#include "shell/ScreenFactory.h"
#include "shell/SoundController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UITutorial.h"
#include "shell/net/ServerSync.h"

namespace shell {

MainScene::MainScene(engine::Widget* canvas, model::KeyValueStore* store,
                     std::shared_ptr<model::GameServerClient> server, GameServer* gameServer,
                     ServerSync* sync)
    : context(std::make_unique<GameContext>(store, std::move(server), gameServer, sync)) {
    root = canvas->Add<engine::Widget>("Main", [](engine::Widget& w) { w.Stretch(); });
    background = root->Add<engine::Image>("Background", [](engine::Image& img) {
        img.Stretch();
        img.sprite = engine::Sprites::White();
        img.SetGradient(true, Style::groundTop, Style::groundBottom);
        img.raycastTarget = false;
    });
    // The soft spotlight behind the focus of the screens.
    background->Add<engine::Image>("Spotlight", [](engine::Image& img) {
        img.Place({0.5f, 0.5f}, {0, -240}, {1000, 1000});
        img.sprite = engine::Sprites::SoftShadow(480);
        img.type = engine::Image::Type::Simple;
        img.color = engine::Color(0.55f, 0.62f, 1.0f, 0.10f);
        img.raycastTarget = false;
    });
    safeArea = root->Add<engine::Widget>("SafeArea", [](engine::Widget& w) { w.Stretch(); });

    // Every screen, inactive, in number order; the pop-up last so that it lies over the HUD.
    std::vector<UIScreen*> screens;
    std::shared_ptr<UIScreen> popUpScreen;
    for (ScreenType type : AllScreenTypes()) {
        std::shared_ptr<UIScreen> s = ScreenFactory::Create(type, *context);
        s->name = std::string(ToName(type));
        s->SetActive(false);
        if (type == ScreenType::PopUp) {
            popUpScreen = s;
            continue;
        }
        screens.push_back(s.get());
        safeArea->AddChild(s);
    }

    hud = std::make_unique<HUDController>(*context, safeArea);
    popUp = static_cast<UIPopUp*>(safeArea->AddChild(popUpScreen));
    screens.push_back(popUp);
    ui = std::make_unique<UIController>(*context, root);
    game = std::make_unique<GameController>(*context);
    context->ui = ui.get();
    context->hud = hud.get();
    context->game = game.get();
    // Over the pop-up: its pointer shows the pop-up's buttons too.
    tutorial = safeArea->Add<UITutorial>("Tutorial", *context);
    game->tutorial = tutorial;
    game->AddCashLabel(hud->cashLabel);
    game->AddTokenLabel(hud->tokenLabel);
    game->AddGimmickLabel(hud->gimmickLabel);
    context->player.SetCommissionerChanged([h = hud.get()] { h->HUDUpdate(); });
    // Every screen's saves fail through here: the player is told.
    context->onSaveFailed = [this](const std::string& reason) { SaveFailed(reason); };
    // The uploads carry this game's state.
    if (context->sync)
        context->sync->Attach(context.get());

    for (UIScreen* s : screens)
        s->Build();
    context->sound.image = background;
    // The settings hold before any track is known; the sound bundle's playlist starts the music.
    context->sound.Start();
    if (Panel* loading = ui->Current()) {
        ui->CheckHUD(loading->screenType);
        loading->Open();
    }
}

MainScene::~MainScene() {
    engine::Routines::StopAll(this);
    context->onSaveFailed = nullptr;
    // Screens first: their handlers reach the controllers through the context.
    if (root)
        root->Destroy();
    root = nullptr;
    context->player.SetCommissionerChanged(nullptr);
    if (context->sync && context->sync->Game() == context.get())
        context->sync->Attach(nullptr);
    if (game)
        game->tutorial = nullptr;
    context->game = nullptr;
    context->hud = nullptr;
    context->ui = nullptr;
    game.reset();
    hud.reset();
    ui.reset();
    context.reset();
}

void MainScene::SaveFailed(const std::string& reason) {
    const bool onScreen = popUp->ActiveSelf() && popUp->message->GetText() == model::kSaveFailedMessage;
    if (saveNoticePending || onScreen)
        return;
    std::fprintf(stderr, "ringside-game: a save failed: %s\n", reason.c_str());
    saveNoticePending = true;
    engine::Routines::Start(this, TellSaveFailed());
}

engine::Routine MainScene::TellSaveFailed() {
    // Not in the middle of the operation that failed, and not over another message (a gift pop-up
    // pays its gifts when shown: it is told next).
    co_await engine::NextFrame();
    co_await engine::WaitWhile([p = popUp] { return p->ActiveSelf(); });
    saveNoticePending = false;
    popUp->isYear = false;
    popUp->SetMessage(model::kSaveFailedMessage);
    popUp->Show();
}

SoundController& MainScene::Sound() const {
    return context->sound;
}

model::PlayerController& MainScene::Player() const {
    return context->player;
}

void MainScene::LoadSounds(const model::Bundle& soundBundle) {
    context->sound.SetTracks(SoundController::LoadBundle(soundBundle));
    context->sound.Start();
}

}  // namespace shell
