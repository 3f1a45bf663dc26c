// The mesh text on a canvas: the same text info, links and preferred sizes
// as the world mesh text (engine/text/MeshText.h, MeshTextLayout.h), laid
// out in its RectTransform with word wrapping and auto sizing, and drawn by
// the canvas like any graphic, under the masks and canvas groups above it.
// Sizes are canvas units: one layout pixel is one unit of the rectangle, and
// glyphs are rasterised at the canvas's scale factor. The text info is in
// the rectangle's local space (relative to its pivot).
//
// The layout is made lazily: after a change of the text, a setting, the
// rectangle or the canvas's scale, the next read of the text info, the
// sizes or a link (or the next drawing) lays it out again. Outline colour
// and width are kept for the callers; the glyphs are drawn in the face
// colour (the graphic's colour) only.
#pragma once

#include <memory>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/text/MeshTextLayout.h"
#include "engine/text/MeshTextStyle.h"
#include "engine/text/TextEnums.h"
#include "engine/ui/GlyphGraphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class Camera;
class Font;

class CanvasMeshText : public GlyphGraphic, public ILayoutElement {
public:
    CanvasMeshText();
    ~CanvasMeshText() override;

    const std::string& text() const { return m_Text; }
    void setText(std::string text);
    /// The font (the mesh text's default, else the engine's, when none was set).
    std::shared_ptr<Font> font() const { return shownFont(); }
    void setFont(std::shared_ptr<Font> font);
    std::shared_ptr<Font> shownFont() const override;
    /// In canvas units; a size that is not a finite number is refused (logged).
    float fontSize() const { return m_Style.fontSize; }
    void setFontSize(float size);
    /// With auto sizing, the size is the largest from min to max that fits the rectangle.
    bool enableAutoSizing() const { return m_Style.autoSize; }
    void setEnableAutoSizing(bool enabled);
    float fontSizeMin() const { return m_Style.fontSizeMin; }
    void setFontSizeMin(float size);
    float fontSizeMax() const { return m_Style.fontSizeMax; }
    void setFontSizeMax(float size);
    /// The size the layout used.
    float fontSizeUsed() const;
    float alpha() const { return m_Color.a; }
    void setAlpha(float alpha);
    Color32 outlineColor() const { return m_Style.outlineColor; }
    void setOutlineColor(Color32 color) { m_Style.outlineColor = color; }
    float outlineWidth() const { return m_Style.outlineWidth; }
    void setOutlineWidth(float width) { m_Style.outlineWidth = width; }
    bool richText() const { return m_Style.richText; }
    void setRichText(bool richText);
    TextAnchor alignment() const { return m_Style.alignment; }
    void setAlignment(TextAnchor alignment);
    bool enableWordWrapping() const { return m_Style.wordWrapping; }
    void setEnableWordWrapping(bool enabled);

    /// The layout for the rectangle as it stands.
    const MeshTextInfo& textInfo() const;
    /// The local box of the laid-out text.
    const Bounds& textBounds() const;
    /// Lays the text out now.
    void ForceMeshUpdate();

    /// The index (into textInfo().linkInfo) of the link whose characters lie
    /// under the screen point, seen through `camera` (null for an overlay
    /// canvas, whose world space is screen pixels), or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

    // ILayoutElement: the text without wrapping (width) and wrapped at the
    // rectangle's width (height), at the size the layout used.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    void OnRectTransformDimensionsChange() override;
    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<CanvasMeshText>& f);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    template <typename T>
    void SetTextProperty(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        m_LayoutDirty = true;
        SetVerticesDirty();
        SetLayoutDirty();
    }
    /// Lays out again when something it depends on changed.
    void EnsureLayout() const;
    void LayOut() const;

    std::string m_Text;
    MeshTextStyle m_Style;  // a null font: the mesh text's default font

    mutable MeshTextLayoutResult m_Layout;
    mutable bool m_LayoutDirty = true;
    mutable Vector2 m_LaidExtents;
    mutable Vector2 m_LaidPivot;
    mutable float m_LaidScale = 0.0f;
};

}  // namespace Engine
