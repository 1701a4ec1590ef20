#pragma once
// The booking of one show (ShowSetup).

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "shell/UIScreen.h"

namespace engine {
class AudioSource;
}

namespace shell {

class UIShowSetup : public UIScreen {
  public:
    explicit UIShowSetup(GameContext& context);
    // The intro clip of the current week, then the show's name clip; nothing while "Audio" is off.
    void PlayShow();
    // The intro clip of each week of the month.
    std::string intro[4] = {"effects/intro_0", "effects/intro_1", "effects/intro_2", "effects/intro_3"};
    // The clip that announces the current show's name ("" for none).
    std::string showNameClip;
    // The screen's own audio source.
    std::shared_ptr<engine::AudioSource> audio;

  protected:
    void BuildContent() override;

  private:
    engine::Routine ShowName(float delay);
};

}  // namespace shell
