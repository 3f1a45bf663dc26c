/*
 * Decides whether a legal popup is due from three inputs: the configuration held here, the texts
 * the localisation service can supply, and what the save kept from the last acceptance. Initialize
 * or SetConfiguration has to come first, because ShouldShowPopup and ShouldShowUpdate both answer
 * no while the configuration is null. SaveLastShown writes the entries that the other methods read
 * back, so an accepted popup is no longer due. Link taps are counted in memory and are not saved
 * here.
 */
#include "framework/meta/legal/LegalRequirementsManager.h"

#include <map>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Legal {

RALLUX_CONTENT_NAMES(DataAsset, LegalRequirementsManager::ConfigurationResourcePath);

namespace {

using LinkTag = LegalRequirementsManager::LinkTag;
using Saving::SaveManager;

struct ManagerState {
    std::shared_ptr<LegalPopupConfiguration> configuration;
    std::map<LinkTag, int> linksClickedTracker;
};

// The first call also registers the reset hook, once, through the initialiser of the second
// static. The hook empties the state in place, so the configuration is null after a reset until it
// is set again.
ManagerState& State() {
    static ManagerState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Legal.LegalRequirementsManager", [] {
            s_State.configuration.reset();
            s_State.linksClickedTracker.clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

std::string LoadString(std::string_view key) {
    if (key.empty() || SaveManager::IsInstanceNull()) return {};
    return SaveManager::Instance()->Load(key, std::string_view());
}

bool LoadFlag(std::string_view key) {
    if (SaveManager::IsInstanceNull()) return false;
    return SaveManager::Instance()->Load(key, false);
}

bool HasMessage(const LegalPopupConfiguration& configuration) {
    return LegalRequirementsManager::HasLocalizedString(configuration.MessageKey) ||
           LegalRequirementsManager::HasLocalizedString(configuration.ModernMessageKey);
}

}  // namespace

void LegalRequirementsManager::Initialize() {
    std::shared_ptr<LegalPopupConfiguration> configuration;
    if (Engine::Resources::Exists(ConfigurationResourcePath))
        configuration = Engine::Content::LoadAsset<LegalPopupConfiguration>(ConfigurationResourcePath);
    // A missing asset and a load that gives null both end here, so the calls below have an object
    // to work on.
    if (!configuration) configuration = Engine::DataAsset::CreateInstance<LegalPopupConfiguration>();
    configuration->setName("LegalPopup");
    configuration->Load();
    // Stored last, so Configuration() keeps giving the previous value until Load has returned.
    State().configuration = std::move(configuration);
}

const std::shared_ptr<LegalPopupConfiguration>& LegalRequirementsManager::Configuration() {
    return State().configuration;
}

void LegalRequirementsManager::SetConfiguration(std::shared_ptr<LegalPopupConfiguration> configuration) {
    State().configuration = std::move(configuration);
}

bool LegalRequirementsManager::HasLocalizedString(std::string_view key) {
    if (key.empty()) return false;
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) return false;
    const std::string text = service->GetText(key, "");
    // A text equal to its key counts as missing: "TERMS" coming back as "TERMS" gives false.
    return !text.empty() && text != key;
}

// Due when the accepted message key differs from the configured one. With "TERMS_1" saved and
// "TERMS_2" configured the answer is yes; after SaveLastShown both are "TERMS_2" and it is no. A
// player without a save entry compares as the empty text.
bool LegalRequirementsManager::ShouldShowPopup() {
    const auto& configuration = Configuration();
    if (!configuration) return false;
    return configuration->Enabled && HasMessage(*configuration) &&
           LoadString(SaveKeys::LastShownConfigKey) != configuration->MessageKey;
}

bool LegalRequirementsManager::ShouldShowUpdate() {
    const auto& configuration = Configuration();
    if (!configuration) return false;
    return configuration->Enabled && !LoadFlag(configuration->GetCurrentUpdateSaveKey()) &&
           HasMessage(*configuration) && IsUpdateAvailable();
}

bool LegalRequirementsManager::IsUpdateAvailable() {
    const auto& configuration = Configuration();
    if (!configuration || !configuration->UpdateNoticeDateText) return true;
    const Platform::DateTime now = Platform::DateTime::Now();
    // Cuts the time of day so the answer holds for a whole day. For a notice date of 10 March
    // 00:00, 9 March 23:59 becomes 9 March 00:00 and gives false, while 10 March 08:30 becomes 10
    // March 00:00 and gives true.
    const Platform::DateTime today(now.Year(), now.Month(), now.Day());
    return today >= configuration->UpdateNoticeDate();
}

bool LegalRequirementsManager::HasSeenLegalPrompt() {
    return !LoadString(SaveKeys::LastShownAppVersion).empty() || !LoadString(SaveKeys::LastShownConfigKey).empty();
}

bool LegalRequirementsManager::HasSeenLegalPromptForThisVersion() {
    return LoadString(SaveKeys::LastShownAppVersion) == Engine::Application::version();
}

void LegalRequirementsManager::SaveLastShown() {
    const auto& configuration = Configuration();
    if (!configuration) return;
    SaveManager* saves = SaveManager::Instance();
    saves->Save(SaveKeys::LastShownAppVersion, Engine::Application::version(), true);
    saves->Save(SaveKeys::LastShownConfigKey, configuration->MessageKey, true);
    // ShouldShowUpdate reads this flag; without it an accepted update would be due again at the
    // next check.
    if (configuration->UseNewPopup) saves->Save(configuration->GetCurrentUpdateSaveKey(), true);
    saves->SaveSoon();
}

int LegalRequirementsManager::TimesLinkWasClicked(LinkTag tag) {
    const auto& tracker = State().linksClickedTracker;
    const auto found = tracker.find(tag);
    return found == tracker.end() ? 0 : found->second;
}

// The map creates a missing entry at 0, so the first tap gives 1.
void LegalRequirementsManager::AddClick(LinkTag tag) { ++State().linksClickedTracker[tag]; }

}  // namespace Tamsel::Legal
