/*
 * Clones the template, marks the clone to survive scene changes and passes its controller to
 * InputSystemHandler. The pointer kept here is the clone's component and is not owned.
 */
#include "framework/meta/ui/startup/TUIModuleInitializer.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/meta/ui/input/IInputSystemController.h"
#include "framework/meta/ui/input/InputSystemHandler.h"

namespace Tamsel::UI {

void TUIModuleSettings::DescribeFields(Engine::FieldTable<TUIModuleSettings>& f) {
    f.Field("_defaultEventSystem", &TUIModuleSettings::_defaultEventSystem);
}

void TUIModuleInitializer::InitializeModule() {
    const TUIModuleSettings* settings = Settings().get();
    // Without settings or a template the block is skipped: the controller is left unchanged,
    // nothing is registered, and success is still reported.
    if (Engine::GameObject* templateObject = settings != nullptr ? settings->DefaultEventSystem() : nullptr) {
        Engine::GameObject* instance = Engine::Instantiate(templateObject);
        Engine::Object::DontDestroyOnLoad(instance);
        _defaultEventSystemController = instance->GetComponent<Interfaces::IInputSystemController>();
        InputSystemHandler::RegisterDefaultSystem(_defaultEventSystemController);
    }
    OnSuccess();
}

}  // namespace Tamsel::UI
