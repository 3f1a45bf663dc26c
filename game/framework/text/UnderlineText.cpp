/*
 * Places a two-point line under a 3D text, using the bounds of the text's renderer. Start finds
 * the text and the line renderer on its own object, gives the line a new material and draws once.
 * Update then compares the text with the one last drawn and redraws on a difference, and OnDestroy
 * lets the material go.
 */
#include "game/framework/text/UnderlineText.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/text/TextClippingShaders.h"

namespace Tamsel::Racing {

void UnderlineText::DescribeFields(Engine::FieldTable<UnderlineText>& f) {
    f.Field("m_LineColor", &UnderlineText::m_LineColor);
    f.Field("m_SpaceBetweenLineAndText", &UnderlineText::m_SpaceBetweenLineAndText);
    f.Field("m_LineWidth", &UnderlineText::m_LineWidth);
}

void UnderlineText::RegisterLineShader() {
    Engine::Shader::Register(UI::Components::Text::TextClippingShaders::UnlitTransparentDescription(LINE_SHADER));
}

void UnderlineText::Start() {
    m_Text = GetComponent<Engine::TextMesh>();
    m_LineRenderer = GetComponent<Engine::LineRenderer>();
    m_LineMaterial = std::make_shared<Engine::Material>(LINE_SHADER);
    if (m_LineRenderer) m_LineRenderer->setSharedMaterial(m_LineMaterial);
    if (m_Text) m_CurrentText = m_Text->text();
    DrawLine();
}

void UnderlineText::Update() {
    // Only the string is compared, so a new colour, width or spacing shows after a direct DrawLine
    // call or the next change of text.
    if (!m_Text || m_Text->text() == m_CurrentText) return;
    m_CurrentText = m_Text->text();
    DrawLine();
}

void UnderlineText::OnDestroy() {
    // If the renderer has been given another material since Start, that one is left in place.
    if (m_LineRenderer && m_LineRenderer->sharedMaterial() == m_LineMaterial)
        m_LineRenderer->setSharedMaterial(nullptr);
    m_LineMaterial.reset();
}

void UnderlineText::DrawLine() {
    if (!m_Text || !m_LineRenderer) return;
    const auto* textRenderer = m_Text->GetComponent<Engine::Renderer>();
    if (!textRenderer) return;
    if (m_LineMaterial) m_LineMaterial->setColor(m_LineColor);
    // The points set below are local to the text, so the renderer must not read them as world
    // positions.
    m_LineRenderer->useWorldSpace = false;
    m_LineRenderer->startWidth = m_LineWidth;
    m_LineRenderer->endWidth = m_LineWidth;
    const Engine::Bounds bounds = textRenderer->bounds();
    const Engine::Vector3 c = bounds.center;
    const Engine::Vector3 e = bounds.extents;
    // With a centre at y 2, a half height of 0.5 and a space of 0.1, the line lies at y 1.4.
    const float bottom = c.y - e.y - m_SpaceBetweenLineAndText;
    const Engine::Transform& space = *m_Text->transform();
    // The bounds are in world space, so both ends are turned into the text's local space. They run
    // from the lowest x and z to the highest, which lets the line follow a text that extends in
    // depth.
    m_LineRenderer->SetPositions({space.InverseTransformPoint({c.x - e.x, bottom, c.z - e.z}),
                                  space.InverseTransformPoint({c.x + e.x, bottom, c.z + e.z})});
}

}  // namespace Tamsel::Racing
