// A graphic that shows a sprite (white without one), tinted by its colour:
// - simple: the sprite stretched over the rectangle (or fitted inside it,
//   keeping the sprite's aspect, with `preserveAspect`);
// - sliced: nine slices, the sprite's border kept at its size and the middle
//   stretched (the middle left out without `fillCenter`);
// - tiled: the middle repeated at the sprite's size, the border slices
//   stretched along the edges;
// - filled: part of the sprite, `fillAmount` of it, cut horizontally,
//   vertically or radially (90, 180 or 360 degrees) from `fillOrigin`,
//   clockwise or not.
// As a layout element it asks for the sprite's size (its border for sliced
// and tiled images), in canvas units. Fill amounts that are not finite
// numbers are refused (logged).
#pragma once

#include <memory>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
public:
#define ENGINE_IMAGE_TYPE(X) X(Simple, 0) X(Sliced, 1) X(Tiled, 2) X(Filled, 3)
    ENGINE_NESTED_ENUM(Type, int, ENGINE_IMAGE_TYPE)
#define ENGINE_IMAGE_FILL_METHOD(X) X(Horizontal, 0) X(Vertical, 1) X(Radial90, 2) X(Radial180, 3) X(Radial360, 4)
    ENGINE_NESTED_ENUM(FillMethod, int, ENGINE_IMAGE_FILL_METHOD)
    // Fill origins: horizontal Left 0, Right 1; vertical Bottom 0, Top 1;
    // 90 degrees BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
    // 180 and 360 degrees Bottom 0, Left 1 (360: Right 1), Top 2, Right 3 (360: Left 3).

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    /// A sprite shown instead of `sprite` while set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void setOverrideSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return m_Type; }
    void setType(Type type) { SetDirtyProperty(m_Type, type); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void setPreserveAspect(bool value) { SetDirtyProperty(m_PreserveAspect, value); }
    bool fillCenter() const { return m_FillCenter; }
    void setFillCenter(bool value) { SetDirtyProperty(m_FillCenter, value); }
    FillMethod fillMethod() const { return m_FillMethod; }
    void setFillMethod(FillMethod method);
    float fillAmount() const { return m_FillAmount; }
    /// Kept within 0..1; a value that is not a finite number is refused (logged).
    void setFillAmount(float amount);
    bool fillClockwise() const { return m_FillClockwise; }
    void setFillClockwise(bool value) { SetDirtyProperty(m_FillClockwise, value); }
    int fillOrigin() const { return m_FillOrigin; }
    void setFillOrigin(int origin) { SetDirtyProperty(m_FillOrigin, origin); }
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void setPixelsPerUnitMultiplier(float value);

    /// Sprite pixels per canvas unit (times the multiplier).
    float pixelsPerUnit() const;
    bool hasBorder() const;

    std::shared_ptr<Texture> mainTexture() const override;
    /// The rectangle takes the sprite's size in canvas units.
    void SetNativeSize() override;

    // ILayoutElement.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<Image>& f);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    template <typename T>
    void SetDirtyProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    /// The rectangle the sprite is drawn in (fitted with preserveAspect).
    Rect DrawingRect(bool shouldPreserveAspect) const;
    /// The sprite's outer and inner (border) texture rectangles: x0, y0, x1, y1.
    Vector4 OuterUV() const;
    Vector4 InnerUV() const;
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSliced(VertexHelper& vh, bool tiled) const;
    void GenerateFilled(VertexHelper& vh) const;

    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_PixelsPerUnitMultiplier = 1.0f;
};

}  // namespace Engine
