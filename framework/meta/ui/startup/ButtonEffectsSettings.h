// The remote settings of one button effect, by the effect's configuration
// id: the flow action a flow effect triggers instead of its own, and
// whether the effect first passes a parental gate.
#pragma once

#include <optional>
#include <string>

namespace Tamsel::UI::ButtonEffects::JSON {

struct ButtonEffectsSettings {
    std::string FlowAction;           // empty: the effect's own action
    std::optional<bool> _useAgeGate;  // present only when the document held a boolean

    /// Writes the stored flag into `current` when the document held one;
    /// otherwise `current` keeps the caller's own setting.
    void UseAgeGate(bool& current) const {
        if (_useAgeGate) current = *_useAgeGate;
    }
};

}  // namespace Tamsel::UI::ButtonEffects::JSON
