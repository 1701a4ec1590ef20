/*
 * Pairs activation with the canvas state, so a closed panel is inactive, transparent and not
 * interactable.
 */
#include "shell/Panel.h"

namespace shell {

Panel::Panel(ScreenType type) : screenType(type) {}

void Panel::Open(float) {
    SetActive(true);
    interactable = true;
    alpha = 1;
}

void Panel::Close(float) {
    interactable = false;
    alpha = 0;
    SetActive(false);
}

}  // namespace shell
