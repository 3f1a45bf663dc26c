/*
 * Both codes run through the same Get and Set, which differ only in the member and save key they
 * are given. The member acts as a cache in front of the save manager, and the GDPR checks use only
 * the codes passed to them.
 */
#include "framework/content/configurations/DataServerClientLocale.h"

#include <algorithm>

#include "engine/Application.h"
#include "framework/content/configurations/constants/CountryCodes.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Configurations {

namespace {

bool LocaleCanUseSaveManager() {
    return Engine::Application::isPlaying() && !Tamsel::Saving::SaveManager::IsInstanceNull();
}

}  // namespace

const std::string& DataServerClientLocale::Get(std::string& remembered, std::string_view saveKey) {
    // An unknown code does not count as remembered, so each call looks in the save manager again
    // and finds a saved code once the manager becomes usable.
    if (!remembered.empty() && remembered != Constants::CountryCodes::Unknown) return remembered;
    std::string loaded;
    if (LocaleCanUseSaveManager()) loaded = Tamsel::Saving::SaveManager::Instance()->Load(saveKey, std::string_view());
    remembered = loaded.empty() ? std::string(Constants::CountryCodes::Unknown) : loaded;
    return remembered;
}

// The comparison is with the member, not the saved value: before the first Get the member is
// empty, so the first Set saves even a code that is already stored.
void DataServerClientLocale::Set(std::string& remembered, std::string_view saveKey, std::string_view code) {
    const std::string value(code.empty() ? Constants::CountryCodes::Unknown : code);
    if (value != remembered && LocaleCanUseSaveManager()) Tamsel::Saving::SaveManager::Instance()->Save(saveKey, value);
    remembered = value;
}

const std::string& DataServerClientLocale::CountryCode() { return Get(m_CountryCode, CountryCodeSaveKey); }
void DataServerClientLocale::SetCountryCode(std::string_view code) { Set(m_CountryCode, CountryCodeSaveKey, code); }
const std::string& DataServerClientLocale::RegionCode() { return Get(m_RegionCode, RegionCodeSaveKey); }
void DataServerClientLocale::SetRegionCode(std::string_view code) { Set(m_RegionCode, RegionCodeSaveKey, code); }

// An empty or unknown code is not taken as GDPR here; a caller that wants the cautious answer must
// also ask IsUnknownCountryCode.
bool DataServerClientLocale::IsGDPRComplianceRequired(std::string_view code) {
    const auto& list = Constants::CountryCodes::GDPR;
    return !code.empty() && std::find(list.begin(), list.end(), code) != list.end();
}

bool DataServerClientLocale::IsGdprComplianceRequired(std::span<const std::string> codes) {
    return std::any_of(codes.begin(), codes.end(),
                       [](const std::string& code) { return IsGDPRComplianceRequired(code); });
}

bool DataServerClientLocale::IsUnknownCountryCode(std::string_view code) {
    return code == Constants::CountryCodes::Unknown;
}

}  // namespace Tamsel::Configurations
