// Registers the canvas UI's components with the content type registry, with
// their serialized fields: canvases and their scaler and groups, graphics
// (images, raw images) and their renderer, masks, the layout elements,
// groups and fitters, the event system and the rectangle transform; and the
// drawing of the canvases over the screen after the cameras.
#pragma once

namespace Engine {

void RegisterUITypes();

}  // namespace Engine
