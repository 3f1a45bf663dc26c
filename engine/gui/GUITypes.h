// Registers the immediate-mode GUI with the engine: the skin's document type,
// the GUI frame as the first step after late update, and the drawing of the
// GUI frame over the screen after the cameras and canvases.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterGUITypes();

}  // namespace Engine
