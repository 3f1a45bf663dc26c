// The engine's own frame steps, called from the default frame loop. Not for
// use outside the engine.
#pragma once

namespace Engine::Internal {

void RunSceneLoading();
void RunUpdates();
void RunRoutines();
void RunLateUpdates();
void RunEndOfFrame();
void RunPendingDestroys();
void ClearPendingDestroys();

}  // namespace Engine::Internal
