// Clips what lies below it to its own rectangle (shrunk by `padding`: left,
// bottom, right, top), in drawing and in raycasts, with no graphic needed.
// Nested masks clip to the overlap of their rectangles.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    Vector4 padding{0.0f, 0.0f, 0.0f, 0.0f};  // inset of the clipping rectangle: left, bottom, right, top

    /// The clipping rectangle in the rectangle's local space.
    Rect ClipRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<RectMask2D>& f);
};

}  // namespace Engine
