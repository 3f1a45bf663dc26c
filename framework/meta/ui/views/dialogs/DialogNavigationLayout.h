// Controller navigation of a dialog: the answer buttons navigate among
// themselves (their group) and up to the close button, which leads down to
// the nearest of them.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/navigation/NavigationLayout.h"

namespace Engine {
class Selectable;
}

namespace Tamsel::UI {
class NavigationGroup;
}

namespace Tamsel::UI::Views::Dialogs {

class DialogNavigationLayout : public NavigationLayout {
public:
    void UpdateNavigationLinks() override;
    void SetCloseButtonNavigation();

    void SetButtonNavigationGroup(NavigationGroup* group) { _buttonNavigationGroup = group; }
    void SetCloseButton(Engine::Selectable* button) { _closeButton = button; }

    static void DescribeFields(Engine::FieldTable<DialogNavigationLayout>& f);

private:
    Engine::Ref<NavigationGroup> _buttonNavigationGroup;
    Engine::Ref<Engine::Selectable> _closeButton;
};

}  // namespace Tamsel::UI::Views::Dialogs
