// Makes a set of toggle buttons behave as radio buttons: when one of them
// fires, exactly the button with the fired id is on, and the group's
// observers hear that id (an int).
#pragma once

#include <any>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "framework/core/patterns/observer/Subject.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::UI {
class UIToggleButton;
}

namespace Tamsel::UI::Components {

class ToggleButtonGroup : public Patterns::Observer::Subject, public Patterns::Observer::IObserver {
public:
    std::vector<Engine::Ref<UIToggleButton>> ToggleButtons;
    /// Kept for the group's users; the group does not read it.
    int Priority = 0;

    void Start() override;
    void OnDestroy() override;
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;
    /// Every button is on exactly when its id is `btnId`.
    virtual void SetActiveButton(int btnId);

    static void DescribeFields(Engine::FieldTable<ToggleButtonGroup>& fields);
};

/// Shows its scene object only while the internet is reachable.
class ToggleInternet : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnNetworkReachabilityChanged(bool isReachable);

private:
    bool _subscribed = false;
};

}  // namespace Tamsel::UI::Components
