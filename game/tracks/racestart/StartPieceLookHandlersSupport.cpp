/*
 * Lets the look handlers pass references that may be unset straight through: null is skipped, and
 * a renderer is switched through its whole game object.
 */
#include "game/tracks/racestart/StartPieceLookHandlersSupport.h"

#include "engine/render/Renderer.h"

namespace Tamsel::Racing {

void StartPieceLookSetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void StartPieceLookSetRendererActive(Engine::Renderer* renderer, bool active) {
    if (renderer != nullptr) renderer->gameObject()->SetActive(active);
}

}  // namespace Tamsel::Racing
