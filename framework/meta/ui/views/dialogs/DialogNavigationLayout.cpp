/*
 * Links a dialog's close button and its answer buttons for directional navigation. The group links
 * its members first, then the connection to the close button is laid on top in both directions.
 * Without a group nothing changes; without a close button only the group's own links are updated.
 */
#include "framework/meta/ui/views/dialogs/DialogNavigationLayout.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Selectable.h"
#include "framework/meta/ui/navigation/NavigationGroup.h"
#include "framework/meta/ui/navigation/SelectableExtensions.h"

namespace Tamsel::UI::Views::Dialogs {

void DialogNavigationLayout::SetCloseButtonNavigation() {
    Engine::Selectable* close = _closeButton.get();
    NavigationGroup* group = _buttonNavigationGroup.get();
    if (close == nullptr || group == nullptr) return;
    // Works on a copy that is written back at the end, so the links in the other directions keep
    // their values.
    Engine::Navigation navigation = close->navigation();
    navigation.mode = Engine::Navigation::Mode::Explicit;
    navigation.wrapAround = false;
    navigation.selectOnDown = SelectableExtensions::FindNearestSelectable(*close, group->Selectables());
    close->setNavigation(navigation);
}

void DialogNavigationLayout::UpdateNavigationLinks() {
    NavigationGroup* group = _buttonNavigationGroup.get();
    if (group == nullptr) return;
    group->UpdateNavigationLinks();
    Engine::Selectable* close = _closeButton.get();
    if (close == nullptr) return;
    SetCloseButtonNavigation();
    for (Engine::Selectable* selectable : group->Selectables()) {
        if (selectable == nullptr) continue;
        // Reads the links the group has just made and replaces the upward one; this has to follow
        // the group's update, which could otherwise overwrite it.
        Engine::Navigation navigation = selectable->navigation();
        navigation.selectOnUp = close;
        navigation.wrapAround = false;
        selectable->setNavigation(navigation);
    }
}

void DialogNavigationLayout::DescribeFields(Engine::FieldTable<DialogNavigationLayout>& f) {
    f.Field("_buttonNavigationGroup", &DialogNavigationLayout::_buttonNavigationGroup);
    f.Field("_closeButton", &DialogNavigationLayout::_closeButton);
}

}  // namespace Tamsel::UI::Views::Dialogs
