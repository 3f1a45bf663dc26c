// The style of the styled screens: a data asset with the primary, neutral,
// disabled, text and background colours, the colour blocks of buttons,
// toggle buttons and their texts and of toggle switches, the two colours of
// a switch's track, and a grayscale-tinting material made at run time from
// the asset's shader (none without a shader).
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color32.h"
#include "engine/ui/ColorBlock.h"
#include "framework/meta/ui/styles/TUIStyleMask.h"

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

namespace Tamsel::UI {

/// The three colours of the grayscale tint: base, highlight and outline.
struct GrayscaleColorBlock {
    Engine::Color32 _baseColor{255, 255, 255, 255};
    Engine::Color32 _highlightColor{255, 255, 255, 255};
    Engine::Color32 _outlineColor{255, 255, 255, 255};

    GrayscaleColorBlock() = default;
    /// Each colour converted to 8 bits.
    GrayscaleColorBlock(Engine::Color baseColor, Engine::Color highlightColor, Engine::Color outlineColor)
        : _baseColor(baseColor), _highlightColor(highlightColor), _outlineColor(outlineColor) {}

    Engine::Color32 BaseColor() const { return _baseColor; }
    Engine::Color32 HighlightColor() const { return _highlightColor; }
    Engine::Color32 OutlineColor() const { return _outlineColor; }

    static GrayscaleColorBlock DefaultColorBlock() { return {}; }

    static void DescribeFields(Engine::FieldTable<GrayscaleColorBlock>& f);
};

class TUIStyleResource : public Engine::DataAsset {
public:
    /// The material's name and the second one declared for sprite materials.
    static constexpr std::string_view GRAYSCALE_MATERIAL_NAME = "Grayscale";
    static constexpr std::string_view GRAYSCALE_SPRITE_MATERIAL_NAME = "GrayscaleTamselSprite";
    static constexpr std::string_view USE_GRAYSCALE_COLORING = "USE_GRAYSCALE_COLORING";
    static constexpr std::string_view USE_ENGINE_UI = "USE_ENGINE_UI";
    static constexpr std::string_view USE_VERTEX_COLORS = "USE_VERTEX_COLORS";
    static constexpr std::string_view GRAYSCALE_BASE_COLOR = "_GrayscaleBaseColor";
    static constexpr std::string_view GRAYSCALE_HIGHLIGHT_COLOR = "_GrayscaleHighlightColor";
    static constexpr std::string_view GRAYSCALE_OUTLINE_COLOR = "_GrayscaleOutlineColor";

    /// The defaults of a new style.
    struct Defaults {
        static constexpr Engine::Color32 BackgroundColor{0, 0, 0, 255};
        static constexpr Engine::Color32 DisabledColor{128, 128, 128, 255};
        static constexpr Engine::Color32 NeutralColor{255, 255, 255, 255};
        static constexpr Engine::Color32 PrimaryColor{0, 0, 0, 255};
        static Engine::ColorBlock ButtonColors() { return Engine::ColorBlock::defaultColorBlock(); }
        /// Every colour transparent black, multiplier 0, fade 0.
        static Engine::ColorBlock ButtonTextColors();
        static Engine::ColorBlock ToggleButtonColors() { return Engine::ColorBlock::defaultColorBlock(); }
        static Engine::ColorBlock ToggleButtonTextColors() { return ButtonTextColors(); }
        static Engine::ColorBlock ToggleSwitchColors() { return Engine::ColorBlock::defaultColorBlock(); }
    };

    TUIStyleResource();
    ~TUIStyleResource() override;

    Engine::Color32 PrimaryColor() const { return _primaryColor; }
    void SetPrimaryColor(Engine::Color32 value) { _primaryColor = value; }
    Engine::Color32 NeutralColor() const { return _neutralColor; }
    void SetNeutralColor(Engine::Color32 value) { _neutralColor = value; }
    Engine::Color32 DisabledColor() const { return _disabledColor; }
    void SetDisabledColor(Engine::Color32 value) { _disabledColor = value; }
    Engine::Color32 TextColor() const { return _textColor; }
    void SetTextColor(Engine::Color32 value) { _textColor = value; }
    Engine::Color32 BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Engine::Color32 value) { _backgroundColor = value; }
    const Engine::ColorBlock& ButtonColors() const { return _buttonColors; }
    void SetButtonColors(const Engine::ColorBlock& value) { _buttonColors = value; }
    const Engine::ColorBlock& ButtonTextColors() const { return _buttonTextColors; }
    void SetButtonTextColors(const Engine::ColorBlock& value) { _buttonTextColors = value; }
    const Engine::ColorBlock& ToggleButtonColors() const { return _toggleButtonColors; }
    void SetToggleButtonColors(const Engine::ColorBlock& value) { _toggleButtonColors = value; }
    const Engine::ColorBlock& ToggleButtonTextColors() const { return _toggleButtonTextColors; }
    void SetToggleButtonTextColors(const Engine::ColorBlock& value) { _toggleButtonTextColors = value; }
    const Engine::ColorBlock& ToggleSwitchColors() const { return _toggleSwitchColors; }
    void SetToggleSwitchColors(const Engine::ColorBlock& value) { _toggleSwitchColors = value; }
    /// Setting it does not rebuild the material; the next enable does.
    const GrayscaleColorBlock& GrayscaleColors() const { return _grayscaleColors; }
    void SetGrayscaleColors(const GrayscaleColorBlock& value) { _grayscaleColors = value; }
    const std::shared_ptr<Engine::Material>& GrayscaleMaterial() const { return _grayscaleMaterial; }
    void SetGrayscaleMaterial(std::shared_ptr<Engine::Material> value) { _grayscaleMaterial = std::move(value); }

    static bool ShouldStyleBackground(TUIStyleMask mask) { return HasStyleBits(mask, TUIStyleMask::Background); }
    static bool ShouldStyleText(TUIStyleMask mask) { return HasStyleBits(mask, TUIStyleMask::Text); }

    /// A material named "Grayscale" on GrayscaleShader with the three keywords
    /// on and the three tint colours set; nothing without a shader.
    void CreateMaterials();
    void DestroyMaterials();
    /// Sets the colour only when the material exists and has the property.
    static void SetColor(Engine::Material* material, std::string_view propertyName, Engine::Color32 color);

    float DarkeningFactor = 0.5f;
    Engine::Color32 ToggleSwitchActiveColor{57, 185, 126, 255};
    Engine::Color32 ToggleSwitchInactiveColor{213, 217, 218, 255};
    std::shared_ptr<Engine::Shader> GrayscaleShader;  // stored by the shader's name

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<TUIStyleResource>& f);

private:
    Engine::Color32 _primaryColor = Defaults::PrimaryColor;
    Engine::Color32 _neutralColor = Defaults::NeutralColor;
    Engine::Color32 _disabledColor = Defaults::DisabledColor;
    Engine::Color32 _textColor{0, 0, 0, 255};
    Engine::Color32 _backgroundColor = Defaults::BackgroundColor;
    Engine::ColorBlock _buttonColors = Defaults::ButtonColors();
    Engine::ColorBlock _buttonTextColors = Defaults::ButtonTextColors();
    Engine::ColorBlock _toggleButtonColors = Defaults::ToggleButtonColors();
    Engine::ColorBlock _toggleButtonTextColors = Defaults::ToggleButtonTextColors();
    Engine::ColorBlock _toggleSwitchColors = Defaults::ToggleSwitchColors();
    GrayscaleColorBlock _grayscaleColors;
    std::shared_ptr<Engine::Material> _grayscaleMaterial;
};

}  // namespace Tamsel::UI
