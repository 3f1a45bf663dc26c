// A special car's plain animator hook: triggers and flags go to its
// animator when it has one (the endless runner's chasing truck).
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing {

class CustomVehicleAnimationComponent : public GridObjectComponent {
public:
    void SetTrigger(std::string_view triggerName) {
        if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger(triggerName);
    }
    void SetBool(std::string_view boolName, bool boolValue) {
        if (Engine::Animator* animator = m_Animator.get()) animator->SetBool(boolName, boolValue);
    }

    static void DescribeFields(Engine::FieldTable<CustomVehicleAnimationComponent>& fields);

    Engine::Ref<Engine::Animator> m_Animator;  // optional
};

}  // namespace Tamsel::Racing
