/*
 * Looks up a key's text and writes it to a mesh text, at start from the stored key and again on
 * each SetKey.
 */
#include "game/framework/text/MeshTextLocalizedText.h"

#include "engine/content/FieldCodecs.h"
#include "engine/text/MeshText.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"

namespace Tamsel::Racing {

using UI::Components::Text::LocalizedTextUtility;

void MeshTextLocalizedText::DescribeFields(Engine::FieldTable<MeshTextLocalizedText>& f) {
    f.Field("m_Text", &MeshTextLocalizedText::m_Text);
    f.Field("m_LocalizedKey", &MeshTextLocalizedText::m_LocalizedKey);
}

void MeshTextLocalizedText::Start() {
    if (m_Text) m_Text->setText(LocalizedTextUtility::GetLocalizedText(m_LocalizedKey, m_LocalizedKey));
}

void MeshTextLocalizedText::SetKey(const std::string& key) {
    // The key is stored even when there is no text to write to, so a key set before Start is the
    // one that Start looks up.
    m_LocalizedKey = key;
    if (m_Text) m_Text->setText(LocalizedTextUtility::GetLocalizedText(key, key));
}

}  // namespace Tamsel::Racing
