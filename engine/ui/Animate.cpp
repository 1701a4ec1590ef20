/*
 * Builds tweens that move one property of a widget or sound and files them with the player under
 * the target's address. Most go through Make, which pairs a getter, run once at the start, with a
 * setter run for each applied value. Seen then ties a widget's tween to its visibility. Targets
 * are held only weakly, so a running tween does not keep its target alive, and the raw pointers
 * are used only after the weak one is checked.
 */
#include "engine/ui/Animate.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {
// A tween of a value read when it starts and written every frame, bound to the target's life.
template <class T, class Get, class Set>
std::shared_ptr<Tween> Make(const std::shared_ptr<const void>& life, const void* key, T to, float duration,
                            Get get, Set set) {
    // Both lambdas share this start value: OnStart fills it, then the setter reads it. Reading at
    // the start rather than here lets a delayed tween pick up changes made while it waited.
    auto from = std::make_shared<T>();
    std::weak_ptr<const void> weak = life;
    // With from 1, to 0.2 and an eased value of 0.5, the setter gets 1 - 0.8 * 0.5 = 0.6.
    auto tween = std::make_shared<Tween>(duration, [weak, from, to, set](float e) {
        if (weak.expired())
            return;
        set(*from + (to - *from) * e);
    });
    tween->OnStart([weak, from, get] {
        if (!weak.expired())
            *from = get();
    });
    tween->SetTarget(life);
    Tweens::PlayFor(tween, key);
    return tween;
}

// The widget's tween is seen only while the widget is in the active tree.
std::shared_ptr<Tween> Seen(std::shared_ptr<Tween> tween, Widget* w) {
    std::weak_ptr<const void> weak = w->shared_from_this();
    // The expiry test comes first, so w is not touched once the widget is gone.
    tween->SetShownWhile([weak, w] { return !weak.expired() && w->ActiveInHierarchy(); });
    return tween;
}
}  // namespace

std::shared_ptr<Tween> Animate::Move(Widget* w, Vec2 to, float duration) {
    return Seen(Make(
        w->shared_from_this(), w, to, duration, [w] { return w->anchoredPosition; },
        [w](Vec2 v) { w->anchoredPosition = v; }), w);
}

std::shared_ptr<Tween> Animate::Rotate(Widget* w, float degrees, float duration) {
    return Seen(Make(
        w->shared_from_this(), w, degrees, duration, [w] { return w->rotation; },
        [w](float v) { w->rotation = v; }), w);
}

std::shared_ptr<Tween> Animate::Scale(Widget* w, Vec2 to, float duration) {
    return Seen(Make(
        w->shared_from_this(), w, to, duration, [w] { return w->scale; }, [w](Vec2 v) { w->scale = v; }), w);
}

std::shared_ptr<Tween> Animate::Fade(Widget* w, float to, float duration) {
    return Seen(Make(
        w->shared_from_this(), w, to, duration, [w] { return w->alpha; }, [w](float v) { w->alpha = v; }), w);
}

// Written out instead of using Make because colours are blended by Color::Lerp. The start colour
// is still read in OnStart, under the same weak check.
std::shared_ptr<Tween> Animate::ColorTo(Graphic* g, Color to, float duration) {
    auto from = std::make_shared<Color>();
    std::weak_ptr<const void> weak = g->shared_from_this();
    auto tween = std::make_shared<Tween>(duration, [weak, g, from, to](float e) {
        if (!weak.expired())
            g->color = Color::Lerp(*from, to, e);
    });
    tween->OnStart([weak, g, from] {
        if (!weak.expired())
            *from = g->color;
    });
    tween->SetTarget(weak);
    Tweens::PlayFor(tween, g);
    return Seen(tween, g);
}

std::shared_ptr<Tween> Animate::FadeColor(Graphic* g, float to, float duration) {
    return Seen(Make(
        g->shared_from_this(), g, to, duration, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }), g);
}

std::shared_ptr<Tween> Animate::Fill(Image* img, float to, float duration) {
    return Seen(Make(
        img->shared_from_this(), img, to, duration, [img] { return img->fillAmount; },
        [img](float v) { img->SetFillAmount(v); }), img);
}

std::shared_ptr<Tween> Animate::ScrollVertical(ScrollView* s, float to, float duration) {
    return Seen(Make(
        s->shared_from_this(), s, to, duration, [s] { return s->VerticalNormalizedPosition(); },
        [s](float v) { s->SetVerticalNormalizedPosition(v); }), s);
}

std::shared_ptr<Tween> Animate::ScrollHorizontal(ScrollView* s, float to, float duration) {
    return Seen(Make(
        s->shared_from_this(), s, to, duration, [s] { return s->HorizontalNormalizedPosition(); },
        [s](float v) { s->SetHorizontalNormalizedPosition(v); }), s);
}

std::shared_ptr<Tween> Animate::Volume(const std::shared_ptr<AudioSource>& source, float to, float duration) {
    // The lambdas take a raw pointer, since a captured shared pointer would keep the source alive.
    // Seen is not applied to a sound, so an endless volume tween counts as shown and keeps
    // NeedFrames true.
    AudioSource* raw = source.get();
    return Make(
        std::static_pointer_cast<const void>(source), raw, to, duration, [raw] { return raw->Volume(); },
        [raw](float v) { raw->SetVolume(v); });
}

// Matches on the address alone, so it also kills tweens that other code filed under this target
// with PlayFor.
void Animate::Kill(const void* target, bool complete) {
    Tweens::KillTarget(target, complete);
}

}  // namespace engine
