// The shell's screens in the gallery.

#include "Gallery.h"
#include "model/player/PlayerController.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/screens/UIMain.h"
#include "shell/widgets/UIStars.h"

using gallery::State;
using shell::ScreenType;

GALLERY_SCREEN(Main, {State::Install, State::MidCareer}) {
    ctx.Open(ScreenType::Main);
}

GALLERY_SCREEN(Stars, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::Main);
    ctx.scene.UI().GetScreenAs<shell::UIMain>(ScreenType::Main)->stars->Show();
    ctx.Wait(0.2f);
}

GALLERY_SCREEN(MainConfirmation, {State::MidCareer}) {
    ctx.Open(ScreenType::Main);
    ctx.scene.UI().GetScreenAs<shell::UIMain>(ScreenType::Main)->OnNewButton();
    ctx.Wait(0.2f);
}

GALLERY_SCREEN(Disclaimer, {State::Install}) {
    ctx.Open(ScreenType::Disclaimer);
}

GALLERY_SCREEN(Welcome, {State::Install}) {
    ctx.Open(ScreenType::Welcome);
}

GALLERY_SCREEN(FedSelect, {State::Install}) {
    ctx.Open(ScreenType::FedSelect);
}

GALLERY_SCREEN(SchemeSelect, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::SchemeSelect);
}

GALLERY_SCREEN(CommishSelect, {State::Install}) {
    ctx.Open(ScreenType::CommishSelect);
    ctx.Wait(0.5f);
}

GALLERY_SCREEN(Fed, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::Fed);
}
