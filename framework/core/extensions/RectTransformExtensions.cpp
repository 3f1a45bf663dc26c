/*
 * Resizes a rectangle one axis at a time through the engine's own anchor-keeping call.
 */
#include "framework/core/extensions/RectTransformExtensions.h"

#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

void RectTransformExtensions::SetSizeWithCurrentAnchors(Engine::RectTransform* self, Engine::Vector2 size) {
    RequireObject(self, "self");
    self->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
    self->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
}

// The check for a missing rectangle happens in the call it forwards to, so both names fail alike.
void RectTransformExtensions::SetSize(Engine::RectTransform* self, Engine::Vector2 size) {
    SetSizeWithCurrentAnchors(self, size);
}

}  // namespace Tamsel::Extensions
