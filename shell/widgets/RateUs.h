#pragma once
// The rate-the-app prompt: the platform's own dialog, shown when its counters allow.

namespace model {
class KeyValueStore;
}

namespace shell {

struct RateUs {
    static constexpr const char* kTitle = "Like this game?";
    static constexpr const char* kMessage = "Help us to make the game better and leave your Feedback!";
    // Shows the prompt when the counters allow and stores the answer; true when it was shown.
    static bool RateUsPopUp(model::KeyValueStore& store);
};

}  // namespace shell
