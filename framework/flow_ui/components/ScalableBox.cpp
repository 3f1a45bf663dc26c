/*
 * Fits a frame around content by scaling its middle piece and then placing one end piece at an
 * anchor. Start measures the pieces once, and UpdateBoxSize works from those stored sizes, so it
 * has to run after Start: with sizes still at zero the middle piece collapses.
 */
#include "framework/flow_ui/components/ScalableBox.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI::Components {

// Returns half the renderer's size along the measured axis; a missing piece or renderer counts as
// zero, so a frame may lack pieces.
float ScalableBox::HalfExtent(Engine::GameObject* piece) const {
    if (!piece) return 0.0f;
    const auto* renderer = piece->GetComponentInChildren<Engine::Renderer>(true);
    if (!renderer) return 0.0f;
    const Engine::Vector3 extents = renderer->bounds().extents;
    return ExpandVertically ? extents.y : extents.x;
}

void ScalableBox::Start() {
    // Measured before UpdateBoxSize changes the middle piece's scale, which would alter its
    // bounds.
    _initialSize = 2.0f * (HalfExtent(LeftPiece.get()) + HalfExtent(RightPiece.get()));
    _middleSize = 2.0f * HalfExtent(MiddlePiece.get());
    if (DefaultSize > 0.0f) UpdateBoxSize(DefaultSize);
}

void ScalableBox::UpdateBoxSize(float contentSize) {
    const float needed = (1.0f + ExtraPct) * contentSize;
    float s = 0.0f;
    // A middle piece without size cannot fill the gap: it stays collapsed.
    if (needed > _initialSize && _middleSize > 0.0f) {
        // With 0.2 extra, content of 10 needs 12; ends totalling 4 and a middle of 3 give 8 / 3,
        // about 2.67.
        s = (needed - _initialSize) / _middleSize;
        if (!StretchTexture) {
            // Rounded up so that only whole tiles show: 2.67 becomes 3, and the frame ends up
            // somewhat larger than needed (4 + 9 = 13).
            s = std::ceil(s);
            if (MiddlePiece) {
                if (auto* renderer = MiddlePiece->GetComponentInChildren<Engine::Renderer>(true)) {
                    if (auto material = renderer->material()) {
                        Engine::Vector2 tiling = material->mainTextureScale();
                        tiling.x = s;
                        material->setMainTextureScale(tiling);
                    }
                }
            }
        }
    }
    if (MiddlePiece) {
        Engine::Transform* middle = MiddlePiece->transform();
        Engine::Vector3 scale = middle->localScale();
        // The factor replaces the x scale instead of multiplying it, which presumes the middle was
        // measured at an x scale of 1. It is 0 when the end pieces alone cover the content.
        scale.x = s;
        middle->setLocalScale(scale);
    }
    Engine::GameObject* moving = IsExpendingRight ? RightPiece.get() : LeftPiece.get();
    // Read after the middle has been scaled, so an anchor parented below it is taken at its new
    // place.
    if (moving && ExpendAnchor) moving->transform()->setPosition(ExpendAnchor->position());
}

// The two measured sizes are left out because Start computes them.
void ScalableBox::DescribeFields(Engine::FieldTable<ScalableBox>& f) {
    f.Field("ExtraPct", &ScalableBox::ExtraPct);
    f.Field("DefaultSize", &ScalableBox::DefaultSize);
    f.Field("LeftPiece", &ScalableBox::LeftPiece);
    f.Field("MiddlePiece", &ScalableBox::MiddlePiece);
    f.Field("RightPiece", &ScalableBox::RightPiece);
    f.Field("ExpendAnchor", &ScalableBox::ExpendAnchor);
    f.Field("IsExpendingRight", &ScalableBox::IsExpendingRight);
    f.Field("StretchTexture", &ScalableBox::StretchTexture);
    f.Field("ExpandVertically", &ScalableBox::ExpandVertically);
}

}  // namespace Tamsel::UI::Components
