/*
 * Replaces an animator's whole controller through two undo histories, one of catalog loads and one
 * of swaps. A push executes a load command, whose Executed event leads to the swap; a pop or Clear
 * reverts loads, whose Reverted event leads to a swap being undone. The set of bound loads decides
 * whether a reverted load has a swap to undo.
 */
#include "framework/flow_ui/animations/overrides/AnimatorControllerOverrides.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/commands/LoadAssetReferenceCommand.h"
#include "framework/flow_ui/animations/commands/SetRuntimeAnimatorControllerCommand.h"

namespace Tamsel::Animations::Overrides {

namespace {
using ControllerLoadCommand = Commands::LoadAssetReferenceCommand<Engine::RuntimeAnimatorController>;
}

void AnimatorControllerOverrides::OnDestroy() {
    _catalogCommands.Clear();
    _bindingCommands.Clear();
    // The set holds plain command pointers, so it is emptied together with the histories the
    // commands were kept in.
    _boundLoads.clear();
}

void AnimatorControllerOverrides::PushOverrides(ReferencePointer reference) {
    if (!reference) throw ArgumentNullException("reference");
    auto command = std::make_shared<ControllerLoadCommand>(reference);
    // Subscribed before Execute, so a load that completes within the call still reaches the
    // handler.
    command->Executed.Add({this, &AnimatorControllerOverrides::HandleLoaded});
    command->Reverted.Add({this, &AnimatorControllerOverrides::HandleUnloaded});
    _catalogCommands.Execute(command);
}

void AnimatorControllerOverrides::OnOverrideAssetLoaded(Commands::IAsyncCommand* command) {
    if (command == nullptr) throw ArgumentNullException("command");
    auto* load = dynamic_cast<ControllerLoadCommand*>(command);
    if (load == nullptr || !load->AssetReference()) return;
    const auto& reference = load->AssetReference();
    // The result is read from the load's own operation, through a handle typed for controllers.
    const auto controller =
        Engine::AssetCatalog::AsyncOperationHandle<Engine::RuntimeAnimatorController>(reference->Handle().Operation())
            .Result();
    // Without a controller or a live animator no swap is made and the load stays out of
    // _boundLoads, so reverting it later leaves the swap history alone.
    if (controller && _animator) {
        _bindingCommands.Execute(
            std::make_shared<Commands::SetRuntimeAnimatorControllerCommand>(_animator.get(), controller));
        _boundLoads.insert(command);
    }
    if (_boundReference && _boundReference->Asset() != nullptr) _boundReference->ReleaseAsset();
    _boundReference = reference;
}

void AnimatorControllerOverrides::OnOverrideAssetUnloaded(Commands::IAsyncCommand* command) {
    if (command == nullptr) throw ArgumentNullException("command");
    // The erase tests and removes in one step, so a second notice for the same load undoes
    // nothing.
    if (_boundLoads.erase(command) == 0) return;
    if (_bindingCommands.HasPrevious()) _bindingCommands.RevertPrevious();
}

AnimatorControllerOverrides::ReferencePointer AnimatorControllerOverrides::PopOverrides() {
    if (!_catalogCommands.HasPrevious()) return nullptr;
    auto command = _catalogCommands.RevertPrevious();
    auto* load = dynamic_cast<ControllerLoadCommand*>(command.get());
    if (load == nullptr) return nullptr;
    // The cast brings back the reference type that PushOverrides took in.
    return std::dynamic_pointer_cast<RuntimeAnimatorControllerReference>(load->AssetReference());
}

void AnimatorControllerOverrides::Clear() {
    while (_catalogCommands.HasPrevious()) _catalogCommands.RevertPrevious();
}

void AnimatorControllerOverrides::DescribeFields(Engine::FieldTable<AnimatorControllerOverrides>& f) {
    f.Field("_animator", &AnimatorControllerOverrides::_animator);
}

}  // namespace Tamsel::Animations::Overrides
