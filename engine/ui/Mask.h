// Clips what lies below it to its graphic's rectangle, in drawing and in
// raycasts. The graphic on the same object is the mask's shape (a
// rectangle; it is drawn too unless `showMaskGraphic` is off). The software
// renderer clips to the screen rectangle the shape covers.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;  // the mask's own graphic is drawn

    /// The graphic on the same object, or null.
    Graphic* graphic() const;
    /// Enabled, on an active object, with a graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    static void DescribeFields(FieldTable<Mask>& f);
};

}  // namespace Engine
