// The UI package's module settings: the template of the default input event
// system (an object with an input-system controller).
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::UI {

class TUIModuleSettings : public Initialization::ModuleSettings {
public:
    Engine::GameObject* DefaultEventSystem() const { return _defaultEventSystem.get(); }
    void SetDefaultEventSystem(Engine::GameObject* templateObject) { _defaultEventSystem = templateObject; }

    static void DescribeFields(Engine::FieldTable<TUIModuleSettings>& f);

private:
    Engine::Ref<Engine::GameObject> _defaultEventSystem;  // a template
};

}  // namespace Tamsel::UI
