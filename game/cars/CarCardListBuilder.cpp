/*
 * Splits the car catalogue into a main list, a featured list and a number of filler copies. Build
 * starts from cleared lists, gathers unlocked and locked cars, moves the edge matches to the
 * front, and then settles which list keeps a featured car. The steps depend on their order: the
 * matches must be known before the featured cars are taken out, and the filler count needs both
 * final lists.
 */
#include "game/cars/CarCardListBuilder.h"

#include <algorithm>

#include "engine/content/EnumNames.h"
#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing {

namespace {

using Car = CarCardListBuilder::Car;
using Cars = CarCardListBuilder::Cars;
using Edge = Vehicles::eVehicleEdgeType;

// A car can carry the same edge several times; the number of occurrences is the rank that Build
// sorts by.
int EdgeCount(const VehicleDefinition& car, Edge edge) {
    const auto& edges = car.VehicleStats().VehicleEdges();
    return static_cast<int>(std::count(edges.begin(), edges.end(), edge));
}

// Compares shared pointers, so two cars are the same only when they are the same object, not when
// their ids agree.
bool Contains(const Cars& cars, const Car& car) { return std::find(cars.begin(), cars.end(), car) != cars.end(); }

template <std::size_t N>
bool IsOneOf(GameEnums::eVehicleID id, const GameEnums::eVehicleID (&ids)[N]) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

/// Appends the cars of the catalogue that pass `wanted` and are not in `into` yet.
template <typename Wanted>
void AppendNew(Cars& into, const Cars& catalogue, Wanted wanted) {
    for (const Car& car : catalogue)
        if (car && wanted(*car) && !Contains(into, car)) into.push_back(car);
}

}  // namespace

// Both cars must be non-null; Build drops null entries before it sorts.
bool CarCardListBuilder::AlphabeticalLess(const Car& a, const Car& b) {
    return Engine::EnumName(a->VehicleID()) < Engine::EnumName(b->VehicleID());
}

int CarCardListBuilder::FillerCountFor(int totalCars, int perItem) {
    // Keeps the remainder below from dividing by zero.
    perItem = std::max(perItem, 1);
    const int remainder = totalCars % perItem;
    return std::max(0, MINIMUM_TOTAL_CAR_CARDS - totalCars) + (remainder != 0 ? perItem - remainder : 0);
}

void CarCardListBuilder::Build(const Input& input) {
    m_Unlocked.clear();
    m_Locked.clear();
    m_Matching.clear();
    m_Main.clear();
    m_Featured.clear();
    m_FillerCar.reset();
    m_FillerCount = 0;
    if (input.AllCars == nullptr) return;
    const Cars& catalogue = *input.AllCars;

    for (const Car& car : catalogue) {
        if (!car) continue;
        // Looked up before the monster truck filter, so the filler car is known in either mode.
        if (car->VehicleID() == FILLER_CAR && !m_FillerCar) m_FillerCar = car;
        if (input.MonsterTrucksOnly && !car->IsMonsterTruck()) continue;
        // A locked featured car enters neither list here and can only appear through the featured
        // group. An unlocked one is listed for now and may still match the edge.
        if (car->Unlocked())
            m_Unlocked.push_back(car);
        else if (!car->IsFeatured())
            m_Locked.push_back(car);
    }

    if (input.SortingEdge != Edge::NONE) {
        // Only unlocked cars are tested, so a locked car with the edge stays in the locked group.
        for (const Car& car : m_Unlocked)
            if (EdgeCount(*car, input.SortingEdge) > 0) m_Matching.push_back(car);
        std::erase_if(m_Unlocked, [&](const Car& car) { return Contains(m_Matching, car); });
        // With edge counts 1, 3 and 1, the car with 3 comes first and the other two follow by
        // name.
        std::sort(m_Matching.begin(), m_Matching.end(), [&](const Car& a, const Car& b) {
            const int countA = EdgeCount(*a, input.SortingEdge);
            const int countB = EdgeCount(*b, input.SortingEdge);
            return countA != countB ? countA > countB : AlphabeticalLess(a, b);
        });
        m_Main.insert(m_Main.end(), m_Matching.begin(), m_Matching.end());
    }
    std::sort(m_Unlocked.begin(), m_Unlocked.end(), &AlphabeticalLess);
    std::sort(m_Locked.begin(), m_Locked.end(), &AlphabeticalLess);
    m_Main.insert(m_Main.end(), m_Unlocked.begin(), m_Unlocked.end());
    m_Main.insert(m_Main.end(), m_Locked.begin(), m_Locked.end());

    // The featured group; the featured list is sorted in place at its end.
    if (input.MonsterTrucksOnly) {
        AppendNew(m_Featured, catalogue,
                  [](const VehicleDefinition& car) { return car.IsFeatured() && car.IsMonsterTruck(); });
        std::sort(m_Featured.begin(), m_Featured.end(), &AlphabeticalLess);
    } else {
        // Within each of these groups the cars keep catalogue order, not the order of the id
        // arrays, because AppendNew walks the catalogue.
        AppendNew(m_Featured, catalogue, [](const VehicleDefinition& car) { return car.IsFeaturedLead(); });
        AppendNew(m_Featured, catalogue,
                  [](const VehicleDefinition& car) { return IsOneOf(car.VehicleID(), FEATURED_SPECIAL_CARS); });
        AppendNew(m_Featured, catalogue,
                  [](const VehicleDefinition& car) { return IsOneOf(car.VehicleID(), FEATURED_MONSTER_TRUCKS); });
        // Marks where the remaining featured cars begin, so that only they are sorted by name. It
        // is an offset because an iterator would not survive the vector growing.
        const auto listed = static_cast<std::ptrdiff_t>(m_Featured.size());
        AppendNew(m_Featured, catalogue, [](const VehicleDefinition& car) { return car.IsFeatured(); });
        std::sort(m_Featured.begin() + listed, m_Featured.end(), &AlphabeticalLess);
    }

    // A featured car that matched the edge stays among the matches; any
    // other leaves the main list.
    for (auto i = static_cast<std::ptrdiff_t>(m_Featured.size()) - 1; i >= 0; --i) {
        // Going from the end keeps the index valid: an erase only shifts entries already visited.
        const Car car = m_Featured[static_cast<std::size_t>(i)];
        if (Contains(m_Matching, car))
            m_Featured.erase(m_Featured.begin() + i);
        else
            std::erase(m_Main, car);
    }

    if (!input.MonsterTrucksOnly && m_FillerCar)
        m_FillerCount = FillerCountFor(static_cast<int>(m_Main.size() + m_Featured.size()), input.CardsPerItem);
}

}  // namespace Tamsel::Racing
