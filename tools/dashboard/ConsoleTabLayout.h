// The controls of a console tab's template: the clear button, the entry
// limit field, the receive-on-launch toggle and where the lines go. When it
// is disabled it drops every listener of them.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Button;
class InputField;
class Toggle;
class Transform;
}  // namespace Engine

namespace Tamsel::Debugging::Dashboard {

class ConsoleTabLayout : public Engine::Behaviour {
public:
    Engine::Button* ClearButton() const { return _clearButton.get(); }
    Engine::InputField* ConsoleContentLimit() const { return _consoleContentLimit.get(); }
    Engine::Toggle* ReceivesInputOnLaunchToggle() const { return _receivesInputOnLaunchToggle.get(); }
    Engine::Transform* TextParent() const { return _textParent.get(); }

    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<ConsoleTabLayout>& f);

private:
    Engine::Ref<Engine::Button> _clearButton;
    Engine::Ref<Engine::InputField> _consoleContentLimit;
    Engine::Ref<Engine::Toggle> _receivesInputOnLaunchToggle;
    Engine::Ref<Engine::Transform> _textParent;
};

}  // namespace Tamsel::Debugging::Dashboard
