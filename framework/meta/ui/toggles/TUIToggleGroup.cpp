/*
 * Keeps a list of toggles and reports a change of the active one. Adding a toggle hooks a handler
 * to its change event, and each such event compares the group's first active toggle with the last
 * one reported. Removal and destruction unhook the same handlers.
 */
#include "framework/meta/ui/toggles/TUIToggleGroup.h"

#include <algorithm>
#include <cstdint>

#include "engine/content/FieldTable.h"
#include "engine/ui/Toggle.h"

namespace Tamsel::UI {

// The delegate carries this group and the toggle's address as its identity, so a freshly built one
// can remove the one added earlier; two lambdas could not be compared.
Tamsel::Delegate<void(bool)> TUIToggleGroup::HandlerFor(const Engine::Toggle* toggle) {
    return {static_cast<const void*>(this), [this](bool) { OnToggleValueChanged(); },
            reinterpret_cast<std::uintptr_t>(toggle)};
}

void TUIToggleGroup::AddToggle(Engine::Toggle* toggle) {
    if (toggle == nullptr) return;
    if (std::find(_toggles.begin(), _toggles.end(), Engine::Ref<Engine::Toggle>(toggle)) != _toggles.end()) return;
    toggle->setGroup(this);
    toggle->onValueChanged.Add(HandlerFor(toggle));
    _toggles.emplace_back(toggle);
}

void TUIToggleGroup::RemoveToggle(Engine::Toggle* toggle) {
    if (toggle == nullptr) return;
    const auto found = std::find(_toggles.begin(), _toggles.end(), Engine::Ref<Engine::Toggle>(toggle));
    if (found == _toggles.end()) return;
    // The toggle may have joined another group since it was added; that membership is left alone.
    if (toggle->group() == this) toggle->setGroup(nullptr);
    UnregisterToggle(toggle);
    toggle->onValueChanged.Remove(HandlerFor(toggle));
    _toggles.erase(found);
}

std::vector<Engine::Toggle*> TUIToggleGroup::Toggles() const {
    std::vector<Engine::Toggle*> out;
    for (const auto& ref : _toggles)
        if (Engine::Toggle* toggle = ref.get()) out.push_back(toggle);
    return out;
}

void TUIToggleGroup::OnToggleValueChanged() {
    Engine::Toggle* active = GetFirstActiveToggle();
    if (active == _selectedToggle.get()) return;
    // Stored before the event is raised, so a listener that changes a toggle re-enters with the
    // new value to compare against.
    _selectedToggle = active;
    ActiveToggleChanged.Invoke(active);
}

void TUIToggleGroup::OnDestroy() {
    for (const auto& ref : _toggles)
        if (Engine::Toggle* toggle = ref.get()) toggle->onValueChanged.Remove(HandlerFor(toggle));
    _toggles.clear();
    ToggleGroup::OnDestroy();
}

void TUIToggleGroup::DescribeFields(Engine::FieldTable<TUIToggleGroup>&) {}

}  // namespace Tamsel::UI
