/*
 * Gives the style asset its stored fields, its clear text colour block and its grayscale material.
 * OnEnable builds the material from the shader and tint colours as they stand at that moment, and
 * OnDisable destroys it. The shader itself is stored by name, through a getter and setter pair.
 */
#include "framework/meta/ui/styles/TUIStyleResource.h"

#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Tamsel::UI {

namespace {

// No shader is written as an empty name, which SetShaderName turns back into null, so its absence
// survives saving and loading.
std::string ShaderName(const TUIStyleResource& style) {
    return style.GrayscaleShader ? style.GrayscaleShader->name() : std::string();
}

void SetShaderName(TUIStyleResource& style, const std::string& name) {
    style.GrayscaleShader = name.empty() ? nullptr : Engine::Shader::Find(name);
}

}  // namespace

void GrayscaleColorBlock::DescribeFields(Engine::FieldTable<GrayscaleColorBlock>& f) {
    f.Field("_baseColor", &GrayscaleColorBlock::_baseColor);
    f.Field("_highlightColor", &GrayscaleColorBlock::_highlightColor);
    f.Field("_outlineColor", &GrayscaleColorBlock::_outlineColor);
}

Engine::ColorBlock TUIStyleResource::Defaults::ButtonTextColors() {
    Engine::ColorBlock block;
    const Engine::Color clear{0.0f, 0.0f, 0.0f, 0.0f};
    block.normalColor = block.highlightedColor = block.pressedColor = block.selectedColor = block.disabledColor = clear;
    block.colorMultiplier = 0.0f;
    block.fadeDuration = 0.0f;
    return block;
}

TUIStyleResource::TUIStyleResource() = default;
TUIStyleResource::~TUIStyleResource() = default;

void TUIStyleResource::OnEnable() { CreateMaterials(); }
void TUIStyleResource::OnDisable() { DestroyMaterials(); }

// To rebuild with new tint colours, call DestroyMaterials first: this method only replaces the
// pointer and does not destroy the material it held.
void TUIStyleResource::CreateMaterials() {
    if (!GrayscaleShader) return;
    auto material = std::make_shared<Engine::Material>(GrayscaleShader);
    material->setName(std::string(GRAYSCALE_MATERIAL_NAME));
    for (std::string_view keyword : {USE_GRAYSCALE_COLORING, USE_ENGINE_UI, USE_VERTEX_COLORS})
        material->EnableKeyword(keyword);
    // Goes through the checked SetColor, so a shader that lacks one of the tint properties still
    // gives a usable material with the others set.
    SetColor(material.get(), GRAYSCALE_BASE_COLOR, _grayscaleColors.BaseColor());
    SetColor(material.get(), GRAYSCALE_HIGHLIGHT_COLOR, _grayscaleColors.HighlightColor());
    SetColor(material.get(), GRAYSCALE_OUTLINE_COLOR, _grayscaleColors.OutlineColor());
    // Stored last, so GrayscaleMaterial() does not hand out a material whose keywords and colours
    // are still being set.
    _grayscaleMaterial = std::move(material);
}

void TUIStyleResource::DestroyMaterials() {
    // Nothing is held when there was no shader at enable time or when an earlier call has already
    // destroyed the material.
    if (!_grayscaleMaterial) return;
    // GrayscaleMaterial() gives out the shared pointer, so a reset alone could leave the material
    // alive with another holder; it is destroyed explicitly before the pointer is dropped.
    Engine::Object::DestroyImmediate(_grayscaleMaterial.get());
    _grayscaleMaterial.reset();
}

void TUIStyleResource::SetColor(Engine::Material* material, std::string_view propertyName, Engine::Color32 color) {
    if (material == nullptr || !material->HasProperty(propertyName)) return;
    material->SetColor(propertyName, color);
}

// The grayscale material is left out of the table because it is made anew at enable.
void TUIStyleResource::DescribeFields(Engine::FieldTable<TUIStyleResource>& f) {
    f.Field("_primaryColor", &TUIStyleResource::_primaryColor);
    f.Field("_neutralColor", &TUIStyleResource::_neutralColor);
    f.Field("_disabledColor", &TUIStyleResource::_disabledColor);
    f.Field("_textColor", &TUIStyleResource::_textColor);
    f.Field("DarkeningFactor", &TUIStyleResource::DarkeningFactor);
    f.Field("_backgroundColor", &TUIStyleResource::_backgroundColor);
    f.Field("_buttonColors", &TUIStyleResource::_buttonColors);
    f.Field("_buttonTextColors", &TUIStyleResource::_buttonTextColors);
    f.Field("_toggleButtonColors", &TUIStyleResource::_toggleButtonColors);
    f.Field("_toggleButtonTextColors", &TUIStyleResource::_toggleButtonTextColors);
    f.Field("_toggleSwitchColors", &TUIStyleResource::_toggleSwitchColors);
    f.Field("ToggleSwitchActiveColor", &TUIStyleResource::ToggleSwitchActiveColor);
    f.Field("ToggleSwitchInactiveColor", &TUIStyleResource::ToggleSwitchInactiveColor);
    f.Field("_grayscaleColors", &TUIStyleResource::_grayscaleColors);
    f.Property("GrayscaleShader", &ShaderName, &SetShaderName);
}

}  // namespace Tamsel::UI
