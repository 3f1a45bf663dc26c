// A label above a grid object in the builder (the start piece's, the finish
// line's): a visual loaded from its resource path and drawn by the interface
// camera where the object is seen on screen. Touching the grid, picking up an
// object or painting fades every label out; five seconds of unpaused time
// later it fades back in. A label whose top would leave the screen is turned
// upside down until it is back. Outside the builder the label stays hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {
class GridPainterEvent;
}

namespace Tamsel::Racing::Grids::Component {

class BillboardVisualComponent : public GridObjectComponent {
public:
    static constexpr float TIMER_DURATION = 5.0f;
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr std::string_view VISUAL_CONTAINER_NAME = "VisualContainer";
    static constexpr std::string_view TEXT_SPRITE_NAME = "TextSprite";
    static constexpr std::string_view MAX_HEIGHT_ANCHOR_NAME = "MaxHeightAnchor";
    static constexpr std::string_view INTERFACE_LAYER_NAME = "GUI";

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;

    /// Shows the label in the builder: listens to the interactions that hide
    /// it and to the camera, loads its visual once and fades it in when set to.
    void StartBillboard();
    void ShowVisual();
    /// Fades out and restarts the show timer.
    void HideVisual();
    /// Tweens the label's scale factor to `fadeValue`; ignored while a fade plays.
    void FadeVisual(float fadeValue, float fadeDuration);
    /// Places the label under the object as the interface camera sees it and
    /// flips it at the top of the screen. Always false.
    bool UpdateComponentPosition();

    float FadeValue() const { return m_FadeValue; }
    bool IsBuilderMode() const { return m_IsBuilderMode; }
    bool IsReversed() const { return m_IsReversed; }
    bool IsFading() const { return m_FadeTween.IsActive(); }
    Engine::GameObject* Visual() const { return m_Visual.get(); }
    Engine::Transform* LabelContainer() const { return m_LabelContainer.get(); }
    Engine::Transform* WorldContainer() const { return m_BillboardWorldContainer.get(); }
    const ManualUpdateTimer& ShowTimer() const { return m_ShowTimer; }
    void SetWorldContainer(Engine::Transform* container) { m_BillboardWorldContainer = container; }
    void SetVisualAssetLink(std::string path) { m_VisualAssetLink = std::move(path); }
    void SetFadeAtStart(bool value) { m_FadeAtStart = value; }

    static void DescribeFields(Engine::FieldTable<BillboardVisualComponent>& fields);

private:
    void Listen(bool listen);
    void SetupVisual(Engine::GameObject* visual);
    bool OnCameraPostUpdate() {
        UpdateComponentPosition();
        return true;
    }
    void OnStageTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent);
    void OnGridObjectSelected(GridObject* gridObject);
    void OnGridPainterEvent(GridPainterEvent& painterEvent);
    void OnInteraction();
    void ApplyFade(float fadeValue);

    Engine::Ref<Engine::Transform> m_BillboardWorldContainer;
    float m_DepthZ = -100.0f;
    Engine::Tweening::Ease m_HideEase = Engine::Tweening::Ease::OutQuad;
    bool m_HideOnGridObjectInteraction = true;
    bool m_FadeAtStart = false;
    std::string m_VisualAssetLink;  // resource path of the label's template

    Engine::Ref<Engine::GameObject> m_Visual;
    Engine::Ref<Engine::Transform> m_LabelContainer;
    Engine::Ref<Engine::Transform> m_MaxHeightAnchor;
    std::vector<Engine::Ref<Engine::Transform>> m_NodesToFlip;
    float m_FadeValue = 1.0f;
    ManualUpdateTimer m_ShowTimer{TIMER_DURATION};
    Engine::Tweening::Tween m_FadeTween;
    bool m_IsBuilderMode = false;
    bool m_IsReversed = false;
    bool m_IsListening = false;
    bool m_VisualLoaded = false;  // the load was tried
};

}  // namespace Tamsel::Racing::Grids::Component
