/*
 * Replaces the step in which the text area takes its first text: the base class's Awake calls
 * LoadDefaultText just before it builds the words from m_Text.
 */
#include "framework/flow_ui/text/LocalizedTextArea.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"

namespace Tamsel::UI::Components::Text {

void LocalizedTextArea::DescribeFields(Engine::FieldTable<LocalizedTextArea>& f) {
    f.Field("LocalizedKey", &LocalizedTextArea::LocalizedKey);
}

void LocalizedTextArea::LoadDefaultText() {
    m_Text = LocalizedTextUtility::GetLocalizedText(LocalizedKey, LocalizedKey);
    // With no service registered the lookup answers the key, so an empty answer then means an
    // empty key.
    if (!m_Text.empty()) return;
    m_Text = DefaultText;
    Engine::Debug::LogFormat(
        "LocalizedTextArea, LoadDefaultText: \"{0}\", invalid key \"{1}\", using default text string: \"{2}\"",
        gameObject()->name(), LocalizedKey, DefaultText);
}

}  // namespace Tamsel::UI::Components::Text
