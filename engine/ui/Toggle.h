#pragma once
// An on/off switch with a mark shown while on, optionally one of a group.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class Toggle;

// Keeps at most one toggle of the group on.
class ToggleGroup {
  public:
    bool allowSwitchOff = false;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    // Called when a member turns on: the others turn off.
    void NotifyOn(Toggle* t);
    bool AnyOn() const;

  private:
    std::vector<Toggle*> members;
};

// A button that flips a flag.
class Toggle : public Button {
  public:
    explicit Toggle(std::string name = "");
    ~Toggle() override;
    bool IsOn() const { return isOn; }
    // Sets the flag; handlers run only when it changes and notify is true.
    void SetIsOn(bool on, bool notify = true);
    // Shown while on.
    Widget* mark = nullptr;
    std::function<void(bool)> onValueChanged;
    void SetGroup(std::shared_ptr<ToggleGroup> g);

    void OnClick(const PointerEvent& e) override;

  private:
    bool isOn = false;
    std::shared_ptr<ToggleGroup> group;
};

}  // namespace engine
