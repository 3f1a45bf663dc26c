// Keeps world-space widgets behind a canvas UI element from being touched.
// The canvas UI does not go through the touch manager, so a tap on a dialog
// would also reach the world-space button behind it. A blocker on an element
// with a 2D box collider keeps, under every camera the touch manager tests
// touches with, one blocker canvas (named "CanvasTouchBlocker", drawn through
// that camera and shared by every blocker) and on each such canvas one copy
// of its collider, sized and placed every frame over the element's screen
// area, with a blocking component that claims and swallows every touch there
// at the blocker's priority. Disabling the blocker removes its copies and
// blocking components; the blocker canvases stay for later blockers. A
// blocker enabled while the touch manager has no camera yet (a dialog that
// loads with its screen's cameras) sets itself up once a camera is there.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"
#include "framework/flow_ui/input/BlockingComponent.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class BoxCollider2D;
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Tamsel::UI {

class CanvasTouchBlocker : public Engine::Behaviour {
public:
    Input::TouchPriority _priority = Input::TouchPriority::Critical;  // of the blocking components

    /// Fills `result` with the enabled cameras that the touch manager tests
    /// touches with (none without a manager); true when there is one.
    /// ArgumentNullException "result" for no list.
    static bool TryGetTouchManagerCameras(std::vector<Engine::Camera*>* result);
    /// The screen rectangle of the element, from its bottom-left to its
    /// top-right corner, seen through the canvas's camera (none for an
    /// overlay). ArgumentNullException "canvas" or "rectTransform" for either missing.
    static Engine::Rect GetScreenRect(const Engine::Canvas* canvas, const Engine::RectTransform* rectTransform);

    /// The blocker canvases made so far that still exist.
    static std::vector<Engine::Canvas*> BlockerCanvases();
    /// The copies of this blocker's collider that still exist, one per blocker canvas.
    std::vector<Engine::BoxCollider2D*> ColliderCopies() const;
    /// The blocking components this blocker registered.
    const std::vector<std::unique_ptr<Input::BlockingComponent>>& Blockers() const { return _blockers; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<CanvasTouchBlocker>& f);

private:
    /// Makes the blocker canvases and the copies; false when no touch camera was found.
    bool SetUpBlocking();
    void MakeBlockerCanvases(const std::vector<Engine::Camera*>& cameras) const;
    void MakeColliderCopies();

    std::vector<std::unique_ptr<Input::BlockingComponent>> _blockers;  // registered while enabled
    Engine::Ref<Engine::Canvas> _canvas;                               // the nearest canvas on the node or above
    Engine::Ref<Engine::BoxCollider2D> _collider;                      // the node's own collider (may be none)
    Engine::Ref<Engine::RectTransform> _rectTransform;                 // the node's rectangle (may be none)
    bool m_WaitsForTouchCameras = false;  // enabled while the touch manager had no camera: set up when it has
};

}  // namespace Tamsel::UI
