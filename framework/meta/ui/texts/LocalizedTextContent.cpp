/*
 * Keeps a text column in step with one localisation key. Start finds the column, subscribes to
 * locale changes and fills it once; each change runs the same fill, and OnDestroy ends the
 * subscription.
 */
#include "framework/meta/ui/texts/LocalizedTextContent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/texts/TUITextContent.h"

namespace Tamsel::UI {

void LocalizedTextContent::UpdateContent() {
    TUITextContent* content = _content.get();
    if (content == nullptr || _localizationKey.empty()) return;
    const std::string text = TUIText::GetLocalizedText(_localizationKey, {});
    // A result equal to the key counts as no text, so the raw key does not replace the present
    // content.
    if (text.empty() || text == _localizationKey) return;
    content->SetContent(text);
}

void LocalizedTextContent::Start() {
    if (!_content) _content = GetComponent<TUITextContent>();
    if (auto service = Core::CoreServices::Get<Localization::ILocalizationService>()) {
        service->LocaleUpdated.Add({this, &LocalizedTextContent::OnLocaleUpdated});
        // Held weakly, so the component does not keep the service alive, and OnDestroy
        // unsubscribes from this same service without asking CoreServices again.
        _listenedService = service;
    }
    // The event reports only later changes, so the current locale's text is filled in here.
    UpdateContent();
}

void LocalizedTextContent::OnDestroy() {
    if (auto service = _listenedService.lock())
        service->LocaleUpdated.Remove({this, &LocalizedTextContent::OnLocaleUpdated});
    _listenedService.reset();
}

void LocalizedTextContent::DescribeFields(Engine::FieldTable<LocalizedTextContent>& f) {
    f.Field("_content", &LocalizedTextContent::_content);
    f.Field("_localizationKey", &LocalizedTextContent::_localizationKey);
}

}  // namespace Tamsel::UI
