// A toggle group that tells its listeners which toggle became the active
// one: toggles added through AddToggle (once each) join the group, and a
// change of any of them that changes the first toggle on raises
// ActiveToggleChanged once (with null when every toggle went off).
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {
class Toggle;
}

namespace Tamsel::UI {

class TUIToggleGroup : public Engine::ToggleGroup {
public:
    Tamsel::Event<Engine::Toggle*> ActiveToggleChanged;

    /// Ignores null and toggles already added.
    void AddToggle(Engine::Toggle* toggle);
    /// Ignores null and toggles not added.
    void RemoveToggle(Engine::Toggle* toggle);
    std::vector<Engine::Toggle*> Toggles() const;

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUIToggleGroup>& f);

private:
    void OnToggleValueChanged();
    Tamsel::Delegate<void(bool)> HandlerFor(const Engine::Toggle* toggle);

    std::vector<Engine::Ref<Engine::Toggle>> _toggles;
    Engine::Ref<Engine::Toggle> _selectedToggle;
};

}  // namespace Tamsel::UI
