// The shell's screens in the gallery.

#include "Gallery.h"
#include "model/player/PlayerController.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/screens/UIMails.h"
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

GALLERY_SCREEN(Credits, {State::Install}) {
    ctx.Open(ScreenType::Credits);
}

GALLERY_SCREEN(NowYouKnow, {State::Fresh}) {
    ctx.Open(ScreenType::NowYouKnow);
}

GALLERY_SCREEN(Achievements, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::Achievements);
}

GALLERY_SCREEN(Inbox, {State::Fresh, State::MidCareer}) {
    ctx.Open(ScreenType::Inbox);
}

GALLERY_SCREEN(InboxMessage, {State::MidCareer}) {
    ctx.Open(ScreenType::Inbox);
    auto* inbox = ctx.scene.UI().GetScreenAs<shell::UIMails>(ScreenType::Inbox);
    if (inbox && !inbox->rows.empty())
        inbox->rows.front()->Open();
    ctx.Wait(0.4f);
}

GALLERY_SCREEN(Cheat, {State::Fresh}) {
    ctx.Open(ScreenType::Cheat);
}

GALLERY_SCREEN(News, {State::MidCareer}) {
    ctx.Open(ScreenType::News);
}
