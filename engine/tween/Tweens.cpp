/*
 * Keeps one static list of playing tweens and steps it once per frame. The factory functions build
 * a tween and hand it to Play, which files it through PlayFor. Update moves the entries and
 * afterwards drops those that have ended or been killed, so a tween killed through KillTarget
 * stays listed until the next Update.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Tween> Tweens::Float(float from, float to, float duration,
                                     std::function<void(float)> setter) {
    auto t = std::make_shared<Tween>(duration, [from, to, setter = std::move(setter)](float e) {
        if (setter)
            setter(from + (to - from) * e);
    });
    Play(t);
    return t;
}

std::shared_ptr<Tween> Tweens::Timer(float duration) {
    auto t = std::make_shared<Tween>(duration, nullptr);
    t->SetEase(Ease::Linear);
    Play(t);
    return t;
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    Play(s);
    return s;
}

void Tweens::Play(std::shared_ptr<Tween> tween) {
    PlayFor(std::move(tween), nullptr);
}

void Tweens::PlayFor(std::shared_ptr<Tween> tween, const void* target) {
    if (!tween)
        return;
    // A tween already in the list is not added again, or it would step twice per frame; its first
    // target stays.
    for (auto& e : active) {
        if (e.tween == tween)
            return;
    }
    active.push_back({std::move(tween), target});
}

void Tweens::Detach(const std::shared_ptr<Tween>& tween) {
    std::erase_if(active, [&](const Entry& e) { return e.tween == tween; });
}

void Tweens::KillTarget(const void* target, bool complete) {
    // Kill with complete runs callbacks that may start or detach tweens, so the loop walks a copy.
    auto snapshot = active;
    for (auto& e : snapshot) {
        if (target && e.target == target)
            e.tween->Kill(complete);
    }
}

void Tweens::KillAll() {
    auto snapshot = std::move(active);
    active.clear();
    for (auto& e : snapshot)
        e.tween->Kill(false);
}

bool Tweens::NeedFrames() {
    for (auto& e : active) {
        if (e.tween->IsActive() && (e.tween->Loops() >= 0 || e.tween->Shown()))
            return true;
    }
    return false;
}

size_t Tweens::Count() {
    size_t n = 0;
    for (auto& e : active)
        n += e.tween->IsActive() ? 1 : 0;
    return n;
}

void Tweens::Update(float scaledDt, float realDt) {
    // Tweens started during this pass begin next frame.
    size_t n = active.size();
    // Callbacks may grow or shrink the list: indexing survives a reallocation, the second bound a
    // shrinking, and the copied pointer keeps the tween alive.
    for (size_t i = 0; i < n && i < active.size(); ++i) {
        auto t = active[i].tween;
        if (t->IsActive())
            t->Step(t->UsesRealTime() ? realDt : scaledDt);
    }
    std::erase_if(active, [](const Entry& e) { return !e.tween->IsActive(); });
}

}  // namespace engine
