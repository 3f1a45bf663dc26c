// The settings screen's canvas entry point and its controller links.
//
// TUISettingsButton opens "GO_TO_SETTINGS" when it is released, behind the
// parental gate while the configuration asks for one (a failed or cancelled
// gate leaves the current screen). TamselSettingsNavigationLayout links the
// screen's groups: each active group links its own controls, an empty up or
// down link leads to the nearest control of the group above or below, and
// empty side links lead to the layout's side controls; an expandable row's
// opening or closing links again.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/navigation/NavigationLayout.h"

namespace Engine {
class Selectable;
}
namespace Tamsel::UI {
class NavigationGroup;
class TUIExpandableLayoutElement;
}  // namespace Tamsel::UI

namespace Tamsel::Settings {

class TUISettingsButton : public UI::TUIButton {
public:
    static constexpr std::string_view ActionKey = "GO_TO_SETTINGS";

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<TUISettingsButton>& f);

private:
    void OnReleased(UI::Interfaces::ITUIButton*);
    AgeGates::AgeGateChallengeType _ageGateChallengeType = AgeGates::AgeGateChallengeType::Default;
    bool _showLeavingAgeGate = true;
};

class TamselSettingsNavigationLayout : public UI::NavigationLayout {
public:
    void Initialize(UI::CanvasElementEvents* canvasElementEvents) override;
    void UpdateNavigationLinks() override;
    void OnDestroy() override;

    /// For code that builds a screen: its groups in order and its side controls.
    void SetLayout(std::vector<UI::NavigationGroup*> groups, Engine::Selectable* left, Engine::Selectable* right);
    const std::vector<UI::NavigationGroup*>& ActiveNavigationGroups() const { return _activeNavigationGroups; }

    static void DescribeFields(Engine::FieldTable<TamselSettingsNavigationLayout>& f);

private:
    void DetachElements();

    std::vector<Engine::Ref<UI::NavigationGroup>> _navigationGroups;
    std::vector<UI::NavigationGroup*> _activeNavigationGroups;
    Engine::Ref<Engine::Selectable> _leftNavigationSelectable;
    Engine::Ref<Engine::Selectable> _rightNavigationSelectable;
    std::vector<Engine::Ref<UI::TUIExpandableLayoutElement>> _expandleElements;
};

}  // namespace Tamsel::Settings
