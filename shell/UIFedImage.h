#pragma once
// A federation's logo: its three picture layers in the colours of the player's colour scheme.

#include "engine/ui/Widget.h"

namespace engine {
class Image;
}

namespace shell {

class GameContext;

class UIFedImage : public engine::Widget {
  public:
    explicit UIFedImage(GameContext& context);

    GameContext& context;
    // The three layers, ground to lettering.
    engine::Image* layers[3] = {nullptr, nullptr, nullptr};
    // Shows the layers of that federation (a federation outside the table hides them).
    void Init(int federation);
};

}  // namespace shell
