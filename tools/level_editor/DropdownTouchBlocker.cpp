/*
 * Fits the node's collider to its rectangle once, right after the base blocker has started.
 */
#include "tools/level_editor/DropdownTouchBlocker.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"

namespace Tamsel::Racing::LevelEditor {

void DropdownTouchBlocker::MatchSize(Engine::BoxCollider* boxCollider, const Engine::RectTransform* rectTransform) {
    if (boxCollider == nullptr || rectTransform == nullptr) return;
    const Engine::Rect rect = rectTransform->rect();
    boxCollider->setSize({rect.width, rect.height, 0.0f});
}

void DropdownTouchBlocker::Start() {
    TouchBlocker::Start();
    // The size is read only here, so after a later change of the rectangle MatchSize has to be
    // called again.
    MatchSize(gameObject()->GetComponent<Engine::BoxCollider>(), gameObject()->GetComponent<Engine::RectTransform>());
}

}  // namespace Tamsel::Racing::LevelEditor
