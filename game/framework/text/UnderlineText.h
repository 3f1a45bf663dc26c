// Draws a line along the bottom of its object's 3D text, a set space below
// it, with a line renderer in a material of its own (the unlit transparent
// shader in the line's colour), and draws it again on the frame after the
// text changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {
class LineRenderer;
class Material;
class TextMesh;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class UnderlineText : public Engine::Behaviour {
public:
    /// The shader of the line's material, drawn in its colour.
    static constexpr std::string_view LINE_SHADER = "Tamsel Studios/Unlit Transparent";

    Engine::Color m_LineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_SpaceBetweenLineAndText = 0.0f;  // world units between the text's bottom and the line
    float m_LineWidth = 0.1f;

    /// Draws the line under the text as it stands.
    void DrawLine();
    const std::shared_ptr<Engine::Material>& LineMaterial() const { return m_LineMaterial; }

    /// Registers the line shader (again is harmless).
    static void RegisterLineShader();
    static void DescribeFields(Engine::FieldTable<UnderlineText>& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::TextMesh> m_Text;              // the object's 3D text
    std::string m_CurrentText;                         // the text the line was drawn for
    Engine::Ref<Engine::LineRenderer> m_LineRenderer;  // the object's line renderer
    std::shared_ptr<Engine::Material> m_LineMaterial;  // made at start, released at destruction
};

}  // namespace Tamsel::Racing
