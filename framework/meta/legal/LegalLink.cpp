/*
 * Fills one link of the popup from a PopupItem, passing the label its text key and the button
 * effect its address, gate flag and tag. UrlMap.Url() is called during Setup, not on a press;
 * unset references are skipped.
 */
#include "framework/meta/legal/LegalLink.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/legal/OpenLinkButtonEffect.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::Legal::UI {

void LegalLink::DescribeFields(Engine::FieldTable<LegalLink>& f) {
    f.Field("_text", &LegalLink::_text);
    f.Field("_buttonEffect", &LegalLink::_buttonEffect);
}

void LegalLink::Setup(const LegalPopupConfiguration::PopupItem& item) {
    if (Tamsel::UI::TUIText* text = _text.get()) text->SetLocalizationKey(item.TextKey);
    if (OpenLinkButtonEffect* effect = _buttonEffect.get()) {
        effect->URL = item.UrlMap.Url();
        effect->UseAgeGate = item.UseAgeGate;
        effect->Tag = item.Tag;
    }
}

}  // namespace Tamsel::Legal::UI
