// The canvas update cycle: elements (layout rebuilders and graphics) ask to
// be rebuilt, and once per frame, after the late updates and before
// rendering (and on a forced update of the canvases), the registry runs the
// layout rebuilds (pre-layout, layout, post-layout, shallowest rectangle
// first) and then the graphic rebuilds (pre-render, late pre-render), and
// tells each rebuilt element that its layout or its graphic is complete.
//
// Elements a layout rebuild marks dirty are rebuilt in later rounds of the
// same pass (a bounded number of rounds; what is left waits for the next
// frame); graphics marked while graphics rebuild wait for the next frame.
// An element whose object was destroyed while queued is skipped.
#pragma once

#include <cstddef>

#include "engine/content/EnumNames.h"

namespace Engine {

class Object;
class Transform;

#define ENGINE_CANVAS_UPDATE(X) X(Prelayout, 0) X(Layout, 1) X(PostLayout, 2) X(PreRender, 3) X(LatePreRender, 4)
ENGINE_ENUM(CanvasUpdate, int, ENGINE_CANVAS_UPDATE)

/// Something the canvas update rebuilds.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    /// One stage of the rebuild.
    virtual void Rebuild(CanvasUpdate executing) = 0;
    /// The layout stages are over for this pass.
    virtual void LayoutComplete() = 0;
    /// The graphic stages are over for this pass.
    virtual void GraphicUpdateComplete() = 0;
    /// The transform the element belongs to (its depth orders the layout rebuilds).
    virtual Transform* ElementTransform() const = 0;
    /// The engine object whose destruction drops the element from the queues.
    virtual Object* ElementOwner() const = 0;
};

class CanvasUpdateRegistry {
public:
    CanvasUpdateRegistry() = delete;

    /// Queues a layout rebuild; false when it is queued already.
    static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static void RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
        TryRegisterCanvasElementForLayoutRebuild(element);
    }
    /// Queues a graphic rebuild; false when it is queued already (during the
    /// graphic stages it is queued for the next pass).
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static void RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
        TryRegisterCanvasElementForGraphicRebuild(element);
    }
    /// Drops the element from both queues.
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static void DisableCanvasElementForRebuild(ICanvasElement* element) { UnRegisterCanvasElementForRebuild(element); }

    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();
    /// How many elements wait for a layout or a graphic rebuild.
    static std::size_t PendingLayoutCount();
    static std::size_t PendingGraphicCount();

    /// Runs the queued rebuilds (one pass); ignored while a pass runs.
    static void PerformUpdate();
};

}  // namespace Engine
