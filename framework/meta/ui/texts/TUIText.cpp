/*
 * Carries text from a localisation key or a caller to the canvas. OnEnable and SetLocalizationKey
 * subscribe to the service and then run UpdateLocalization, as does each LocaleUpdated event; it
 * resolves the key, passes the result to SetValue, and then settles style and font. SetValue
 * rewrites the string for the locale and may raise _requiresReformating, which LateUpdate consumes
 * by running the line-break formatter once. Awake captures the authored style and text that later
 * updates fall back on.
 */
#include "framework/meta/ui/texts/TUIText.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/Font.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/ui/texts/TextLineBreakFormatter.h"

namespace Tamsel::UI {

namespace {

constexpr std::array<std::string_view, 3> kCjkLanguageCodes{"zh", "ja", "ko"};
constexpr std::array<std::string_view, 2> kLanguagesThatDontUseSpaces{"zh", "zh-Hant"};

std::shared_ptr<Localization::ILocalizationService> Service() {
    return Core::CoreServices::Get<Localization::ILocalizationService>();
}

// `what` must not be empty, because an empty search matches at every position. The search resumes
// after the inserted text, so a replacement is never scanned again; with an empty `with` it
// resumes at the same index, which catches two adjacent matches.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

bool TUIText::IsCjkLanguage(std::string_view languageTag) {
    return std::find(kCjkLanguageCodes.begin(), kCjkLanguageCodes.end(), languageTag) != kCjkLanguageCodes.end();
}

bool TUIText::IsLanguageThatDoesntUseSpaces(std::string_view localeId) {
    return std::find(kLanguagesThatDontUseSpaces.begin(), kLanguagesThatDontUseSpaces.end(), localeId) !=
           kLanguagesThatDontUseSpaces.end();
}

bool TUIText::DoesntUseSpaces(const Localization::Locale& locale) {
    if (IsLanguageThatDoesntUseSpaces(locale.ID)) return true;
    const auto tag = locale.Language.GetTag();
    return tag && *tag == "zh";
}

std::string TUIText::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    auto service = Service();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

void TUIText::SetValue(std::string value) {
    if (!value.empty()) {
        if (_isUppercase) value = Extensions::Unicode::ToUpperInvariant(value);
        auto service = Service();
        const auto locale = service ? service->Locale() : std::nullopt;
        if (locale && DoesntUseSpaces(*locale)) {
            ReplaceAll(value, s_zeroWidthSpace, {});
            // FormatText writes through setText, not SetValue, so its own result does not raise
            // this flag again.
            _requiresReformating = true;
        } else {
            ReplaceAll(value, s_zeroWidthSpace, Space);
        }
    }
    // Once a reformat has inserted line feeds, text() differs from the same incoming value, so
    // that value is set and broken afresh.
    if (value != text()) setText(std::move(value));
}

void TUIText::SetStyle(Engine::FontStyle value) {
    // Both are compared because the shown style can differ from the stored one. In "ja" with Bold
    // stored, fontStyle() is already Normal, yet SetStyle(Normal) must still replace the stored
    // Bold.
    if (value == fontStyle() && value == _fontStyle) return;
    _fontStyle = value;
    ApplyFontStyle();
}

void TUIText::ApplyFontStyle() {
    auto service = Service();
    if (!service) {
        setFontStyle(_fontStyle);
        return;
    }
    const auto locale = service->Locale();
    const auto tag = locale ? locale->Language.GetTag() : std::nullopt;
    setFontStyle(tag && IsCjkLanguage(*tag) ? Engine::FontStyle::Normal : _fontStyle);
}

void TUIText::SetLocalizationKey(std::string key) {
    _localizationKey = std::move(key);
    // Unsubscribing first keeps the handler from being added twice when one key replaces another.
    // On an inactive component the subscription waits for OnEnable.
    StopListening();
    if (!_localizationKey.empty() && isActiveAndEnabled()) StartListening();
    UpdateLocalization();
}

void TUIText::UpdateLocalization() {
    if (!_localizationKey.empty()) {
        std::string localized = GetLocalizedText(_localizationKey, {});
        if (!localized.empty()) SetValue(localized == _localizationKey ? _defaultValue : std::move(localized));
    }
    auto service = Service();
    if (!service) return;
    ApplyFontStyle();
    // The font from before the last replacement goes back first, so the service is asked about
    // that one and not about the previous locale's substitute. If it has none to offer, the
    // restored font simply stays.
    if (_previousFont && *_previousFont != font()) setFont(*_previousFont);
    const auto locale = service->Locale();
    if (!locale) return;
    const auto localized = service->GetFont(locale, shownFont().get());
    if (!localized || !localized->Font || localized->Font == shownFont()) return;
    _previousFont = font();
    setFont(localized->Font);
}

void TUIText::StartListening() {
    auto service = Service();
    if (!service || _localizationKey.empty()) return;
    service->LocaleUpdated.Add({this, &TUIText::OnLocaleUpdated});
    // Removal must reach the very service that holds the handler, even if another is registered by
    // then; the weak pointer does not keep that service alive.
    _listenedService = service;
}

void TUIText::StopListening() {
    if (auto service = _listenedService.lock()) service->LocaleUpdated.Remove({this, &TUIText::OnLocaleUpdated});
    _listenedService.reset();
}

void TUIText::OnLocaleUpdated(Localization::Locale) { UpdateLocalization(); }

void TUIText::Awake() {
    Text::Awake();
    _fontStyle = fontStyle();
    _defaultValue = text();
}

void TUIText::OnEnable() {
    Text::OnEnable();
    StopListening();
    StartListening();
    UpdateLocalization();
}

void TUIText::OnDisable() {
    StopListening();
    Text::OnDisable();
}

void TUIText::OnDestroy() {
    StopListening();
    Text::OnDestroy();
}

void TUIText::LateUpdate() {
    if (!_requiresReformating) return;
    _requiresReformating = false;
    TextLineBreakFormatter::FormatText(this);
}

void TUIText::DescribeFields(Engine::FieldTable<TUIText>& f) {
    f.Field("_localizationKey", &TUIText::_localizationKey);
    f.Field("_isUppercase", &TUIText::_isUppercase);
}

}  // namespace Tamsel::UI
