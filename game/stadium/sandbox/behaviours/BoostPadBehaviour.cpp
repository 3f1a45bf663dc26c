#include "game/stadium/sandbox/behaviours/BoostPadBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

Engine::Transform* BoostPadBehaviour::ExactDestination() const {
    const WorldObject* worldObject = CurrentWorldObject();
    return worldObject != nullptr ? worldObject->transform() : transform();
}

Engine::Transform* BoostPadBehaviour::OppositeDirectionEulerAngle() {
    if (m_OppositeDirectionEulerAngle.get() == nullptr && m_IsBidirectional) {
        Engine::GameObject* opposite = Engine::GameObject::Create("OppositeDirection");
        opposite->transform()->SetParent(transform(), false);
        opposite->transform()->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
        m_OppositeDirectionEulerAngle = opposite->transform();
    }
    return m_OppositeDirectionEulerAngle.get();
}

void BoostPadBehaviour::EnableBoostPad() {
    if (Engine::Collider* collider = m_Collider.get()) collider->setEnabled(true);
}

void BoostPadBehaviour::TriggerBoost(Characters::Character* character) {
    Characters::CharacterContext* context = character != nullptr ? character->GetCharacterContext() : nullptr;
    if (context == nullptr) return;
    auto* boost =
        dynamic_cast<Characters::CharacterBoostState*>(context->GetState(Characters::eCharacterStateID::BOOST.Value()));
    if (boost == nullptr) return;
    if (Engine::Collider* collider = m_Collider.get()) collider->setEnabled(false);
    const bool boosting = context->CurrentCharacterState() == boost;
    boost->SetCurrentBoostPad(this);
    if (boosting)
        boost->TriggerBoost();
    else
        context->SetState(Characters::eCharacterStateID::BOOST.Value());
}

void BoostPadBehaviour::DescribeFields(Engine::FieldTable<BoostPadBehaviour>& fields) {
    fields.Field("m_Collider", &BoostPadBehaviour::m_Collider);
    fields.Field("m_Destination", &BoostPadBehaviour::m_Destination);
    fields.Field("_triggerFromAllDirections", &BoostPadBehaviour::_triggerFromAllDirections);
    fields.Field("_useExactDirection", &BoostPadBehaviour::_useExactDirection);
    fields.Field("m_IsBidirectional", &BoostPadBehaviour::m_IsBidirectional);
    fields.Field("m_OppositionDestination", &BoostPadBehaviour::m_OppositionDestination);
}

}  // namespace KOVA::WorldObjects
