#pragma once
// The first-play tutorial. Whether it runs and the step it is at are the session's `isTutorial` and
// `index` (the game context's session), so the model and every screen read the same values.

namespace shell {

class UITutorial;

}  // namespace shell
