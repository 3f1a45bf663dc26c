// The long texts of the settings screen, one text per locale: the privacy
// policy, the user agreement and the help-and-FAQ text. A document is a JSON
// object from locale id ("en", "fr-CA") to {"Content": [lines]}; each line
// ends with a line feed. The text for the current locale is chosen when it is
// read; a locale without an entry of its own reads the "en" text (with a
// warning), never a neighbour's ("fr" does not stand in for "fr-CA").
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Settings::Configurations {

class LocalizedTextFileConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view DebugTag = "LocalizedTextFileConfiguration";
    static constexpr std::string_view ErrorLog = "Could not load {0} from config file.";
    static constexpr std::string_view DefaultLanguageCode = "en";
    static constexpr std::string_view ContentKey = "Content";

    struct Keys {
        static constexpr std::string_view LanguageCode = "en";
    };

    virtual std::string_view TitleLocalizationKey() const = 0;

    /// The localized text of the title key; "" without a text for it.
    std::string Title() const;
    /// The text for the current locale, else the "en" text, else "".
    std::string Text() const { return GetLocalizedContent(); }
    std::string GetLocalizedContent() const;

    void LoadFromJsonFile(Json::JsonFile& jsonFile) override { LoadContent(&jsonFile); }
    void LoadContent(Json::JsonFile* jsonFile);

    const std::map<std::string, std::string, std::less<>>& Content() const { return _content; }

private:
    std::map<std::string, std::string, std::less<>> _content;  // locale id to text
};

class PrivacyPolicyConfiguration final : public LocalizedTextFileConfiguration {
public:
    static constexpr std::string_view ConfigFilename = "PrivacyPolicy";
    static constexpr std::string_view DefaultTitleLocalizationKey = "SETTINGS_PRIVACY_POLICY_BUTTON";
    std::string_view Key() const override { return ConfigFilename; }
    std::string_view TitleLocalizationKey() const override { return DefaultTitleLocalizationKey; }
    static void DescribeFields(Engine::FieldTable<PrivacyPolicyConfiguration>& f) { (void)f; }
};

class UserAgreementConfiguration final : public LocalizedTextFileConfiguration {
public:
    static constexpr std::string_view ConfigFilename = "UserAgreement";
    std::string_view Key() const override { return ConfigFilename; }
    std::string_view TitleLocalizationKey() const override { return "SETTINGS_USER_AGREEMENT_BUTTON"; }
    static void DescribeFields(Engine::FieldTable<UserAgreementConfiguration>& f) { (void)f; }
};

class HelpAndFaqConfiguration final : public LocalizedTextFileConfiguration {
public:
    static constexpr std::string_view ConfigFilename = "HelpAndFaq";
    std::string_view Key() const override { return ConfigFilename; }
    std::string_view TitleLocalizationKey() const override { return "SETTINGS_HELP_BUTTON"; }
    static void DescribeFields(Engine::FieldTable<HelpAndFaqConfiguration>& f) { (void)f; }
};

}  // namespace Tamsel::Settings::Configurations
