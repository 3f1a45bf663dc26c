/*
 * Overrides the refresh so that the text is already in capitals, and decorated where that applies,
 * when it reaches UpdateText.
 */
#include "game/framework/text/LocalizedTextAllCaps.h"

#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"

namespace Tamsel::Racing::Utilities {

using UI::Components::Text::LocalizedTextUtility;

void LocalizedTextAllCaps::DescribeFields(Engine::FieldTable<LocalizedTextAllCaps>& f) {
    f.Field("m_PreTextSymbols", &LocalizedTextAllCaps::m_PreTextSymbols);
    f.Field("m_PostTextSymbols", &LocalizedTextAllCaps::m_PostTextSymbols);
}

void LocalizedTextAllCaps::RefreshText() {
    // The key is its own fallback, so getting the key back means that it has no text.
    const std::string text = LocalizedTextUtility::GetLocalizedText(LocalizedKey, LocalizedKey);
    if (text.empty() || text == LocalizedKey) {
        UpdateText(LocalizedTextUtility::ToUpperForDisplay(DefaultText));
        return;
    }
    // The symbols are joined after the case change and keep their own case: "- ", "Race" and " -"
    // give "- RACE -".
    UpdateText(m_PreTextSymbols + LocalizedTextUtility::ToUpperForDisplay(text) + m_PostTextSymbols);
}

}  // namespace Tamsel::Racing::Utilities
