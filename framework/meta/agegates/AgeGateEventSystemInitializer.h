// The gate screen's first selection for controller navigation: the shape
// gate starts on its own first button, every other gate on the default one.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Engine {
class EventSystem;
class GameObject;
}  // namespace Engine

namespace Tamsel::AgeGates {

class AgeGateEventSystemInitializer : public Engine::Behaviour {
public:
    /// The event system's first selected object for the type, selected when set.
    void Initialize(AgeGateChallengeType type);

    /// For code that builds a gate screen.
    void Setup(Engine::EventSystem* eventSystem, Engine::GameObject* defaultFirstSelected,
               Engine::GameObject* shapeGateFirstSelected);

    static void DescribeFields(Engine::FieldTable<AgeGateEventSystemInitializer>& f);

private:
    Engine::Ref<Engine::GameObject> _defaultFirstSelected;
    Engine::Ref<Engine::GameObject> _shapeGateFirstSelected;
    Engine::Ref<Engine::EventSystem> _eventSystem;
};

}  // namespace Tamsel::AgeGates
