#pragma once
// A state machine of named states on layers, moved by bools, triggers and numbers.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

// Plays states per layer. Each state may drive its widgets through onUpdate(normalised time).
class Animator : public Widget {
  public:
    struct Condition {
        enum class Kind { IfTrue, IfFalse, Trigger, Greater, Less, Equals };
        std::string parameter;
        Kind kind = Kind::IfTrue;
        float value = 0;
    };
    struct Transition {
        std::string from;  // "" : from any state (never into itself)
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;  // normalised time of the source state
    };
    struct State {
        std::string name;
        float length = 1;  // seconds of one play
        bool loop = false;
        std::function<void()> onEnter;
        std::function<void()> onExit;
        std::function<void(float normalizedTime)> onUpdate;
    };

    explicit Animator(std::string name = "");
    // Adds a layer and returns its index (layer 0 exists from the start).
    int AddLayer(const std::string& layerName);
    int LayerCount() const { return static_cast<int>(layers.size()); }
    // Adds a state; the first state of a layer is where it starts.
    void AddState(State state, int layer = 0);
    void AddTransition(Transition t, int layer = 0);

    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }

    // Jumps to a state; false when the layer has no such state.
    bool Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
    // Name of the layer's current state ("" when it has none).
    std::string CurrentStateName(int layer = 0) const;
    bool IsInState(const std::string& stateName, int layer = 0) const {
        return CurrentStateName(layer) == stateName;
    }
    float NormalizedTime(int layer = 0) const;
    // Playback speed; with unscaledTime the animator ignores the time scale.
    float speed = 1;
    bool unscaledTime = false;

    // Moves every layer by dt seconds (Update calls it every frame).
    void Tick(float dt);

  protected:
    void Update(float dt) override;
    void OnEnable() override;

  private:
    struct Param {
        std::string name;
        float value = 0;
        bool trigger = false;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int current = -1;
        float time = 0;
        bool entered = false;
    };
    Param* FindParam(const std::string& name);
    const Param* FindParam(const std::string& name) const;
    bool Met(const Condition& c) const;
    void Enter(Layer& l, int state, float normalizedTime);
    std::vector<Param> params;
    std::vector<Layer> layers;
};

}  // namespace engine
