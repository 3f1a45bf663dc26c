/*
 * Takes down the whole game object the component sits on, not just the component.
 */
#include "framework/core/rendering/EditorOnly.h"

#include "engine/GameObject.h"

namespace Tamsel::Utilities {

void EditorOnly::Awake() {
    Engine::GameObject* go = gameObject();
    go->SetActive(false);
    Engine::Object::Destroy(go);
}

}  // namespace Tamsel::Utilities
