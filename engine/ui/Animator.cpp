/*
 * Runs a state machine on each layer, with one parameter list shared by all layers. Setters store
 * parameters as floats, and Tick advances each layer's clock, shows the pose through onUpdate,
 * then looks for a transition whose conditions Met accepts. State changes by Play or by a
 * transition go through Enter, which runs the exit and enter callbacks and resets the clock.
 * Layers are ticked in index order, so a trigger consumed by one layer is already cleared for
 * those after it.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

Animator::Animator(std::string name_) : Widget(std::move(name_)) {
    layers.push_back({"Base", {}, {}, -1, 0, false});
}

int Animator::AddLayer(const std::string& layerName) {
    layers.push_back({layerName, {}, {}, -1, 0, false});
    return static_cast<int>(layers.size()) - 1;
}

void Animator::AddState(State state, int layer) {
    if (layer < 0 || layer >= LayerCount())
        return;
    Layer& l = layers[layer];
    l.states.push_back(std::move(state));
    // The first state becomes current but is not entered yet; its onEnter waits for OnEnable, Tick
    // or Play.
    if (l.current < 0)
        l.current = 0;
}

void Animator::AddTransition(Transition t, int layer) {
    if (layer < 0 || layer >= LayerCount())
        return;
    layers[layer].transitions.push_back(std::move(t));
}

Animator::Param* Animator::FindParam(const std::string& n) {
    for (auto& p : params) {
        if (p.name == n)
            return &p;
    }
    // Setting an unknown name creates it with value 0. The returned pointer holds only until the
    // next parameter is added, as the vector may move.
    params.push_back({n, 0, false});
    return &params.back();
}

const Animator::Param* Animator::FindParam(const std::string& n) const {
    for (auto& p : params) {
        if (p.name == n)
            return &p;
    }
    return nullptr;
}

void Animator::SetBool(const std::string& n, bool v) {
    FindParam(n)->value = v ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& n) const {
    const Param* p = FindParam(n);
    return p && p->value != 0;
}
void Animator::SetTrigger(const std::string& n) {
    Param* p = FindParam(n);
    // The mark makes transitions reset the value after use. It stays set for good, whatever
    // condition kind later reads the parameter.
    p->trigger = true;
    p->value = 1;
}
void Animator::ResetTrigger(const std::string& n) {
    Param* p = FindParam(n);
    p->value = 0;
}
void Animator::SetFloat(const std::string& n, float v) {
    FindParam(n)->value = v;
}
float Animator::GetFloat(const std::string& n) const {
    const Param* p = FindParam(n);
    return p ? p->value : 0;
}

bool Animator::Met(const Condition& c) const {
    const Param* p = FindParam(c.parameter);
    // A parameter that was never set counts as 0, so IfFalse holds for it, and so does Less with a
    // value of 1.
    float v = p ? p->value : 0;
    switch (c.kind) {
        case Condition::Kind::IfTrue:
        case Condition::Kind::Trigger:
            return v != 0;
        case Condition::Kind::IfFalse:
            return v == 0;
        case Condition::Kind::Greater:
            return v > c.value;
        case Condition::Kind::Less:
            return v < c.value;
        case Condition::Kind::Equals:
            return v == c.value;
    }
    return false;
}

void Animator::Enter(Layer& l, int state, float normalizedTime) {
    // A state that is current but was never entered gets no onExit. Entering the state already
    // playing runs its onExit and onEnter again.
    if (l.current >= 0 && l.entered && l.states[l.current].onExit)
        l.states[l.current].onExit();
    l.current = state;
    const State& s = l.states[state];
    l.time = std::clamp(normalizedTime, 0.f, 1.f) * s.length;
    l.entered = true;
    if (s.onEnter)
        s.onEnter();
    // Shows the first pose at once instead of waiting for the next Tick. A state without length
    // reports 1, its end.
    if (s.onUpdate)
        s.onUpdate(s.length > 0 ? l.time / s.length : 1);
}

bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer < 0 || layer >= LayerCount())
        return false;
    Layer& l = layers[layer];
    for (size_t i = 0; i < l.states.size(); ++i) {
        if (l.states[i].name == stateName) {
            Enter(l, static_cast<int>(i), normalizedTime);
            return true;
        }
    }
    return false;
}

std::string Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        return "";
    const Layer& l = layers[layer];
    return l.current >= 0 ? l.states[l.current].name : "";
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        return 0;
    const Layer& l = layers[layer];
    if (l.current < 0)
        return 0;
    float len = l.states[l.current].length;
    // A state that does not loop keeps counting past its end: 3 seconds into a length of 2 gives
    // 1.5.
    return len > 0 ? l.time / len : 1;
}

void Animator::OnEnable() {
    for (Layer& l : layers) {
        // Only layers not yet entered start here; after a disable and enable the others carry on
        // where they were.
        if (l.current >= 0 && !l.entered)
            Enter(l, l.current, 0);
    }
}

void Animator::Tick(float dt) {
    for (Layer& l : layers) {
        if (l.current < 0)
            continue;
        if (!l.entered)
            Enter(l, l.current, 0);
        const State& s = l.states[l.current];
        l.time += dt * speed;
        // Taken before the loop wraps, so exit times can be reached at the end of a round. With
        // length 1, time 0.95 and a step of 0.1, norm is 1.05 while the shown time wraps to 0.05.
        float norm = s.length > 0 ? l.time / s.length : 1;
        // The state shows this frame's pose (its last one when it ends) before any transition leaves it.
        if (s.loop && s.length > 0) {
            l.time = std::fmod(l.time, s.length);
        }
        float shown = s.loop && s.length > 0 ? l.time / s.length : std::min(norm, 1.f);
        if (s.onUpdate)
            s.onUpdate(shown);
        // The first transition whose conditions hold wins; triggers it uses are consumed.
        for (const Transition& t : l.transitions) {
            // A transition from any state skips its own target, or it would restart that state
            // whenever its conditions hold. One with a named source may lead back into itself.
            bool fromHere = t.from.empty() ? t.to != s.name : t.from == s.name;
            if (!fromHere)
                continue;
            if (t.hasExitTime && norm < t.exitTime)
                continue;
            // With neither exit time nor conditions a transition does not fire. With an exit time
            // alone it does, as all_of is true for an empty list.
            if (!t.hasExitTime && t.conditions.empty())
                continue;
            bool ok = std::all_of(t.conditions.begin(), t.conditions.end(),
                                  [&](const Condition& c) { return Met(c); });
            if (!ok)
                continue;
            int target = -1;
            for (size_t i = 0; i < l.states.size(); ++i) {
                if (l.states[i].name == t.to)
                    target = static_cast<int>(i);
            }
            if (target < 0)
                continue;
            // Triggers are cleared before Enter, so one set again inside onExit or onEnter
            // survives for a later Tick.
            for (const Condition& c : t.conditions) {
                if (Param* p = FindParam(c.parameter); p->trigger)
                    p->value = 0;
            }
            Enter(l, target, 0);
            // At most one transition per layer and Tick. Stopping here also matters because s
            // still refers to the state just left.
            break;
        }
    }
}

void Animator::Update(float dt) {
    Tick(unscaledTime ? Time::UnscaledDeltaTime() : dt);
    // A state that plays on (or may leave on its own) needs the next frame.
    for (const Layer& l : layers) {
        if (l.current >= 0)
            Time::RequestFrame();
    }
}

}  // namespace engine
