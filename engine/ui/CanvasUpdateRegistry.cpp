/*
 * Queues canvas elements whose layout or graphics are out of date and rebuilds them in one pass.
 * PerformUpdate runs layout first, in rounds, because a rebuild may queue more elements; graphics
 * follow, so those marked during layout are still drawn up to date in the same pass. Graphics
 * marked while graphics rebuild go to a second queue, which becomes the main one at the end. The
 * queues and flags live in one static state without locking.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Engine {

namespace {

/// Rounds of layout rebuilds one pass runs for elements that earlier rounds
/// marked dirty; what is still dirty after them waits for the next frame.
constexpr int kCanvasLayoutRounds = 8;

// Alive asks the shared anchor, so the raw element pointer need not be touched to learn whether
// its owner still exists. An element without an owner never counts as alive and is skipped.
struct QueuedCanvasElement {
    ICanvasElement* element = nullptr;  // null once unregistered during a pass
    std::shared_ptr<ObjectAnchor> owner;

    bool Alive() const { return element != nullptr && owner && owner->object != nullptr; }
};

// The set refuses duplicates while the vector keeps the order of registration; a change to one has
// to be matched in the other.
struct CanvasQueue {
    std::vector<QueuedCanvasElement> entries;
    std::unordered_set<ICanvasElement*> members;

    bool Add(ICanvasElement* element) {
        if (!members.insert(element).second) return false;
        Object* owner = element->ElementOwner();
        entries.push_back({element, owner ? owner->Anchor() : nullptr});
        return true;
    }
    void Remove(ICanvasElement* element) {
        if (members.erase(element) == 0) return;
        // The slot is nulled rather than erased, which keeps the other entries in place; Alive
        // then skips it. Adding the element again appends a new entry.
        for (QueuedCanvasElement& entry : entries)
            if (entry.element == element) entry.element = nullptr;
    }
    void Clear() {
        entries.clear();
        members.clear();
    }
};

struct CanvasRegistryState {
    CanvasQueue layout;
    CanvasQueue graphic;
    CanvasQueue nextGraphic;  // marked while graphics rebuild
    bool performingLayout = false;
    bool performingGraphic = false;
};

// The hook is added once, on the first call. A reset assigns a fresh state, which drops the queued
// elements and both performing flags.
CanvasRegistryState& CanvasRegistryStatics() {
    static CanvasRegistryState s_State;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.CanvasUpdateRegistry",
                                  [] { CanvasRegistryStatics() = CanvasRegistryState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// Counts the transform itself: null gives 0, a root 1, its child 2.
int CanvasElementDepth(const Transform* transform) {
    int depth = 0;
    for (const Transform* t = transform; t != nullptr; t = t->parent()) ++depth;
    return depth;
}

void RunCanvasStage(const std::vector<QueuedCanvasElement>& entries, CanvasUpdate stage) {
    for (const QueuedCanvasElement& entry : entries) {
        // Asked again for each entry and stage, since an earlier rebuild may have destroyed this
        // element's owner.
        if (!entry.Alive()) continue;
        try {
            entry.element->Rebuild(stage);
        } catch (const std::exception& exception) {
            Debug::LogException(exception, entry.owner->object);
        }
    }
}

template <typename Call>
void TellCanvasElements(const std::vector<QueuedCanvasElement>& entries, Call call) {
    for (const QueuedCanvasElement& entry : entries) {
        if (!entry.Alive()) continue;
        try {
            call(*entry.element);
        } catch (const std::exception& exception) {
            Debug::LogException(exception, entry.owner->object);
        }
    }
}

}  // namespace

bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    if (element == nullptr) return false;
    return CanvasRegistryStatics().layout.Add(element);
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
    if (element == nullptr) return false;
    auto& s = CanvasRegistryStatics();
    // The running pass has already taken its batch, so a mark made now is kept apart for the next
    // one.
    if (s.performingGraphic) return s.nextGraphic.Add(element);
    return s.graphic.Add(element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    auto& s = CanvasRegistryStatics();
    s.layout.Remove(element);
    s.graphic.Remove(element);
    s.nextGraphic.Remove(element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return CanvasRegistryStatics().performingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return CanvasRegistryStatics().performingGraphic; }
std::size_t CanvasUpdateRegistry::PendingLayoutCount() { return CanvasRegistryStatics().layout.members.size(); }
std::size_t CanvasUpdateRegistry::PendingGraphicCount() {
    auto& s = CanvasRegistryStatics();
    // Outside a graphics rebuild nextGraphic is empty, and during one graphic is, so no element is
    // counted twice.
    return s.graphic.members.size() + s.nextGraphic.members.size();
}

void CanvasUpdateRegistry::PerformUpdate() {
    auto& s = CanvasRegistryStatics();
    // A rebuild that calls back into here returns at once instead of starting a pass inside the
    // pass.
    if (s.performingLayout || s.performingGraphic) return;

    // Layout: each round takes what is queued now; rebuilds may queue more.
    s.performingLayout = true;
    for (int round = 0; round < kCanvasLayoutRounds && !s.layout.entries.empty(); ++round) {
        // Elements of this round stay members until it ends, so marking one
        // of them again meanwhile adds nothing; new ones go to the next round.
        std::vector<QueuedCanvasElement> batch;
        batch.swap(s.layout.entries);
        std::erase_if(batch, [](const QueuedCanvasElement& entry) { return !entry.Alive(); });
        // Parents come before their children, and elements of equal depth keep their order of
        // registration.
        std::stable_sort(batch.begin(), batch.end(), [](const QueuedCanvasElement& a, const QueuedCanvasElement& b) {
            return CanvasElementDepth(a.element->ElementTransform()) <
                   CanvasElementDepth(b.element->ElementTransform());
        });
        // A stage finishes for the whole batch before the next one starts.
        for (CanvasUpdate stage : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout})
            RunCanvasStage(batch, stage);
        TellCanvasElements(batch, [](ICanvasElement& element) { element.LayoutComplete(); });
        // Membership is made anew from what was queued during the round. Without this, the
        // elements just rebuilt would still count as members and could not be queued again.
        s.layout.members.clear();
        for (const QueuedCanvasElement& entry : s.layout.entries)
            if (entry.element != nullptr) s.layout.members.insert(entry.element);
    }
    s.performingLayout = false;

    // Graphics: those marked from here on wait for the next pass.
    s.performingGraphic = true;
    std::vector<QueuedCanvasElement> batch;
    batch.swap(s.graphic.entries);
    s.graphic.members.clear();
    for (CanvasUpdate stage : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender}) RunCanvasStage(batch, stage);
    TellCanvasElements(batch, [](ICanvasElement& element) { element.GraphicUpdateComplete(); });
    s.performingGraphic = false;
    // The graphic queue was emptied above, so the swap hands it exactly the marks made during the
    // rebuild.
    std::swap(s.graphic, s.nextGraphic);
    s.nextGraphic.Clear();
}

}  // namespace Engine
