/*
 * Maps a band index to a colour that ramp shaders can sample, writes it to meshes and sprites, and
 * reads a ramp texture directly for code that needs the actual colour. The two ways differ in
 * rounding: the sampling colour uses exact fractions, the direct read whole pixel rows.
 */
#include "game/framework/effects/ColorRampMappingUtilities.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

// Band 1 of 3 gives red 1/3 + 1/6 = 0.5. The index is not clamped, so callers keep it from 0 to n
// - 1; index 3 of 3 would give about 1.17.
Engine::Color ColorRampMappingUtilities::GetSamplingColor(int colorRampIndex, int numberOfColorRamps) {
    if (numberOfColorRamps <= 0) return Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    const float band = 1.0f / static_cast<float>(numberOfColorRamps);
    return Engine::Color(band * static_cast<float>(colorRampIndex) + band * 0.5f, 0.0f, 0.0f, 1.0f);
}

// Replaces the mesh's whole colour array, one entry per vertex, so earlier vertex colours are
// lost.
void ColorRampMappingUtilities::SetMeshToSamplingColor(int colorRampIndex, int numberOfColorRamps, Engine::Mesh* mesh) {
    if (mesh == nullptr) return;
    mesh->setColors(std::vector<Engine::Color>(static_cast<std::size_t>(mesh->vertexCount()),
                                               GetSamplingColor(colorRampIndex, numberOfColorRamps)));
}

// Null entries are allowed, as the call for each mesh skips them.
void ColorRampMappingUtilities::SetMeshesToSamplingColor(int colorRampIndex, int numberOfColorRamps,
                                                         std::span<Engine::Mesh* const> meshes) {
    for (Engine::Mesh* mesh : meshes) SetMeshToSamplingColor(colorRampIndex, numberOfColorRamps, mesh);
}

void ColorRampMappingUtilities::SetTamselSpritesToSamplingColor(int colorRampIndex, int numberOfColorRamps,
                                                                std::span<Sprites::TamselSprite* const> sprites) {
    const Engine::Color color = GetSamplingColor(colorRampIndex, numberOfColorRamps);
    for (Sprites::TamselSprite* sprite : sprites)
        if (sprite != nullptr) sprite->SetColor(color);
}

Engine::Color ColorRampMappingUtilities::GetColorOnColorRamp(const Engine::Texture2D* colorRampTexture,
                                                             int colorRampIndex, int colorRampCount,
                                                             float widthPickRatio) {
    if (colorRampTexture == nullptr) return Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    const int x = static_cast<int>(std::clamp(widthPickRatio, 0.0f, 1.0f) * colorRampTexture->width());
    // The division drops the remainder: a height of 100 with 3 bands gives 33 rows each, so band 1
    // reads row 33 + 16.5, cut to 49. The zero test avoids an integer division by zero.
    const int bandHeight = colorRampCount != 0 ? colorRampTexture->height() / colorRampCount : 0;
    const int y = static_cast<int>(static_cast<float>(colorRampIndex * bandHeight) + bandHeight * 0.5f);
    return colorRampTexture->GetPixel(x, y);
}

}  // namespace Tamsel::Racing
