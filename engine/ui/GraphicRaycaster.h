// The raycaster of a canvas: the graphics of its canvas that a raycast hits
// (Graphic::Raycast: raycast targets, inside their rectangle, allowed by the
// masks and canvas groups above them), each with its draw order, so that the
// one drawn last comes first. A nested canvas that has a raycaster of its own
// is left to it. Screen-space-camera and world-space canvases are seen
// through their camera; a graphic seen from behind is skipped while
// `ignoreReversedGraphics` is set.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/BaseRaycaster.h"

namespace Engine {

class Canvas;

class GraphicRaycaster final : public BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;
    Camera* eventCamera() const override;

    static void DescribeFields(FieldTable<GraphicRaycaster>& f);

private:
    Canvas* canvas() const;
};

}  // namespace Engine
