// The clipping shaders of scrolling text areas, registered by name: they
// draw like the transparent unlit shaders and hide every pixel whose world
// height lies above "_PositionTop" or below "_PositionBottom".
#pragma once

#include <string_view>

#include "engine/render/Shader.h"

namespace Tamsel::UI::Components::Text {

class TextClippingShaders {
public:
    TextClippingShaders() = delete;

    /// For the 3D texts of words.
    static constexpr std::string_view TEXT_SHADER = "Tamsel Studios/Clipped Text";
    /// For inline pictures and other meshes.
    static constexpr std::string_view IMAGE_SHADER = "Tamsel Studios/Clipped Unlit Transparent";
    static constexpr std::string_view POSITION_TOP = "_PositionTop";
    static constexpr std::string_view POSITION_BOTTOM = "_PositionBottom";

    /// Registers both shaders (again is harmless).
    static void Register();
    /// A clipping shader of that name: by world height (hidden above
    /// "_PositionTop" or below "_PositionBottom"), or, when `clipsWidth`, by
    /// world x (hidden left of "_PositionTop" or right of "_PositionBottom").
    static Engine::Shader::Description ClippingDescription(std::string_view name, bool clipsWidth);
    /// An unlit transparent shader of that name over "_MainTex" and "_Color",
    /// drawn on both sides without depth writes: what the clipping shaders
    /// are made from, and what other world-space UI lines and quads draw with.
    static Engine::Shader::Description UnlitTransparentDescription(std::string_view name);
};

}  // namespace Tamsel::UI::Components::Text
