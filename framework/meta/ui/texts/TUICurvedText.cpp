/*
 * Bends flat text round a circle. Update sets the rectangle's width to the length of the arc, and
 * OnPopulateMesh lets the base class build flat glyphs and then moves each vertex; both use the
 * cached circumference.
 */
#include "framework/meta/ui/texts/TUICurvedText.h"

#include <cmath>
#include <numbers>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Tamsel::UI {

float TUICurvedText::Circumference() {
    // The cached inputs start at -1, so the default values are worked out on first use: 0.5 × 2π ×
    // 100 ≈ 314.16.
    if (_radius != radius || _scaleFactor != scaleFactor) {
        _circumference = radius * 2.0f * std::numbers::pi_v<float> * scaleFactor;
        _radius = radius;
        _scaleFactor = scaleFactor;
    }
    return _circumference;
}

void TUICurvedText::Update() {
    Engine::RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const float width = Circumference() * wrapAngle / 360.0f;
    // An unchanged width is skipped so that the rectangle is not set again every frame.
    if (!std::isfinite(width) || width == rect->rect().width) return;
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

void TUICurvedText::OnPopulateMesh(Engine::VertexHelper& vh) {
    TUIText::OnPopulateMesh(vh);
    const float circumference = Circumference();
    // Zero would be a divisor below; NaN passes the first test and is caught by the second. The
    // text then stays flat.
    if (!(circumference != 0.0f) || !std::isfinite(circumference)) return;
    const float r = radius * scaleFactor;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        const Engine::Vector3 p = vh.positions()[static_cast<std::size_t>(i)];
        // The up vector turned clockwise by the vertex's share of the circle.
        const float angle = p.x / circumference * 2.0f * std::numbers::pi_v<float>;
        const float dx = std::sin(angle);
        const float dy = std::cos(angle);
        const float distance = p.y + r;
        // With the defaults r is 50: a vertex at (78.54, 0) is a quarter of the way round and
        // lands at about (50, -50), while one at x = 0 keeps its place.
        vh.SetPosition(i, {dx * distance, dy * distance - r, 0.0f});
    }
}

void TUICurvedText::DescribeFields(Engine::FieldTable<TUICurvedText>& f) {
    f.Field("radius", &TUICurvedText::radius);
    f.Field("wrapAngle", &TUICurvedText::wrapAngle);
    f.Field("scaleFactor", &TUICurvedText::scaleFactor);
}

}  // namespace Tamsel::UI
