// Registers the UI components with the content type registry, with their
// serialized fields: Canvas and EventSystem.
#pragma once

namespace Engine {

void RegisterUITypes();

}  // namespace Engine
