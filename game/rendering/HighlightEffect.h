// The drawing half of the builder's selection outline: a post-process effect
// on the builder or UI view that renders the "Highlights" layer alone with
// its render handler's camera into a texture, then composites an outline in
// the material's colour around what it drew over the view's image. The
// colour is the default one, the cars' own, or the invalid one while a
// requester reports a problem.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/rendering/CameraRenderHandler.h"
#include "game/rendering/PostProcessEffect.h"

namespace Engine {
class Camera;
class Component;
class Material;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing::Rendering::Highlights {

/// The highlight's render camera: a camera render handler with nothing of its own.
class HighlightRenderHandler : public CameraRenderHandler {};

class HighlightEffect : public PostProcessEffect {
public:
    static constexpr std::string_view LAYER_NAME = "Highlights";
    /// The outline composite's shader, a program of our own.
    static constexpr std::string_view SHADER_NAME = "TamselRacing/PostProcess/HighlightOutline";

    /// Registers the outline composite's shader (once per run).
    static void RegisterShader();

    /// The base initialisation, then the material becomes the scene's duplicate.
    void Initalize() override;
    /// The base clean-up, then the duplicate goes back to the duplicator.
    void CleanUp() override;
    Engine::RenderTexture* RenderPostProcessEffect(Engine::Camera* camera, Engine::RenderTexture* source,
                                                   Engine::RenderTexture* destination) override;

    void SetToDefaultColour(const Engine::Component* referenceObject);
    /// The cars' colour for a grid object that carries a car, else the default one.
    Engine::Color GetDefaultColor(const Engine::Component* referenceGridObject) const;
    void SetToInvalidColour();

    /// Transparent black over the "Highlights" layer alone into the texture;
    /// a missing camera or texture throws ArgumentNullException.
    static void InitializeHighlightCamera(Engine::Camera* camera,
                                          const std::shared_ptr<Engine::RenderTexture>& renderTexture);
    /// "_Scale" (1024 / screen width x scale), "_HighlightTex" and "_SourceTex".
    static void UpdateMaterial(Engine::Material* material, const Engine::Camera* camera,
                               const std::shared_ptr<Engine::Texture>& sourceTexture,
                               const std::shared_ptr<Engine::Texture>& highlightTexture, float scale);

    const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { m_Material = std::move(material); }
    void SetColours(Engine::Color defaultColor, Engine::Color invalidColor) {
        m_DefaultColor = defaultColor;
        m_InvalidColor = invalidColor;
    }
    void SetScale(float scale) { m_Scale = scale; }

    static void DescribeFields(Engine::FieldTable<HighlightEffect>& fields);

private:
    std::shared_ptr<Engine::Material> m_Material;               // the outline composite (a duplicate once initialised)
    std::shared_ptr<Engine::RenderTexture> m_HighlightTexture;  // the layer's image, from the render handler
    float m_Scale = 20.0f;                                      // outline width factor
    Engine::Color m_DefaultColor = Engine::Color::white;
    Engine::Color m_VehicleDefaultColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color m_InvalidColor = Engine::Color::red;
    Engine::Ref<Engine::Camera> m_HighlightCamera;       // the render handler's camera, kept once taken
    std::shared_ptr<Engine::Material> m_SourceMaterial;  // the scene's material the duplicate came from
};

}  // namespace Tamsel::Racing::Rendering::Highlights
