// What a canvas draws for one graphic: the mesh the graphic built, its
// texture and material, and a colour (with alpha) that multiplies the
// graphic's own, which colour cross-fades animate. A culled renderer draws
// nothing. Graphics add one to their object when they need it.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Color.h"

namespace Engine {

class Material;
class Mesh;
class Texture;
class VertexHelper;

class CanvasRenderer final : public Component {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;

    Color GetColor() const { return m_Color; }
    /// A colour that is not made of finite numbers is refused (logged).
    void SetColor(Color color);
    float GetAlpha() const { return m_Color.a; }
    void SetAlpha(float alpha);

    bool cull = false;                // drawn or not
    bool cullTransparentMesh = true;  // nothing drawn while the colour's alpha is 0

    /// Takes the graphic's geometry.
    void SetGeometry(const VertexHelper& geometry);
    void Clear();
    const std::shared_ptr<Mesh>& mesh() const { return m_Mesh; }
    bool hasGeometry() const;

    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }

    static void DescribeFields(FieldTable<CanvasRenderer>&) {}

private:
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Texture> m_Texture;
    std::shared_ptr<Material> m_Material;
};

}  // namespace Engine
