#include "shell/MainScene.h"

#include "engine/gfx/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/PlayerController.h"
#include "shell/GameController.h"
#include "shell/HUDController.h"
#include "shell/ScreenFactory.h"
#include "shell/SoundController.h"
#include "shell/Style.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"

namespace shell {

MainScene::MainScene(engine::Widget* canvas) {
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
        std::shared_ptr<UIScreen> s = ScreenFactory::Create(type);
        s->name = std::string(ToName(type));
        s->SetActive(false);
        if (type == ScreenType::PopUp) {
            popUpScreen = s;
            continue;
        }
        screens.push_back(s.get());
        safeArea->AddChild(s);
    }

    player = std::make_unique<model::PlayerController>();
    model::PlayerController::SetCurrent(player.get());
    sound = std::make_unique<SoundController>();
    hud = std::make_unique<HUDController>(safeArea);
    popUp = static_cast<UIPopUp*>(safeArea->AddChild(popUpScreen));
    screens.push_back(popUp);
    ui = std::make_unique<UIController>(root);
    game = std::make_unique<GameController>(ui.get(), hud.get(), player.get(), sound.get());
    game->AddCashLabel(hud->cashLabel);
    game->AddTokenLabel(hud->tokenLabel);
    game->AddGimmickLabel(hud->gimmickLabel);
    player->SetCommissionerChanged([h = hud.get()] { h->HUDUpdate(); });

    for (UIScreen* s : screens)
        s->Build();
    sound->image = background;
    // The settings hold before any track is known; the sound bundle's playlist starts the music.
    sound->Start();
    if (Panel* loading = ui->Current()) {
        ui->CheckHUD(loading->screenType);
        loading->Open();
    }
}

MainScene::~MainScene() {
    // Screens first: their handlers reach the controllers through the static references.
    if (root)
        root->Destroy();
    root = nullptr;
    game.reset();
    hud.reset();
    ui.reset();
    sound.reset();
    if (model::PlayerController::Current() == player.get())
        model::PlayerController::SetCurrent(nullptr);
    player.reset();
}

void MainScene::LoadSounds(const model::Bundle& soundBundle) {
    sound->SetTracks(SoundController::LoadBundle(soundBundle));
    sound->Start();
}

}  // namespace shell
