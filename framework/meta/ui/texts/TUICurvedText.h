// A styled text bent along a circle: its rectangle spans `wrapAngle`
// degrees of a circle of radius `radius` × `scaleFactor`, and every vertex
// of its glyphs is carried round the circle clockwise, whose centre lies one
// radius below the text's origin. The circumference is cached and worked
// out again only when the radius or the scale factor change.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::UI {

class TUICurvedText : public TUIText {
public:
    float radius = 0.5f;       // in units of scaleFactor
    float wrapAngle = 360.0f;  // degrees of the circle the text box spans
    float scaleFactor = 100.0f;

    /// radius × 2π × scaleFactor.
    float Circumference();

    void Update() override;

    static void DescribeFields(Engine::FieldTable<TUICurvedText>& f);

protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

private:
    float _radius = -1.0f;
    float _scaleFactor = -1.0f;
    float _circumference = -1.0f;
};

}  // namespace Tamsel::UI
