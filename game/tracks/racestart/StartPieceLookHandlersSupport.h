// Small steps the start piece's look handlers share: showing or hiding an
// object or a renderer that may be missing.
#pragma once

#include "engine/GameObject.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

/// Shows or hides the object, when there is one.
void StartPieceLookSetActive(Engine::GameObject* object, bool active);

/// Shows or hides the renderer's object, when there is a renderer.
void StartPieceLookSetRendererActive(Engine::Renderer* renderer, bool active);

}  // namespace Tamsel::Racing
