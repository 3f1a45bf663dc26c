/*
 * Steers by how far a finger has been dragged sideways from where its swipe began. The swipe
 * detector's events drive it: a begin records the start position, a move turns the distance into a
 * ratio and a rotation-speed target, and an end sets both back to zero. The drag distance for full
 * steering comes from an entry chosen by physical screen size and from the player's sensitivity
 * setting, which an event can change during play. Initialize subscribes to the detector and to the
 * settings event, and CleanUp must undo both.
 */
#include "game/racing/mode/FingerSteeringControlScheme.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/audio/VOController.h"
#include "game/debug/RacingModeDebugButtons.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/framework/vehicles/VehicleRaceInputData.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "game/racing/mode/RaceInputDirectionController.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kFingerLogTag = "FingerSteering";

Engine::Camera* SteeringGUICamera() {
    return Tamsel::Cameras::CameraManager::IsInstanceNull() ? nullptr
                                                            : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
}

/// The screen's width in GUI units (0 without a GUI camera).
float SteeringGUIScreenWidth() {
    const Engine::Camera* camera = SteeringGUICamera();
    // The orthographic size is half the visible height, so a size of 6 with an aspect of 1.5 gives
    // 2 * 6 * 1.5 = 18 units.
    return camera != nullptr ? 2.0f * camera->orthographicSize * camera->aspect() : 0.0f;
}

}  // namespace

void FingerSteeringControlScheme::ScreenSizeInputData::DescribeFields(Engine::FieldTable<ScreenSizeInputData>& f) {
    f.Field("m_MinimumScreenSize", &ScreenSizeInputData::m_MinimumScreenSize);
    f.Field("m_ScreenWidthRatioForFullRangeOfMotion", &ScreenSizeInputData::m_ScreenWidthRatioForFullRangeOfMotion);
}

bool FingerSteeringControlScheme::IsTouching() const {
    const VehicleSelection::SwipeDetector* detector = m_SwipeDetector.get();
    return detector != nullptr && detector->IsTouching();
}

float FingerSteeringControlScheme::ScreenWidthRatioFullRange() const {
    // Worked out on each call, so a changed sensitivity counts from the next read. A ratio of 0.4
    // with a multiplier of 1.5 gives 0.6 of the screen width.
    return m_CurrentScreenSizeInputData.m_ScreenWidthRatioForFullRangeOfMotion * m_SteeringSensitivityMultiplier;
}

void FingerSteeringControlScheme::Initialize() {
    // Each handler added here has its matching removal in CleanUp; a new one needs both.
    if (VehicleSelection::SwipeDetector* detector = m_SwipeDetector.get()) {
        detector->SwipeBegan.Add({this, &FingerSteeringControlScheme::OnSwipeBegan});
        detector->SwipeMoved.Add({this, &FingerSteeringControlScheme::OnSwipeMoved});
        detector->SwipeEnded.Add({this, &FingerSteeringControlScheme::OnSwipeEnded});
        detector->TouchEnded.Add({this, &FingerSteeringControlScheme::OnTouchEnded});
    }
    ChooseScreenSizeInputData();
    m_CurrentMotionRangeRatio = 0.0f;
    // Sensitivity is stored per player mode, so the mode has to be known before loading it.
    const RaceControlsSettings::ePlayerMode mode = RaceControlsSettings::GetPlayerMode(m_PlayerID);
    m_SteeringSensitivityMultiplier = RaceControlsSettings::LoadSteeringSensitivity(mode);
    Utilities::GameEventDispatcher::AddEventHandler<RaceControlsSettingsGameEvent>(
        {this, &FingerSteeringControlScheme::OnRaceControlsSettings});
    ShowDebugVisuals(false);
    // Without a save manager this is false, so the voice-over can still play, and is then
    // remembered only by this object until the next Initialize.
    m_HasPlayedSteeringVO = !Saving::SaveManager::IsInstanceNull() &&
                            Saving::SaveManager::Instance()->Load(HAS_PLAYED_STEERING_REACTION_VO_SAVE_KEY, false);
    if (Engine::BoxCollider* collider = m_SwipeCollider.get()) {
        const IRaceParticipants* participants = IRaceParticipants::Current();
        const bool twoPlayers = participants != nullptr && participants->IsMultiplayer();
        const float width = SteeringGUIScreenWidth() * (twoPlayers ? 0.5f : 1.0f);
        // A width of 0 means there is no GUI camera; the collider then keeps the size it has. With
        // two players and a GUI width of 18, it becomes 9 wide.
        if (width > 0.0f) {
            Engine::Vector3 size = collider->size();
            size.x = width;
            collider->setSize(size);
        }
    }
}

void FingerSteeringControlScheme::ChooseScreenSizeInputData() {
    const float physicalSize = RaceInputDirectionController::GetPhysicalScreenSize();
    for (const ScreenSizeInputData& entry : m_ScreenSizeInputDatas) {
        // The entry's value works as an upper bound, and the first match wins, so the list's order
        // matters. With entries of 5, 8 and -1, a 6.1 inch display takes the 8 entry and a 12 inch
        // one takes the -1 entry. A negative value fits every display, so entries after it are
        // never reached.
        if (entry.m_MinimumScreenSize >= physicalSize || entry.m_MinimumScreenSize < 0.0f) {
            m_CurrentScreenSizeInputData = entry;
            return;
        }
    }
    // Without a fitting entry the scheme would have no width to steer with.
    m_CurrentScreenSizeInputData = ScreenSizeInputData{};
    Debugging::Detamsel::LogWarning(
        kFingerLogTag,
        fmt::format("No screen-size entry fits a display of {0} inches; the full-range ratio {1} applies.",
                    physicalSize, m_CurrentScreenSizeInputData.m_ScreenWidthRatioForFullRangeOfMotion));
}

void FingerSteeringControlScheme::OnRaceControlsSettings(RaceControlsSettingsGameEvent& event) {
    // Only changes for this player's own mode apply. The new multiplier takes effect without
    // restarting a drag in progress.
    if (event.m_PlayerMode != RaceControlsSettings::GetPlayerMode(m_PlayerID)) return;
    m_SteeringSensitivityMultiplier = event.m_SteeringSensitivity;
}

void FingerSteeringControlScheme::OnSwipeBegan(const Input::TouchEvent& touch) {
    m_CurrentMotionRangeRatio = 0.0f;
    // Keyed by finger, so moves are measured from that finger's own start. A finger id used again
    // overwrites its old entry.
    m_TouchIDToInitialTouchPositions[touch.FingerId] = Engine::Vector3{touch.Position.x, touch.Position.y, 0.0f};
    ShowDebugVisuals(true);
    if (!m_HasPlayedSteeringVO) {
        const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
        // The line plays on the first swipe made during this one tutorial step; swipes at other
        // steps leave the flag unset, so it can still play later.
        if (ftux != nullptr && ftux->CurrentFtuxStepNumber() == FIRST_PUZZLE_RACE_ACCELERATION_FTUX) {
            VOController::PlayVoiceOver(STEERING_REACTION_VO);
            // Set apart from the save, so the line is not repeated on the next swipe even when
            // there is no save manager.
            m_HasPlayedSteeringVO = true;
            if (!Saving::SaveManager::IsInstanceNull())
                Saving::SaveManager::Instance()->Save(HAS_PLAYED_STEERING_REACTION_VO_SAVE_KEY, true);
        }
    }
    m_OnInputBegan.Invoke(this);
}

void FingerSteeringControlScheme::OnSwipeMoved(const Input::TouchEvent& touch, Engine::Vector2 /*step*/) {
    const auto start = m_TouchIDToInitialTouchPositions.find(touch.FingerId);
    const float x0 = start != m_TouchIDToInitialTouchPositions.end() ? start->second.x : 0.0f;
    const float screenWidth = static_cast<float>(Engine::Screen::width());
    const float halfRange = ScreenWidthRatioHalfRange();
    // The ratio comes from the whole distance since the start, not from the latest step, so
    // dragging back reduces it. On a screen 1000 wide, a drag from 400 to 500 is 0.1 of the width;
    // with a half range of 0.2 the ratio is 0.5. If either divisor is 0, the previous ratio stays.
    if (screenWidth > 0.0f && halfRange > 0.0f) SetRatio((touch.Position.x - x0) / screenWidth / halfRange);
    if (const VehicleComponent* car = Vehicle()) {
        if (TRVehicleBase* follower = car->VehicleBase()) {
            // Read back after SetRatio, so the steering uses the ratio as it was stored.
            const float ratio = m_CurrentMotionRangeRatio;
            const float amount = std::clamp(
                car->GetVehicleStatsHandler().RaceInputData().m_SteeringCurve.Evaluate(std::fabs(ratio)), 0.0f, 1.0f);
            const float target = amount * follower->MaxRotationSpeedABS();
            // The curve was given only the ratio's size, so the side is put back here. A ratio of
            // -0.5 with a curve amount of 0.6 and a top speed of 100 gives -60. The target then
            // holds while the finger rests, until another move or an end.
            follower->SetRotationSpeedTarget(ratio >= 0.0f ? target : -target);
        }
    }
    UpdateDebugVisuals(touch);
}

void FingerSteeringControlScheme::OnSwipeEnded(const Input::TouchEvent&, Engine::Vector2) { EndSteering(); }

void FingerSteeringControlScheme::OnTouchEnded(const Input::TouchEvent&) { EndSteering(); }

// Shared by both end events, so a swipe's end and a plain lift leave the same state. The recorded
// start position stays in the map until the finger id is used again or CleanUp clears it.
void FingerSteeringControlScheme::EndSteering() {
    SetRotationSpeedTarget(0.0f);
    m_CurrentMotionRangeRatio = 0.0f;
    ShowDebugVisuals(false);
    m_OnInputEnded.Invoke(this);
}

void FingerSteeringControlScheme::SetTouchesActive(bool active) {
    VehicleControlScheme::SetTouchesActive(active);
    if (Engine::BoxCollider* collider = m_SwipeCollider.get()) collider->setEnabled(active);
}

void FingerSteeringControlScheme::UpdateControlScheme(float /*deltaTime*/) {
    // Steering happens in the swipe handlers, so the update only publishes the chosen range,
    // without the sensitivity multiplier, to the debug buttons.
    RacingModeDebugButtons::s_DefaultScreenInputRange =
        m_CurrentScreenSizeInputData.m_ScreenWidthRatioForFullRangeOfMotion;
}

void FingerSteeringControlScheme::ShowDebugVisuals(bool show) const {
    Engine::Transform* background = m_DebugInputBackground.get();
    Engine::Transform* node = m_DebugInputNode.get();
    if (background == nullptr || node == nullptr) return;
    // Hiding works whatever the debug switch says, while showing needs it to be on.
    const bool visible = show && VehicleRaceInputData::s_ShowDebugInputVisuals;
    background->gameObject()->SetActive(visible);
    node->gameObject()->SetActive(visible);
}

void FingerSteeringControlScheme::UpdateDebugVisuals(const Input::TouchEvent& touch) const {
    Engine::Transform* background = m_DebugInputBackground.get();
    Engine::Transform* node = m_DebugInputNode.get();
    const Engine::Camera* camera = SteeringGUICamera();
    if (!VehicleRaceInputData::s_ShowDebugInputVisuals || background == nullptr || node == nullptr || camera == nullptr)
        return;
    const auto start = m_TouchIDToInitialTouchPositions.find(touch.FingerId);
    const float x0 = start != m_TouchIDToInitialTouchPositions.end() ? start->second.x : 0.0f;
    // The start's x with the finger's current y: the bar follows the finger up and down but stays
    // centred on where the drag began.
    const Engine::Vector3 p = camera->ScreenToWorldPoint({x0, touch.Position.y, 0.0f});
    const float guiWidth = SteeringGUIScreenWidth();
    background->setLocalScale({guiWidth * ScreenWidthRatioFullRange(), 50.0f, 1.0f});
    background->setPosition({p.x, p.y, -100.0f});
    // The marker shows the stored ratio, not the raw finger position. With a GUI width of 18, a
    // half range of 0.2 and a ratio of 0.5, it sits 1.8 units right of the start.
    node->setPosition({p.x + m_CurrentMotionRangeRatio * guiWidth * ScreenWidthRatioHalfRange(), p.y, -105.0f});
}

void FingerSteeringControlScheme::CleanUp() {
    if (VehicleSelection::SwipeDetector* detector = m_SwipeDetector.get()) {
        detector->SwipeBegan.Remove({this, &FingerSteeringControlScheme::OnSwipeBegan});
        detector->SwipeMoved.Remove({this, &FingerSteeringControlScheme::OnSwipeMoved});
        detector->SwipeEnded.Remove({this, &FingerSteeringControlScheme::OnSwipeEnded});
        detector->TouchEnded.Remove({this, &FingerSteeringControlScheme::OnTouchEnded});
    }
    Utilities::GameEventDispatcher::RemoveEventHandler<RaceControlsSettingsGameEvent>(
        {this, &FingerSteeringControlScheme::OnRaceControlsSettings});
    // The published range is shared, so it is reset only while it still equals this scheme's
    // value; a different value published elsewhere is left alone.
    if (RacingModeDebugButtons::s_DefaultScreenInputRange ==
        m_CurrentScreenSizeInputData.m_ScreenWidthRatioForFullRangeOfMotion)
        RacingModeDebugButtons::s_DefaultScreenInputRange.reset();
    // Finger ids can come round again, so old starts must not survive into the next use of the
    // scheme.
    m_TouchIDToInitialTouchPositions.clear();
    VehicleControlScheme::CleanUp();
}

void FingerSteeringControlScheme::DescribeFields(Engine::FieldTable<FingerSteeringControlScheme>& f) {
    // The entries' own fields are described by the nested ScreenSizeInputData table above. The
    // chosen entry, the multiplier and the start positions are not listed, since they are set at
    // run time.
    f.Field("m_ScreenSizeInputDatas", &FingerSteeringControlScheme::m_ScreenSizeInputDatas);
    f.Field("m_SwipeDetector", &FingerSteeringControlScheme::m_SwipeDetector);
    f.Field("m_SwipeCollider", &FingerSteeringControlScheme::m_SwipeCollider);
    f.Field("m_DebugInputBackground", &FingerSteeringControlScheme::m_DebugInputBackground);
    f.Field("m_DebugInputNode", &FingerSteeringControlScheme::m_DebugInputNode);
}

}  // namespace Tamsel::Racing
