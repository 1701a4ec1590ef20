#pragma once
// What the shell reads of the first-play tutorial: whether it runs and the step it is at.

#include "model/core/Session.h"

namespace shell {

// The tutorial's process-wide state.
class UITutorial {
  public:
    // True while the first-play tutorial runs.
    static bool IsTutorial() { return model::Session::Get().isTutorial; }
    static void SetTutorial(bool on) { model::Session::Get().isTutorial = on; }
    // The step the tutorial is at; kept for the whole process.
    static inline int index = 0;
};

}  // namespace shell
