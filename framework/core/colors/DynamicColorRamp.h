// Puts a colour ramp's texture into a renderer's material. The first time,
// the renderer's material is copied and the copy given to the renderer, so
// the change stays on this object; when the component is disabled the
// original material goes back to the renderer.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Renderer.h"
#include "framework/core/colors/ColorRampResource.h"

namespace Engine {
class Material;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Colors {

class DynamicColorRamp : public Engine::Behaviour {
public:
    DynamicColorRamp();
    ~DynamicColorRamp() override;

    const std::shared_ptr<ColorRampResource>& Resource() const { return _resource; }
    void SetResource(std::shared_ptr<ColorRampResource> resource) { _resource = std::move(resource); }
    /// The resource's texture (drawn again); none without a resource.
    std::shared_ptr<Engine::Texture2D> Texture() const;

    /// Sets the ramp texture on the material copy (when the component is
    /// enabled and has a renderer and a property name).
    void UpdateMaterial();

    /// The copy made and the material it was copied from (none before the first update).
    const std::shared_ptr<Engine::Material>& NewMaterial() const { return _newMaterial; }
    const std::shared_ptr<Engine::Material>& SourceMaterial() const { return _sourceMaterial; }

    /// The material property that takes the texture.
    const std::string& TexturePropertyName() const { return _texturePropertyName; }
    void SetTexturePropertyName(std::string name) { _texturePropertyName = std::move(name); }
    /// The renderer driven; found on the same object when not set.
    Engine::Renderer* Renderer() const { return _renderer.get(); }
    void SetRenderer(Engine::Renderer* renderer) { _renderer = renderer; }

    static void DescribeFields(Engine::FieldTable<DynamicColorRamp>& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMaterialTexture(const std::string& propertyName, const std::shared_ptr<Engine::Texture2D>& texture);

    std::shared_ptr<ColorRampResource> _resource;
    std::string _texturePropertyName = "_RampTex";
    Engine::Ref<Engine::Renderer> _renderer;
    std::shared_ptr<Engine::Material> _newMaterial;
    std::shared_ptr<Engine::Material> _sourceMaterial;
};

}  // namespace Tamsel::Colors
