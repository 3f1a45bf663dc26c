// Swaps the controller an animator plays, as an undoable step: executing it
// remembers the animator's controller and sets the new one, reverting puts
// the remembered one back.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "framework/core/commands/SetValueCommand.h"

namespace Tamsel::Commands {

class SetRuntimeAnimatorControllerCommand final
    : public SetValueCommand<Engine::Ref<Engine::Animator>, std::shared_ptr<Engine::RuntimeAnimatorController>> {
public:
    /// ArgumentNullException ("receiver") when the animator is missing.
    SetRuntimeAnimatorControllerCommand(Engine::Animator* receiver,
                                        std::shared_ptr<Engine::RuntimeAnimatorController> value)
        : SetValueCommand(Engine::Ref<Engine::Animator>(receiver), std::move(value)) {}

    /// The receiver's controller; ArgumentNullException ("receiver") when missing.
    std::shared_ptr<Engine::RuntimeAnimatorController> GetValue(const Engine::Ref<Engine::Animator>& receiver) override;
    /// Sets the receiver's controller; ArgumentNullException ("receiver") when missing.
    void SetValue(const Engine::Ref<Engine::Animator>& receiver,
                  const std::shared_ptr<Engine::RuntimeAnimatorController>& value) override;
};

}  // namespace Tamsel::Commands
