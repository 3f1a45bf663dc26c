/*
 * Keeps two undo histories in step: one of asset loads, one of the clip bindings those loads lead
 * to. A push executes a load command whose Executed event leads to the binding, and a pop reverts
 * the load, whose Reverted event leads to the binding being undone. The set of bound loads links
 * the two histories, since a load can finish without binding anything. Awake has to install the
 * override controller first, or loads bind nothing.
 */
#include "framework/flow_ui/animations/overrides/AnimatorClipOverrides.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/commands/LoadAssetReferenceCommand.h"
#include "framework/flow_ui/animations/commands/SetAnimationClipBindingsCommand.h"

namespace Tamsel::Animations::Overrides {

namespace {
using ClipOverridesLoadCommand = Commands::LoadAssetReferenceCommand<AnimatorClipOverridesAsset>;
}

// With no animator, or no controller on it, _controller stays null and later loads bind nothing.
// The old controller is wrapped and its name read before the swap replaces it on the animator.
void AnimatorClipOverrides::Awake() {
    if (!_animator || !_animator->runtimeAnimatorController()) return;
    const auto& controller = _animator->runtimeAnimatorController();
    _controller = std::make_shared<Engine::AnimatorOverrideController>(controller);
    _controller->setName(controller->name());
    _animator->setRuntimeAnimatorController(_controller);
}

void AnimatorClipOverrides::OnDestroy() {
    // Gives every load back without undoing anything: the animator goes too.
    _catalogCommands.Clear();
    _bindingCommands.Clear();
    _boundLoads.clear();
}

void AnimatorClipOverrides::PushOverrides(ReferencePointer reference) {
    if (!reference) throw ArgumentNullException("reference");
    auto command = std::make_shared<ClipOverridesLoadCommand>(reference);
    // Both handlers are attached before Execute, so a load that finishes during that call is still
    // heard.
    command->Executed.Add({this, &AnimatorClipOverrides::HandleLoaded});
    command->Reverted.Add({this, &AnimatorClipOverrides::HandleUnloaded});
    _catalogCommands.Execute(command);
}

void AnimatorClipOverrides::OnOverrideAssetLoaded(Commands::IAsyncCommand* command) {
    if (command == nullptr) throw ArgumentNullException("command");
    auto* load = dynamic_cast<ClipOverridesLoadCommand*>(command);
    if (load == nullptr || !load->AssetReference()) return;
    const auto& reference = load->AssetReference();
    const auto* asset = dynamic_cast<const AnimatorClipOverridesAsset*>(reference->Asset());
    if (asset == nullptr || !_controller) return;
    AnimationClipBindingList bindings = CreateBindings(_controller.get(), asset);
    _bindingCommands.Execute(
        std::make_shared<Commands::SetAnimationClipBindingsCommand>(_controller, std::move(bindings)));
    // Recorded only after the binding was executed: the early returns above leave the load out of
    // the set, and its later revert then undoes no binding.
    _boundLoads.insert(command);
    if (_boundReference && _boundReference->Asset() != nullptr) _boundReference->ReleaseAsset();
    _boundReference = reference;
}

void AnimatorClipOverrides::OnOverrideAssetUnloaded(Commands::IAsyncCommand* command) {
    if (command == nullptr) throw ArgumentNullException("command");
    // Only a load that bound something undoes a binding.
    if (_boundLoads.erase(command) == 0) return;
    if (_bindingCommands.HasPrevious()) _bindingCommands.RevertPrevious();
}

AnimatorClipOverrides::ReferencePointer AnimatorClipOverrides::PopOverrides() {
    if (!_catalogCommands.HasPrevious()) return nullptr;
    auto command = _catalogCommands.RevertPrevious();
    auto* load = dynamic_cast<ClipOverridesLoadCommand*>(command.get());
    if (load == nullptr) return nullptr;
    return std::dynamic_pointer_cast<AnimatorClipOverridesAssetReference>(load->AssetReference());
}

void AnimatorClipOverrides::Clear() {
    while (_catalogCommands.HasPrevious()) _catalogCommands.RevertPrevious();
}

// Say an additive asset maps clip A to X and clip B to null, while the controller maps B to Y: the
// result maps A to X and B to Y. Without the additive flag B stays null, so its base clip plays.
// An asset without a controller gives an empty list.
AnimationClipBindingList AnimatorClipOverrides::CreateBindings(const Engine::AnimatorOverrideController* controller,
                                                               const AnimatorClipOverridesAsset* asset) {
    if (controller == nullptr) throw ArgumentNullException("controller");
    if (asset == nullptr) throw ArgumentNullException("asset");
    AnimationClipBindingList bindings;
    if (!asset->Controller()) return bindings;
    asset->Controller()->GetOverrides(bindings.Pairs());
    if (!asset->IsAdditive()) return bindings;
    AnimationClipBindingList current(static_cast<std::size_t>(controller->overridesCount()));
    controller->GetOverrides(current.Pairs());
    // Pairs without a base clip are skipped because GetValue throws on a null key.
    for (auto& pair : bindings)
        if (!pair.second && pair.first) pair.second = current.GetValue(pair.first);
    return bindings;
}

void AnimatorClipOverrides::DescribeFields(Engine::FieldTable<AnimatorClipOverrides>& f) {
    f.Field("_animator", &AnimatorClipOverrides::_animator);
}

}  // namespace Tamsel::Animations::Overrides
