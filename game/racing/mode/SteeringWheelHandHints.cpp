/*
 * Plays hand demonstrations for steering, either a swipe between two end positions or taps at the
 * left and right edges, while a wheel turns along and a particle effect plays. The base class
 * builds the tween sequences and leaves the hand's look to derived classes through calls such as
 * HandAlpha and SetHandAlpha: the popup's hand fades a material colour, the small hand a sprite.
 * One m_ShowSequence carries the running hint, so starting a hint ends the one before. Initialize
 * belongs before the first hint, and StopHint or OnDestroy ends the playing.
 */
#include "game/racing/mode/SteeringWheelHandHints.h"

#include <string>

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

namespace {

using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::Sequence;
using Engine::Tweening::Tweens;

constexpr float kShowDuration = 0.5f;   // the hand growing in, and the first move
constexpr float kTapWait = 0.15f;       // between the tap and the wheel's turn
constexpr float kWheelTurn = 0.85f;     // the wheel's turn to the tapped side
constexpr float kSwipeDuration = 1.0f;  // one swing of the swipe loop

// A missing position counts as (0, 0, 0), so the hand moves to its parent's origin and the step
// keeps its time.
Vector3 LocalPositionOf(const Engine::Transform* target) {
    return target != nullptr ? target->localPosition() : Vector3::zero;
}

}  // namespace

SteeringWheelHandHintBase::~SteeringWheelHandHintBase() = default;

void SteeringWheelHandHintBase::Initialize() {
    // Scale zero keeps the hand out of sight until a hint is shown.
    if (Engine::Transform* hand = m_HandHintTransform.get()) hand->setLocalScale(Vector3::zero);
}

// Both Show methods call this first. It ends whatever sequence is still running, which would
// otherwise go on moving the same hand, and leaves an empty one to append to.
void SteeringWheelHandHintBase::ResetHint() {
    if (Engine::Transform* hand = m_HandHintTransform.get()) {
        hand->setLocalScale(Vector3::zero);
        hand->setLocalPosition(Vector3::zero);
        hand->setLocalEulerAngles(Vector3::zero);
    }
    m_ShowSequence.Kill();
    m_ShowSequence = Tweens::NewSequence();
}

// Builds the entrance, which plays once: the hand grows in until 0.5 s, waits after the tap
// trigger until 1.0 s, and moves to the left end together with the wheel until 1.5 s. Its
// completion starts the endless loop.
void SteeringWheelHandHintBase::ShowSwipeHint() {
    Engine::Transform* hand = m_HandHintTransform.get();
    if (hand == nullptr) return;
    ResetHint();
    Trigger(SteeringWheelPopupHandHint::HAND_HINT_UP_TRIGGER);
    Sequence& sequence = m_ShowSequence;
    sequence.AppendCallback([this, hand] {
        hand->setLocalPosition(Vector3::zero);
        hand->setLocalEulerAngles(Vector3::zero);
        SetHandAlpha(1.0f);
    });
    sequence.Append(Engine::Tweening::DOScale(hand, Vector3::one, kShowDuration).SetEase(Ease::OutBounce));
    sequence.AppendCallback([this] { Trigger(SteeringWheelPopupHandHint::HAND_HINT_TAP_TRIGGER); });
    sequence.AppendInterval(kShowDuration);
    sequence.AppendCallback([this] { PlayEffect(); });
    sequence.Append(Engine::Tweening::DOLocalMove(hand, LocalPositionOf(m_SwipeLeftEndPosition.get()), kShowDuration)
                        .SetEase(Ease::InOutCirc));
    // Join plays this beside the move appended just before, so that hand, tilt and wheel arrive
    // together; Append would play them one after another.
    sequence.Join(
        Engine::Tweening::DOLocalRotate(hand, LEFT_SWIPE_ORIENTATION, kShowDuration).SetEase(Ease::InOutCirc));
    if (Engine::Transform* wheel = m_SteeringWheelRotationAnchor.get())
        sequence.Join(
            Engine::Tweening::DOLocalRotate(wheel, WHEEL_LEFT_MAX_ROTATION, kShowDuration).SetEase(Ease::InOutCirc));
    sequence.OnComplete([this] { StartLoopingSwipeHint(); });
}

// The entrance ended at the left, so the loop swings right first and then left. A round takes 2 s
// and ends where it began, so the restart shows no jump.
void SteeringWheelHandHintBase::StartLoopingSwipeHint() {
    Engine::Transform* hand = m_HandHintTransform.get();
    if (hand == nullptr) return;
    // The loop needs a sequence of its own, because looping the entrance would make the hand grow
    // in again each round.
    m_ShowSequence.Kill();
    m_ShowSequence = Tweens::NewSequence();
    Engine::Transform* wheel = m_SteeringWheelRotationAnchor.get();
    // Capturing by reference is fine here because the lambda is called only inside this method.
    // Callbacks that run later capture their pointers by value instead.
    const auto swing = [&](const Engine::Transform* end, Vector3 handRotation, Vector3 wheelRotation) {
        m_ShowSequence.Append(
            Engine::Tweening::DOLocalMove(hand, LocalPositionOf(end), kSwipeDuration).SetEase(Ease::InOutCirc));
        // If the derived class declines the rotation, the hand keeps the left tilt the entrance
        // gave it.
        if (RotatesHandInSwipeLoop())
            m_ShowSequence.Join(
                Engine::Tweening::DOLocalRotate(hand, handRotation, kSwipeDuration).SetEase(Ease::InOutCirc));
        if (wheel != nullptr)
            m_ShowSequence.Join(
                Engine::Tweening::DOLocalRotate(wheel, wheelRotation, kSwipeDuration).SetEase(Ease::InOutCirc));
    };
    swing(m_SwipeRightEndPosition.get(), RIGHT_SWIPE_ORIENTATION, WHEEL_RIGHT_MAX_ROTATION);
    swing(m_SwipeLeftEndPosition.get(), LEFT_SWIPE_ORIENTATION, WHEEL_LEFT_MAX_ROTATION);
    // -1 repeats without end, until StopHint, ResetHint or OnDestroy kills the sequence.
    m_ShowSequence.SetLoops(-1);
}

void SteeringWheelHandHintBase::ShowTapEdgesHint() {
    Engine::Transform* hand = m_HandHintTransform.get();
    if (hand == nullptr) return;
    ResetHint();
    // This hint shows and hides the hand by alpha, so the hand starts at full size but
    // transparent. The swipe hint does the reverse and grows an opaque hand from scale zero.
    hand->setLocalScale(Vector3::one);
    SetHandAlpha(0.0f);
    Trigger(SteeringWheelPopupHandHint::HAND_HINT_UP_TRIGGER);
    AppendTapEdge(m_ShowSequence, m_LeftTapPosition.get(), WHEEL_LEFT_MAX_ROTATION, false);
    AppendTapEdge(m_ShowSequence, m_RightTapPosition.get(), WHEEL_RIGHT_MAX_ROTATION, true);
    m_ShowSequence.SetLoops(-1);
}

// Appends one tap: the transparent hand jumps to its place, fades in and taps, the wheel turns,
// and hand and wheel go back. Besides the two fades this takes 0.15 + 0.85 = 1 s.
void SteeringWheelHandHintBase::AppendTapEdge(Sequence& sequence, Engine::Transform* tapPosition, Vector3 wheelTurn,
                                              bool second) {
    Engine::Transform* hand = m_HandHintTransform.get();
    Engine::Transform* wheel = m_SteeringWheelRotationAnchor.get();
    sequence.AppendCallback([hand, tapPosition] {
        hand->setLocalPosition(LocalPositionOf(tapPosition));
        hand->setLocalEulerAngles(Vector3::zero);
    });
    // The alpha is tweened through the class's own getter and setter, so the same sequence serves
    // a material or a sprite.
    const auto fade = [this](float to) {
        return Engine::Tweening::DOFloat([this] { return HandAlpha(); }, [this](float a) { SetHandAlpha(a); }, to,
                                         FADE_ANIMATION_DURATION);
    };
    sequence.Append(fade(1.0f));
    sequence.AppendCallback([this] { Trigger(SteeringWheelPopupHandHint::HAND_HINT_TAP_TRIGGER); });
    sequence.AppendInterval(kTapWait);
    sequence.AppendCallback([this] { PlayEffect(); });
    // Without a wheel, an interval of the same 0.85 s keeps the timing of the tap.
    if (wheel != nullptr)
        sequence.Append(Engine::Tweening::DOLocalRotate(wheel, wheelTurn, kWheelTurn).SetEase(Ease::Linear));
    else
        sequence.AppendInterval(kWheelTurn);
    sequence.AppendCallback([this, second] {
        Trigger(SteeringWheelPopupHandHint::HAND_HINT_UP_TRIGGER);
        // ClearsEffectOnRelease is asked only on the second tap. After the first one the effect
        // just stops, and particles already out live on.
        StopEffect(second && ClearsEffectOnRelease());
    });
    sequence.Append(fade(0.0f));
    // The wheel turns back during the fade, so the next tap starts from a straight wheel.
    if (wheel != nullptr)
        sequence.Join(
            Engine::Tweening::DOLocalRotate(wheel, Vector3::zero, FADE_ANIMATION_DURATION).SetEase(Ease::InOutCirc));
}

void SteeringWheelHandHintBase::StopHint() {
    // Nothing is cleared, so particles already out run their course. The hand stays as the killed
    // sequence left it.
    StopEffect(false);
    m_ShowSequence.Kill();
}

void SteeringWheelHandHintBase::PlayEffect() const {
    if (Engine::ParticleSystem* vfx = m_VFX.get()) vfx->Play();
}

void SteeringWheelHandHintBase::StopEffect(bool clear) const {
    Engine::ParticleSystem* vfx = m_VFX.get();
    if (vfx == nullptr) return;
    vfx->Stop();
    if (clear) vfx->Clear();
}

void SteeringWheelHandHintBase::OnDestroy() {
    // The sequence's callbacks hold this and raw transform pointers, so it must not run on once
    // the object is gone.
    m_ShowSequence.Kill();
    Engine::Behaviour::OnDestroy();
}

void SteeringWheelHandHintBase::DescribeFields(Engine::FieldTable<SteeringWheelHandHintBase>& f) {
    f.Field("m_HandHintTransform", &SteeringWheelHandHintBase::m_HandHintTransform);
    f.Field("m_SwipeRightEndPosition", &SteeringWheelHandHintBase::m_SwipeRightEndPosition);
    f.Field("m_SwipeLeftEndPosition", &SteeringWheelHandHintBase::m_SwipeLeftEndPosition);
    f.Field("m_RightTapPosition", &SteeringWheelHandHintBase::m_RightTapPosition);
    f.Field("m_LeftTapPosition", &SteeringWheelHandHintBase::m_LeftTapPosition);
    f.Field("m_VFX", &SteeringWheelHandHintBase::m_VFX);
    f.Field("m_SteeringWheelRotationAnchor", &SteeringWheelHandHintBase::m_SteeringWheelRotationAnchor);
}

// --- The popup's hand -----------------------------------------------------------

void SteeringWheelPopupHandHint::Initialize() {
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    for (const Engine::Ref<Engine::Renderer>& listed : m_RenderersToDuplicate) {
        Engine::Renderer* renderer = listed.get();
        if (renderer == nullptr) continue;
        // The copies must exist before the render queue is set, or the new queue would reach
        // everything else that uses the same material.
        if (duplicator != nullptr)
            duplicator->DuplicateRendererMaterials(renderer);
        else
            renderer->materials();  // the renderer's own copies
        // The shared materials are by now the copies made above; empty slots are skipped.
        for (const std::shared_ptr<Engine::Material>& material : renderer->sharedMaterials())
            if (material) material->setRenderQueue(HAND_RENDER_QUEUE);
    }
    SteeringWheelHandHintBase::Initialize();
}

void SteeringWheelPopupHandHint::StopHint() {
    // The base kills the sequence first, so no fade is still writing alpha when the renderers are
    // reverted.
    SteeringWheelHandHintBase::StopHint();
    // Without the duplicator the renderers keep their copies.
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const Engine::Ref<Engine::Renderer>& listed : m_RenderersToDuplicate)
            if (Engine::Renderer* renderer = listed.get()) duplicator->RevertRenderer(renderer);
}

// Gives the fades their current alpha. A missing renderer or material reads as 0, fully
// transparent.
float SteeringWheelPopupHandHint::HandAlpha() const {
    const Engine::Renderer* renderer = m_HandHintRenderer.get();
    const std::shared_ptr<Engine::Material>& material =
        renderer != nullptr ? renderer->sharedMaterial() : std::shared_ptr<Engine::Material>();
    return material ? material->GetColor(COLOR_SHADER_KEY).a : 0.0f;
}

void SteeringWheelPopupHandHint::SetHandAlpha(float alpha) {
    Engine::Renderer* renderer = m_HandHintRenderer.get();
    // The alpha goes into the material the renderer shares, so the fade stays with this hand only
    // if its renderer is also listed in m_RenderersToDuplicate and was copied by Initialize. The
    // colour is read first to keep red, green and blue.
    const std::shared_ptr<Engine::Material> material = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
    if (!material) return;
    Engine::Color colour = material->GetColor(COLOR_SHADER_KEY);
    colour.a = alpha;
    material->SetColor(COLOR_SHADER_KEY, colour);
}

void SteeringWheelPopupHandHint::Trigger(std::string_view trigger) {
    m_TriggersSet.emplace_back(trigger);
    if (Engine::Animator* animator = m_HandHintAnimator.get()) animator->SetTrigger(trigger);
}

void SteeringWheelPopupHandHint::DescribeFields(Engine::FieldTable<SteeringWheelPopupHandHint>& f) {
    // Only the popup hand's own members; the shared transforms and the effect are named in the
    // base's DescribeFields.
    f.Field("m_HandHintAnimator", &SteeringWheelPopupHandHint::m_HandHintAnimator);
    f.Field("m_RenderersToDuplicate", &SteeringWheelPopupHandHint::m_RenderersToDuplicate);
    f.Field("m_HandHintRenderer", &SteeringWheelPopupHandHint::m_HandHintRenderer);
}

// --- The small hand ---------------------------------------------------------------

float SteeringWheelSmallHandHint::HandAlpha() const {
    const Sprites::TamselSprite* sprite = m_HandSprite.get();
    // A missing sprite reads as 0, the same answer the popup's hand gives, and setting its alpha
    // does nothing.
    return sprite != nullptr ? sprite->Alpha() : 0.0f;
}

void SteeringWheelSmallHandHint::SetHandAlpha(float alpha) {
    if (Sprites::TamselSprite* sprite = m_HandSprite.get()) sprite->SetAlpha(alpha);
}

void SteeringWheelSmallHandHint::DescribeFields(Engine::FieldTable<SteeringWheelSmallHandHint>& f) {
    f.Field("m_HandSprite", &SteeringWheelSmallHandHint::m_HandSprite);
}

}  // namespace Tamsel::Racing
