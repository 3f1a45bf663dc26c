// The base of the scene components the app's native side sends messages to
// by object name: RegisterListener makes the object, named after the
// listener's type. Subclasses show a one-button notice with BuildDialogBox
// and move the flow with TriggerFlowAction.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "framework/core/types/TypeName.h"
#include "framework/flow_ui/flow/FlowTypes.h"

namespace Tamsel::UI {

class NativeListener : public Engine::Behaviour {
public:
    static constexpr std::string_view DialogAction = "GO_TO_DIALOG_PROMPT";
    static constexpr std::string_view CloseAction = "CLOSE";

    /// A new object named after T with a T on it; native code addresses it by that name.
    template <typename T>
    static T* RegisterListener() {
        Engine::GameObject* object = Engine::GameObject::Create(SimpleTypeName<T>());
        return object->AddComponent<T>();
    }

    /// The flow's change of that action (no display callback, additive load);
    /// false without a flow or when the change did not start.
    static bool TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters);

protected:
    /// A one-button dialog: the message and the confirm button's caption
    /// are localisation keys; confirming closes it ("CLOSE").
    void BuildDialogBox(const std::string& confirmationButtonText, const std::string& message);
};

}  // namespace Tamsel::UI
