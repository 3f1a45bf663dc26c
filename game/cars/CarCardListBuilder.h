// Which cars a player's car list shows and in which order: the cars
// matching the sorting edge first (most of that edge first), the other
// unlocked cars, the locked cars, copies of the first car (forced locked)
// that pad a short list to twelve cards (and fill the last item of two),
// then the featured group, no car listed twice. Names order
// alphabetically by the ordinal comparison of their vehicle-id names (they
// are ASCII identifiers), so the order never depends on the device's
// language. The builder keeps its lists between builds, so re-sorting the
// list allocates nothing once it has been built once.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::Racing {

class VehicleDefinition;

class CarCardListBuilder {
public:
    using Car = std::shared_ptr<VehicleDefinition>;
    using Cars = std::vector<Car>;

    static constexpr int MINIMUM_TOTAL_CAR_CARDS = 12;
    /// The car that pads a short list.
    static constexpr GameEnums::eVehicleID FILLER_CAR = GameEnums::eVehicleID::Pelmaro;
    /// The cars that follow the featured leads in the featured group, in this order of groups.
    static constexpr GameEnums::eVehicleID FEATURED_SPECIAL_CARS[] = {GameEnums::eVehicleID::VossakNeonMonsterTruck,
                                                                      GameEnums::eVehicleID::BrevanneLumadash};
    static constexpr GameEnums::eVehicleID FEATURED_MONSTER_TRUCKS[] = {
        GameEnums::eVehicleID::MarrowickMonsterTruck, GameEnums::eVehicleID::WexleyMonsterTruck,
        GameEnums::eVehicleID::TrundaxMonsterTruck, GameEnums::eVehicleID::HavrokMonsterTruck,
        GameEnums::eVehicleID::EmbercallMonsterTruck};

    /// What one build reads.
    struct Input {
        const Cars* AllCars = nullptr;  // every car, in catalogue order
        Vehicles::eVehicleEdgeType SortingEdge = Vehicles::eVehicleEdgeType::NONE;
        bool MonsterTrucksOnly = false;
        int CardsPerItem = 1;  // 2 on a 4:3 screen
    };

    /// Gathers the lists of one build.
    void Build(const Input& input);

    /// The matching cars, then the unlocked, then the locked (featured cars left out).
    const Cars& MainCars() const { return m_Main; }
    /// The cars of the sorting edge, most of that edge first.
    const Cars& MatchingCars() const { return m_Matching; }
    /// The featured group, without the cars that matched the edge.
    const Cars& FeaturedCars() const { return m_Featured; }
    /// The copies of FILLER_CAR that pad the list.
    int FillerCount() const { return m_FillerCount; }
    /// The filler car of the catalogue (none when it has none).
    const Car& FillerCar() const { return m_FillerCar; }

    /// max(0, 12 - total) + what fills the last item of `perItem` cards.
    static int FillerCountFor(int totalCars, int perItem);
    /// Ordinal order of the vehicle-id names.
    static bool AlphabeticalLess(const Car& a, const Car& b);

private:
    Cars m_Unlocked;
    Cars m_Locked;
    Cars m_Matching;
    Cars m_Main;
    Cars m_Featured;
    Car m_FillerCar;
    int m_FillerCount = 0;
};

}  // namespace Tamsel::Racing
