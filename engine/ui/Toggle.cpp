/*
 * Flips a button's flag on click and, through a shared group that lists its toggles by plain
 * pointer, switches the other members off when one turns on; a toggle takes itself off that list
 * when it is destroyed or changes group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Add(Toggle* t) {
    if (std::find(members.begin(), members.end(), t) == members.end())
        members.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    std::erase(members, t);
}

void ToggleGroup::NotifyOn(Toggle* t) {
    // Switching a member off runs its handlers, which may change the list, so the loop walks a
    // copy.
    auto copy = members;
    for (Toggle* m : copy) {
        if (m != t && m->IsOn())
            m->SetIsOn(false);
    }
}

bool ToggleGroup::AnyOn() const {
    return std::any_of(members.begin(), members.end(), [](Toggle* t) { return t->IsOn(); });
}

Toggle::Toggle(std::string name_) : Button(std::move(name_)) {}

Toggle::~Toggle() {
    if (group)
        group->Remove(this);
}

void Toggle::SetGroup(std::shared_ptr<ToggleGroup> g) {
    if (group)
        group->Remove(this);
    group = std::move(g);
    if (group)
        group->Add(this);
}

void Toggle::SetIsOn(bool on, bool notify) {
    // The mark is set before the early return, so it follows the flag even when the flag does not
    // change.
    if (mark)
        mark->SetActive(on);
    if (isOn == on)
        return;
    // Set before the group and the handlers are called, so they already see the new state.
    isOn = on;
    if (on && group)
        group->NotifyOn(this);
    if (notify && onValueChanged)
        onValueChanged(on);
}

void Toggle::OnClick(const PointerEvent& e) {
    if (!IsInteractable())
        return;
    // The toggle that is on stays on, but the click still reaches the button's own handling.
    if (isOn && group && !group->allowSwitchOff) {
        Button::OnClick(e);
        return;
    }
    SetIsOn(!isOn);
    Button::OnClick(e);
}

}  // namespace engine
