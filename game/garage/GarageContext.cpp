/*
 * Decides which car the garage presents and where the floor list starts for it. Initialize reads
 * the saved introduction flag, the progression and the flow parameters, settles m_NewVehicleId
 * from them, sets up the UI and the garage manager, and then lets PlaceStartPosition turn that car
 * into a list position. The base initialisation comes last, so whatever it runs finds the new car,
 * the introduction flag and the start floor already decided.
 */
#include "game/garage/GarageContext.h"

#include <memory>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/saving/SaveManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/screenfit/AspectRatioTransform.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageScrollItemController.h"
#include "game/garage/GarageScrollTelemetry.h"
#include "game/garage/GarageUIManager.h"

namespace Tamsel::Racing {

using eVehicleID = GameEnums::eVehicleID;

eVehicleID GarageContext::LastSelectedVehicleId() {
    return DeviceInfo::IsTablet() ? eVehicleID::TrundaxMonsterTruck : eVehicleID::MarrowickMonsterTruck;
}

// The member changes even without a save manager, so HasPlayedGarageIntro agrees with the caller
// for the rest of this visit; only the write to the save is skipped.
void GarageContext::SetHasPlayedGarageIntro(bool value) {
    m_HasPlayedGarageIntro = value;
    if (auto* saves = Saving::SaveManager::Instance()) saves->Save(PLAYED_GARAGE_INTRODUCTION_SAVE_KEY, value);
}

bool GarageContext::IsSkippingGarageIntro() const {
    return m_FtuxController != nullptr && m_FtuxController->SkipFtuxConfigActive() &&
           !ShortFtuxManager::ShortFtuxStepDone(GARAGE_INTRO_STEP);
}

// A missing scroller and a car without a floor both end up as floor 0, so callers can use the
// result without testing its sign.
int GarageContext::DefaultFloorIndex() const {
    const GarageScrollItemController* scroller = m_GarageScrollItemController.get();
    const int index = scroller != nullptr ? scroller->GetIndexFromVehicle(LastSelectedVehicleId()) : -1;
    return index < 0 ? 0 : index;
}

void GarageContext::Initialize(const ParameterDictionary& parameters) {
    auto* saves = Saving::SaveManager::Instance();
    m_HasPlayedGarageIntro = saves != nullptr && saves->Load(PLAYED_GARAGE_INTRODUCTION_SAVE_KEY, false);
    m_FtuxController = RacingServices::Get<IFtuxProgress>();
    auto* progression = RacingServices::Get<VehicleProgressionManager>();
    VehicleProgressionManager::Cars unlocked;
    std::shared_ptr<VehicleDefinition> rewardCar;
    if (progression != nullptr) {
        unlocked = progression->GetAllUnlockedVehicles(false);
        rewardCar = std::dynamic_pointer_cast<VehicleDefinition>(progression->GetCurrentDayReward());
    }
    const bool ftuxCompleted =
        m_FtuxController != nullptr && m_FtuxController->CurrentFtuxStepNumber() == FTUX_COMPLETED_STEP;
    if (ftuxCompleted || m_HasPlayedGarageIntro) {
        // A finished onboarding counts as a played introduction even when the save holds no such
        // flag. Only the member changes here; SetHasPlayedGarageIntro is what writes the save.
        m_HasPlayedGarageIntro = true;
        // ShownInGarage has to be read before the loop further down marks the unlocked cars as
        // shown, or a fresh reward could no longer count as new.
        if (rewardCar && rewardCar->Unlocked() && !rewardCar->ShownInGarage()) m_NewVehicleId = rewardCar->VehicleID();
        if (const auto* selected =
                Flow::FindParameter<std::shared_ptr<VehicleDefinition>>(parameters, SELECTED_VEHICLE_PARAMETER);
            selected != nullptr && *selected) {
            // This runs after the reward check, so a car handed over in the parameters replaces
            // the day's reward.
            m_isBackFromCarShowroomView = true;
            m_NewVehicleId = (*selected)->VehicleID();
        }
    } else {
        m_NewVehicleId = VehicleProgressionManager::FIRST_UNLOCK_ORDER[0];
        if (progression != nullptr)
            if (const auto first = progression->GetVehicleDefinition(m_NewVehicleId)) first->SetShownInGarage(true);
    }
    for (const auto& car : unlocked)
        if (car) car->SetShownInGarage(true);

    if (AspectRatioTransform* aspect = m_AspectRatioTransform.get()) aspect->Rescale();
    if (GarageUIManager* ui = m_GarageUIManager.get()) ui->Initialize();
    if (GarageManager* manager = m_GarageManager.get()) manager->Initialize();
    PlaceStartPosition();
    FlowMachineContext::Initialize(parameters);
}

void GarageContext::PlaceStartPosition() {
    GarageScrollItemController* scroller = m_GarageScrollItemController.get();
    GarageManager* manager = m_GarageManager.get();
    if (scroller == nullptr || manager == nullptr) return;
    const int floors = scroller->EntryCount();
    int index = m_NewVehicleId != eVehicleID::NONE ? scroller->GetIndexFromVehicle(m_NewVehicleId) : -1;
    int snap = 0;
    if (index >= 0) {
        // The position wraps round the list: with 12 floors, a car at index 10 starts at (10 + 4)
        // % 12 = 2. The test on floors keeps the modulo from dividing by zero.
        snap = floors > 0 ? (index + START_OFFSET) % floors : 0;
    } else {
        // No car to show, or one that no floor holds: the default car's floor. The states do not
        // scroll to a car without a floor, so nothing is left auto-scrolling.
        if (m_NewVehicleId != eVehicleID::NONE) GarageScrollTelemetry::SetIsGarageAutoScrolling(false);
        index = DefaultFloorIndex();
        snap = scroller->GetScrollToIndex(index);
        // Until the sweep has run, a scroll index of 3 among 12 floors becomes 7; after it, the
        // list snaps straight to 3.
        if (!m_HasAutoScrolled && floors > 0) snap = (snap + START_OFFSET) % floors;
    }
    m_StartFloorIndex = index;
    if (floors > 0) scroller->SnapToItem(snap);
    // Loading centres on the car's own floor and not on the offset snap position, because that
    // floor is where the scroll ends.
    manager->LoadFloorsAroundIndex(index, true);
}

void GarageContext::Cleanup() {
    FlowMachineContext::Cleanup();
    if (GarageManager* manager = m_GarageManager.get()) manager->CleanUp();
    if (GarageUIManager* ui = m_GarageUIManager.get()) ui->CleanUp();
    // The pointer is not owned and the next Initialize looks it up again. Until then
    // IsSkippingGarageIntro answers false.
    m_FtuxController = nullptr;
}

void GarageContext::DescribeFields(Engine::FieldTable<GarageContext>& f) {
    f.Field("m_GarageManager", &GarageContext::m_GarageManager);
    f.Field("m_GarageScrollItemController", &GarageContext::m_GarageScrollItemController);
    f.Field("m_GarageUIManager", &GarageContext::m_GarageUIManager);
    f.Field("m_AspectRatioTransform", &GarageContext::m_AspectRatioTransform);
    f.Field("m_ReturnHintButtonEffect", &GarageContext::m_ReturnHintButtonEffect);
}

}  // namespace Tamsel::Racing
