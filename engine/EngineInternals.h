// The engine's own frame steps, called from the default frame loop, and the
// hooks its libraries set in the core. Not for use outside the engine.
#pragma once

#include <string>
#include <typeindex>

#include "engine/Application.h"

namespace Engine::Internal {

void RunSceneLoading();
void RunUpdates();
void RunRoutines();
void RunLateUpdates();
void RunEndOfFrame();
void RunPendingDestroys();
void ClearPendingDestroys();

/// The core's part of Application::Initialize: the folders and the random seed.
void ApplyApplicationOptions(const Application::Options& options);
void SetApplicationPlaying();

/// A type's C++ name, demangled.
std::string DemangledTypeName(std::type_index type);
/// The name messages give a type: the one the content registry knows it by
/// once the registry has set its namer, else its C++ name.
std::string TypeDisplayName(std::type_index type);
void SetTypeNamer(std::string (*namer)(std::type_index type));

}  // namespace Engine::Internal
