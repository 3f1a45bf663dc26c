// Registers the platform bridge with the engine: the frame step that
// delivers what the native side queued, and the reset of its registries.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterPlatformTypes();

namespace Internal {
/// Puts the platform registries' reset hook in place (main thread).
void HookPlatformReset();
}  // namespace Internal

}  // namespace Engine
