/*
 * Drives a mesh text and a 3D text as if they were one, with Start choosing by locale which of
 * their objects is active. SetLocalizedKey looks up a key and hands its text to UpdateText, which
 * decorates it and writes it to both, so the hidden one holds the same string. Colour and alpha
 * also go to both, while the outline goes to the mesh text alone and the shadow colour to the 3D
 * text alone. CurrentText reads from the side that Start chose.
 */
#include "game/framework/text/UnsupportedLanguagesSwapper.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/text/MeshText.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/framework/text/LocalizedTextShadows.h"

namespace Tamsel::Racing {

using UI::Components::Text::LocalizedText;
using UI::Components::Text::LocalizedTextUtility;

void UnsupportedLanguagesSwapper::DescribeFields(Engine::FieldTable<UnsupportedLanguagesSwapper>& f) {
    f.Field("m_MeshTextObject", &UnsupportedLanguagesSwapper::m_MeshTextObject);
    f.Field("m_TextMeshObject", &UnsupportedLanguagesSwapper::m_TextMeshObject);
    f.Field("m_MeshText", &UnsupportedLanguagesSwapper::m_MeshText);
    f.Field("m_TextMesh", &UnsupportedLanguagesSwapper::m_TextMesh);
    f.Field("m_LocalizedKey", &UnsupportedLanguagesSwapper::m_LocalizedKey);
    f.Field("m_ForceAllCaps", &UnsupportedLanguagesSwapper::m_ForceAllCaps);
    f.Field("m_PreTextSymbols", &UnsupportedLanguagesSwapper::m_PreTextSymbols);
    f.Field("m_PostTextSymbols", &UnsupportedLanguagesSwapper::m_PostTextSymbols);
}

void UnsupportedLanguagesSwapper::Start() {
    // Without a service the flag keeps its default of true, and a service without a locale sets it
    // to true, so the mesh text is the choice in both cases.
    if (auto service = Core::CoreServices::Get<Localization::ILocalizationService>()) {
        const auto locale = service->Locale();
        // The whole id is compared, so each variant needs an entry of its own, as "zh-Hant" and
        // "zh-Hans" have beside "zh".
        m_IsMeshTextSupported = !locale || std::find(UNSUPPORTED_LANGUAGES.begin(), UNSUPPORTED_LANGUAGES.end(),
                                                     locale->ID) == UNSUPPORTED_LANGUAGES.end();
    }
    if (m_MeshTextObject) m_MeshTextObject->SetActive(m_IsMeshTextSupported);
    if (m_TextMeshObject) m_TextMeshObject->SetActive(!m_IsMeshTextSupported);
    // With an empty key the two texts keep whatever they already hold.
    if (!m_LocalizedKey.empty()) SetLocalizedKey(m_LocalizedKey);
}

void UnsupportedLanguagesSwapper::SetLocalizedKey(const std::string& key) {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    // The empty fallback makes a missing text easy to tell, so the former key and text can stay
    // instead of the bare key being shown.
    const std::string text = service ? service->GetText(key, "") : std::string();
    if (key.empty() || text.empty()) return;
    m_LocalizedKey = key;
    UpdateText(text);
    // A LocalizedText has a key of its own; giving it the same one keeps its later refreshes from
    // going back to the former key.
    if (auto* localized = dynamic_cast<LocalizedText*>(m_TextMesh.get())) localized->LocalizedKey = key;
}

void UnsupportedLanguagesSwapper::UpdateText(const std::string& text) {
    std::string shown;
    if (!m_PreTextSymbols.empty()) shown += m_PreTextSymbols;
    shown += text;
    if (!m_PostTextSymbols.empty()) shown += m_PostTextSymbols;
    // The case change comes after the symbols are joined, so letters in them are raised too: "x "
    // and "go" give "X GO".
    if (m_ForceAllCaps) shown = LocalizedTextUtility::ToUpperForDisplay(shown);
    if (m_MeshText) m_MeshText->setText(shown);
    if (!m_TextMesh) return;
    m_TextMesh->UpdateText(shown);
    // The default text is kept equal to the shown one, for a refresh that falls back to it, as
    // that of LocalizedTextAllCaps does when a key has no text.
    if (auto* localized = dynamic_cast<LocalizedText*>(m_TextMesh.get())) localized->DefaultText = shown;
}

std::string UnsupportedLanguagesSwapper::CurrentText() const {
    if (m_IsMeshTextSupported) return m_MeshText ? m_MeshText->text() : std::string();
    return m_TextMesh ? m_TextMesh->CurrentText() : std::string();
}

void UnsupportedLanguagesSwapper::SetTextColor(Engine::Color color, bool useMaterialColor) {
    if (m_MeshText) m_MeshText->setColor(color);
    if (m_TextMesh) m_TextMesh->SetTextColor(color, useMaterialColor);
}

void UnsupportedLanguagesSwapper::SetTextAlpha(float alpha, bool useMaterialColor) {
    if (m_MeshText) m_MeshText->setAlpha(alpha);
    if (!m_TextMesh) return;
    // The 3D text takes a whole colour, so its present one is read first to keep red, green and
    // blue.
    Engine::Color color = m_TextMesh->TextColor;
    color.a = alpha;
    m_TextMesh->SetTextColor(color, useMaterialColor);
}

void UnsupportedLanguagesSwapper::SetTextOutline(Engine::Color32 color) {
    if (m_MeshText) m_MeshText->setOutlineColor(color);
}

void UnsupportedLanguagesSwapper::SetShadowColor(Engine::Color color) {
    // The cast gives null for a missing text or one without shadows, and the call then does
    // nothing.
    if (auto* shadows = dynamic_cast<LocalizedTextShadows*>(m_TextMesh.get())) shadows->SetShadowColor(0, color);
}

}  // namespace Tamsel::Racing
