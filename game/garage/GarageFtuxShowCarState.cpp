/*
 * Runs the garage's first-visit introduction as two timed phases. Initialize hides the first car,
 * its floor's name and the UI, and hooks up the timer; StartState starts the sweep and the first
 * voice line. Each time the timer finishes, OnTimerDone picks the next step from m_Phase: PreShow
 * reveals the car and restarts the timer, then PostShow hands over to the challenge zone. When the
 * introduction has already been played, Initialize prepares nothing and StartState ends the state
 * at once.
 */
#include "game/garage/GarageFtuxShowCarState.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/audio/VOController.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/garage/GarageContext.h"
#include "game/garage/GarageFloorCarPlacement.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageScrollBehavior.h"
#include "game/garage/GarageScrollDataItem.h"
#include "game/garage/GarageScrollItemController.h"
#include "game/garage/GarageScrollTelemetry.h"
#include "game/garage/GarageUIManager.h"
#include "game/garage/GarageVehicleAnchorAnimationHandler.h"
#include "game/garage/GarageVehicleTouchHandler.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, GarageFtuxShowCarState::CHALLENGE_ZONE_ACTION);

RALLUX_CONTENT_NAMES(Voiceover, GarageFtuxShowCarState::INTRO_VOICE_OVER, GarageFtuxShowCarState::SHOW_CAR_VOICE_OVER,
                     GarageFtuxShowCarState::SKIP_VOICE_OVER);

namespace {

// The same entry that GarageContext picks as the new car before the introduction has been played,
// so the list's start position is already worked out for it.
constexpr GameEnums::eVehicleID kFirstCar = VehicleProgressionManager::FIRST_UNLOCK_ORDER[0];

void SetTouches(bool on) {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(on);
}

}  // namespace

void GarageFtuxShowCarState::Initialize(MachineContext* context) {
    GarageState::Initialize(context);
    GarageContext* garage = CurrentContext();
    if (garage == nullptr || garage->HasPlayedGarageIntro()) return;
    GarageUIManager* ui = garage->GetGarageUIManager();
    if (ui != nullptr)
        if (EliteUIPanel* panel = ui->BackButtonPanel()) panel->HideImmediate();
    if (const GarageScrollItemController* scroller = garage->GetGarageScrollItemController())
        if (const GarageScrollDataItem* item = scroller->GetScrollDataItem(kFirstCar))
            if (GarageFloorCarPlacement* floor = item->FloorPlacement()) {
                if (UI::Components::Text::BoundedText* name = floor->MainCarName())
                    name->gameObject()->SetActive(false);
                // Kept for PreShow, which passes it to ShowVehicle to bring the name back and
                // scroll there. If the car has no floor, the list stays empty and PreShow passes
                // null.
                m_ftuxGarageFloorCarPlacements.emplace_back(floor);
            }
    if (const GarageManager* manager = garage->GetGarageManager())
        if (GarageVehicleTouchHandler* slot = manager->GetVehicleHandler(kFirstCar))
            if (GarageVehicleAnchorAnimationHandler* animation = slot->AnimationHandler()) animation->HideVehicle();
    m_WaitTimer.SetIsHandlingPauseManager(true);
    m_Phase = ePhase::Sweep;
    // The callback holds a plain pointer to this state, so CleanUp has to clear it.
    m_WaitTimer.OnTimerDone = [this](Utilities::Timer&) { OnTimerDone(); };
    if (ui != nullptr) {
        ui->HideUI();
        ui->SetFtuxBack(true);
    }
}

void GarageFtuxShowCarState::StartState() {
    GarageState::StartState();
    GarageContext* garage = CurrentContext();
    if (garage == nullptr) return;
    GarageScrollItemController* scroller = garage->GetGarageScrollItemController();
    if (garage->HasPlayedGarageIntro()) {
        // With the skip flag on, the scroll to the first car counts as this run's automatic sweep.
        // EndState follows straight away without waiting for the scroll or the voice line.
        if (garage->IsSkippingGarageIntro() && scroller != nullptr) {
            VOController::PlayVoiceOver(SKIP_VOICE_OVER);
            GarageContext::SetHasAutoScrolled(true);
            const int index = scroller->GetIndexFromVehicle(kFirstCar);
            if (index >= 0) scroller->ScrollTo(SCROLL_VELOCITY, scroller->GetScrollToIndex(index), true, false);
        }
        EndState();
        return;
    }
    GarageScrollTelemetry::SetIsGarageAutoScrolling(true);
    SetTouches(false);
    // The start speed is chosen so that 40 is left after m_WaitTime. With a Decceleration of 20,
    // for example, it is 20 * 3.5 + 40 = 110, and a steady loss of 20 a second brings that back to
    // 40 after 3.5 seconds. With another kind of scroll behaviour there is no sweep, but the voice
    // line and the timer still run.
    if (scroller != nullptr)
        if (auto* behaviour = dynamic_cast<GarageScrollBehavior*>(scroller->CurrentScrollBehaviour()))
            behaviour->ScrollAtMomemtumVelocity(behaviour->Decceleration * m_WaitTime + MOMENTUM_SCROLL_VELOCITY);
    VOController::PlayVoiceOver(INTRO_VOICE_OVER);
    // The first phase lasts as long as the voice clip; m_WaitTime only shapes the sweep's speed.
    m_WaitTimer.Start(VOController::GetClipLength(INTRO_VOICE_OVER));
}

void GarageFtuxShowCarState::UpdateState(float deltaTime) {
    GarageState::UpdateState(deltaTime);
    // The timer advances only through this call, so the introduction stands still while the state
    // is not updated.
    m_WaitTimer.UpdateTimer(deltaTime);
}

void GarageFtuxShowCarState::OnTimerDone() {
    if (m_Phase == ePhase::Sweep)
        PreShow();
    else
        PostShow();
}

void GarageFtuxShowCarState::PreShow() {
    GarageFloorCarPlacement* floor =
        m_ftuxGarageFloorCarPlacements.empty() ? nullptr : m_ftuxGarageFloorCarPlacements.front().get();
    ShowVehicle(kFirstCar, floor);
    // Set before the timer restarts, so that its next finish leads to PostShow and not back here.
    m_Phase = ePhase::ShowCar;
    m_WaitTimer.Start(VOController::GetClipLength(SHOW_CAR_VOICE_OVER));
}

void GarageFtuxShowCarState::ShowVehicle(GameEnums::eVehicleID vehicleID, GarageFloorCarPlacement* floor) {
    GarageContext* garage = CurrentContext();
    if (garage == nullptr) return;
    GarageScrollItemController* scroller = garage->GetGarageScrollItemController();
    const int index = scroller != nullptr ? scroller->GetIndexFromVehicle(vehicleID) : -1;
    // Without a floor or an index only the name and the scroll are left out. The voice line and
    // the car's entrance below still run, so the sequence carries on. An index other than -1 also
    // implies a scroller, which is why it is used unchecked.
    if (index != -1 && floor != nullptr) {
        if (UI::Components::Text::BoundedText* name = floor->MainCarName()) name->gameObject()->SetActive(true);
        scroller->ScrollTo(SCROLL_TO_VELOCITY, scroller->GetScrollToIndex(index), false, false);
    }
    VOController::PlayVoiceOver(SHOW_CAR_VOICE_OVER);
    const GarageManager* manager = garage->GetGarageManager();
    if (GarageVehicleTouchHandler* slot = manager != nullptr ? manager->GetVehicleHandler(vehicleID) : nullptr) {
        if (GarageVehicleAnchorAnimationHandler* animation = slot->AnimationHandler()) animation->ShowVehicle(true);
        // Marks the car as seen, so that it no longer counts as new in the garage.
        if (slot->Vehicle()) slot->Vehicle()->SetShownInGarage(true);
    }
}

// The timer is not started again, so this is the last step. The played flag is not set here;
// GarageFtuxReturnHintState does that.
void GarageFtuxShowCarState::PostShow() {
    SetTouches(true);
    // The first visit leaves the garage on its own: say so, so that a run
    // opened on the garage shows why it lands in the challenge zone.
    Engine::Debug::Log(
        "[Garage] The first visit's introduction is done: the garage gives way to the challenge zone "
        "(GO_TO_CHALLENGE_ZONE)");
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(CHALLENGE_ZONE_ACTION);
}

void GarageFtuxShowCarState::CleanUp() {
    GarageState::CleanUp();
    // Cleared before Stop, so that stopping the timer cannot call back into a state that is being
    // taken down.
    m_WaitTimer.OnTimerDone = {};
    m_WaitTimer.Stop();
}

void GarageFtuxShowCarState::DescribeFields(Engine::FieldTable<GarageFtuxShowCarState>& f) {
    f.Field("m_WaitTime", &GarageFtuxShowCarState::m_WaitTime);
}

}  // namespace Tamsel::Racing
