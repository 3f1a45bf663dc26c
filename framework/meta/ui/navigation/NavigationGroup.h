// The selectable controls below an object, linked for directional input:
// each member that takes part in navigation gets explicit links, without
// wrap-around, to its nearest member up, down, left and right by the
// package's quadrant search (a direction without one gets none). Members
// inactive in the hierarchy are skipped as candidates but still linked.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Selectable;
}

namespace Tamsel::UI {

class NavigationGroup : public Engine::Behaviour {
public:
    /// The selectables below (inactive ones included), as last gathered.
    const std::vector<Engine::Selectable*>& Selectables() const { return _selectables; }

    void UpdateChildSelectables();
    void UpdateNavigationLinks();

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<NavigationGroup>&) {}

private:
    std::vector<Engine::Selectable*> _selectables;
};

}  // namespace Tamsel::UI
