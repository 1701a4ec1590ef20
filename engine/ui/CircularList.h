#pragma once
// A circular list: entries on an endless loop, dragged with inertia, settling on the entry nearest the
// centre.

#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// Lays its children out on a loop along one axis and reports the one nearest its centre.
class CircularList : public Widget {
  public:
    explicit CircularList(std::string name = "");
    bool horizontal = true;
    // Distance between entry centres.
    float cellSpacing = 300;
    float decelerationRate = 0.135f;
    // Speed under which the list settles on the nearest entry.
    float snapVelocityThreshold = 200;
    float snapTime = 0.2f;
    // Called with the index and label text of the entry that becomes nearest the centre.
    std::function<void(int index, const std::string& label)> onCenterChanged;

    // Lays the entries out again (after entries were added or removed, or the layout changed) and reports
    // the centre entry afresh.
    void Reinitialize();
    // Index of the entry nearest the centre (-1 when empty).
    int CenterIndex() const { return centerIndex; }
    // The label of an entry: the plain text of the first text below it.
    std::string LabelOf(int index) const;
    // Brings an entry to the centre.
    void CenterOn(int index, bool animated = false);
    float Position() const { return position; }
    float Velocity() const { return velocity; }

    bool IsRaycastTarget() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool AcceptsDrag(Vec2 d) const override {
        return horizontal ? std::fabs(d.x) >= std::fabs(d.y) : std::fabs(d.y) >= std::fabs(d.x);
    }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

  protected:
    void Update(float dt) override;
    void Layout() override;

  private:
    int Count() const;
    void ArrangeEntries();
    void UpdateCenter(bool force);
    float position = 0;  // scroll distance; entry i is centred at position i * cellSpacing
    float velocity = 0;
    bool dragging = false;
    float dragStartPos = 0;
    Vec2 dragStartPointer;
    bool settling = false;
    float settleFrom = 0, settleTo = 0, settleT = 0;
    int centerIndex = -1;
};

}  // namespace engine
