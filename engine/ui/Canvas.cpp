#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Screen.h"

namespace Engine {

Vector2 Canvas::size() const {
    return {referenceSize.x > 0.0f ? referenceSize.x : static_cast<float>(Screen::width()),
            referenceSize.y > 0.0f ? referenceSize.y : static_cast<float>(Screen::height())};
}

Canvas* Canvas::Of(const Component& component) {
    return IsAlive(component.gameObject()) ? component.GetComponentInParent<Canvas>(true) : nullptr;
}

void Canvas::DescribeFields(FieldTable<Canvas>& f) { f.Field("referenceSize", &Canvas::referenceSize); }

}  // namespace Engine
