// The canvas of a styled view: it renders through its own camera (the GUI
// camera when none is set), switches to its render mode each time it is
// enabled, and takes or refuses touches through its canvas group.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Canvas.h"

namespace Engine {
class Camera;
class CanvasGroup;
}  // namespace Engine

namespace Tamsel::UI {

class TUICanvas : public Engine::Behaviour {
public:
    /// With a canvas group: whether it blocks raycasts. Without one always
    /// true, and writes are ignored.
    bool IsTouchable() const;
    void SetIsTouchable(bool touchable);

    void SetRenderMode(Engine::RenderMode renderMode);
    /// Destroys the render camera's object, when there is one.
    void DestroyCamera();

    Engine::Canvas* Canvas() const { return _canvas.get(); }
    Engine::Camera* RenderCamera() const { return _renderCamera.get(); }

    void Awake() override;
    void OnEnable() override;

    static void DescribeFields(Engine::FieldTable<TUICanvas>& f);

private:
    Engine::RenderMode _renderModeOnEnable = Engine::RenderMode::WorldSpace;
    Engine::Ref<Engine::Camera> _renderCamera;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Tamsel::UI
