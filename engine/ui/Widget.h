#pragma once
// The retained widget tree: layout by anchors and pivots, activity hooks, canvas-group alpha and
// interactability, sibling order, per-frame update and pointer events.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Painter;
class Routine;
class RoutineHandle;

// A pointer event in canvas units.
struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the last event
    float dt = 0;        // real seconds since the last event
};

// A node of the widget tree. Children are owned by their parent and drawn in sibling order.
class Widget : public std::enable_shared_from_this<Widget> {
  public:
    explicit Widget(std::string name = "");
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // ---- tree ----
    // Creates a child of type T (constructed with args) at the end of the children and returns it.
    template <class T, class... Args>
    requires std::constructible_from<T, Args...> T* Add(std::string childName, Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        child->name = std::move(childName);
        T* raw = child.get();
        AddChild(std::move(child));
        return raw;
    }
    // The builder form: creates a child, then lets init set it up (and add its own children).
    //   title = root->Add<Text>("Title", [](Text& t) { t.Place({0.5f, 0}, {0, 170}, {1000, 90}); });
    template <class T, class Init>
    requires std::invocable<Init, T&> &&
        (!std::constructible_from<T, Init>)T* Add(std::string childName, Init&& init) {
        T* raw = Add<T>(std::move(childName));
        std::forward<Init>(init)(*raw);
        return raw;
    }
    // Attaches a child (taking it from any former parent).
    Widget* AddChild(std::shared_ptr<Widget> child);
    // Detaches this widget from its parent (disabling it at once); it is freed at the end of the frame
    // unless something else holds it, so code running inside it may finish safely.
    void Destroy();
    // Frees the widgets destroyed this frame (the frame loop calls it).
    static void FlushDestroyed();
    // Detaches and returns ownership.
    std::shared_ptr<Widget> Detach();
    Widget* Parent() const { return parent; }
    const std::vector<std::shared_ptr<Widget>>& Children() const { return children; }
    Widget* Child(size_t i) const { return i < children.size() ? children[i].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A child by a "/"-separated path of names below this widget; nullptr when absent.
    Widget* FindPath(const std::string& path) const;
    // The first widget of that name in this subtree (depth first, this included).
    Widget* FindDescendant(const std::string& name);
    // Names from the root down to this widget, joined by "/".
    std::string Path() const;
    // Makes this the root of a tree (the app's canvas).
    void MakeRoot();

    std::string name;

    // ---- activity ----
    // Activating an active widget (or deactivating an inactive one) fires nothing.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // Hooks for code that builds screens without subclassing.
    std::function<void()> onEnable, onDisable, onStart;

    // ---- layout (reference units, y down) ----
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise on screen
    // Turn about the vertical axis in degrees, drawn as a squeeze of the width by its cosine (carousels).
    float tiltY = 0;
    // The turn about the vertical axis as an angle from 0 to 360.
    float TiltYAngle() const;

    // Chainable setters for building.
    Widget& Anchors(Vec2 min, Vec2 max);
    Widget& Anchor(Vec2 both) { return Anchors(both, both); }
    Widget& Pivot(Vec2 p);
    Widget& Pos(Vec2 p);
    Widget& Size(Vec2 s);
    // Anchors and pivot at one point of the parent, then position and size.
    Widget& Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
    // Fills the parent, less the insets (left, top, right, bottom).
    Widget& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // Width and height of this widget's rectangle.
    Vec2 RectSize() const;
    // The rectangle in its own space (origin at the pivot).
    Rect LocalRect() const;
    // Transform from this widget's space to canvas space.
    Affine WorldTransform() const;
    // Transform from its parent's space to its own space, given the parent's size.
    Affine LocalTransform(Vec2 parentSize) const;
    // Canvas point into this widget's space.
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    // Whether a canvas point lies inside the rectangle.
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;
    // Axis-aligned bounds in canvas units.
    Rect CanvasBounds() const;
    // Centre of the rectangle in canvas units.
    Vec2 CanvasCenter() const;

    // ---- canvas group ----
    float alpha = 1;             // multiplies everything below
    bool interactable = true;    // false disables every control below
    bool blocksRaycasts = true;  // false lets the pointer through this subtree
    bool clipChildren = false;   // children are cut to this rectangle
    float GroupAlpha() const;
    bool GroupInteractable() const;

    // ---- routines ----
    // Starts a routine owned by this widget; it stops when the widget is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // ---- frame ----
    // Runs Start (once) and Update over the active subtree, then the layout pass.
    void UpdateTree(float dt);
    // Draws the active subtree.
    void DrawTree(Painter& painter, const Affine& parentWorld, Vec2 parentSize, float parentAlpha);

    // ---- pointer ----
    // The topmost widget under a canvas point that takes the pointer, or nullptr.
    Widget* Raycast(Vec2 canvasPoint);
    // Whether this widget itself catches the pointer (images, texts with raycastTarget).
    virtual bool IsRaycastTarget() const { return false; }
    // Whether this widget reacts to presses and clicks; drags.
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    // Whether a drag that starts with this movement is this widget's (a vertical list leaves sideways
    // drags to the carousel around it).
    virtual bool AcceptsDrag(Vec2) const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnClick(const PointerEvent&) {}
    // A press that became a drag elsewhere.
    virtual void OnPointerCancel() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

  protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float) {}
    // After every Update of the frame: arrange children.
    virtual void Layout() {}
    // Draws this widget's own content (children follow).
    virtual void Draw(Painter&, const Affine&, float) {}
    // Opacity factor of the widget's own subtree (disabled buttons dim themselves).
    virtual float SelfAlpha() const { return 1; }
    // Extra scale that does not show in `scale` (press feedback).
    Vec2 visualScale{1, 1};

  private:
    void PropagateActive(bool nowActive);
    Vec2 ParentSize() const;
    Widget* parent = nullptr;
    std::vector<std::shared_ptr<Widget>> children;
    static inline std::vector<std::shared_ptr<Widget>> destroyed;
    bool activeSelf = true;
    bool isRoot = false;
    bool started = false;
    bool enabled = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
