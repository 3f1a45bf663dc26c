// The gate screen's controller navigation: each active group links its own
// selectables, and the close button sits above them all: down from it is the
// group's selectable nearest to it, up from any selectable without an upper
// neighbour is the close button.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/navigation/NavigationLayout.h"

namespace Engine {
class Selectable;
}

namespace Tamsel::UI {
class NavigationGroup;
}

namespace Tamsel::AgeGates {

class AgeGateNavigationLayout : public UI::NavigationLayout {
public:
    void UpdateNavigationLinks() override;

    /// For code that builds a gate screen.
    void SetLayout(std::vector<UI::NavigationGroup*> groups, Engine::Selectable* closeButton);

    static void DescribeFields(Engine::FieldTable<AgeGateNavigationLayout>& f);

private:
    std::vector<Engine::Ref<UI::NavigationGroup>> _navigationGroups;
    Engine::Ref<Engine::Selectable> _closeButton;
};

}  // namespace Tamsel::AgeGates
