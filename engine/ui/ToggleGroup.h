// The toggles of which at most one is on: turning one on turns the others
// off. Unless `allowSwitchOff` is set, one stays on: the group turns its
// first toggle on when it starts with none, and a toggle that is on cannot
// be turned off by clicking it.
#pragma once

#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    /// Turns the group's other toggles off (raising their value change
    /// when `sendCallback`).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// True when the toggle belongs to the group.
    bool ContainsToggle(const Toggle* toggle) const;
    /// With switching off disallowed and no toggle on: the first one goes on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    /// Turns every toggle off, even where switching off is disallowed.
    void SetAllTogglesOff(bool sendCallback = true);

    void OnEnable() override;
    void Start() override;

    static void DescribeFields(FieldTable<ToggleGroup>& f);

private:
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Engine
