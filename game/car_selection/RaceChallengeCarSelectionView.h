// A race challenge's car selection: the list sorted by the challenge's edge
// with a random car of that edge preselected, the edge's banner and podium
// colour, computer opponents chosen to have that edge, and the attempt
// registered at launch.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/car_selection/CarSelectionView.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::Racing {

class VehicleDefinition;

class RaceChallengeCarSelectionView : public CarSelectionView {
public:
    using Cars = std::vector<std::shared_ptr<VehicleDefinition>>;
    using Edge = Vehicles::eVehicleEdgeType;

    struct sEdgeRequirementData {
        int m_VehicleNumber = 0;  // how many opponents
        int m_EdgeNumber = 0;     // how many edges of the challenge's type each has
    };
    using RequirementList = std::vector<sEdgeRequirementData>;

    /// One list is drawn per race; the last two are equal, so the pair of a
    /// three-edge and a two-edge opponent comes two times in five.
    static inline const std::array<RequirementList, 5> AI_EDGE_REQUIREMENTS = {
        RequirementList{{1, 1}}, RequirementList{{1, 2}}, RequirementList{{1, 3}}, RequirementList{{1, 3}, {1, 2}},
        RequirementList{{1, 3}, {1, 2}}};
    static constexpr float NEXT_CAR_TO_UNLOCK_CHANCE = 0.33f;

    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void CreateAIPlayerData() override;
    void TriggerGoToRaceSceneAction() override;

    /// The opponents of a challenge on `edge` drawn with one requirement list
    /// (the roster before it is given out to the seats).
    static std::vector<eVehicleID> BuildAIRoster(Edge edge, const RequirementList& requirements, const Cars& vehicles,
                                                 eVehicleID playerVehicleID,
                                                 const std::shared_ptr<VehicleDefinition>& nextCarToUnlock);
    /// A car of `vehicles` with exactly `number` edges of `edgeType` (locked
    /// ones too), neither the player's, one of the roster nor a monster
    /// truck, drawn uniformly; NONE when there is none.
    static eVehicleID GetRandomCarWithEdges(Edge edgeType, int number, const Cars& vehicles, Cars& reusableList,
                                            const std::vector<eVehicleID>& aiRosterIDs, eVehicleID playerVehicleID);
    /// The edge of the current race challenge (NONE without one).
    static Edge CurrentChallengeEdge();

    static void DescribeFields(Engine::FieldTable<RaceChallengeCarSelectionView>& /*f*/) {}
};

}  // namespace Tamsel::Racing
