// A localised text drawn with drop shadows: every shadow is a 3D text that
// copies the main text (its text, size, font size, anchor, alignment and
// line spacing) and sits at its offset scaled with the main text's shrink,
// so a text shrunk to half its size keeps its shadows at half the distance.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/text/LocalizedText.h"

namespace Engine {
class TextMesh;
}

namespace Tamsel::Racing {

/// One shadow of a text.
struct sShadowText {
    Engine::Ref<Engine::TextMesh> TextMesh;  // the 3D text that draws the shadow
    Engine::Vector3 Offset;                  // its local position at the default character size

    /// Copies the main text and places the shadow for its current size.
    void UpdateShadow(const Engine::TextMesh& originalText, float defaultCharacterSize) const;

    static void DescribeFields(Engine::FieldTable<sShadowText>& f);
};

class LocalizedTextShadows : public UI::Components::Text::LocalizedText {
public:
    std::vector<sShadowText> m_ShadowTexts;

    void RefreshText() override;
    void UpdateText(const std::string& text) override;
    /// Every shadow copies the main text.
    void SetShadow();
    void SetMainColor(Engine::Color color);
    void SetMainAlpha(float alpha);
    /// An index outside the list, or a shadow without a text, changes nothing.
    void SetShadowColor(int shadowIndex, Engine::Color color);
    void SetShadowAlpha(int shadowIndex, float alpha);

    /// The object's own 3D text, found on first use.
    Engine::TextMesh* OriginalText();

    static void DescribeFields(Engine::FieldTable<LocalizedTextShadows>& f);

private:
    Engine::TextMesh* ShadowText(int shadowIndex) const;

    Engine::Ref<Engine::TextMesh> m_OriginalText;
};

}  // namespace Tamsel::Racing
