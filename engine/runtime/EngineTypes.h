// Registers every engine library's types, each library after the ones it
// stands on: the content model's bases, rendering, text, the canvas UI,
// animation and motion, the virtual-camera rig, physics, audio, the
// immediate-mode GUI, the profiler's frame step and the platform bridge's
// frame step. Application::Initialize calls it; so does the
// registration of each library above the engine, first.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterEngineTypes();

}  // namespace Engine
