/*
 * Draws one textured quad and marks it dirty when the texture or its coordinates change. The
 * setters filter out equal values, and both setUvRect and OnAfterDeserialize keep non-finite
 * coordinates out of the mesh that OnPopulateMesh builds.
 */
#include "engine/ui/RawImage.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIValueChecks.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

bool RawImageFiniteRect(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
    // Compares pointers, not contents, so setting the same texture again after changing its pixels
    // marks nothing.
    if (m_Texture == texture) return;
    m_Texture = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::setUvRect(Rect rect) {
    // A bad rectangle is reported and the previous one stays in use.
    if (!RawImageFiniteRect(rect)) {
        UIValueChecks::ReportNonFinite(*this, "uvRect");
        return;
    }
    if (rect == m_UVRect) return;
    m_UVRect = rect;
    SetVerticesDirty();
}

std::shared_ptr<Texture> RawImage::mainTexture() const { return m_Texture ? m_Texture : Graphic::mainTexture(); }

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    const std::shared_ptr<Texture> texture = mainTexture();
    if (rect == nullptr || !texture) return;
    // Bringing the anchors together makes sizeDelta the full size: a texture 256 wide with a uv
    // width of 0.5 gives 128.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {std::round(static_cast<float>(texture->width()) * m_UVRect.width),
                       std::round(static_cast<float>(texture->height()) * m_UVRect.height)};
    rect->NotifyIfChanged(true, false);
    SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    // Written as negated tests so that a NaN size also leaves the mesh empty.
    if (!(r.width > 0.0f) || !(r.height > 0.0f)) return;
    vh.AddRect(r.min(), r.max(), m_Color, m_UVRect.min(), m_UVRect.max());
}

void RawImage::OnAfterDeserialize() {
    Graphic::OnAfterDeserialize();
    // Loading fills the field without going through setUvRect, so the check is repeated; the
    // fallback is the whole texture.
    if (!RawImageFiniteRect(m_UVRect)) {
        UIValueChecks::ReportNonFinite(*this, "uvRect");
        m_UVRect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    }
}

void RawImage::DescribeFields(FieldTable<RawImage>& f) {
    f.Field("texture", &RawImage::m_Texture);
    f.Field("uvRect", &RawImage::m_UVRect);
}

}  // namespace Engine
