/*
 * Links the component names a track file may use to real types through one constexpr table, whose
 * entries hold a name, a maker and a type test. Loading goes from a name to its maker and saving
 * goes from a component to its name. Both read the same table, so a type added there works in both
 * directions.
 */
#include "game/grid/files/TrackFileComponents.h"

#include <array>

#include "engine/GameObject.h"
#include "game/grid/components/PickupComponent.h"
#include "game/grid/components/PuzzleDataComponent.h"

namespace Tamsel::Racing::Grids {

namespace {

using PickupComponent = Rallux::GameModes::RaceMode::Pickups::PickupComponent;
using PuzzleDataComponent = Component::PuzzleDataComponent;

struct TrackFileComponentEntry {
    std::string_view name;
    TrackFileComponents::Factory make;
    bool (*is)(const GridObjectComponent*);
};

// Neither lambda captures anything, so both convert to plain function pointers and the entry can
// be constexpr. The dynamic_cast also accepts subclasses of T, and a null component matches
// nothing.
template <typename T>
constexpr TrackFileComponentEntry TrackFileComponentOf() {
    return {T::FULL_NAME, [](Engine::GameObject* node) -> GridObjectComponent* { return node->AddComponent<T>(); },
            [](const GridObjectComponent* component) { return dynamic_cast<const T*>(component) != nullptr; }};
}

constexpr std::array<TrackFileComponentEntry, 2> kTrackFileComponentTable{TrackFileComponentOf<PuzzleDataComponent>(),
                                                                          TrackFileComponentOf<PickupComponent>()};

}  // namespace

TrackFileComponents::Factory TrackFileComponents::Find(std::string_view fullName) {
    for (const auto& entry : kTrackFileComponentTable)
        if (entry.name == fullName) return entry.make;
    return nullptr;
}

bool TrackFileComponents::IsOfType(const GridObjectComponent* component, std::string_view fullName) {
    for (const auto& entry : kTrackFileComponentTable)
        if (entry.name == fullName) return entry.is(component);
    return false;
}

// The first match wins, so a type derived from another listed type would have to stand before it
// in the table.
std::string_view TrackFileComponents::FullNameOf(const GridObjectComponent* component) {
    for (const auto& entry : kTrackFileComponentTable)
        if (entry.is(component)) return entry.name;
    return {};
}

}  // namespace Tamsel::Racing::Grids
