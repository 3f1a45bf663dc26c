/*
 * Measures and draws a control's text, image and background as a style describes them. Measuring
 * and drawing both build their text format in FormatOf and pass it to LayoutText, with scale 1 for
 * measuring and the pass's vertical scale for drawing. Image and text stand side by side, so their
 * widths add up while the larger height counts. Draw picks one state from the flags and uses it
 * for the background, then for the content on top.
 */
#include "engine/gui/GUIStyle.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "engine/gui/GUIInternal.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

GUIInternal::TextFormat FormatOf(const GUIStyle& style, float wrapWidth, float scale) {
    GUIInternal::TextFormat format;
    format.size = style.EffectiveFontSize();
    format.style = style.fontStyle;
    format.richText = style.richText;
    format.wrapWidth = style.wordWrap ? std::max(1.0f, wrapWidth) : 0.0f;
    format.scale = scale;
    return format;
}

// The image's size next to the text (its pixels, at most the content's height).
Vector2 GUIImageSize(const GUIContent& content) {
    if (!content.image) return Vector2::zero;
    return Vector2(static_cast<float>(std::max(0, content.image->width())),
                   static_cast<float>(std::max(0, content.image->height())));
}

}  // namespace

// A skin default of 0 or less gives way to 13, so the result is positive: fontSize -3 with a skin
// default of 0 logs the error and returns 13.
int GUIStyle::EffectiveFontSize() const {
    const int fallback = GUIInternal::CurrentSkin().defaultFontSize;
    if (fontSize > 0) return fontSize;
    if (fontSize < 0)
        GUIInternal::LogFrameError(
            Tamsel::Format("GUIStyle '{0}': the font size {1} was refused; the default size is used.", name, fontSize));
    return fallback > 0 ? fallback : 13;
}

float GUIStyle::lineHeight() const { return static_cast<float>(EffectiveFontSize()); }

Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
    const GUIInternal::TextBlock block = GUIInternal::LayoutText(content.text, FormatOf(*this, 0.0f, 1.0f));
    const Vector2 image = GUIImageSize(content);
    // A text of 40 x 13 beside an image of 16 x 16, with padding of 4 across and 2 down, gives 60
    // x 18.
    float width = block.width + image.x + static_cast<float>(padding.horizontal());
    float height = std::max(block.height, image.y) + static_cast<float>(padding.vertical());
    // A fixed size replaces the whole sum, padding included; an infinite one is ignored and the
    // measured size stays.
    if (std::isfinite(fixedWidth) && fixedWidth > 0.0f) width = fixedWidth;
    if (std::isfinite(fixedHeight) && fixedHeight > 0.0f) height = fixedHeight;
    return Vector2(width, height);
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
    if (std::isfinite(fixedHeight) && fixedHeight > 0.0f) return fixedHeight;
    const Vector2 image = GUIImageSize(content);
    // This can go below zero: width 10 with padding of 12 leaves -2, which FormatOf raises to 1
    // for a wrapping style.
    const float inner = (std::isfinite(width) ? width : 0.0f) - static_cast<float>(padding.horizontal()) - image.x;
    const GUIInternal::TextBlock block = GUIInternal::LayoutText(content.text, FormatOf(*this, inner, 1.0f));
    return std::max(block.height, image.y) + static_cast<float>(padding.vertical());
}

void GUIStyle::CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const {
    const GUIInternal::TextBlock block = GUIInternal::LayoutText(content.text, FormatOf(*this, 0.0f, 1.0f));
    const float extra = GUIImageSize(content).x + static_cast<float>(padding.horizontal());
    maxWidth = block.width + extra;
    minWidth = wordWrap ? block.longestWord + extra : maxWidth;
    // Equal minimum and maximum leave the layout no range to choose from.
    if (std::isfinite(fixedWidth) && fixedWidth > 0.0f) minWidth = maxWidth = fixedWidth;
}

const GUIStyleState& GUIStyle::StateFor(bool isHover, bool isActive, bool on, bool hasKeyboardFocus) const {
    if (isActive) return on ? onActive : active;
    if (isHover) return on ? onHover : hover;
    if (hasKeyboardFocus) return on ? onFocused : focused;
    return on ? onNormal : normal;
}

void GUIStyle::DrawBackground(const Rect& position, const GUIStyleState& state) const {
    if (!GUIInternal::Drawing()) return;
    // Only the image falls back to the normal state, for the on states too. The text colour is
    // taken from the picked state itself, so a state with no colour set draws black text.
    const std::shared_ptr<Texture2D>& image = state.background ? state.background : normal.background;
    if (!image) return;
    const GUIInternal::PassState& p = GUIInternal::Pass();
    GUIInternal::DrawImage(image, GUIInternal::ToScreen(position), border.left, border.right, border.top, border.bottom,
                           GUIInternal::Tint(Color::white, true), true, ImVec2(p.scale.x, p.scale.y));
}

void GUIStyle::DrawContent(const Rect& position, const GUIContent& content, const GUIStyleState& state) const {
    if (!GUIInternal::Drawing()) return;
    const GUIInternal::PassState& p = GUIInternal::Pass();
    Rect inner = padding.Remove(position);
    inner.x += contentOffset.x;
    inner.y += contentOffset.y;
    if (content.image) {
        const Vector2 size = GUIImageSize(content);
        // The image shrinks to the inner height but is not enlarged, and the width follows in
        // proportion: 32 x 64 in a height of 16 becomes 8 x 16. The zero check avoids dividing by
        // an empty image's height.
        const float height = std::min(size.y, std::max(0.0f, inner.height));
        const float width = size.y > 0.0f ? size.x * height / size.y : 0.0f;
        const Rect imageRect(inner.x, inner.y + (inner.height - height) * 0.5f, width, height);
        GUIInternal::DrawImage(content.image, GUIInternal::ToScreen(imageRect), 0, 0, 0, 0,
                               GUIInternal::Tint(Color::white, false), true);
        // The text gets what the image leaves, measured by its drawn width and not its full pixel
        // width.
        inner.x += width;
        inner.width -= width;
    }
    if (content.text.empty()) return;
    // Text is scaled by the vertical scale alone, so the wrap width is converted to those units: a
    // width of 100 at scale 2 x 1 covers 200 screen pixels and wraps at 200. A vertical scale of 0
    // skips the division.
    const float wrap = p.scale.y != 0.0f ? inner.width * p.scale.x / p.scale.y : inner.width;
    const GUIInternal::TextBlock block = GUIInternal::LayoutText(content.text, FormatOf(*this, wrap, p.scale.y));
    if (block.replaced) GUIInternal::ReportInvalidUtf8(content.text);
    GUIInternal::DrawTextBlock(block, GUIInternal::ToScreen(inner), alignment, state.textColor,
                               clipping == TextClipping::Clip);
}

void GUIStyle::Draw(const Rect& position, const GUIContent& content, bool isHover, bool isActive, bool on,
                    bool hasKeyboardFocus) const {
    if (!GUIInternal::Drawing()) return;
    const GUIStyleState& state = StateFor(isHover, isActive, on, hasKeyboardFocus);
    DrawBackground(position, state);
    DrawContent(position, content, state);
}

const GUIStyle& GUIStyle::none() {
    static const GUIStyle s_None("none");
    return s_None;
}

}  // namespace Engine
