// Makes the animation types known to the rest of the engine: the animator
// component and the state-behaviour base in the content type registry (so
// templates carry animators and controllers name behaviours by type), and
// clips and controllers in the asset catalog. Safe to call more than once.
#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class RuntimeAnimatorController;

void RegisterAnimationTypes();

/// The controller (plain or override) of a JSON resource, read once and
/// shared while in use; null (logged) when missing or malformed.
std::shared_ptr<RuntimeAnimatorController> LoadRuntimeAnimatorController(std::string_view resourcePath);

}  // namespace Engine
