// Registers the navigation types with the content type registry (the data
// asset NavMeshData, the component NavMeshAgent and the bake settings
// NavMeshBakeSettings) and puts the agents' movement into the frame loop,
// after the update phase (PreLateUpdate, first).
#pragma once

#include <string_view>

namespace Engine {

/// The frame-loop step that moves the agents.
inline constexpr std::string_view kNavMeshAgentsStepTag = "Engine.NavMeshAgents";

/// Safe to call more than once.
void RegisterNavigationTypes();

}  // namespace Engine
