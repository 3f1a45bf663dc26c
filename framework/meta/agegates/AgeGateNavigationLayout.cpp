/*
 * Walks the layout's groups in list order, refreshes the links of those that are active and ties
 * each to the close button. The group's own links come first because the second step only fills
 * gaps they leave. SetLayout replaces the groups and the button but does not relink;
 * UpdateNavigationLinks does that.
 */
#include "framework/meta/agegates/AgeGateNavigationLayout.h"

#include "engine/GameObject.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Selectable.h"
#include "framework/meta/ui/navigation/NavigationGroup.h"
#include "framework/meta/ui/navigation/SelectableExtensions.h"

namespace Tamsel::AgeGates {

void AgeGateNavigationLayout::DescribeFields(Engine::FieldTable<AgeGateNavigationLayout>& f) {
    f.Field("_navigationGroups", &AgeGateNavigationLayout::_navigationGroups);
    f.Field("_closeButton", &AgeGateNavigationLayout::_closeButton);
}

void AgeGateNavigationLayout::SetLayout(std::vector<UI::NavigationGroup*> groups, Engine::Selectable* closeButton) {
    _navigationGroups.clear();
    for (UI::NavigationGroup* group : groups) _navigationGroups.emplace_back(group);
    _closeButton = Engine::Ref<Engine::Selectable>(closeButton);
}

void AgeGateNavigationLayout::UpdateNavigationLinks() {
    for (const Engine::Ref<UI::NavigationGroup>& ref : _navigationGroups) {
        UI::NavigationGroup* group = ref.get();
        if (group == nullptr || !group->gameObject()->activeInHierarchy()) continue;
        group->UpdateNavigationLinks();
        Engine::Selectable* close = _closeButton.get();
        if (close == nullptr) continue;
        const std::vector<Engine::Selectable*>& selectables = group->Selectables();
        // This is a copy, so nothing changes until setNavigation hands it back.
        Engine::Navigation closeNavigation = close->navigation();
        closeNavigation.mode = Engine::Navigation::Mode::Explicit;
        // Written again for each active group, so with two of them the later one in the list
        // supplies the target.
        closeNavigation.selectOnDown =
            Engine::Ref<Engine::Selectable>(UI::SelectableExtensions::FindNearestSelectable(*close, selectables));
        close->setNavigation(closeNavigation);
        for (Engine::Selectable* selectable : selectables) {
            // The close button may itself be in the group and must not point up to itself.
            if (selectable == nullptr || selectable == close) continue;
            Engine::Navigation navigation = selectable->navigation();
            // An upper neighbour that is already set stays; only a selectable without one gets the
            // close button.
            if (navigation.selectOnUp.get() != nullptr) continue;
            navigation.selectOnUp = Engine::Ref<Engine::Selectable>(close);
            selectable->setNavigation(navigation);
        }
    }
}

}  // namespace Tamsel::AgeGates
