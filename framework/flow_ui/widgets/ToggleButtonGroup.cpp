/*
 * Keeps a group of toggle buttons in step and, separately, switches an object on and off with the
 * internet connection. The group observes its buttons from Start to OnDestroy; a fired button
 * reaches OnNotify, which updates them all and passes the id on. ToggleInternet follows the
 * reachability event from Awake to OnDestroy.
 */
#include "framework/flow_ui/widgets/ToggleButtonGroup.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/widgets/UIToggleButton.h"

namespace Tamsel::UI::Components {

void ToggleButtonGroup::Start() {
    for (const auto& ref : ToggleButtons)
        if (UIToggleButton* button = ref.get()) button->RegisterObserver(this);
}

void ToggleButtonGroup::OnDestroy() {
    Subject::OnDestroy();
    for (const auto& ref : ToggleButtons)
        if (UIToggleButton* button = ref.get()) button->UnregisterObserver(this);
    ToggleButtons.clear();
}

void ToggleButtonGroup::OnNotify(Patterns::Observer::ISubject* subject, const std::any&) {
    auto* button = dynamic_cast<UIToggleButton*>(subject);
    // Other subjects and other button states are ignored, so only a fire changes the selection.
    if (button == nullptr || button->ButtonComponentState() != Input::ButtonComponentState::ButtonFire) return;
    const int id = button->UIButtonID;
    // The buttons are switched before the observers hear the id, so they find the new selection in
    // place.
    SetActiveButton(id);
    NotifyObservers(id);
}

void ToggleButtonGroup::SetActiveButton(int btnId) {
    // With ids 1, 2, 3 and btnId 2 only the second is on; an id that no button has turns all off.
    for (const auto& ref : ToggleButtons)
        if (UIToggleButton* button = ref.get()) button->SetButtonOn(button->UIButtonID == btnId);
}

void ToggleButtonGroup::DescribeFields(Engine::FieldTable<ToggleButtonGroup>& f) {
    f.Field("ToggleButtons", &ToggleButtonGroup::ToggleButtons);
    f.Field("Priority", &ToggleButtonGroup::Priority);
}

void ToggleInternet::Awake() {
    using Networking::TamselInternetReachability;
    // Without an instance there is no subscription, and the object keeps its active state.
    if (TamselInternetReachability::IsInstanceNull()) return;
    TamselInternetReachability::ReachabilityChanged().Add(
        Tamsel::Event<bool>::Handler(this, &ToggleInternet::OnNetworkReachabilityChanged));
    _subscribed = true;
    // The event reports changes, so the present state is applied here once.
    gameObject()->SetActive(TamselInternetReachability::Instance()->IsInternetReachable());
}

void ToggleInternet::OnDestroy() {
    if (!_subscribed) return;
    Networking::TamselInternetReachability::ReachabilityChanged().Remove(
        Tamsel::Event<bool>::Handler(this, &ToggleInternet::OnNetworkReachabilityChanged));
    _subscribed = false;
}

// The subscription does not depend on the object being active, so a hidden object still hears the
// connection return and shows itself again.
void ToggleInternet::OnNetworkReachabilityChanged(bool isReachable) { gameObject()->SetActive(isReachable); }

}  // namespace Tamsel::UI::Components
