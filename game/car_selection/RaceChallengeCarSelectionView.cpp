/*
 * Ties the car selection screen to the current race challenge through one value, the challenge's
 * edge, which is looked up afresh when needed rather than stored. On load it sorts player one's
 * list and sets the banner sprite. When opponents are needed, one requirement list is drawn and
 * turned into a roster, which the base class then gives out to the seats. At launch the attempt is
 * registered with the challenge service before the base class triggers the scene change.
 */
#include "game/car_selection/RaceChallengeCarSelectionView.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/RaceChallengeCarSelectionUIManager.h"
#include "game/challenges/ChallengeFileData.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/IVehicleCatalog.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"

namespace Tamsel::Racing {

namespace {

using eChallengeType = GameEnums::eChallengeType;

}  // namespace

// Each lookup may come back empty, and the cast fails for challenge data of another kind; all
// these cases end in NONE, so callers need no checks of their own.
RaceChallengeCarSelectionView::Edge RaceChallengeCarSelectionView::CurrentChallengeEdge() {
    // The race-challenge manager's current map names it.
    auto* service = RacingServices::Get<ChallengeProgressionManager>();
    auto* manager = service ? service->GetChallengeManager(eChallengeType::RACE_CHALLENGE) : nullptr;
    const auto* catalog = manager ? manager->ChallengeCollectionData() : nullptr;
    const auto* data =
        catalog
            ? dynamic_cast<const RaceChallengeFileData*>(catalog->GetChallengeFileData(manager->CurrentChallengeID()))
            : nullptr;
    return data ? data->EdgeType : Edge::NONE;
}

// The selected card is cleared before the base class loads, and a new one is chosen only after the
// list has been sorted by edge. The base load runs even when there is no UI manager or context;
// only the challenge extras are skipped then.
void RaceChallengeCarSelectionView::OnViewLoaded(const ParameterDictionary& parameters) {
    CarSelectionUIManager* ui = PlayerUIManager(0);
    if (ui != nullptr) ui->SetCurrentSelectedCarCard(nullptr);
    CarSelectionView::OnViewLoaded(parameters);
    if (m_CarSelectionContexts.empty() || ui == nullptr) return;
    const Edge edge = CurrentChallengeEdge();
    if (auto* challengeUI = dynamic_cast<RaceChallengeCarSelectionUIManager*>(ui))
        challengeUI->SetCurrentEdgeSprite(edge);
    if (CarSelectionContext* playerOne = m_CarSelectionContexts.front().get()) playerOne->SortByEdge(edge, true);
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    const bool guided = ftux != nullptr && ftux->SkipFtuxConfigActive() &&
                        !ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::FIRST_CAR_SELECTION_KEY);
    // During the guided first car selection no car is preselected here. Once that step is done, or
    // when the skip configuration is inactive, the initial choice is made.
    if (!guided) ui->SetupInitialSelectedCar();
}

CarSelectionView::eVehicleID RaceChallengeCarSelectionView::GetRandomCarWithEdges(
    Edge edgeType, int number, const Cars& vehicles, Cars& reusableList, const std::vector<eVehicleID>& aiRosterIDs,
    eVehicleID playerVehicleID) {
    // The caller's list is only scratch space, emptied on entry and exit, so one vector can serve
    // many draws.
    reusableList.clear();
    for (const auto& car : vehicles) {
        const auto& edges = car->VehicleStats().VehicleEdges();
        // The match is exact: a car with three edges of the type does not satisfy a requirement of
        // two.
        if (std::count(edges.begin(), edges.end(), edgeType) == number) reusableList.push_back(car);
    }
    // Walking from the back keeps the indexes still to be visited valid after an erase.
    for (std::size_t i = reusableList.size(); i-- > 0;) {
        const eVehicleID id = reusableList[i]->VehicleID();
        if (id == playerVehicleID || reusableList[i]->IsMonsterTruck() ||
            std::find(aiRosterIDs.begin(), aiRosterIDs.end(), id) != aiRosterIDs.end())
            reusableList.erase(reusableList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    eVehicleID result = eVehicleID::NONE;
    if (!reusableList.empty())
        result = reusableList[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(reusableList.size())))]
                     ->VehicleID();
    reusableList.clear();
    return result;
}

std::vector<CarSelectionView::eVehicleID> RaceChallengeCarSelectionView::BuildAIRoster(
    Edge edge, const RequirementList& requirements, const Cars& vehicles, eVehicleID playerVehicleID,
    const std::shared_ptr<VehicleDefinition>& nextCarToUnlock) {
    std::vector<eVehicleID> roster;
    Cars reusable;
    for (const sEdgeRequirementData& requirement : requirements)
        for (int i = 0; i < requirement.m_VehicleNumber; ++i) {
            // The growing roster is passed in, so later draws exclude earlier picks. With {1, 3},
            // {1, 2} this gives at most two cars; a draw that finds none adds nothing and leaves
            // the gap to the fill below.
            const eVehicleID id =
                GetRandomCarWithEdges(edge, requirement.m_EdgeNumber, vehicles, reusable, roster, playerVehicleID);
            if (id != eVehicleID::NONE && std::find(roster.begin(), roster.end(), id) == roster.end())
                roster.push_back(id);
        }
    // Only a roster of five or more returns here; four still leaves room for one car.
    if (roster.size() > NUMBER_OF_AI_CARS - 1) return roster;
    if (Engine::Random::value() < NEXT_CAR_TO_UNLOCK_CHANCE && nextCarToUnlock != nullptr &&
        !nextCarToUnlock->IsMonsterTruck())
        TryAddToRoster(nextCarToUnlock->VehicleID(), roster, playerVehicleID);
    if (roster.size() <= NUMBER_OF_AI_CARS - 1) {
        std::vector<eVehicleID> shipped;
        // Restricts the random fill to models and skins from the given vehicles.
        for (const auto& car : vehicles) shipped.push_back(car->VehicleID());
        FillAIRosterWithRandomSkins(roster, playerVehicleID, shipped);
    }
    return roster;
}

void RaceChallengeCarSelectionView::CreateAIPlayerData() {
    const auto* catalog = RacingServices::Get<IVehicleCatalog>();
    if (catalog == nullptr) return;
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    const RequirementList& requirements = AI_EDGE_REQUIREMENTS[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(AI_EDGE_REQUIREMENTS.size())))];
    std::vector<eVehicleID> roster =
        BuildAIRoster(CurrentChallengeEdge(), requirements, catalog->AllCarDatas(), PlayerOneVehicleID(),
                      progression != nullptr ? progression->GetNextCarToUnlock() : nullptr);
    // Seating removes cars from the roster, so it must be a modifiable local.
    SetAIPlayerDatas(roster, *catalog);
}

void RaceChallengeCarSelectionView::TriggerGoToRaceSceneAction() {
    const std::optional<ParameterDictionary> parameters = SetupAndGetCustomLoadingScreenParameters();
    if (auto* progression = RacingServices::Get<ChallengeProgressionManager>()) {
        const IChallengeManager* manager = progression->GetChallengeManager(eChallengeType::RACE_CHALLENGE);
        if (manager != nullptr)
            progression->OnChallengeStarted(eChallengeType::RACE_CHALLENGE, manager->CurrentChallengeID());
    }
    LaunchWith(m_TelemetryExitReason, parameters);
}

}  // namespace Tamsel::Racing
