/*
 * Drives one hand hint through its life with two tween sequences and the hand's scale, where zero
 * means hidden. ShowHint places the hand, grows it and then calls SpecificHintAnimation, which is
 * empty in this class and leaves room for a derived hint's gesture. HideHint shrinks the hand and
 * raises the event that HintManager listens to on its tap and drag hints. Initialize finds the
 * cameras and gives the renderers their own material copies; CleanUp reverts the renderers and
 * drops the references and event handlers.
 */
#include "game/builder/hints/HandHint.h"

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/TrayItem.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridPainter.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing {

void HandHint::Initialize(Grids::GridPainter* gridPainter) {
    if (Engine::Transform* hand = m_HandHintTransform.get()) hand->setLocalScale(Engine::Vector3::zero);
    m_GridPainter = gridPainter;
    if (auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>()) {
        m_BuilderModeUIManager = builder->GetBuilderModeUIManager();
        if (const BuilderModeCameraController* camera = builder->GetBuilderModeCameraController())
            m_BuilderCamera = camera->MainCamera();
    }
    if (!Cameras::CameraManager::IsInstanceNull()) m_GuiCamera = Cameras::CameraManager::Instance()->GUICamera();
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    // The queue is written through sharedMaterials, so without a duplicator the loop must not run:
    // with no copies made, it would change the draw order of everything else that uses those
    // materials.
    if (duplicator == nullptr) return;
    for (const Engine::Ref<Engine::Renderer>& renderer : m_RenderersToDuplicate) {
        if (renderer.get() == nullptr) continue;
        duplicator->DuplicateRendererMaterials(renderer.get());
        for (const std::shared_ptr<Engine::Material>& material : renderer->sharedMaterials())
            SetMaterialRenderQueue(material.get());
    }
}

void HandHint::CleanUp() {
    // The sequences end first, so that no callback can start a gesture or raise the event while
    // the references below are being dropped.
    KillTweens();
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const Engine::Ref<Engine::Renderer>& renderer : m_RenderersToDuplicate)
            if (renderer.get() != nullptr) duplicator->RevertRenderer(renderer.get());
    m_TrayItem = nullptr;
    m_BuilderModeUIManager = nullptr;
    m_GridPainter = nullptr;
    m_BuilderCamera = nullptr;
    m_GuiCamera = nullptr;
    m_OnHideHintDone.Clear();
}

void HandHint::SetCameras(Engine::Camera* builderCamera, Engine::Camera* guiCamera) {
    m_BuilderCamera = builderCamera;
    m_GuiCamera = guiCamera;
}

void HandHint::SetMaterialRenderQueue(Engine::Material* duplicatedMaterial) {
    if (duplicatedMaterial != nullptr) duplicatedMaterial->setRenderQueue(HINT_RENDER_QUEUE);
}

void HandHint::SetTrigger(std::string_view trigger) const {
    if (Engine::Animator* animator = m_HandHintAnimator.get()) animator->SetTrigger(trigger);
}

Engine::Tweening::Tween HandHint::MoveHand(Engine::Vector3 endPosition, float duration) const {
    // The tween outlives this call, so its lambdas carry their own Ref to the transform and test
    // it on each read and write.
    Engine::Ref<Engine::Transform> hand = m_HandHintTransform;
    return Engine::Tweening::Tweens::To<Engine::Vector3>(
        [hand] { return hand ? hand->position() : Engine::Vector3::zero; },
        [hand](Engine::Vector3 value) {
            if (hand) hand->setPosition(value);
        },
        endPosition, duration);
}

namespace {

// The tween starts from the scale the getter reads, so a hand at 0.5 grows on from 0.5 and does
// not jump back to 0. A null transform reads as zero and ignores writes, which lets both sequences
// be built without a check.
Engine::Tweening::Tween ScaleHand(Engine::Transform* handTransform, Engine::Vector3 endScale, float duration) {
    Engine::Ref<Engine::Transform> hand(handTransform);
    return Engine::Tweening::Tweens::To<Engine::Vector3>(
        [hand] { return hand ? hand->localScale() : Engine::Vector3::zero; },
        [hand](Engine::Vector3 value) {
            if (hand) hand->setLocalScale(value);
        },
        endScale, duration);
}

}  // namespace

void HandHint::ShowHint(Engine::Vector3 originPosition, Engine::Vector3 finalPosition, TrayItem* trayItem) {
    m_OriginPosition = originPosition;
    m_FinalPosition = finalPosition;
    m_TrayItem = trayItem;
    if (Engine::Transform* hand = m_HandHintTransform.get()) hand->setPosition(originPosition);
    // A show still in progress has to end here, or two sequences would write the scale together
    // and SpecificHintAnimation could run twice.
    KillShowSequence();
    Engine::Ref<HandHint> self(this);
    m_ShowSequence = Engine::Tweening::Tweens::NewSequence()
                         .Append(ScaleHand(m_HandHintTransform.get(), Engine::Vector3::one, ANIMATION_DURATION)
                                     .SetEase(Engine::Tweening::Ease::OutBounce))
                         .AppendCallback([self] {
                             if (self) self->SpecificHintAnimation();
                         });
}

void HandHint::HideHint() {
    KillHideSequence();
    Engine::Ref<HandHint> self(this);
    m_HideSequence = Engine::Tweening::Tweens::NewSequence()
                         .Append(ScaleHand(m_HandHintTransform.get(), Engine::Vector3::zero, ANIMATION_DURATION))
                         .AppendCallback([self] {
                             if (self) self->OnHideHintAnimationDone();
                         });
}

// Reached through the callback at the end of the scale-out, so listeners hear of it only once the
// hand has shrunk to zero.
void HandHint::OnHideHintAnimationDone() { m_OnHideHintDone.Invoke(); }

// Raising no event matters to HintManager: its StartInactivityTimer stops every hint, and an event
// from here would lead through OnHintHidden straight back into StartInactivityTimer.
void HandHint::StopHint() {
    if (Engine::Transform* hand = m_HandHintTransform.get()) hand->setLocalScale(Engine::Vector3::zero);
    KillTweens();
}

void HandHint::KillTweens() {
    KillShowSequence();
    KillHideSequence();
}

void HandHint::KillShowSequence() {
    if (m_ShowSequence) m_ShowSequence.Kill();
    // The emptied handle makes a further kill do nothing, so callers need not know whether a show
    // is running.
    m_ShowSequence = {};
}

void HandHint::KillHideSequence() {
    if (m_HideSequence) m_HideSequence.Kill();
    m_HideSequence = {};
}

// Only the animator, the transform and the renderer list are registered; the positions, cameras
// and sequences are run-time state filled by Initialize, SetCameras and ShowHint.
void HandHint::DescribeFields(Engine::FieldTable<HandHint>& fields) {
    fields.Field("m_HandHintAnimator", &HandHint::m_HandHintAnimator);
    fields.Field("m_HandHintTransform", &HandHint::m_HandHintTransform);
    fields.Field("m_RenderersToDuplicate", &HandHint::m_RenderersToDuplicate);
}

}  // namespace Tamsel::Racing
