// Puts one UI event system under the input-system switchboard: registered
// (and, when asked, activated) when the component is created, deregistered
// when it is destroyed. Its id is the name of its object.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/input/IInputSystemController.h"

namespace Engine {
class EventSystem;
}

namespace Tamsel::UI {

class TUIEventSystemController : public Engine::Behaviour, public Interfaces::IInputSystemController {
public:
    Engine::Ref<Engine::EventSystem> EventSystem;

    std::string Id() const override;
    void DisableInputSystem() override;
    void EnableInputSystem() override;

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUIEventSystemController>& f);

private:
    bool _registerOnCreate = true;
    bool _activeOnRegistered = true;
};

}  // namespace Tamsel::UI
