// The shell's screens in the gallery.

#include "Gallery.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"

using shell::ScreenType;
using gallery::State;

GALLERY_SCREEN(Main, {State::Install, State::MidCareer}) {
    ctx.Open(ScreenType::Main);
}
