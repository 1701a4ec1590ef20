/*
 * Keeps a tree of widgets in which parents own their children, and carries activity, updates,
 * drawing and pointer lookup through it. A widget counts as active only when it and its ancestors
 * are switched on and the topmost one is the root, so a subtree built apart stays quiet until it
 * is attached. Sizes and transforms are worked out from the parent chain at each call, so a
 * changed field shows at once. Hooks may reshape the tree while it is being walked, so the update
 * and activity passes go over copies of the child list.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Routine.h"
#include "engine/gfx/Painter.h"

namespace engine {

Widget::Widget(std::string name_) : name(std::move(name_)) {}

Widget::~Widget() {
    // Routines are registered under this pointer, so they must end before it goes stale.
    Routines::StopAll(this);
}

Widget* Widget::AddChild(std::shared_ptr<Widget> child) {
    if (!child)
        return nullptr;
    if (child->parent)
        child->Detach();
    Widget* raw = child.get();
    // The link must be in place before the check below, which climbs the parent pointers. The
    // hooks run only if the new place is active.
    child->parent = this;
    children.push_back(std::move(child));
    if (raw->ActiveInHierarchy())
        raw->PropagateActive(true);
    return raw;
}

std::shared_ptr<Widget> Widget::Detach() {
    if (!parent)
        return shared_from_this();
    // Has to be read before the link is cut, since a widget without a parent is inactive unless it
    // is the root.
    bool wasActive = ActiveInHierarchy();
    Widget* p = parent;
    auto it = std::find_if(p->children.begin(), p->children.end(), [&](auto& c) { return c.get() == this; });
    // Holds the widget while its entry is erased, which may drop the last other reference.
    std::shared_ptr<Widget> self = *it;
    p->children.erase(it);
    parent = nullptr;
    if (wasActive)
        PropagateActive(false);
    return self;
}

void Widget::Destroy() {
    // Parking the widget here keeps it alive until FlushDestroyed, so a handler of its own may
    // call this.
    destroyed.push_back(Detach());
}

void Widget::FlushDestroyed() {
    // Freeing one may destroy others: repeat until none are left.
    while (!destroyed.empty()) {
        // Destructors may add to the list while the batch is being freed, so the batch is moved
        // out first and the additions wait for the next round.
        auto batch = std::move(destroyed);
        destroyed.clear();
        batch.clear();
    }
}

int Widget::SiblingIndex() const {
    if (!parent)
        return 0;
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}

void Widget::SetSiblingIndex(int index) {
    if (!parent)
        return;
    auto& list = parent->children;
    int from = SiblingIndex();
    auto self = list[from];
    list.erase(list.begin() + from);
    // The index counts positions after the widget has been taken out: moving A to 2 in A B C D
    // gives B C A D. Clamping is what lets SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

Widget* Widget::FindPath(const std::string& path) const {
    const Widget* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are skipped, so "a//b" finds the same widget as "a/b", and an empty path
        // gives this widget.
        if (!part.empty()) {
            const Widget* next = nullptr;
            for (auto& c : node->children) {
                if (c->name == part) {
                    next = c.get();
                    break;
                }
            }
            node = next;
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Widget*>(node);
}

Widget* Widget::FindDescendant(const std::string& target) {
    if (name == target)
        return this;
    for (auto& c : children) {
        if (Widget* w = c->FindDescendant(target))
            return w;
    }
    return nullptr;
}

std::string Widget::Path() const {
    if (!parent)
        return name;
    return parent->Path() + "/" + name;
}

void Widget::MakeRoot() {
    // Must come first, because children check ActiveInHierarchy, which is false in a tree without
    // a root.
    isRoot = true;
    // Puts the origin of canvas space at the canvas's top-left corner.
    anchorMin = anchorMax = pivot = {0, 0};
    if (activeSelf)
        PropagateActive(true);
}

bool Widget::ActiveInHierarchy() const {
    if (!activeSelf)
        return false;
    if (parent)
        return parent->ActiveInHierarchy();
    return isRoot;
}

void Widget::SetActive(bool active) {
    if (activeSelf == active)
        return;
    // Comparing the state before and after keeps the hooks quiet under an inactive parent, where
    // only the flag changes. They run once that parent is activated.
    bool was = ActiveInHierarchy();
    activeSelf = active;
    bool now = ActiveInHierarchy();
    if (was != now)
        PropagateActive(now);
}

void Widget::PropagateActive(bool nowActive) {
    auto self = weak_from_this();
    if (nowActive) {
        // The enabled flag pairs the hooks: OnEnable does not run twice without an OnDisable
        // between, even if this is called again.
        if (!enabled) {
            enabled = true;
            OnEnable();
            if (onEnable)
                onEnable();
        }
    } else {
        if (enabled) {
            enabled = false;
            // Routines stop before the hooks, so one that a hook starts is not ended by this call.
            Routines::StopAll(this);
            OnDisable();
            if (onDisable)
                onDisable();
        }
    }
    // A hook may have changed this widget's state; follow what holds now.
    auto snapshot = children;
    // The copy owns its children, so one removed by a hook lives until the loop ends, and the
    // parent check passes over it.
    for (auto& c : snapshot) {
        if (c->parent != this || !c->activeSelf)
            continue;
        // If a hook has switched the state back in the meantime, the child no longer matches this
        // pass and is left alone.
        bool childActive = c->ActiveInHierarchy();
        if (childActive == nowActive)
            c->PropagateActive(nowActive);
    }
}

Widget& Widget::Anchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return *this;
}
Widget& Widget::Pivot(Vec2 p) {
    pivot = p;
    return *this;
}
Widget& Widget::Pos(Vec2 p) {
    anchoredPosition = p;
    return *this;
}
Widget& Widget::Size(Vec2 s) {
    sizeDelta = s;
    return *this;
}
Widget& Widget::Place(Vec2 point, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = point;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}
Widget& Widget::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // The insets become a negative size and an offset. Left 10 and right 30 in a parent 200 wide
    // give a width of 160 centred at 90, so it spans 10 to 170.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) / 2, (top - bottom) / 2};
    return *this;
}

Vec2 Widget::ParentSize() const {
    return parent ? parent->RectSize() : Vec2{0, 0};
}

Vec2 Widget::RectSize() const {
    if (!parent)
        return sizeDelta;
    Vec2 ps = parent->RectSize();
    // The share of the parent between the anchors plus sizeDelta. With both anchors at one point
    // the share is zero and sizeDelta is the size itself.
    return {(anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y};
}

Rect Widget::LocalRect() const {
    Vec2 s = RectSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Affine Widget::LocalTransform(Vec2 ps) const {
    Vec2 pos = anchoredPosition;
    if (parent) {
        // The parent's space has its origin at the parent's pivot.
        Vec2 pp = parent->pivot;
        Vec2 refMin{anchorMin.x * ps.x, anchorMin.y * ps.y};
        Vec2 refMax{anchorMax.x * ps.x, anchorMax.y * ps.y};
        // The reference point lies at the pivot's fraction of the anchored area. Anchors 0 and 1
        // with pivot 0.5 in a parent 200 wide give 100, and a parent pivot of 0.5 then takes off
        // 100, leaving 0.
        Vec2 ref{refMin.x + (refMax.x - refMin.x) * pivot.x, refMin.y + (refMax.y - refMin.y) * pivot.y};
        pos = ref - Vec2{pp.x * ps.x, pp.y * ps.y} + anchoredPosition;
    }
    Affine t = Affine::Translate(pos);
    // The order matters: scale acts first, then rotation, then the move, so both turn and scaling
    // happen about the pivot.
    if (rotation != 0)
        t = t * Affine::Rotate(rotation);
    Vec2 s = scale * visualScale;
    if (tiltY != 0)
        s.x *= std::cos(tiltY * 3.14159265358979f / 180.f);
    if (s.x != 1 || s.y != 1)
        t = t * Affine::Scale(s);
    return t;
}

float Widget::TiltYAngle() const {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float a = std::fmod(tiltY, 360.f);
    return a < 0 ? a + 360 : a;
}

Affine Widget::WorldTransform() const {
    if (!parent)
        return LocalTransform({0, 0});
    return parent->WorldTransform() * LocalTransform(parent->RectSize());
}

Vec2 Widget::CanvasToLocal(Vec2 p) const {
    return WorldTransform().Inverse().Apply(p);
}

bool Widget::ContainsCanvasPoint(Vec2 p) const {
    return LocalRect().Contains(CanvasToLocal(p));
}

Rect Widget::CanvasBounds() const {
    Affine w = WorldTransform();
    Rect r = LocalRect();
    // All four corners are needed, since under rotation any of them can be the outermost.
    Vec2 pts[4] = {w.Apply({r.x, r.y}), w.Apply({r.x + r.w, r.y}), w.Apply({r.x, r.y + r.h}),
                   w.Apply({r.x + r.w, r.y + r.h})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Widget::CanvasCenter() const {
    Rect r = LocalRect();
    return WorldTransform().Apply(r.Center());
}

float Widget::GroupAlpha() const {
    float a = alpha * SelfAlpha();
    return parent ? a * parent->GroupAlpha() : a;
}

bool Widget::GroupInteractable() const {
    if (!interactable)
        return false;
    return parent ? parent->GroupInteractable() : true;
}

RoutineHandle Widget::StartRoutine(Routine routine) {
    return Routines::Start(this, std::move(routine));
}

void Widget::StopAllRoutines() {
    Routines::StopAll(this);
}

void Widget::UpdateTree(float dt) {
    if (!ActiveInHierarchy())
        return;
    // Holds the widget through the pass, as its own code may detach it and drop the last
    // reference.
    auto keep = shared_from_this();
    if (!started) {
        // Set before Start runs and not reset, so switching the widget off and on does not start
        // it again.
        started = true;
        Start();
        if (onStart)
            onStart();
        if (!ActiveInHierarchy())
            return;
    }
    Update(dt);
    auto snapshot = children;
    for (auto& c : snapshot) {
        // Skips children that moved away during the loop. Those added meanwhile are not in the
        // copy and wait for the next pass.
        if (c->parent == this)
            c->UpdateTree(dt);
    }
    if (ActiveInHierarchy())
        Layout();
}

void Widget::DrawTree(Painter& painter, const Affine& parentWorld, Vec2 parentSize, float parentAlpha) {
    if (!activeSelf)
        return;
    Affine world = parentWorld * LocalTransform(parentSize);
    float a = parentAlpha * alpha * SelfAlpha();
    // A subtree this faint is skipped whole. Leaving before PushClip also keeps the clip calls
    // paired.
    if (a <= 0.001f)
        return;
    Draw(painter, world, a);
    if (children.empty())
        return;
    bool clip = clipChildren;
    // Clipping starts after the widget's own Draw, so it cuts the children only.
    if (clip)
        painter.PushClip(world, LocalRect());
    Vec2 size = RectSize();
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->DrawTree(painter, world, size, a);
    }
    if (clip)
        painter.PopClip();
}

Widget* Widget::Raycast(Vec2 p) {
    if (!activeSelf || !blocksRaycasts)
        return nullptr;
    bool inside = ContainsCanvasPoint(p);
    // Without clipping, children that reach outside this rectangle can still be hit.
    if (clipChildren && !inside)
        return nullptr;
    // Goes backwards through the drawing order, so the child painted last is asked first, and this
    // widget only after all of them.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* hit = (*it)->Raycast(p))
            return hit;
    }
    if (inside && IsRaycastTarget())
        return this;
    return nullptr;
}

}  // namespace engine
