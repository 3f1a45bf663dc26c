/*
 * Keeps a list of 3D texts in step with a main one so that they look like its shadows. Both ways
 * of changing the text, RefreshText and UpdateText, let the base class work first and then run
 * SetShadow, which copies the result to each entry. Colours are not part of that copy: they are
 * set apart, for the main text or for one shadow by its index.
 */
#include "game/framework/text/LocalizedTextShadows.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/text/TextMesh.h"

namespace Tamsel::Racing {

namespace {
/// The text's alpha, its other channels kept.
void SetShadowsTextAlpha(Engine::TextMesh* text, float alpha) {
    // Null is expected here, since both callers pass on the result of a lookup that can fail.
    if (!text) return;
    Engine::Color color = text->color();
    color.a = alpha;
    text->setColor(color);
}
}  // namespace

void sShadowText::DescribeFields(Engine::FieldTable<sShadowText>& f) {
    f.Field("TextMesh", &sShadowText::TextMesh);
    f.Field("Offset", &sShadowText::Offset);
}

void sShadowText::UpdateShadow(const Engine::TextMesh& originalText, float defaultCharacterSize) const {
    if (!TextMesh) return;
    Engine::TextMesh& shadow = *TextMesh;
    shadow.setAlignment(originalText.alignment());
    shadow.setAnchor(originalText.anchor());
    shadow.setCharacterSize(originalText.characterSize());
    shadow.setLineSpacing(originalText.lineSpacing());
    shadow.setFontSize(originalText.fontSize());
    shadow.setText(originalText.text());
    // The offset is scaled by the current size over the default one: 0.05 against 0.1 gives 0.5,
    // so an offset of 2 becomes 1. A default size of zero would divide by zero, so the offset is
    // then used as it is.
    const float shrink = defaultCharacterSize != 0.0f ? originalText.characterSize() / defaultCharacterSize : 1.0f;
    shadow.transform()->setLocalPosition(Offset * shrink);
}

void LocalizedTextShadows::DescribeFields(Engine::FieldTable<LocalizedTextShadows>& f) {
    f.Field("m_ShadowTexts", &LocalizedTextShadows::m_ShadowTexts);
}

Engine::TextMesh* LocalizedTextShadows::OriginalText() {
    // A failed lookup is tried again on the next call; once a text is found, the reference is
    // kept.
    if (!m_OriginalText) m_OriginalText = GetComponent<Engine::TextMesh>();
    return m_OriginalText.get();
}

void LocalizedTextShadows::RefreshText() {
    LocalizedText::RefreshText();
    SetShadow();
}

void LocalizedTextShadows::UpdateText(const std::string& text) {
    // SetShadow reads from the main text, so it has to come after the base call, or the shadows
    // would copy the previous text.
    LocalizedText::UpdateText(text);
    SetShadow();
}

void LocalizedTextShadows::SetShadow() {
    const Engine::TextMesh* original = OriginalText();
    if (!original) return;
    for (const auto& shadow : m_ShadowTexts) shadow.UpdateShadow(*original, DefaultCharacterSize());
}

void LocalizedTextShadows::SetMainColor(Engine::Color color) {
    if (auto* original = OriginalText()) original->setColor(color);
}

void LocalizedTextShadows::SetMainAlpha(float alpha) { SetShadowsTextAlpha(OriginalText(), alpha); }

Engine::TextMesh* LocalizedTextShadows::ShadowText(int shadowIndex) const {
    // The negative test has to come before the cast below, which would turn -1 into a huge
    // position.
    if (shadowIndex < 0 || shadowIndex >= static_cast<int>(m_ShadowTexts.size())) return nullptr;
    return m_ShadowTexts[static_cast<std::size_t>(shadowIndex)].TextMesh.get();
}

void LocalizedTextShadows::SetShadowColor(int shadowIndex, Engine::Color color) {
    if (auto* shadow = ShadowText(shadowIndex)) shadow->setColor(color);
}

void LocalizedTextShadows::SetShadowAlpha(int shadowIndex, float alpha) {
    SetShadowsTextAlpha(ShadowText(shadowIndex), alpha);
}

}  // namespace Tamsel::Racing
