// What a GUI control shows: a text, an optional image and a tooltip. Plain
// strings convert to it, so every control takes either.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture;

struct GUIContent {
    GUIContent() = default;
    GUIContent(std::string text_) : text(std::move(text_)) {}    // NOLINT(google-explicit-constructor)
    GUIContent(std::string_view text_) : text(text_) {}          // NOLINT(google-explicit-constructor)
    GUIContent(const char* text_) : text(text_ ? text_ : "") {}  // NOLINT(google-explicit-constructor)
    GUIContent(std::string text_, std::shared_ptr<Texture> image_, std::string tooltip_ = {})
        : text(std::move(text_)), image(std::move(image_)), tooltip(std::move(tooltip_)) {}

    std::string text;                // UTF-8; rich-text tags apply when the style asks for them
    std::shared_ptr<Texture> image;  // drawn left of the text when set
    std::string tooltip;             // kept for callers; not shown

    /// The empty content.
    static const GUIContent none;
};

inline const GUIContent GUIContent::none{};

}  // namespace Engine
