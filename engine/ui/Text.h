// The canvas UI's text graphic: a string laid out in the rectangle by the
// text generator (engine/text/TextGenerator.h) and drawn as one quad per
// glyph from the font's atlas, tinted by the graphic's colour (rich-text
// colour tags multiply its alpha). Sizes are in canvas units; glyphs are
// rasterised at the canvas's scale factor, so they stay sharp on any screen.
//
// Settings: the font (the default font when none is set), style, size, line
// spacing, rich text, the nine-way alignment, horizontal overflow (wrap at
// the rectangle's width, or run on) and vertical overflow (drop the lines
// below the rectangle, or keep them), and best fit (the largest size from
// the minimum to the maximum that fits the rectangle). Changing what is shown redraws it; changing what it
// measures also marks the layout dirty.
//
// As a layout element it asks for its preferred width (the text on one line
// per paragraph) and its preferred height (wrapped at the rectangle's
// current width), at its own size without best fit; no minimum and no
// flexible size. `cachedTextGenerator()` holds the layout of the last
// drawing: its lines (first character, height, top), characters and glyphs.
//
// Values read from documents are checked: a line spacing that is not a
// finite number is refused (logged), so is a font size below 1, and best-fit
// bounds are kept between 1 and the font's largest size.
#pragma once

#include <memory>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/text/TextEnums.h"
#include "engine/text/TextGenerationSettings.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/GlyphGraphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class Font;

class Text : public GlyphGraphic, public ILayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return m_Text; }
    void setText(std::string value);
    /// The font set (null: the default font draws).
    const std::shared_ptr<Font>& font() const { return m_Font; }
    void setFont(std::shared_ptr<Font> font);
    std::shared_ptr<Font> shownFont() const override;
    /// In canvas units; a size below 1 is refused (logged).
    int fontSize() const { return m_FontSize; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void setFontStyle(FontStyle style);
    /// Multiplies the font's line height; a value that is not a finite number is refused (logged).
    float lineSpacing() const { return m_LineSpacing; }
    void setLineSpacing(float spacing);
    bool supportRichText() const { return m_RichText; }
    void setSupportRichText(bool richText);
    TextAnchor alignment() const { return m_Alignment; }
    void setAlignment(TextAnchor alignment);
    /// Kept for the callers that copy text settings; lines align by their advances.
    bool alignByGeometry() const { return m_AlignByGeometry; }
    void setAlignByGeometry(bool value);
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void setVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return m_BestFit; }
    void setResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return m_MinSize; }
    void setResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return m_MaxSize; }
    void setResizeTextMaxSize(int size);

    /// The settings the text lays itself out with in a rectangle of `extents` units.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// The layout of the last drawing (lines, characters, glyphs).
    TextGenerator& cachedTextGenerator() { return m_Generator; }
    const TextGenerator& cachedTextGenerator() const { return m_Generator; }
    /// A generator for measuring, apart from the drawing's.
    TextGenerator& cachedTextGeneratorForLayout() { return m_LayoutGenerator; }

    /// Redraws after the font's atlas changed.
    void FontTextureChanged() { SetVerticesDirty(); }

    // ILayoutElement.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<Text>& f);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    /// A measured size and what it was measured for.
    struct Measure {
        bool valid = false;
        std::string text;
        const Font* font = nullptr;
        int size = 0;
        FontStyle style = FontStyle::Normal;
        float lineSpacing = 0.0f;
        bool richText = false;
        bool wrap = false;
        float width = 0.0f;
        float value = 0.0f;
        bool Matches(const std::string& t, const TextGenerationSettings& s, const Font* f) const;
        void Store(const std::string& t, const TextGenerationSettings& s, const Font* f, float v);
    };
    /// Sets a value that changes the layout: redraws and marks the layout dirty.
    template <typename T>
    void SetMeasuredProperty(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
        SetLayoutDirty();
    }

    static constexpr int kDefaultFontSize = 14;

    std::string m_Text;
    std::shared_ptr<Font> m_Font;  // null: the default font
    int m_FontSize = kDefaultFontSize;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_AlignByGeometry = false;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    TextGenerator m_Generator;
    mutable TextGenerator m_LayoutGenerator;
    mutable Measure m_PreferredWidth;
    mutable Measure m_PreferredHeight;
};

}  // namespace Engine
