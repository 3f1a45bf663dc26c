/*
 * Loads a document of texts per locale and picks one of them on request. LoadContent rebuilds the
 * map from locale id to text, joining the lines of each entry; GetLocalizedContent asks the
 * localization service for the locale at every call, so a change of language needs no reload.
 * Title goes through the same service with the subclass's key.
 */
#include "framework/meta/settings/LocalizedTextFileConfiguration.h"

#include "engine/Debug.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Settings::Configurations {

namespace {

std::string ParseLocalizedLines(const Json::JsonObject& entry) {
    std::string text;
    const Json::JsonValue* lines = entry.Find(LocalizedTextFileConfiguration::ContentKey);
    const Json::JsonArray* array = lines != nullptr ? lines->TryArray() : nullptr;
    if (array == nullptr) return text;
    for (const Json::JsonValue& line : *array) {
        if (const std::string* value = line.TryString()) text += *value;
        // Added for a line that is not a string as well, so ["a", 5, "b"] becomes "a\n\nb\n".
        text += '\n';
    }
    return text;
}

}  // namespace

std::string LocalizedTextFileConfiguration::Title() const {
    const std::string_view key = TitleLocalizationKey();
    if (key.empty()) return {};
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    return service ? service->GetText(key, "") : std::string();
}

std::string LocalizedTextFileConfiguration::GetLocalizedContent() const {
    std::string id;
    if (auto service = Core::CoreServices::Get<Localization::ILocalizationService>())
        if (const auto locale = service->Locale()) id = locale->ID;
    // Without a service, a locale or an id the lookup is skipped, and the default language is
    // tried just as for an unknown locale.
    auto found = id.empty() ? _content.end() : _content.find(id);
    if (found == _content.end()) {
        Debugging::Detamsel::LogWarningFormat(
            DebugTag, "No localized content found for \"{0}\"; defaulting to \"{1}\".", id, DefaultLanguageCode);
        found = _content.find(DefaultLanguageCode);
    }
    if (found == _content.end()) {
        Engine::Debug::LogError("No content found for " + id);
        return {};
    }
    return found->second;
}

void LocalizedTextFileConfiguration::LoadContent(Json::JsonFile* jsonFile) {
    // Cleared before the checks, so after a failed load the texts of the previous document are
    // gone.
    _content.clear();
    if (jsonFile == nullptr) return;
    const auto& values = jsonFile->Values();
    if (values == nullptr || values->Empty()) {
        Debugging::Detamsel::LogErrorFormat(DebugTag, ErrorLog, Key());
        return;
    }
    // Members that are not objects are skipped. An object without a line array is stored as an
    // empty text, which GetLocalizedContent returns without trying the default language.
    for (const auto& [locale, entry] : *values)
        if (const Json::JsonObject* object = entry.TryObject())
            _content.insert_or_assign(locale, ParseLocalizedLines(*object));
}

}  // namespace Tamsel::Settings::Configurations
