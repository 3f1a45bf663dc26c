// A stack of whole controllers over an animator: each push loads a
// controller from the catalog (an undoable load) and, once loaded, makes it
// the animator's controller (an undoable swap); each pop gives the load back
// and undoes the swap that load made.
#pragma once

#include <memory>
#include <unordered_set>

#include "engine/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/commands/CommandInvoker.h"
#include "framework/core/commands/IAsyncCommand.h"
#include "framework/flow_ui/animations/overrides/AnimatorClipOverridesAsset.h"

namespace Tamsel::Animations::Overrides {

class AnimatorControllerOverrides : public Engine::Behaviour {
public:
    using ReferencePointer = std::shared_ptr<RuntimeAnimatorControllerReference>;

    AnimatorControllerOverrides() = default;
    explicit AnimatorControllerOverrides(Engine::Animator* animator) : _animator(animator) {}

    /// ArgumentNullException ("reference") when missing.
    void PushOverrides(ReferencePointer reference);
    /// Undoes the last push; its reference, or null when nothing was pushed.
    ReferencePointer PopOverrides();
    void Clear();

    /// ArgumentNullException ("command") when missing.
    void OnOverrideAssetLoaded(Commands::IAsyncCommand* command);
    void OnOverrideAssetUnloaded(Commands::IAsyncCommand* command);

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<AnimatorControllerOverrides>& f);

private:
    void HandleLoaded(Commands::IAsyncCommand& command) { OnOverrideAssetLoaded(&command); }
    void HandleUnloaded(Commands::IAsyncCommand& command) { OnOverrideAssetUnloaded(&command); }

    Engine::Ref<Engine::Animator> _animator;                                // the animator whose controller is swapped
    Commands::CommandInvoker _catalogCommands;                              // one load per push
    Commands::CommandInvoker _bindingCommands;                              // one swap per loaded push
    std::shared_ptr<Engine::AssetCatalog::AssetReference> _boundReference;  // whose controller was applied last
    std::unordered_set<const Commands::ICommand*> _boundLoads;              // loads whose swap is in force
};

}  // namespace Tamsel::Animations::Overrides
