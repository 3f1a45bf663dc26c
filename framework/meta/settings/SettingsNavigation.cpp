/*
 * Connects a button's release and a layout's expandable rows to the work they trigger. The button
 * listens only while enabled. The layout subscribes to the rows below it in Initialize, keeps
 * references to them, and drops those subscriptions when initialized again or destroyed. Each row
 * event leads to UpdateNavigationLinks, which recomputes the list of active groups and then fills
 * links in two passes, first inside the groups and then between them.
 */
#include "framework/meta/settings/SettingsNavigation.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Selectable.h"
#include "framework/meta/settings/SettingsView.h"
#include "framework/meta/ui/controls/TUIExpandableLayoutElement.h"
#include "framework/meta/ui/navigation/NavigationGroup.h"
#include "framework/meta/ui/navigation/SelectableExtensions.h"

namespace Tamsel::Settings {

// ---- TUISettingsButton ------------------------------------------------------

void TUISettingsButton::DescribeFields(Engine::FieldTable<TUISettingsButton>& f) {
    f.Field("_ageGateChallengeType", &TUISettingsButton::_ageGateChallengeType);
    f.Field("_showLeavingAgeGate", &TUISettingsButton::_showLeavingAgeGate);
}

void TUISettingsButton::OnEnable() {
    UI::TUIButton::OnEnable();
    Released.Add({this, &TUISettingsButton::OnReleased});
}

void TUISettingsButton::OnDisable() {
    // Mirrors OnEnable: the same pair of target and method identifies the handler, which goes
    // before the base class is disabled.
    Released.Remove({this, &TUISettingsButton::OnReleased});
    UI::TUIButton::OnDisable();
}

void TUISettingsButton::OnReleased(UI::Interfaces::ITUIButton*) {
    OpenBehindSettingsGate(ActionKey, _ageGateChallengeType, _showLeavingAgeGate, false);
}

// ---- TamselSettingsNavigationLayout -----------------------------------------

void TamselSettingsNavigationLayout::DescribeFields(Engine::FieldTable<TamselSettingsNavigationLayout>& f) {
    f.Field("_navigationGroups", &TamselSettingsNavigationLayout::_navigationGroups);
    f.Field("_leftNavigationSelectable", &TamselSettingsNavigationLayout::_leftNavigationSelectable);
    f.Field("_rightNavigationSelectable", &TamselSettingsNavigationLayout::_rightNavigationSelectable);
}

void TamselSettingsNavigationLayout::SetLayout(std::vector<UI::NavigationGroup*> groups, Engine::Selectable* left,
                                               Engine::Selectable* right) {
    // Replaces the stored layout without linking anything; the new groups take effect at the next
    // UpdateNavigationLinks.
    _navigationGroups.clear();
    for (UI::NavigationGroup* group : groups) _navigationGroups.emplace_back(group);
    _leftNavigationSelectable = left;
    _rightNavigationSelectable = right;
}

void TamselSettingsNavigationLayout::Initialize(UI::CanvasElementEvents* canvasElementEvents) {
    UI::NavigationLayout::Initialize(canvasElementEvents);
    // Initialize may run more than once; without this a row would call UpdateNavigationLinks once
    // per past call.
    DetachElements();
    if (Engine::GameObject* object = gameObject())
        for (UI::TUIExpandableLayoutElement* element :
             object->GetComponentsInChildren<UI::TUIExpandableLayoutElement>(false)) {
            element->Opened.Add({this, &TamselSettingsNavigationLayout::UpdateNavigationLinks});
            element->Closed.Add({this, &TamselSettingsNavigationLayout::UpdateNavigationLinks});
            _expandleElements.emplace_back(element);
        }
}

void TamselSettingsNavigationLayout::DetachElements() {
    for (const auto& ref : _expandleElements)
        if (UI::TUIExpandableLayoutElement* element = ref.get()) {
            element->Opened.RemoveTarget(this);
            element->Closed.RemoveTarget(this);
        }
    _expandleElements.clear();
}

void TamselSettingsNavigationLayout::OnDestroy() {
    UI::NavigationLayout::OnDestroy();
    DetachElements();
}

void TamselSettingsNavigationLayout::UpdateNavigationLinks() {
    // Inactive groups drop out before neighbours are chosen: with A, B and C in order and B
    // inactive, A looks down to C and C looks up to A.
    _activeNavigationGroups.clear();
    for (const auto& ref : _navigationGroups)
        if (UI::NavigationGroup* group = ref.get(); group != nullptr && group->gameObject()->activeSelf())
            _activeNavigationGroups.push_back(group);
    // Groups go first because the loop below fills only empty links; a link set by the group keeps
    // precedence over one leading to another group or to the sides.
    for (UI::NavigationGroup* group : _activeNavigationGroups) group->UpdateNavigationLinks();

    const std::size_t count = _activeNavigationGroups.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (Engine::Selectable* selectable : _activeNavigationGroups[i]->Selectables()) {
            if (selectable == nullptr) continue;
            // Edits go to a local copy, so they count only once setNavigation writes it back.
            Engine::Navigation navigation = selectable->navigation();
            // With three active groups, index 0 gets no up link here, index 2 no down link, and
            // index 1 may get both.
            if (i > 0 && !navigation.selectOnUp)
                navigation.selectOnUp = UI::SelectableExtensions::FindNearestSelectable(
                    *selectable, _activeNavigationGroups[i - 1]->Selectables());
            if (i + 1 < count && !navigation.selectOnDown)
                navigation.selectOnDown = UI::SelectableExtensions::FindNearestSelectable(
                    *selectable, _activeNavigationGroups[i + 1]->Selectables());
            if (!navigation.selectOnLeft) navigation.selectOnLeft = _leftNavigationSelectable.get();
            if (!navigation.selectOnRight) navigation.selectOnRight = _rightNavigationSelectable.get();
            selectable->setNavigation(navigation);
        }
    }
}

}  // namespace Tamsel::Settings
