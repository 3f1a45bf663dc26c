// Shows a preview's texture on a renderer: its material (or its own copy of
// it) gets the texture as main texture under an opaque white colour.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Material;
class Renderer;
class Texture;
}  // namespace Engine

namespace Tamsel::Racing::Rendering::Previews {

class Preview;

class PreviewFrame : public Engine::Behaviour {
public:
    void Initialize(const Preview& preview);
    /// Renderer and texture required (ArgumentNullException).
    void SetTexture(const std::shared_ptr<Engine::Texture>& texture);

    void SetRenderer(Engine::Renderer* renderer) { m_Renderer = renderer; }
    void SetIsManagingMaterial(bool managing) { m_IsManagingMaterial = managing; }
    const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }

    static void DescribeFields(Engine::FieldTable<PreviewFrame>& fields);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Renderer> m_Renderer;
    bool m_IsManagingMaterial = false;  // works on a copy of the renderer's material, destroyed with the frame
    std::shared_ptr<Engine::Material> m_Material;
};

}  // namespace Tamsel::Racing::Rendering::Previews
