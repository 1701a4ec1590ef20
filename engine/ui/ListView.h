#pragma once
// A recycling list: only the cells in view exist, taken from pools of templates; jump, reload and snap.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class ListView;
class Tween;

// A cell of a recycling list.
class ListCell : public Widget {
  public:
    using Widget::Widget;
    // Which template pool the cell returns to.
    std::string cellIdentifier;
    // The entry it shows now (-1 while pooled).
    int dataIndex = -1;
    // Called when the list asks the cell to redraw its entry (RefreshActiveCells).
    virtual void RefreshCellView() {}
};

// What a list shows: the number of entries, the size of each along the list, and the cell for each.
class ListViewDelegate {
  public:
    virtual ~ListViewDelegate() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // Fill a cell taken with list.GetCell for this entry.
    // cellIndex counts the cells made for the list so far, in the order the list asked for them.
    virtual ListCell* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

// The recycling list view (vertical unless `horizontal` is set before the first reload).
class ListView : public ScrollView {
  public:
    explicit ListView(std::string name = "");
    ~ListView() override;

    ListViewDelegate* delegate = nullptr;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;

    // Makes a pool of cells built by a factory, named by the identifier.
    void RegisterTemplate(const std::string& identifier, std::function<std::shared_ptr<ListCell>()> factory);
    // A recycled (or new) cell of a template, placed in the list; nullptr for an unknown identifier.
    ListCell* GetCell(const std::string& identifier);
    template <class T>
    T* GetCell(const std::string& identifier) {
        return dynamic_cast<T*>(GetCell(identifier));
    }

    // Asks the delegate again and shows the list at a normalised scroll position (0 = start, 1 = end).
    void ReloadData(float scrollPositionFactor = 0);
    // Calls RefreshCellView on every live cell.
    void RefreshActiveCells();
    // Scrolls so that the point cellOffset (0..1) of an entry sits at scrollerOffset (0..1) of the view;
    // 0.5 and 0.5 centre it. With useSpacing the cell's share of the spacing on each side counts as part of
    // it. With tweenTime > 0 it glides there.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                         bool useSpacing = false, float tweenTime = 0, Ease ease = Ease::OutQuad,
                         std::function<void()> done = nullptr);
    // Snaps now: the entry at snapWatchOffset glides to snapJumpToOffset (see snapping below).
    void Snap();
    // The entry at a share of the view (0 = its start, 0.5 = its middle).
    int DataIndexAtViewOffset(float fraction) const;
    // Scroll position along the list in reference units, and its normalised form.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float NormalizedScrollPosition() const;
    // Velocity along the list.
    float LinearVelocity() const;
    void SetLinearVelocity(float v);
    // Entry at a position along the content.
    int DataIndexAtPosition(float position) const;
    // Start of an entry along the content.
    float PositionOfDataIndex(int dataIndex) const;
    int NumberOfCells() const { return static_cast<int>(sizes.size()); }
    // Live cells in entry order.
    std::vector<ListCell*> ActiveCells() const;
    // The live cell showing an entry, or nullptr.
    ListCell* CellAt(int dataIndex) const;
    // Cells made so far (live and pooled).
    size_t CellsCreated() const { return created; }
    int StartDataIndex() const { return first; }
    int EndDataIndex() const { return last; }

    // Snapping: once the speed falls under the threshold, the entry at snapWatchOffset of the view glides
    // so that its snapCellCenterOffset point sits at snapJumpToOffset.
    bool snapping = false;
    float snapVelocityThreshold = 100;
    float snapWatchOffset = 0.5f;
    float snapJumpToOffset = 0.5f;
    float snapCellCenterOffset = 0.5f;
    float snapTweenTime = 0.25f;
    Ease snapEase = Ease::OutQuad;
    std::function<void(ListView&, int dataIndex)> onSnapped;
    // Called when a live cell comes into view or leaves it (visible = false).
    std::function<void(ListCell&, bool visible)> onCellVisibilityChanged;

    void OnBeginDrag(const PointerEvent& e) override;

  protected:
    void Update(float dt) override;
    void OnScrolled() override;

  private:
    int AxisIndex() const { return horizontal ? 0 : 1; }
    float ViewLength() const;
    void Refresh(bool force);
    void Recycle(ListCell* cell);
    void ClearCells();
    void StopTween();
    std::vector<float> sizes;
    std::vector<float> starts;
    float contentLength = 0;
    std::unordered_map<std::string, std::function<std::shared_ptr<ListCell>()>> factories;
    std::unordered_map<std::string, std::vector<std::shared_ptr<ListCell>>> pools;
    std::vector<ListCell*> live;
    int first = -1, last = -1;
    size_t created = 0;
    int cellsAsked = 0;
    bool snapArmed = false;
    bool snapInProgress = false;
    std::shared_ptr<Tween> jump;
};

}  // namespace engine
