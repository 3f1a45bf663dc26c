/*
 * The common base of the showroom's states: it turns the car back to its original orientation on
 * start, keeps the back button's handler and returns the camera on stop. Everything is reached
 * from the context through the UI manager, and a missing link makes the step a no-op. Ending,
 * cancelling and cleaning up all lead to the virtual StopState, so a derived state puts its own
 * tidying there and calls the base version.
 */
#include "game/showroom/CarShowroomState.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/effects/TweenUtility.h"
#include "game/showroom/CarShowroomCarRotationController.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomUIManager.h"

namespace Tamsel::Racing {

namespace {
// Switches the one shared touch manager, so it affects touches beyond this state.
void SetTouchHandling(bool value) { Input::TouchManager::Instance()->SetIsHandlingTouches(value); }
}  // namespace

void CarShowroomState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    SetStateID(m_CarShowroomStateID);
    // Null when the context is of another type; UIManager and RotationController then return null
    // too, and the steps that use them are skipped.
    m_ShowroomContext = dynamic_cast<CarShowroomContext*>(context);
}

CarShowroomUIManager* CarShowroomState::UIManager() const {
    const CarShowroomContext* context = m_ShowroomContext.get();
    return context != nullptr ? context->GetCarShowroomUIManager() : nullptr;
}

CarShowroomCarRotationController* CarShowroomState::RotationController() const {
    const CarShowroomUIManager* ui = UIManager();
    return ui != nullptr ? ui->m_CarRotationController.get() : nullptr;
}

void CarShowroomState::StartState() {
    MachineState::StartState();
    if (CarShowroomUIManager* ui = UIManager())
        if (Engine::Transform* anchor = ui->m_VehicleAnchor.get()) {
            // The previous turn is dropped first, so two tweens never pull the same anchor towards
            // a target at once.
            TweenUtility::Destroy(m_VehicleOrientationTweener, false);
            m_VehicleOrientationTweener =
                Engine::Tweening::DOLocalRotate(anchor, ui->OriginalVehicleOrientation(), VEHICLE_ORIENTATION_DURATION);
        }
    // Runs inside the base StartState, so an override can't rely on anything its own StartState
    // does after calling the base.
    ShowStateUI();
}

void CarShowroomState::CancelState() {
    MachineState::CancelState();
    StopState();
}

void CarShowroomState::EndState() {
    MachineState::EndState();
    StopState();
}

void CarShowroomState::CleanUp() {
    MachineState::CleanUp();
    // After an end or a cancel this is a further StopState for the same state, so overrides must
    // bear being run repeatedly.
    StopState();
    TweenUtility::Destroy(m_VehicleOrientationTweener, false);
}

void CarShowroomState::StopState() {
    RemoveBackResponse();
    ResetPerspectiveCameraPosition();
}

void CarShowroomState::OnBackButtonFired() {
    RemoveBackResponse();
    ResetPerspectiveCameraPosition();
}

void CarShowroomState::ResetPerspectiveCameraPosition() {
    CarShowroomCarRotationController* controller = RotationController();
    // Checked before touches go off, because without a controller no callback would turn them on
    // again.
    if (controller == nullptr) return;
    SetTouchHandling(false);
    // Touches stay off until the camera is back. The lambda captures nothing, so it stays valid
    // even if this state is gone by then.
    controller->ResetPerspectiveCameraPosition([] { SetTouchHandling(true); });
}

void CarShowroomState::RegisterBackResponse() {
    const CarShowroomUIManager* ui = UIManager();
    UI::UIButton* button = ui != nullptr ? ui->m_BackButton.get() : nullptr;
    if (button == nullptr) return;
    // Removing first keeps a single handler however often a state registers, so one press gives
    // one response.
    button->ButtonFiredResponse.Remove({this, &CarShowroomState::BackButtonResponse});
    button->ButtonFiredResponse.Add({this, &CarShowroomState::BackButtonResponse});
}

void CarShowroomState::RemoveBackResponse() {
    const CarShowroomUIManager* ui = UIManager();
    if (UI::UIButton* button = ui != nullptr ? ui->m_BackButton.get() : nullptr)
        button->ButtonFiredResponse.Remove({this, &CarShowroomState::BackButtonResponse});
}

void CarShowroomState::DescribeFields(Engine::FieldTable<CarShowroomState>& f) {
    // Initialize uses this value as the state's ID, so it has to be loaded before then.
    f.Field("m_CarShowroomStateID", &CarShowroomState::m_CarShowroomStateID);
}

}  // namespace Tamsel::Racing
