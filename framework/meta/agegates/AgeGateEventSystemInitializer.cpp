/*
 * Picks the button a gate screen starts on and hands it to the event system. The references come
 * from the described fields or from Setup, and must be in place before Initialize.
 */
#include "framework/meta/agegates/AgeGateEventSystemInitializer.h"

#include "engine/GameObject.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/EventSystem.h"

namespace Tamsel::AgeGates {

void AgeGateEventSystemInitializer::DescribeFields(Engine::FieldTable<AgeGateEventSystemInitializer>& f) {
    f.Field("_defaultFirstSelected", &AgeGateEventSystemInitializer::_defaultFirstSelected);
    f.Field("_shapeGateFirstSelected", &AgeGateEventSystemInitializer::_shapeGateFirstSelected);
    f.Field("_eventSystem", &AgeGateEventSystemInitializer::_eventSystem);
}

void AgeGateEventSystemInitializer::Setup(Engine::EventSystem* eventSystem, Engine::GameObject* defaultFirstSelected,
                                          Engine::GameObject* shapeGateFirstSelected) {
    _eventSystem = Engine::Ref<Engine::EventSystem>(eventSystem);
    _defaultFirstSelected = Engine::Ref<Engine::GameObject>(defaultFirstSelected);
    _shapeGateFirstSelected = Engine::Ref<Engine::GameObject>(shapeGateFirstSelected);
}

void AgeGateEventSystemInitializer::Initialize(AgeGateChallengeType type) {
    Engine::EventSystem* eventSystem = _eventSystem.get();
    if (eventSystem == nullptr) return;
    // Only Shape takes the shape button; ShapeImage and ExitShapeImage use the default one. An
    // unset shape button isn't replaced by the default.
    Engine::GameObject* first =
        type == AgeGateChallengeType::Shape ? _shapeGateFirstSelected.get() : _defaultFirstSelected.get();
    eventSystem->setFirstSelectedGameObject(first);
    // A null choice is still stored as the first selected object above, but the current selection
    // is then left alone.
    if (first != nullptr) eventSystem->SetSelectedGameObject(first);
}

}  // namespace Tamsel::AgeGates
