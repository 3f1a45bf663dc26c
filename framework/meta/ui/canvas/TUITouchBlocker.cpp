/*
 * Fits the box collider to the UI rectangle once, on Awake, after the base blocker's own set-up.
 */
#include "framework/meta/ui/canvas/TUITouchBlocker.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"

namespace Tamsel::UI {

void TUITouchBlocker::Awake() {
    Input::TouchBlocker::Awake();
    auto* rect = GetComponent<Engine::RectTransform>();
    auto* collider = GetComponent<Engine::BoxCollider>();
    if (rect == nullptr || collider == nullptr) return;
    // The size is read only here, so a later change of the rectangle does not reach the collider.
    const Engine::Rect area = rect->rect();
    collider->setSize(Engine::Vector3(area.width, area.height, 0.0f));
}

void TUITouchBlocker::DescribeFields(Engine::FieldTable<TUITouchBlocker>& f) { (void)f; }

}  // namespace Tamsel::UI
