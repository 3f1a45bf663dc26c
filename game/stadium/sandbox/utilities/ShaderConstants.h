// The shader property names, keywords and tags the sandbox sets on its
// materials and as shader globals.
#pragma once

#include <string_view>

namespace KOVA {

// Compile-time string constants that serve as the one spelling of each shader name, so that code
// writing a value and code reading it back use the same key. They are split into common names,
// keywords and the mud properties. The strings have to match the shaders exactly, since a misspelt
// name still compiles. The constants' own names are free to differ from them.
struct ShaderConstants {
    struct CommonKeys {
        static constexpr std::string_view COLOR = "_Color";
        static constexpr std::string_view COLOR_RAMP = "_RampTex";
        static constexpr std::string_view RAMP_INDEX = "_RampIndex";
        static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
        // Read by RendererExtensions::IsTransparent and written by SetTransparency, always
        // together with the destination factor below.
        static constexpr std::string_view SOURCE_BLEND = "_SourceBlend";
        static constexpr std::string_view DESTINATION_BLEND = "_DestinationBlend";
        // A tag name, not a numeric property: it goes to SetOverrideTag with one of the two values
        // below.
        static constexpr std::string_view RENDER_TYPE = "RenderType";
        static constexpr std::string_view TRANSPARENT_RENDER_TYPE = "Transparent";
        static constexpr std::string_view OPAQUE_RENDER_TYPE = "Opaque";
        /// The shader global of the blob shadows: MAX_SHADOWS × (x, y, z, radius).
        static constexpr std::string_view BLOB_SHADOW_POSITIONS = "_CharacterPositions";
        static constexpr std::string_view BRIGHTNESS = "_Brightness";
        static constexpr std::string_view FRESNEL_COLOR = "_FresnelColor";
        static constexpr std::string_view FRESNEL_POWER = "_FresnelPower";
        static constexpr std::string_view FRESNEL_CONTRAST = "_FresnelContrast";
        static constexpr std::string_view BLOB_SHADOW = "BLOB_SHADOW";
        static constexpr std::string_view LOW_END_DEVICE = "LOW_END_DEVICE";
        static constexpr std::string_view BLOOM_INTENSITY = "_BloomIntensity";
        // This name and the next have a second underscore inside, unlike "_FresnelColor".
        static constexpr std::string_view LIGHT_COLOR = "_Light_Color";
        static constexpr std::string_view DARK_COLOR = "_Dark_Color";
    };
    struct Keywords {
        static constexpr std::string_view VEHICLE_MUD = "VEHICLE_MUD";
    };
    struct Properties {
        static constexpr std::string_view MUD_RATIO = "_MudRatio";
        static constexpr std::string_view MUD_INTENSITY = "_MudIntensity";
        // The constant is spelt COLOUR but the shader name is "_MudColor"; only the string reaches
        // the shader.
        static constexpr std::string_view MUD_COLOUR = "_MudColor";
        static constexpr std::string_view MUD_TEXTURE = "_MudMainTex";
    };
    /// Entries of the blob-shadow global.
    static constexpr int MAX_SHADOWS = 5;
};

}  // namespace KOVA
