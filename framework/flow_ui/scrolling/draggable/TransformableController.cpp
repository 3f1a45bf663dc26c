/*
 * Drags, pinches and twists an object from touch calls and a per-frame Update. A touch begin
 * claims the class-wide drag flag, stores the offset between object and finger and asks the pool
 * for that touch's tracker; touch moves then set the position. Update looks for a second free
 * tracker and measures scale and rotation against the distance, ratio and angle stored when it was
 * found, so rounding does not build up from frame to frame. Reset ends the drag, whether after a
 * touch end, a refusal by the forward target, or a disable or destroy midway.
 */
#include "framework/flow_ui/scrolling/draggable/TransformableController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/flow_ui/scrolling/draggable/FingerController.h"

namespace Tamsel::UI::Scrollers::Draggable {

namespace {

/// The shared state of every controller: the finger pool and who drags.
struct TransformableShared {
    Engine::Ref<FingerController> Pool;
    bool DraggingTaken = false;
};

TransformableShared& TransformableStatics() {
    static TransformableShared shared;
    return shared;
}

/// The angle of the line from `a` to `b`, in degrees.
float TransformableLineAngle(Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 d = b - a;
    return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
}

/// An angle difference in (-180, 180].
float TransformableWrapTwist(float degrees) {
    // Brings the value into 0 to 360, then moves the upper half below zero. A line turning from
    // 170 to -170 degrees differs by -340, which becomes 20, a small step instead of nearly a full
    // turn back.
    float d = degrees - std::floor(degrees / 360.0f) * 360.0f;
    d = std::clamp(d, 0.0f, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

}  // namespace

// Defined here because the header only forward-declares TouchableComponent, and the unique_ptr
// needs the full type to delete it.
TransformableController::TransformableController() = default;
TransformableController::~TransformableController() = default;

FingerController* TransformableController::SharedFingerController() { return TransformableStatics().Pool.get(); }
bool TransformableController::IsDraggingTaken() { return TransformableStatics().DraggingTaken; }

// --- Life cycle ---------------------------------------------------------------------

void TransformableController::Awake() {
    // This is the base that the scale ratio multiplies; with UseLossyScale it is a world scale
    // despite its name. With UseLocalScaleAtStart off, the value already in StartingLocalScale
    // stays.
    if (UseLocalScaleAtStart)
        StartingLocalScale = UseLossyScale ? transform()->lossyScale() : transform()->localScale();
}

void TransformableController::Start() {
    TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
    UpdateTouchHandlerProperties();
    if (!Cameras::CameraManager::IsInstanceNull())
        if (Engine::Camera* main = Cameras::CameraManager::Instance()->MainCamera()) Camera = main;
    if (Camera.get() == nullptr) Camera = Engine::Camera::main();
    EnsureFingerController();
    ClearTouches();
}

void TransformableController::EnsureFingerController() {
    TransformableShared& shared = TransformableStatics();
    if (shared.Pool.get() != nullptr) return;
    Engine::GameObject* go = Engine::GameObject::Create(std::string(FingerControllerName), transform()->parent());
    shared.Pool = go->AddComponent<FingerController>();
    shared.DraggingTaken = false;
}

void TransformableController::OnDisable() {
    // A controller switched off mid-drag gives the shared flag back, so the others are not locked out.
    if (_holdsDragging) Reset();
}

void TransformableController::OnDestroy() {
    // Reset clears the shared flag whoever set it, so it runs here only when this controller is
    // the holder.
    if (_holdsDragging) Reset();
    Subject::OnDestroy();
    if (TouchComponent) TouchComponent->UnregisterTouchComponent();
    TouchComponent.reset();
}

void TransformableController::UpdateTouchHandlerProperties() {
    if (!TouchComponent) return;
    TouchComponent->UnregisterTouchComponent();
    TouchComponent->RegisterTouchComponent(TouchPriority);
    Input::TouchHandler& handler = TouchComponent->GetTouchHandler();
    handler.SwallowsTouches = SwallowsTouches;
    handler.HandleMultipleTouch = HandleMultipleTouch;
}

void TransformableController::ClearTouches() {
    if (!TouchComponent) return;
    TouchComponent->GetTouchHandler().ClaimedTouches.clear();
    Reset();
}

void TransformableController::Reset() {
    if (FingerController* pool = SharedFingerController(); pool != nullptr && SecondFinger != nullptr)
        pool->SetFingerAvailable(SecondFinger);
    SecondFinger = nullptr;
    // The first tracker is not handed back: it stays bound in the pool, outside AvailableFingers,
    // until its touch ends and the pool releases it.
    FirstFinger = nullptr;
    TransformableStatics().DraggingTaken = false;
    _holdsDragging = false;
}

// --- Scale --------------------------------------------------------------------------------

void TransformableController::SetClampedScaleRatio(float unclampedRatio) {
    // std::clamp needs MinScaleRatio to be no greater than MaxScaleRatio. With the default limits,
    // 2.5 gives a current ratio of 2 and an unclamped one of 2.5.
    CurrentScaleRatio = std::clamp(unclampedRatio, MinScaleRatio, MaxScaleRatio);
    UnclampedScaleRatio = unclampedRatio;
}

void TransformableController::SetTransformableScale(float unclampedRatio) {
    SetClampedScaleRatio(unclampedRatio);
    SetTransformableScale();
}

void TransformableController::SetTransformableScale() {
    // Computed from the starting scale, not the present one, so repeated calls do not compound: a
    // start of 2 and a ratio of 1.5 give 3 each time.
    Engine::Vector3 target = StartingLocalScale * CurrentScaleRatio;
    if (UseLossyScale) target = GetLocalScale(transform(), target, true);
    transform()->setLocalScale(target);
}

Engine::Vector3 TransformableController::GetLocalScale(const Engine::Transform* transform, Engine::Vector3 scale,
                                                       bool isZScaleEnabled) {
    if (transform == nullptr) throw ArgumentNullException("transform");
    const Engine::Vector3 local = transform->localScale();
    const Engine::Vector3 lossy = transform->lossyScale();
    // Local divided by world scale undoes what the parents contribute. With local 2 and world 6, a
    // wanted world scale of 9 gives 9 * 2 / 6 = 3. A world scale of 0 allows no division, so the
    // wanted value is used as it is.
    auto convert = [](float s, float l, float w) { return w != 0.0f ? s * l / w : s; };
    return {convert(scale.x, local.x, lossy.x), convert(scale.y, local.y, lossy.y),
            isZScaleEnabled ? convert(scale.z, local.z, lossy.z) : scale.z};
}

// --- Touches ---------------------------------------------------------------------------------

Engine::Vector3 TransformableController::TouchPoint(const Input::TouchEvent& evt) const {
    const Engine::Camera* camera = Camera.get();
    if (camera == nullptr) return CurrentTouchedPosition;
    return camera->ScreenToWorldPoint({evt.Position.x, evt.Position.y, 0.0f});
}

Input::ITouchable* TransformableController::Forward() const {
    return dynamic_cast<Input::ITouchable*>(DraggableObject.get());
}

void TransformableController::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip == nullptr) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySFX(clip);
}

bool TransformableController::OnTouchBegan(const Input::TouchEvent& evt) {
    TransformableShared& shared = TransformableStatics();
    if (FirstFinger != nullptr || !IsEnabled || shared.DraggingTaken) return false;
    shared.DraggingTaken = true;
    _holdsDragging = true;
    CurrentTouchedPosition = TouchPoint(evt);
    const Engine::Vector3 at = transform()->position();
    // Keeps the object from jumping to the finger: at (5, 3) and touched at (4, 1) it gets the
    // offset (1, 2), so a finger at (6, 1) puts it at (7, 3).
    Offset = {at.x - CurrentTouchedPosition.x, at.y - CurrentTouchedPosition.y, 0.0f};
    EnsureFingerController();
    if (FingerController* pool = SharedFingerController()) {
        // The pool may not have run its own Update since this touch began, so the touch is bound
        // now; otherwise GetFinger could not find it.
        pool->UpdateFingers();
        FirstFinger = pool->GetFinger(evt.FingerId);
        // There is no tracker when, for example, more than five touches are down; OnTouchMoved
        // then drags by the raw touch point.
        if (FirstFinger != nullptr) {
            FirstFinger->InitPosition();
            CheckForSecondFinger();
        }
    }
    bool accepted = true;
    if (Input::ITouchable* forward = Forward(); forward != nullptr && !forward->OnTouchBegan(evt)) {
        Reset();
        accepted = false;
    }
    Play(SfxTouchBegin);
    NotifyObservers(TransformableTouchStates::TouchStart);
    return accepted;
}

void TransformableController::OnTouchMoved(const Input::TouchEvent& evt) {
    if (!IsEnabled) return;
    if (IsDraggable()) {
        const Engine::Vector3 at = transform()->position();
        if (FirstFinger == nullptr) {
            if (Camera.get() != nullptr) {
                CurrentTouchedPosition = TouchPoint(evt);
                transform()->setPosition(
                    {CurrentTouchedPosition.x + Offset.x, CurrentTouchedPosition.y + Offset.y, at.z + Offset.z});
            }
        } else {
            FirstFinger->SetPosition();  // this frame's point, whichever of the two updates first
            const Engine::Vector3 finger = FirstFinger->Position();
            const Engine::Vector3 moved{finger.x + Offset.x, finger.y + Offset.y, at.z + Offset.z};
            transform()->setPosition(moved);
            CurrentTouchedPosition = moved - Offset;
        }
    }
    if (Input::ITouchable* forward = Forward()) forward->OnTouchMoved(evt);
    NotifyObservers(TransformableTouchStates::TouchMove);
}

void TransformableController::OnTouchEnded(const Input::TouchEvent& evt) {
    CurrentTouchedPosition = TouchPoint(evt);
    Play(SfxTouchEnd);
    // IsEnabled is not asked here, so a drag is let go even if the controller was turned off
    // midway. The forward target and the observers are called after this and find no finger held.
    Reset();
    if (Input::ITouchable* forward = Forward()) forward->OnTouchEnded(evt);
    NotifyObservers(TransformableTouchStates::TouchEnd);
}

// --- Second finger ----------------------------------------------------------------------------

void TransformableController::OnSecondFingerEnded() {
    // Reached from the pool's Release, which takes the tracker out of AvailableFingers again right
    // after this callback. CurrentScaleRatio is left alone, so the next pinch goes on from the
    // scale reached.
    if (FingerController* pool = SharedFingerController(); pool != nullptr && SecondFinger != nullptr)
        pool->SetFingerAvailable(SecondFinger);
    SecondFinger = nullptr;
}

void TransformableController::CheckForSecondFinger() {
    FingerController* pool = SharedFingerController();
    if (pool == nullptr || !pool->FingerIsAvailable() || FirstFinger == nullptr) return;
    // A finger that came while pinching replaces the second one and the pinch
    // restarts from here; the replaced one no longer speaks for this controller.
    if (SecondFinger != nullptr) SecondFinger->SetOnFingerEnded(nullptr);
    SecondFinger = pool->GetAvailableFinger();
    // The callback is stored in the tracker and could outlast this controller, so it captures a
    // reference it can test instead of a bare this.
    const Engine::Ref<TransformableController> self = this;
    SecondFinger->SetOnFingerEnded([self] {
        if (TransformableController* live = self.get()) live->OnSecondFingerEnded();
    });
    // Must come before the measurements: a pooled tracker may still stand where an earlier touch
    // left it.
    SecondFinger->InitPosition();
    const Engine::Vector3 first = FirstFinger->Position();
    const Engine::Vector3 second = SecondFinger->Position();
    _initialDistance = Engine::Vector3::Distance(first, second);
    _initialScaleRatio = CurrentScaleRatio;
    _rotationAtSecondFinger = transform()->localEulerAngles().z;
    _initialAngle = TransformableLineAngle(first, second);
}

void TransformableController::Update() {
    if (FirstFinger == nullptr || !IsEnabled) return;
    CheckForSecondFinger();
    if (!IsTransformable() || SecondFinger == nullptr) return;
    // This frame's points, whether the trackers have updated yet or not.
    FirstFinger->SetPosition();
    SecondFinger->SetPosition();
    const Engine::Vector3 first = FirstFinger->Position();
    const Engine::Vector3 second = SecondFinger->Position();
    // A second finger that landed on the first gives no pinch to measure: no scale from it.
    if (_initialDistance >= MinPinchDistance) {
        // Fingers 2 apart that spread to 3, from a ratio of 1.2, give 3 / 2 * 1.2 = 1.8. The ratio
        // is tracked even when Type does not allow scaling; only applying it depends on
        // IsScalable.
        SetClampedScaleRatio(Engine::Vector3::Distance(first, second) / _initialDistance * _initialScaleRatio);
        if (IsScalable()) SetTransformableScale();
    }
    if (IsRotatable() && (FirstFinger->IsMoving(false) || SecondFinger->IsMoving(false))) {
        // Measured from the pinch start: a line turning from 10 to 35 degrees, on an object that
        // stood at 30, gives 25 + 30 = 55.
        const float twist = TransformableWrapTwist(TransformableLineAngle(first, second) - _initialAngle);
        const Engine::Vector3 euler = transform()->localEulerAngles();
        transform()->setLocalEulerAngles({euler.x, euler.y, twist + _rotationAtSecondFinger});
    }
}

// --- Fields ------------------------------------------------------------------------------------

void TransformableController::DescribeFields(Engine::FieldTable<TransformableController>& f) {
    // Only settings are described; the fingers, offset, ratios and pinch start values are state of
    // a running drag and are left out.
    f.Field("MinScaleRatio", &TransformableController::MinScaleRatio);
    f.Field("MaxScaleRatio", &TransformableController::MaxScaleRatio);
    f.Field("TouchPriority", &TransformableController::TouchPriority);
    f.Field("SwallowsTouches", &TransformableController::SwallowsTouches);
    f.Field("HandleMultipleTouch", &TransformableController::HandleMultipleTouch);
    f.Field("Type", &TransformableController::Type);
    f.Field("IsEnabled", &TransformableController::IsEnabled);
    f.Field("DraggableObject", &TransformableController::DraggableObject);
    f.Field("SfxTouchBegin", &TransformableController::SfxTouchBegin);
    f.Field("SfxTouchEnd", &TransformableController::SfxTouchEnd);
    f.Field("UseLocalScaleAtStart", &TransformableController::UseLocalScaleAtStart);
    f.Field("UseLossyScale", &TransformableController::UseLossyScale);
    f.Field("Camera", &TransformableController::Camera);
}

}  // namespace Tamsel::UI::Scrollers::Draggable
