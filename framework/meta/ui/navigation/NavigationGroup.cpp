/*
 * Gathers the selectables below the group's object and writes explicit neighbour links into them.
 * A relink gathers afresh, then takes one snapshot of candidate positions that serves all four
 * searches of each member. Creation only fills the list; the links are written when
 * UpdateNavigationLinks is called.
 */
#include "framework/meta/ui/navigation/NavigationGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/meta/ui/navigation/SelectableExtensions.h"

namespace Tamsel::UI {

void NavigationGroup::Awake() { UpdateChildSelectables(); }

void NavigationGroup::UpdateChildSelectables() {
    // Cleared first, so a group without an object ends with an empty list rather than old
    // pointers.
    _selectables.clear();
    if (Engine::GameObject* object = gameObject())
        _selectables = object->GetComponentsInChildren<Engine::Selectable>(true);
}

void NavigationGroup::UpdateNavigationLinks() {
    UpdateChildSelectables();
    if (_selectables.empty()) return;
    // The candidates and their positions once, for the four searches of every member.
    const auto candidates = SelectableExtensions::GatherCandidates(_selectables);
    const auto find = [&candidates](const Engine::Selectable& member, SelectableDirection direction) {
        return SelectableExtensions::FindNearestInQuadrant(member, candidates,
                                                           SelectableExtensions::Quadrant(member, direction));
    };
    for (Engine::Selectable* member : _selectables) {
        // Such a member keeps its navigation as it is; the snapshot leaves it out as a target too,
        // so no link leads to it either.
        if (member->navigation().mode == Engine::Navigation::Mode::None) continue;
        Engine::Navigation navigation;
        navigation.mode = Engine::Navigation::Mode::Explicit;
        navigation.wrapAround = false;
        navigation.selectOnUp = find(*member, SelectableDirection::Up);
        navigation.selectOnDown = find(*member, SelectableDirection::Down);
        navigation.selectOnLeft = find(*member, SelectableDirection::Left);
        navigation.selectOnRight = find(*member, SelectableDirection::Right);
        member->setNavigation(navigation);
    }
}

}  // namespace Tamsel::UI
