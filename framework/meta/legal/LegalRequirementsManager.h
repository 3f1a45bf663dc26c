// The rules of the terms-and-privacy popup: whether the legacy popup (or, in
// the current popup, the first-time text) or an update notice is due, what
// the player accepted (saved), and the link taps of this run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/meta/legal/LegalPopupConfiguration.h"

namespace Tamsel::Legal {

class LegalRequirementsManager {
public:
    using LinkTag = LegalPopupConfiguration::LinkTag;

    struct SaveKeys {
        static constexpr std::string_view LastShownAppVersion = "LastShownAppVersion";
        static constexpr std::string_view LastShownConfigKey = "LastShownConfigKey";
    };
    /// The built-in asset of the configuration (holds the app's settings).
    static constexpr std::string_view ConfigurationResourcePath = "DynamicConfigs/LegalPopup";

    /// Creates and loads the configuration.
    static void Initialize();
    /// The loaded configuration; null before Initialize.
    static const std::shared_ptr<LegalPopupConfiguration>& Configuration();
    static void SetConfiguration(std::shared_ptr<LegalPopupConfiguration> configuration);

    static bool ShouldShowPopup();
    static bool ShouldShowUpdate();
    static bool IsUpdateAvailable();
    static bool HasSeenLegalPrompt();
    static bool HasSeenLegalPromptForThisVersion();
    static void SaveLastShown();
    static int TimesLinkWasClicked(LinkTag tag);
    static void AddClick(LinkTag tag);

    /// The key is not empty and the localisation gives it a text of its own.
    static bool HasLocalizedString(std::string_view key);
};

}  // namespace Tamsel::Legal
