// The four events of a styled control that acts like a button, behind the
// interface button effects listen through: a button and a toggle keep the
// same set and raise it from their own pointer steps.
#pragma once

#include <utility>

#include "framework/meta/ui/buttons/GuardedEvent.h"
#include "framework/meta/ui/buttons/ITUIButton.h"

namespace Tamsel::UI {

class TUIButtonEvents : public Interfaces::ITUIButton {
public:
    using ButtonEvent = GuardedEvent<Interfaces::ITUIButton*>;

    ButtonEvent Pressed;
    ButtonEvent Released;
    ButtonEvent Selected;
    ButtonEvent Deselected;

    void AddDeselected(Handler handler) override { Deselected.Add(std::move(handler)); }
    void RemoveDeselected(const Handler& handler) override { Deselected.Remove(handler); }
    void AddPressed(Handler handler) override { Pressed.Add(std::move(handler)); }
    void RemovePressed(const Handler& handler) override { Pressed.Remove(handler); }
    void AddReleased(Handler handler) override { Released.Add(std::move(handler)); }
    void RemoveReleased(const Handler& handler) override { Released.Remove(handler); }
    void AddSelected(Handler handler) override { Selected.Add(std::move(handler)); }
    void RemoveSelected(const Handler& handler) override { Selected.Remove(handler); }
};

}  // namespace Tamsel::UI
