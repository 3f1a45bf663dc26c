// A stack of clip overrides over an animator. It installs an override
// controller of its own over the animator's controller; each push loads a
// clip-overrides asset from the catalog (an undoable load) and, once loaded,
// applies its pairs (an undoable binding); each pop gives the load back and
// undoes the binding that load made, so the clips in force before it play
// again. A push whose asset could not be loaded binds nothing, and its pop
// undoes nothing else.
#pragma once

#include <memory>
#include <unordered_set>

#include "engine/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/commands/CommandInvoker.h"
#include "framework/core/commands/IAsyncCommand.h"
#include "framework/flow_ui/animations/overrides/AnimationClipBindingList.h"
#include "framework/flow_ui/animations/overrides/AnimatorClipOverridesAsset.h"

namespace Tamsel::Animations::Overrides {

class AnimatorClipOverrides : public Engine::Behaviour {
public:
    using ReferencePointer = std::shared_ptr<AnimatorClipOverridesAssetReference>;

    AnimatorClipOverrides() = default;
    explicit AnimatorClipOverrides(Engine::Animator* animator) : _animator(animator) {}

    /// Loads and then applies the asset; ArgumentNullException ("reference") when missing.
    void PushOverrides(ReferencePointer reference);
    /// Undoes the last push; its reference, or null when nothing was pushed.
    ReferencePointer PopOverrides();
    /// Undoes every push.
    void Clear();

    /// The pairs the asset asks for over the controller's current ones; see
    /// the asset's additive flag. ArgumentNullException ("controller", "asset").
    static AnimationClipBindingList CreateBindings(const Engine::AnimatorOverrideController* controller,
                                                   const AnimatorClipOverridesAsset* asset);

    /// A load finished; ArgumentNullException ("command") when missing.
    void OnOverrideAssetLoaded(Commands::IAsyncCommand* command);
    /// A load was given back; ArgumentNullException ("command") when missing.
    void OnOverrideAssetUnloaded(Commands::IAsyncCommand* command);

    /// The override controller installed on the animator.
    const std::shared_ptr<Engine::AnimatorOverrideController>& Controller() const { return _controller; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<AnimatorClipOverrides>& f);

private:
    void HandleLoaded(Commands::IAsyncCommand& command) { OnOverrideAssetLoaded(&command); }
    void HandleUnloaded(Commands::IAsyncCommand& command) { OnOverrideAssetUnloaded(&command); }

    Engine::Ref<Engine::Animator> _animator;                                // the animator whose clips are overridden
    Commands::CommandInvoker _catalogCommands;                              // one load per push
    Commands::CommandInvoker _bindingCommands;                              // one binding per loaded push
    std::shared_ptr<Engine::AnimatorOverrideController> _controller;        // installed on the animator
    std::shared_ptr<Engine::AssetCatalog::AssetReference> _boundReference;  // whose asset was applied last
    std::unordered_set<const Commands::ICommand*> _boundLoads;              // loads whose binding is in force
};

}  // namespace Tamsel::Animations::Overrides
