/*
 * Turns the showroom camera from drags, lets it coast after release and sets it rotating when
 * nobody touches it. A touch stops coasting and rotation; each move sets a velocity that
 * RotateCamera applies to yaw and pitch; the release hands that velocity to UpdateMomentum, which
 * slows it to zero and restarts the inactivity timer in the idle state. When the timer ends, the
 * camera returns to its origin and the endless turn begins. The current state decides whether
 * drags count, so the setup methods store it first.
 */
#include "game/showroom/CarShowroomCarRotationController.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/builder/FTUXController.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/effects/TweenUtility.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomIdleState.h"
#include "game/showroom/CarShowroomUIManager.h"
#include "game/telemetry/GarageTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

namespace {
using Engine::Tweening::Tweens;
/// The pitch window in read-back angles: [353, 360) is -7 up to 0.
constexpr float kLowestWrappedTilt = 360.0f + CarShowroomCarRotationController::MIN_PITCH_VALUE;
/// The engine reads Euler angles back from a quaternion, a few millionths of a
/// degree off: a tilt meant to reach a limit exactly still counts as inside.
constexpr float kReadBackNoise = 1e-3f;
/// Velocities whose squared length is below this have stopped.
constexpr float kStoppedSqrVelocity = 1e-10f;
}  // namespace

CarShowroomCarRotationController::CarShowroomCarRotationController() = default;

CarShowroomCarRotationController::~CarShowroomCarRotationController() = default;

// The first fmod keeps the sign, so 360 is added and the result folded again: -7 gives 353, 365
// gives 5 and 360 gives 0.
float CarShowroomCarRotationController::Modulo360(float value) {
    return std::fmod(std::fmod(value, 360.0f) + 360.0f, 360.0f);
}

float CarShowroomCarRotationController::GetPositionValue(float newPitchValue, float minValue, float maxValue) {
    // Measures the tilt from the lowest pitch, -7, across the wrap at 360: 353 becomes 0 and 0
    // becomes 7. The result grows in proportion from zero to maxValue at the highest pitch, and
    // minValue is only its lower bound, not the start of the slope.
    const float tilt = std::fmod(newPitchValue - MIN_PITCH_VALUE, 360.0f);
    return std::clamp(tilt * maxValue / (MAX_PITCH_VALUE - MIN_PITCH_VALUE), minValue, maxValue);
}

CarShowroomState* CarShowroomCarRotationController::CurrentState() const { return m_CurrentState.get(); }

bool CarShowroomCarRotationController::IsIdleState() const {
    return dynamic_cast<CarShowroomIdleState*>(m_CurrentState.get()) != nullptr;
}

void CarShowroomCarRotationController::Initialize(CarShowroomContext* context) {
    m_CarShowroomContext = context;
    if (m_IsHandlingTouch) {
        TouchHandlerCleanUp();
        m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, false);
        Input::TouchHandler& handler = m_TouchComponent->GetTouchHandler();
        handler.HandleMultipleTouch = true;
        handler.ShouldCancelPreviousTouches = true;
        m_TouchComponent->RegisterTouchComponent(Input::TouchPriority::Interface6);
    }
    m_InactivityTimer.SetIsHandlingPauseManager(true);
    m_InactivityTimer.OnDone = [this] { ResetCameraForAutoRotation(); };
}

void CarShowroomCarRotationController::TouchHandlerCleanUp() {
    if (!m_TouchComponent) return;
    m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent.reset();
}

void CarShowroomCarRotationController::CleanUp() {
    TouchHandlerCleanUp();
    m_CarShowroomContext.reset();
    m_CurrentState.reset();
    // Both sequences are destroyed without completion, unlike in a new reset: otherwise the
    // pending callback could start the auto-rotation during the clean-up.
    TweenUtility::Destroy(m_SpecificCameraLocationSequence, false);
    TweenUtility::Destroy(m_OriginalLocationSequence, false);
    StopAutoRotation();
    m_InactivityTimer.OnDone = nullptr;
}

// --- States

void CarShowroomCarRotationController::SetupCameraModeStateCameraController(CarShowroomState* currentState) {
    // The state comes first because StopMomentum chooses by it. Outside IDLE that call stops the
    // timer, so Start has to follow it to begin the countdown.
    m_CurrentState = currentState;
    StopMomentum();
    m_InactivityTimer.Start();
}

void CarShowroomCarRotationController::SetupStatsStateCameraController(CarShowroomState* currentState,
                                                                       Engine::Transform* /*vehicleTransform*/) {
    m_CurrentState = currentState;
    StopMomentum();
    GoToSpecificCameraLocation(SPECIFIC_STATS_STATE_CAMERA_POSITION, SPECIFIC_STATS_STATE_CAMERA_ORIENTATION,
                               SPECIFIC_STATS_STATE_CAMERA_YAW, SPECIFIC_STATS_STATE_CAMERA_PITCH);
}

void CarShowroomCarRotationController::StopMomentum() {
    // In IDLE the end of a movement begins a new countdown to auto-rotation; in other states the
    // timer just stops.
    if (IsIdleState())
        m_InactivityTimer.Restart();
    else
        m_InactivityTimer.Stop();
    m_IsScrollingMomentum = false;
}

void CarShowroomCarRotationController::StopAutoRotation() {
    m_InactivityTimer.Stop();
    TweenUtility::Destroy(m_AutoRotateTweener, false);
}

// --- Camera moves

void CarShowroomCarRotationController::ResetPerspectiveCameraPosition(std::function<void()> callback) {
    // A reset cut short still runs its completion: a state's reset turns touches back on there, and
    // the auto-rotation's reset, one second after the state's, would otherwise leave them off.
    TweenUtility::Destroy(m_OriginalLocationSequence, true);
    Engine::Tweening::Sequence sequence = Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    const float d = CAMERA_MOVE_DURATION;
    bool moves = false;
    const auto join = [&](const Engine::Tweening::Tween& tween) {
        sequence.Join(tween);
        moves = true;
    };
    if (Engine::Camera* camera = m_PerspectiveCamera.get()) {
        join(Engine::Tweening::DOLocalMove(camera->transform(), CAMERA_ORIGIN_POSITION, d));
        join(Engine::Tweening::DOLocalRotate(camera->transform(), CAMERA_ORIGIN_ORIENTATION, d));
    }
    if (Engine::Transform* pitch = m_CameraPitch.get()) {
        join(Engine::Tweening::DOLocalMoveZ(pitch, MIN_PITCH_Z_POSITION, d));
        join(Engine::Tweening::DOLocalRotate(pitch, Engine::Vector3::zero, d));
    }
    if (Engine::Transform* yaw = m_CameraYaw.get())
        join(Engine::Tweening::DOLocalRotate(yaw, Engine::Vector3::zero, d));
    if (Engine::Transform* roof = m_GarageRoof.get())
        join(Engine::Tweening::DOLocalMoveY(roof, MIN_GARAGE_ROOF_HEIGHT, d));
    // The second passes also when a scene leaves every part out.
    if (!moves) sequence.AppendInterval(d);
    if (callback) sequence.OnComplete(std::move(callback));
    m_OriginalLocationSequence = sequence;
}

void CarShowroomCarRotationController::GoToSpecificCameraLocation(Engine::Vector3 destinationPosition,
                                                                  Engine::Vector3 destinationOrientation,
                                                                  Engine::Vector3 cameraYaw,
                                                                  Engine::Vector3 cameraPitch) {
    // Coasting would write yaw and pitch each frame against the tweens started below.
    m_IsScrollingMomentum = false;
    TweenUtility::Destroy(m_SpecificCameraLocationSequence, false);
    Engine::Tweening::Sequence sequence = Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    const float d = CAMERA_MOVE_DURATION;
    if (Engine::Camera* camera = m_PerspectiveCamera.get()) {
        sequence.Join(Engine::Tweening::DOLocalMove(camera->transform(), destinationPosition, d));
        sequence.Join(Engine::Tweening::DOLocalRotate(camera->transform(), destinationOrientation, d));
    }
    if (Engine::Transform* yaw = m_CameraYaw.get()) sequence.Join(Engine::Tweening::DOLocalRotate(yaw, cameraYaw, d));
    if (Engine::Transform* pitch = m_CameraPitch.get())
        sequence.Join(Engine::Tweening::DOLocalRotate(pitch, cameraPitch, d));
    m_SpecificCameraLocationSequence = sequence;
}

void CarShowroomCarRotationController::ResetCameraForAutoRotation() {
    // The turn waits for the reset's completion, so it starts from the origin pose.
    ResetPerspectiveCameraPosition([this] { TriggerAutoRotation(); });
}

void CarShowroomCarRotationController::TriggerAutoRotation() {
    TweenUtility::Destroy(m_AutoRotateTweener, false);
    Engine::Transform* yaw = m_CameraYaw.get();
    if (yaw == nullptr) return;
    // A relative turn, so it starts from the present yaw. FastBeyond360 keeps the tween from
    // taking the shortest way, which for a full turn is none; the linear ease and the restart join
    // one lap to the next without a change of speed or a jump.
    m_AutoRotateTweener =
        Engine::Tweening::DOLocalRotate(yaw, {0.0f, AUTO_ROTATION_360_DEGREES, 0.0f}, AUTO_ROTATION_DURATION,
                                        Engine::Tweening::RotateMode::FastBeyond360)
            .SetRelative(true)
            .SetEase(Engine::Tweening::Ease::Linear)
            .SetLoops(-1, Engine::Tweening::LoopType::Restart);
}

// --- Touches

Engine::Vector3 CarShowroomCarRotationController::ToGuiWorld(const Input::TouchEvent& touchEvent) const {
    // Falls back to raw screen coordinates when there is no GUI camera. With one, z is cleared
    // because only the movement in the plane counts.
    Engine::Vector3 position{touchEvent.Position.x, touchEvent.Position.y, 0.0f};
    if (!Cameras::CameraManager::IsInstanceNull())
        if (const Engine::Camera* gui = Cameras::CameraManager::Instance()->GUICamera()) {
            position = gui->ScreenToWorldPoint(position);
            position.z = 0.0f;
        }
    return position;
}

bool CarShowroomCarRotationController::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    // The order matters: in IDLE StopMomentum restarts the timer, and StopAutoRotation then stops
    // it, so no countdown runs under the finger.
    StopMomentum();
    StopAutoRotation();
    m_TouchMovedDistance = 0.0f;
    m_LastTouchPosition = ToGuiWorld(touchEvent);
    return true;
}

void CarShowroomCarRotationController::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    RotationStep(touchEvent);
    // Sums the length of the path, not the distance from the start: 30 one way and 30 back count
    // as 60. OnTouchEnded compares it with the click threshold to tell a drag from a tap.
    m_TouchMovedDistance += touchEvent.DeltaPosition.magnitude();
}

void CarShowroomCarRotationController::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    CheckBackButtonCallToAction();
    // In IDLE the last step leaves the velocity that the momentum goes on with in Update.
    RotationStep(touchEvent);
    m_IsScrollingMomentum = true;
    if (m_TouchMovedDistance > TOUCH_CLICK_DISTANCE_THRESHOLD)
        if (auto* tracker = FindTelemetryTracker<GarageTelemetryTracker>()) ++tracker->TotalShowroomRotate;
}

void CarShowroomCarRotationController::RotationStep(const Input::TouchEvent& touchEvent) {
    m_CurrentTouchPosition = ToGuiWorld(touchEvent);
    // Last minus current: with a positive multiplier, a drag to the right gives a negative x,
    // which RotateCamera subtracts, so the yaw grows.
    m_DeltaPosition = m_LastTouchPosition - m_CurrentTouchPosition;
    if (IsIdleState()) {
        const float scale = m_TouchMultiplier * Engine::Time::deltaTime();
        m_CurrentVelocity = {m_DeltaPosition.x * scale, m_DeltaPosition.y * scale};
        RotateCamera();
    }
    // Also kept outside IDLE, so that a drag going on when IDLE begins does not start with a jump.
    m_LastTouchPosition = m_CurrentTouchPosition;
}

void CarShowroomCarRotationController::RotateCamera() {
    if (Engine::Transform* yaw = m_CameraYaw.get()) {
        Engine::Vector3 angles = yaw->localEulerAngles();
        angles.y -= m_CurrentVelocity.x;
        yaw->setLocalEulerAngles(angles);
    }
    Engine::Transform* pitch = m_CameraPitch.get();
    if (pitch == nullptr) return;
    // A pitch of 2 with a step of -4 gives -2, folded to 358 and inside the window; a step of -12
    // gives 350, which is refused. The window spans the wrap at 0, hence the test with an or.
    const float tilt = Modulo360(pitch->localEulerAngles().x + m_CurrentVelocity.y);
    const bool inWindow = tilt >= kLowestWrappedTilt - kReadBackNoise || tilt <= MAX_PITCH_VALUE + kReadBackNoise;
    // A step past a limit is dropped whole, not shortened: pitch, distance and roof stay, though
    // the yaw above has turned.
    if (!inWindow) return;
    pitch->setLocalEulerAngles({tilt, 0.0f, 0.0f});
    Engine::Vector3 position = pitch->localPosition();
    position.z = GetPositionValue(tilt, MIN_PITCH_Z_POSITION, MAX_PITCH_Z_POSITION);
    pitch->setLocalPosition(position);
    if (Engine::Transform* roof = m_GarageRoof.get()) {
        Engine::Vector3 height = roof->localPosition();
        height.y = GetPositionValue(tilt, MIN_GARAGE_ROOF_HEIGHT, MAX_GARAGE_ROOF_HEIGHT);
        roof->setLocalPosition(height);
    }
}

void CarShowroomCarRotationController::CheckBackButtonCallToAction() {
    CarShowroomContext* context = m_CarShowroomContext.get();
    if (context == nullptr) return;
    FTUXController* ftux = context->FtuxController();
    if (ftux == nullptr || ftux->CarShowroomBackCTACompleted()) return;
    // The flag is set before the hint is looked up, so the hint is tried at the first release and
    // not repeated, even if no hint effect was found.
    ftux->SetCarShowroomBackCTACompleted(true);
    if (CarShowroomUIManager* ui = context->GetCarShowroomUIManager())
        if (HintUIButtonEffect* hint = ui->m_BackButtonHintEffect.get()) hint->StartIdleHint();
}

// --- Frames

void CarShowroomCarRotationController::Update() {
    m_InactivityTimer.Update();
    if (m_IsScrollingMomentum) UpdateMomentum(Engine::Time::deltaTime());
}

void CarShowroomCarRotationController::UpdateMomentum(float deltaTime) {
    Engine::Vector2& v = m_CurrentVelocity;
    // Each axis slows by its own deceleration and stops at zero instead of crossing it: -0.05 with
    // a gain of 0.1 would reach 0.05 and is set to 0.
    if (v.x < 0.0f) {
        v.x += m_DecelerationX * deltaTime;
        if (v.x >= 0.0f) v.x = 0.0f;
    } else if (v.x > 0.0f) {
        v.x -= m_DecelerationX * deltaTime;
        if (v.x <= 0.0f) v.x = 0.0f;
    }
    if (v.y <= 0.0f) {
        v.y += m_DecelerationY * deltaTime;
        if (v.y >= 0.0f) v.y = 0.0f;
    } else {
        v.y -= m_DecelerationY * deltaTime;
        if (v.y <= 0.0f) v.y = 0.0f;
    }
    // The limit is on the squared length, so 1e-10 means a speed of 0.00001. In IDLE StopMomentum
    // then begins the countdown that the touch had stopped.
    if (v.sqrMagnitude() < kStoppedSqrVelocity) {
        StopMomentum();
        return;
    }
    // Limits the coasting, not the drag itself: a fast flick is cut to the maximum on its first
    // frame here. The maxima must not be negative, as clamp needs its bounds in order.
    v.x = std::clamp(v.x, -m_MaxFlickVelocityX, m_MaxFlickVelocityX);
    v.y = std::clamp(v.y, -m_MaxFlickVelocityY, m_MaxFlickVelocityY);
    RotateCamera();
}

// Scene references and touch tuning are listed; velocity, timer, tweens and current state are left
// out as run-time values.
void CarShowroomCarRotationController::DescribeFields(Engine::FieldTable<CarShowroomCarRotationController>& f) {
    using C = CarShowroomCarRotationController;
    f.Field("m_PerspectiveCamera", &C::m_PerspectiveCamera);
    f.Field("m_CameraYaw", &C::m_CameraYaw);
    f.Field("m_CameraPitch", &C::m_CameraPitch);
    f.Field("m_GarageRoof", &C::m_GarageRoof);
    f.Field("m_IsHandlingTouch", &C::m_IsHandlingTouch);
    f.Field("m_TouchMultiplier", &C::m_TouchMultiplier);
    f.Field("m_DecelerationX", &C::m_DecelerationX);
    f.Field("m_DecelerationY", &C::m_DecelerationY);
    f.Field("m_MaxFlickVelocityX", &C::m_MaxFlickVelocityX);
    f.Field("m_MaxFlickVelocityY", &C::m_MaxFlickVelocityY);
}

}  // namespace Tamsel::Racing
