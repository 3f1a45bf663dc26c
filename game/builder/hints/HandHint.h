// The animated hand that shows the builder's player what to do, in the GUI
// camera's world: it scales in at its origin, plays its member's own
// animation (a tap, a drag, a drag and tap, the painting gesture) and scales
// out, then raises OnHideHintDone. A stop hides it at once without the
// event. Its materials are copies drawn above the tray tabs (queue 3050).
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/framework/constants/GameConstants.h"

namespace Engine {
class Animator;
class Camera;
class Material;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

namespace Grids {
class GridPainter;
}
class BuilderModeUIManager;
class TrayItem;

class HandHint : public Engine::Behaviour {
public:
    static constexpr float ANIMATION_DURATION = 1.0f;
    /// Hint visuals draw above the tray tabs (3040) and below popups (3100).
    static constexpr int HINT_RENDER_QUEUE = GameConstants::RenderQueues::BuilderMode::UI::HINT;

    virtual void Initialize(Grids::GridPainter* gridPainter);
    virtual void CleanUp();
    virtual void ShowHint(Engine::Vector3 originPosition, Engine::Vector3 finalPosition, TrayItem* trayItem);
    /// Hidden at once, every sequence killed, no hide-done event.
    virtual void StopHint();
    virtual void KillTweens();
    virtual void OnHideHintAnimationDone();
    virtual void SpecificHintAnimation() {}
    void HideHint();
    void KillShowSequence();
    void KillHideSequence();
    static void SetMaterialRenderQueue(Engine::Material* duplicatedMaterial);

    /// Raised when a hint has finished hiding; a handler is never attached twice.
    Tamsel::Event<>& OnHideHintDone() { return m_OnHideHintDone; }
    Engine::Transform* HandHintTransform() const { return m_HandHintTransform.get(); }
    Engine::Animator* HandHintAnimator() const { return m_HandHintAnimator.get(); }
    Engine::Vector3 OriginPosition() const { return m_OriginPosition; }
    Engine::Vector3 FinalPosition() const { return m_FinalPosition; }
    TrayItem* GetTrayItem() const { return m_TrayItem.get(); }
    void SetCameras(Engine::Camera* builderCamera, Engine::Camera* guiCamera);

    static void DescribeFields(Engine::FieldTable<HandHint>& fields);

protected:
    void SetTrigger(std::string_view trigger) const;
    /// A tween of the hand's position to the point.
    Engine::Tweening::Tween MoveHand(Engine::Vector3 endPosition, float duration) const;

    Engine::Ref<Engine::Animator> m_HandHintAnimator;                   // the hand's animator
    Engine::Ref<Engine::Transform> m_HandHintTransform;                 // scale 0 while hidden
    std::vector<Engine::Ref<Engine::Renderer>> m_RenderersToDuplicate;  // given queue-3050 copies
    Engine::Tweening::Sequence m_ShowSequence;
    Engine::Tweening::Sequence m_HideSequence;
    Engine::Vector3 m_OriginPosition;  // in the GUI camera's world
    Engine::Vector3 m_FinalPosition;
    Engine::Ref<TrayItem> m_TrayItem;  // what a drag hint carries
    Engine::Ref<BuilderModeUIManager> m_BuilderModeUIManager;
    Engine::Ref<Grids::GridPainter> m_GridPainter;
    Engine::Ref<Engine::Camera> m_BuilderCamera;
    Engine::Ref<Engine::Camera> m_GuiCamera;
    Tamsel::Event<> m_OnHideHintDone;
};

}  // namespace Tamsel::Racing
