/*
 * Builds the mesh of a sprite in a rectangle and reports the sizes the layout system asks for.
 * OnPopulateMesh picks a generator by type: one quad, a nine-part grid whose middle may be tiled,
 * or a partial fill. The generators share pixelsPerUnit to turn sprite pixels into canvas units,
 * OuterUV and InnerUV for texture coordinates, and the override sprite as the source. Setters mark
 * the graphic dirty so that the mesh is built again, while loaded fields bypass most setters and
 * are brought into range by OnAfterDeserialize.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/UIValueChecks.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

/// Tiles of the middle one image may draw; beyond it the tiles grow.
constexpr int kImageMaxTiles = 16384;

/// Borders shrunk in proportion where the rectangle is smaller than both together.
Vector4 ImageAdjustedBorders(Vector4 border, const Rect& rect) {
    // Elements axis and axis + 2 are the two opposite borders of an axis. Borders of 20 and 40 in
    // a width of 30 get the ratio 30 / 60 = 0.5 and become 10 and 20, so they meet without
    // overlapping. A negative size counts as 0, which keeps the borders from turning negative.
    const float sizes[2] = {rect.width, rect.height};
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = border[axis] + border[axis + 2];
        if (sizes[axis] < sum && sum != 0.0f) {
            const float ratio = std::max(0.0f, sizes[axis]) / sum;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

/// The point where a ray from `centre` at `degrees` leaves the rectangle.
Vector2 ImageRayExit(const Rect& rect, Vector2 centre, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 dir{std::cos(radians), std::sin(radians)};
    // Takes the nearest of the sides the ray heads for. In a 100 by 50 rectangle, from the middle
    // at 0 degrees, the right side gives t = 50 and the exit (100, 25). Directions almost parallel
    // to a side are left out, since dividing by them would blow up.
    float t = INFINITY;
    if (dir.x > 1e-6f) t = std::min(t, (rect.xMax() - centre.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (rect.xMin() - centre.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (rect.yMax() - centre.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (rect.yMin() - centre.y) / dir.y);
    // A ray that meets no side, or whose exit lies behind it, collapses to the centre.
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    return centre + dir * t;
}

}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (m_Sprite == sprite) return;
    m_Sprite = std::move(sprite);
    // The sprite affects layout sizes and texture as well as vertices, so everything is marked
    // dirty.
    SetAllDirty();
}

void Image::setOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (m_OverrideSprite == sprite) return;
    m_OverrideSprite = std::move(sprite);
    SetAllDirty();
}

void Image::setFillMethod(FillMethod method) {
    if (m_FillMethod == method) return;
    m_FillMethod = method;
    // An origin number names a different edge or corner in each method, so the old one would not
    // carry over.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void Image::setFillAmount(float amount) {
    // A non-finite amount is reported and the previous value stays.
    if (!std::isfinite(amount)) {
        UIValueChecks::ReportNonFinite(*this, "fillAmount");
        return;
    }
    SetDirtyProperty(m_FillAmount, Mathf::Clamp01(amount));
}

void Image::setPixelsPerUnitMultiplier(float value) {
    if (!std::isfinite(value)) {
        UIValueChecks::ReportNonFinite(*this, "pixelsPerUnitMultiplier");
        return;
    }
    // The lower bound keeps this factor from making pixelsPerUnit zero, as sizes are divided by
    // it.
    SetDirtyProperty(m_PixelsPerUnitMultiplier, std::max(0.01f, value));
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 and multiplier 1
// gives 2, so a 64 pixel border is drawn 32 units wide. A missing sprite, or a missing or
// non-positive reference, counts as 100.
float Image::pixelsPerUnit() const {
    const Sprite* sprite = overrideSprite().get();
    const float spritePixels = sprite ? sprite->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c && c->referencePixelsPerUnit > 0.0f ? c->referencePixelsPerUnit : 100.0f;
    return spritePixels / reference * m_PixelsPerUnitMultiplier;
}

bool Image::hasBorder() const {
    const Sprite* sprite = overrideSprite().get();
    if (sprite == nullptr) return false;
    const Vector4 b = sprite->border();
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

std::shared_ptr<Texture> Image::mainTexture() const {
    if (const Sprite* sprite = overrideSprite().get(); sprite && sprite->texture()) return sprite->texture();
    return Graphic::mainTexture();
}

void Image::SetNativeSize() {
    const Sprite* sprite = overrideSprite().get();
    RectTransform* rect = rectTransform();
    if (sprite == nullptr || rect == nullptr) return;
    const float ppu = pixelsPerUnit();
    // With both anchors at one point, sizeDelta is the whole size; with anchors apart it would be
    // added to the span between them.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = {sprite->rect().width / ppu, sprite->rect().height / ppu};
    rect->NotifyIfChanged(true, false);
    SetAllDirty();
}

float Image::minWidth() const {
    // Only the sliced and tiled types need room for their borders; the others may shrink to
    // nothing.
    if (m_Type != Type::Sliced && m_Type != Type::Tiled) return 0.0f;
    const Sprite* sprite = overrideSprite().get();
    return sprite ? (sprite->border().x + sprite->border().z) / pixelsPerUnit() : 0.0f;
}

float Image::minHeight() const {
    if (m_Type != Type::Sliced && m_Type != Type::Tiled) return 0.0f;
    const Sprite* sprite = overrideSprite().get();
    return sprite ? (sprite->border().y + sprite->border().w) / pixelsPerUnit() : 0.0f;
}

float Image::preferredWidth() const {
    const Sprite* sprite = overrideSprite().get();
    if (sprite == nullptr) return 0.0f;
    // The middle part stretches or repeats to fill any room, so the borders alone set the
    // preferred size.
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return minWidth();
    return sprite->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* sprite = overrideSprite().get();
    if (sprite == nullptr) return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return minHeight();
    return sprite->rect().height / pixelsPerUnit();
}

// Returns left, bottom, right and top as fractions of the texture: a sprite at x 64, 64 wide, in a
// texture 256 wide spans 0.25 to 0.5. Without a texture the full range is used.
Vector4 Image::OuterUV() const {
    const Sprite* sprite = overrideSprite().get();
    if (sprite == nullptr || !sprite->texture()) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(sprite->texture()->width());
    const float h = static_cast<float>(sprite->texture()->height());
    const Rect r = sprite->rect();
    return {r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h};
}

Vector4 Image::InnerUV() const {
    const Sprite* sprite = overrideSprite().get();
    if (sprite == nullptr || !sprite->texture()) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(sprite->texture()->width());
    const float h = static_cast<float>(sprite->texture()->height());
    const Rect r = sprite->rect();
    const Vector4 b = sprite->border();
    // The same corners moved in by the border in sprite pixels: with borders of 16, the horizontal
    // span 64 to 128 of a 256 texture becomes 80 / 256 to 112 / 256.
    return {(r.xMin() + b.x) / w, (r.yMin() + b.y) / h, (r.xMax() - b.z) / w, (r.yMax() - b.w) / h};
}

Rect Image::DrawingRect(bool shouldPreserveAspect) const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* sprite = overrideSprite().get();
    const RectTransform* rect = rectTransform();
    if (!shouldPreserveAspect || sprite == nullptr || rect == nullptr) return r;
    const Vector2 size = sprite->rect().size();
    // Zero, negative or NaN sizes leave the rectangle as it is, since the ratios below divide by
    // them.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !(r.width > 0.0f) || !(r.height > 0.0f)) return r;
    const float spriteRatio = size.x / size.y;
    const float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        const float oldHeight = r.height;
        r.height = r.width / spriteRatio;
        // The freed space is split by the pivot, so the image shrinks towards it. A 2:1 sprite in
        // a 100 by 100 rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25.
        r.y += (oldHeight - r.height) * rect->pivot.y;
    } else {
        const float oldWidth = r.width;
        r.width = r.height * spriteRatio;
        r.x += (oldWidth - r.width) * rect->pivot.x;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    if (!(r.width > 0.0f) || !(r.height > 0.0f)) return;  // nothing to draw in an empty (or negative) rectangle
    // Without a sprite the plain Graphic mesh is enough, except for a filled image: that mesh is
    // cleared and the fill is generated with the full texture range.
    if (overrideSprite() == nullptr) {
        Graphic::OnPopulateMesh(vh);
        if (m_Type != Type::Filled) return;
        vh.Clear();
    }
    switch (m_Type) {
        case Type::Simple:
            GenerateSimple(vh);
            break;
        case Type::Sliced:
            GenerateSliced(vh, false);
            break;
        case Type::Tiled:
            GenerateSliced(vh, true);
            break;
        case Type::Filled:
            GenerateFilled(vh);
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    const Rect r = DrawingRect(m_PreserveAspect);
    const Vector4 uv = OuterUV();
    vh.AddRect(r.min(), r.max(), m_Color, {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSliced(VertexHelper& vh, bool tiled) const {
    // Without borders a sliced image is a single quad. A tiled one goes on: its side parts have no
    // extent and are skipped below, leaving the repeated middle.
    if (!hasBorder() && !tiled) {
        GenerateSimple(vh);
        return;
    }
    const Rect r = GetPixelAdjustedRect();
    const Sprite* sprite = overrideSprite().get();
    const float ppu = pixelsPerUnit();
    // Borders are converted to canvas units before being shrunk to fit; the UVs keep the full
    // borders, so the corner art is squeezed, not cropped.
    const Vector4 b = ImageAdjustedBorders(sprite->border() / ppu, r);
    const Vector4 outer = OuterUV();
    const Vector4 inner = InnerUV();
    // Four lines per axis bound the three columns and rows; us and vs hold the texture coordinates
    // at the same indices.
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1) {
                if (!m_FillCenter) continue;
                if (tiled) {
                    // The middle repeats at the sprite's own size, the last tiles cut.
                    const float tileW = (sprite->rect().width - sprite->border().x - sprite->border().z) / ppu;
                    const float tileH = (sprite->rect().height - sprite->border().y - sprite->border().w) / ppu;
                    const float spanW = xs[2] - xs[1];
                    const float spanH = ys[2] - ys[1];
                    if (tileW > 0.0f && tileH > 0.0f && spanW > 0.0f && spanH > 0.0f) {
                        float stepW = tileW;
                        float stepH = tileH;
                        // Doubling both steps bounds the vertex count. A 2000 by 2000 middle with
                        // 10 by 10 tiles would need 200 * 200 = 40000; at 20 by 20 it needs 10000,
                        // within the limit.
                        while (std::ceil(spanW / stepW) * std::ceil(spanH / stepH) > kImageMaxTiles) {
                            stepW *= 2.0f;
                            stepH *= 2.0f;
                        }
                        // The small margin stops accumulated rounding from adding a sliver of a
                        // tile at the far edge.
                        for (float y0 = ys[1]; y0 < ys[2] - 1e-4f; y0 += stepH)
                            for (float x0 = xs[1]; x0 < xs[2] - 1e-4f; x0 += stepW) {
                                const float x1 = std::min(x0 + stepW, xs[2]);
                                const float y1 = std::min(y0 + stepH, ys[2]);
                                // A cut tile shows a matching part of the texture: with steps of
                                // 40 over a span of 100, the third tile is 20 wide and uses half
                                // of the u range.
                                const float u1 = us[1] + (us[2] - us[1]) * (x1 - x0) / stepW;
                                const float v1 = vs[1] + (vs[2] - vs[1]) * (y1 - y0) / stepH;
                                vh.AddRect({x0, y0}, {x1, y1}, m_Color, {us[1], vs[1]}, {u1, v1});
                            }
                        // Skips the single stretched quad below, which still serves as the middle
                        // when the tile size is not positive.
                        continue;
                    }
                }
            }
            // Empty parts appear where a border is 0 or where shrunk borders leave no middle.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            vh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, m_Color, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    if (m_FillAmount < 0.001f) return;
    const Rect r = DrawingRect(m_PreserveAspect);
    const Vector4 uv = OuterUV();
    // Maps a point to its place in the full sprite, so a partial fill crops the picture instead of
    // squeezing it.
    auto uvAt = [&](Vector2 p) {
        return Vector2{uv.x + (uv.z - uv.x) * (p.x - r.x) / r.width, uv.y + (uv.w - uv.y) * (p.y - r.y) / r.height};
    };
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        Vector2 min = r.min();
        Vector2 max = r.max();
        const int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
        // Origin 1 keeps the far edge fixed and other values keep the near one. At 0.25 of a width
        // from 0 to 100 that covers 75 to 100, or 0 to 25.
        if (m_FillOrigin == 1)
            min[axis] = max[axis] - (max[axis] - min[axis]) * m_FillAmount;
        else
            max[axis] = min[axis] + (max[axis] - min[axis]) * m_FillAmount;
        vh.AddRect(min, max, m_Color, uvAt(min), uvAt(max));
        return;
    }

    // Radial: a fan around the centre, with a ray at each corner inside the
    // swept angles, so that the fan follows the rectangle's edges exactly.
    Vector2 centre = r.center();
    float lo = 0.0f, hi = 360.0f;  // the angles the full fill covers, in degrees
    const int origin = m_FillOrigin;
    if (m_FillMethod == FillMethod::Radial90) {
        static constexpr float kStart[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        // The mask keeps the index inside the four-entry tables whatever value the field holds.
        // The centre is a corner, and the start angle is chosen so that the quarter turn opens
        // into the rectangle: the lower left corner covers 0 to 90.
        centre = corners[origin & 3];
        lo = kStart[origin & 3];
        hi = lo + 90.0f;
    } else if (m_FillMethod == FillMethod::Radial180) {
        static constexpr float kStart[4] = {0.0f, -90.0f, -180.0f, 90.0f};
        const Vector2 edges[4] = {
            {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        // The centre is the middle of an edge, with the half turn facing inwards: the bottom edge
        // covers 0 to 180, the left one -90 to 90.
        centre = edges[origin & 3];
        lo = kStart[origin & 3];
        hi = lo + 180.0f;
    } else {
        static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        lo = kStart[origin & 3];
        hi = lo + 360.0f;
    }
    const float sweep = (hi - lo) * m_FillAmount;
    // Angles grow counterclockwise, so a clockwise fill starts at hi and works down. Half of the
    // range 0 to 90 is 45 to 90 clockwise and 0 to 45 otherwise.
    const float from = m_FillClockwise ? hi - sweep : lo;
    const float to = m_FillClockwise ? hi : lo + sweep;
    std::vector<float> angles{from, to};
    const Vector2 cornerPoints[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (const Vector2& corner : cornerPoints) {
        const Vector2 d = corner - centre;
        // In a quarter fill one corner is the centre itself and has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        // atan2 gives -180 to 180, so the angle is turned by full circles to the first value not
        // below from: for a start of 90, -135 becomes 225. Angles equal to either end are left
        // out, as those rays are already in the list.
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        while (a < from) a += 360.0f;
        while (a - 360.0f >= from) a -= 360.0f;
        for (; a < to; a += 360.0f)
            if (a > from) angles.push_back(a);
    }
    // The corners were added in table order; the triangles need neighbouring rays next to each
    // other.
    std::sort(angles.begin(), angles.end());
    // Indices count from the vertices already in the helper. Ray i is vertex centreIndex + 1 + i,
    // so each ray after the first closes a triangle with the one before it.
    const int centreIndex = vh.currentVertCount();
    vh.AddVert({centre.x, centre.y, 0.0f}, m_Color, uvAt(centre));
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const Vector2 p = ImageRayExit(r, centre, angles[i]);
        vh.AddVert({p.x, p.y, 0.0f}, m_Color, uvAt(p));
        if (i > 0)
            vh.AddTriangle(centreIndex, centreIndex + static_cast<int>(i), centreIndex + static_cast<int>(i) + 1);
    }
}

// Applies the ranges of the setters to loaded values, which were written straight into the fields.
// A fill amount that is not finite becomes 1 here, as there is no earlier value to keep.
void Image::OnAfterDeserialize() {
    Graphic::OnAfterDeserialize();
    if (!std::isfinite(m_FillAmount)) {
        UIValueChecks::ReportNonFinite(*this, "fillAmount");
        m_FillAmount = 1.0f;
    }
    m_FillAmount = Mathf::Clamp01(m_FillAmount);
    UIValueChecks::Finite(m_PixelsPerUnitMultiplier, 1.0f, *this, "pixelsPerUnitMultiplier");
    m_PixelsPerUnitMultiplier = std::max(0.01f, m_PixelsPerUnitMultiplier);
}

void Image::DescribeFields(FieldTable<Image>& f) {
    f.Property("sprite", &Image::sprite, &Image::setSprite);
    f.Field("type", &Image::m_Type);
    f.Field("preserveAspect", &Image::m_PreserveAspect);
    f.Field("fillCenter", &Image::m_FillCenter);
    // Bound to the field and not to setFillMethod, so loading a method does not reset a stored
    // fill origin.
    f.Field("fillMethod", &Image::m_FillMethod);
    f.Field("fillAmount", &Image::m_FillAmount);
    f.Field("fillClockwise", &Image::m_FillClockwise);
    f.Field("fillOrigin", &Image::m_FillOrigin);
    f.Field("pixelsPerUnitMultiplier", &Image::m_PixelsPerUnitMultiplier);
}

}  // namespace Engine
