/*
 * Lays out a subtree in four recursive passes and queues that work for the canvas update.
 * MarkLayoutForRebuild climbs through the enabled groups above a rectangle and registers the
 * rebuilder cached for the topmost one. Rebuild does the work when called for the Layout phase:
 * calculation passes finish children before their parent, control passes treat the parent first.
 * ForceRebuildLayoutImmediate runs the same passes on a temporary rebuilder and leaves the cache
 * alone.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

namespace {

/// One rebuilder per layout root, kept while the root lives.
struct LayoutRebuilderState {
    // The key serves only as an address for lookup; whether the root still lives is asked of the
    // rebuilder's own Ref.
    std::unordered_map<const RectTransform*, std::unique_ptr<LayoutRebuilder>> rebuilders;
};

LayoutRebuilderState& LayoutRebuilderStatics() {
    static LayoutRebuilderState s_State;
    // This initialiser runs on the first call only, so the reset hook is added once however often
    // the state is fetched.
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.LayoutRebuilder", [] { LayoutRebuilderStatics().rebuilders.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

/// True for a component that takes part: not a behaviour, or an enabled one.
bool LayoutParticipates(const Component* component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

template <typename I>
void LayoutEnabledOf(const GameObject& object, std::vector<I*>& out) {
    out.clear();
    for (const auto& component : object.components())
        if (!component->IsDestroyed() && LayoutParticipates(component.get()))
            if (I* i = dynamic_cast<I*>(component.get())) out.push_back(i);
}

template <typename I>
bool LayoutHasEnabled(const RectTransform* rect) {
    if (rect == nullptr || !IsAlive(rect->gameObject())) return false;
    for (const auto& component : rect->gameObject()->components())
        if (!component->IsDestroyed() && dynamic_cast<const I*>(component.get()) && LayoutParticipates(component.get()))
            return true;
    return false;
}

RectTransform* LayoutChildRect(const Transform& transform, int index) {
    return transform.GetChild(index)->gameObject()->GetComponent<RectTransform>();
}

/// The input steps: children first, where the layout goes on below.
template <typename Step>
void PerformLayoutCalculationOf(RectTransform* rect, Step step) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    LayoutEnabledOf<ILayoutElement>(*rect->gameObject(), elements);
    // An object with neither an element nor a group ends the descent, so nothing below it is
    // measured in this pass. A group that is not an element still lets the walk reach its
    // children.
    if (elements.empty() && !LayoutHasEnabled<ILayoutGroup>(rect)) return;
    const Transform* t = rect->transform();
    // A child without a RectTransform arrives as null and is turned away by the check at the top.
    for (int i = 0; i < t->childCount(); ++i) PerformLayoutCalculationOf(LayoutChildRect(*t, i), step);
    for (ILayoutElement* element : elements) step(*element);
}

/// The placement steps: the object's own fitters, then its groups, then the children.
template <typename Step>
void PerformLayoutControlOf(RectTransform* rect, Step step) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    LayoutEnabledOf<ILayoutController>(*rect->gameObject(), controllers);
    // Without an enabled controller here the walk stops, even if controllers exist further down;
    // those form layouts of their own.
    if (controllers.empty()) return;
    // A fitter changes the rectangle that a group on the same object then divides among its
    // children, so self controllers have to step first.
    for (ILayoutController* controller : controllers)
        if (dynamic_cast<ILayoutSelfController*>(controller)) step(*controller);
    for (ILayoutController* controller : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(controller)) step(*controller);
    const Transform* t = rect->transform();
    for (int i = 0; i < t->childCount(); ++i) PerformLayoutControlOf(LayoutChildRect(*t, i), step);
}

RectTransform* LayoutParentRect(const RectTransform* rect) {
    const Transform* parent = rect->transform() ? rect->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

Transform* LayoutRebuilder::ElementTransform() const {
    RectTransform* rect = m_ToRebuild.get();
    return rect ? rect->transform() : nullptr;
}

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    if (executing != CanvasUpdate::Layout) return;
    RectTransform* rect = m_ToRebuild.get();
    if (rect == nullptr) return;
    // For a root R with a child group C the order is C input, R input, R placement, C placement
    // for the widths, then the same four for the heights. Swapping passes would place children
    // from sizes of an earlier rebuild.
    PerformLayoutCalculationOf(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformLayoutControlOf(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformLayoutCalculationOf(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformLayoutControlOf(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!IsAlive(layoutRoot)) return;
    LayoutRebuilder rebuilder(layoutRoot);
    rebuilder.Rebuild(CanvasUpdate::Layout);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!IsAlive(rect) || !IsAlive(rect->gameObject())) return;
    RectTransform* root = rect;
    // If A holds B and B holds C, with groups on A and B and none above, marking C moves the root
    // to B and then to A. A parent without an enabled group, or without a RectTransform, ends the
    // climb.
    for (RectTransform* parent = LayoutParentRect(root); parent != nullptr && LayoutHasEnabled<ILayoutGroup>(parent);
         parent = LayoutParentRect(root))
        root = parent;
    // No group was found above and nothing on the rectangle itself places anything, so there is no
    // work to queue. After a climb the test is not needed, as the root has passed the group test.
    if (root == rect && !LayoutHasEnabled<ILayoutController>(root)) return;

    auto& rebuilders = LayoutRebuilderStatics().rebuilders;
    // Roots destroyed since the last look free their rebuilders.
    std::erase_if(rebuilders, [](const auto& entry) { return entry.second->transformRect() == nullptr; });
    // The sweep has to come before this lookup: a new root may be allocated at the address of a
    // destroyed one and would otherwise find the old entry, whose reference is dead.
    auto& slot = rebuilders[root];
    // Later marks of the same root hand the registry the same pointer, not a new element each
    // time.
    if (!slot) slot = std::make_unique<LayoutRebuilder>(root);
    CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(slot.get());
}

}  // namespace Engine
