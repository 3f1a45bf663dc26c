/*
 * Decides whether a screen point may hit what a mask covers, testing the mask's rectangle and not
 * the pixels of its graphic.
 */
#include "engine/ui/Mask.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

// The graphic is looked up on each call, so adding or removing one takes effect without any notice
// to the mask.
bool Mask::MaskEnabled() const {
    const Graphic* g = graphic();
    return isActiveAndEnabled() && g != nullptr;
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = rectTransform();
    // A mask that is not in force lets the point through.
    if (!MaskEnabled() || rect == nullptr) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

void Mask::DescribeFields(FieldTable<Mask>& f) { f.Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace Engine
