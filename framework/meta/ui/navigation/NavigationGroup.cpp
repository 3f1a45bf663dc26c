#include "framework/meta/ui/navigation/NavigationGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/meta/ui/navigation/SelectableExtensions.h"

namespace Tamsel::UI {

void NavigationGroup::Awake() { UpdateChildSelectables(); }

void NavigationGroup::UpdateChildSelectables() {
    _selectables.clear();
    if (Engine::GameObject* object = gameObject())
        _selectables = object->GetComponentsInChildren<Engine::Selectable>(true);
}

void NavigationGroup::UpdateNavigationLinks() {
    UpdateChildSelectables();
    if (_selectables.empty()) return;
    for (Engine::Selectable* member : _selectables) {
        if (member->navigation().mode == Engine::Navigation::Mode::None) continue;
        Engine::Navigation navigation;
        navigation.mode = Engine::Navigation::Mode::Explicit;
        navigation.wrapAround = false;
        navigation.selectOnUp = SelectableExtensions::FindSelectableOnUp(*member, _selectables);
        navigation.selectOnDown = SelectableExtensions::FindSelectableOnDown(*member, _selectables);
        navigation.selectOnLeft = SelectableExtensions::FindSelectableOnLeft(*member, _selectables);
        navigation.selectOnRight = SelectableExtensions::FindSelectableOnRight(*member, _selectables);
        member->setNavigation(navigation);
    }
}

}  // namespace Tamsel::UI
