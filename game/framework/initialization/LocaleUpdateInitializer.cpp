/*
 * Migrates a saved language number in one pass: load the number, look it up in a fixed table,
 * parse the text as a locale, hand it to the localization service, then drop the save key. Each
 * step can end the run early, and the point where it stops decides whether the key survives for
 * another try. The save manager and the localization service must both exist before the call for a
 * migration to succeed.
 */
#include "game/framework/initialization/LocaleUpdateInitializer.h"

#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::UpdatingUtility {

namespace {
constexpr std::string_view LOG_TAG = "LocaleUpdateInitializer";

void DropOldKey(Saving::SaveManager& save) {
    // Overwriting with -1 first means that a key that is still found later reads as "nothing to
    // migrate" in SetLocaleUponVersionUpdate.
    save.Save(LocaleUpdateInitializer::OLD_SAVE_LANG_KEY, -1, true);
    save.Remove(LocaleUpdateInitializer::OLD_SAVE_LANG_KEY);
}
}  // namespace

const std::map<int, std::string_view>& LocaleUpdateInitializer::LegacyLanguages() {
    static const std::map<int, std::string_view> s_Languages = {
        {0, "af"},       {1, "ar"},       {2, "eu"},  {3, "be"},  {4, "bg"},  {5, "ca"},  {6, "zh"},  {7, "cs"},
        {8, "da"},       {9, "nl"},       {10, "en"}, {11, "et"}, {12, "fo"}, {13, "fi"}, {14, "fr"}, {15, "de"},
        {16, "el"},      {17, "he"},      {18, "hu"}, {19, "is"}, {20, "id"}, {21, "it"}, {22, "ja"}, {23, "ko"},
        {24, "lv"},      {25, "lt"},      {26, "nn"}, {27, "pl"}, {28, "pt"}, {29, "ro"}, {30, "ru"}, {31, "hr"},
        {32, "sk"},      {33, "sl"},      {34, "es"}, {35, "sv"}, {36, "th"}, {37, "tr"}, {38, "uk"}, {39, "vi"},
        {40, "zh-Hans"}, {41, "zh-Hant"}, {42, "xx"}, {61, "ms"}, {62, "hi"},
    };
    return s_Languages;
}

bool LocaleUpdateInitializer::SetLocaleUponVersionUpdate() {
    if (Saving::SaveManager::IsInstanceNull()) return false;
    Saving::SaveManager& save = *Saving::SaveManager::Instance();
    if (!save.ContainsKey(OLD_SAVE_LANG_KEY)) return false;

    const int number = save.Load(OLD_SAVE_LANG_KEY, -1);
    if (number == -1) return false;

    const auto& languages = LegacyLanguages();
    auto found = languages.find(number);
    if (found == languages.end()) {
        Detamsel::LogWarningFormat(LOG_TAG, "Unknown saved language number {0}; the old language setting is dropped.",
                                   number);
        DropOldKey(save);
        return false;
    }
    // For example, 15 finds "de", which is parsed here; a text that does not parse leaves the key
    // in place.
    const auto locale = Localization::Locale::Parse(found->second);
    if (!locale) return false;

    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) {
        Detamsel::LogWarning(LOG_TAG, "No localization service: the saved language is kept for a later start.");
        return false;
    }
    service->SetLocale(*locale);
    service->SetPreferredLocale(*locale);
    // Dropped last, after both locale calls, so the early returns above do not lose the player's
    // choice.
    DropOldKey(save);
    return true;
}

}  // namespace Tamsel::UpdatingUtility
