/*
 * Passes the key as its own default answer, so a lookup that found nothing can be recognised and
 * replaced by DefaultText.
 */
#include "framework/flow_ui/text/LocalizedText.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"

namespace Tamsel::UI::Components::Text {

RALLUX_CONTENT_FIELD(Text, "Tamsel.UI.Components.Text.LocalizedText", "LocalizedKey");

void LocalizedText::DescribeFields(Engine::FieldTable<LocalizedText>& f) {
    f.Field("DefaultText", &LocalizedText::DefaultText);
    f.Field("LocalizedKey", &LocalizedText::LocalizedKey);
}

void LocalizedText::Start() {
    Initialize();
    RefreshText();
}

void LocalizedText::SetKey(const std::string& key) {
    // The key is kept even if it has no text now, so a later RefreshText looks it up again.
    LocalizedKey = key;
    RefreshText();
}

void LocalizedText::RefreshText() {
    const std::string text = LocalizedTextUtility::GetLocalizedText(LocalizedKey, LocalizedKey);
    // A real text that equals its key also counts as missing.
    UpdateText(text.empty() || text == LocalizedKey ? DefaultText : text);
}

}  // namespace Tamsel::UI::Components::Text
