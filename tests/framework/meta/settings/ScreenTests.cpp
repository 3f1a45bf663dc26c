// The settings screen's parts: where a custom row lands, the version text,
// and the sound rows, which show the stored switch without saving it, save
// each later flip and hide their row when the configuration disables them.
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/meta/settings/LanguageData.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsSections.h"
#include "framework/meta/settings/SettingsView.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/meta/ui/toggles/TUIToggleSwitch.h"
#include "tests/framework/meta/settings/SettingsTestSupport.h"

namespace {

using namespace Tamsel::Settings;
using Configurations::SettingsConfiguration;
using Configurations::UserPreferences;

// Checks static helpers on tables of plain values first, then drives a live music row. The helper
// cases need neither a scene nor a store. SoundRowTest builds the row's objects by hand and leaves
// them inactive, so a test can store a preference or set the section's id before the row wakes. It
// then flips the switch or swaps the configuration and looks at the preference and at the
// container. The switch, the row and the test meet in the static UserPreferences.
TEST(SettingsRows, ACustomRowLandsByTheDigitsOfItsName) {
    struct Case {
        std::string_view name;
        int childCount;
        int index;
    };
    // Six children, the new row among them: a name without digits lands second to last,
    // digits past the rows or overflowing land last instead of out of range.
    const Case cases[] = {{"Row03(Clone)", 6, 3}, {"Row00(Clone)", 6, 0}, {"Extra(Clone)", 6, 4},
                          {"Row99(Clone)", 6, 5}, {"Row-1(Clone)", 6, 5}, {"Row", 6, 4},
                          {"Row3x(Clone)", 6, 4}, {"Row05(Clone)", 6, 5}, {"Extra", 1, 0},
                          {"Row07", 1, 0}};
    // With six children the last index is 5: Row05 names it exactly, while Row99 and Row-1 are
    // brought back to it. In Row3x the digit is not at the end of the name, so the row counts as
    // having none and gets 4. With a single child the index is 0 whatever the name says.
    for (const Case& c : cases)
        EXPECT_EQ(SettingsView::CustomRowIndex(c.name, c.childCount), c.index) << c.name << " of " << c.childCount;
}

TEST(SettingsRows, TheVersionTextIsDevWhenAPartIsBlank) {
    EXPECT_EQ(SettingsVersionText::Compose("1.4.0", "2031"), "1.4.0 2031");
    EXPECT_EQ(SettingsVersionText::Compose("1.4.0", ""), "dev");
    // Two spaces count as blank, so a check for an empty string alone would not be enough.
    EXPECT_EQ(SettingsVersionText::Compose("1.4.0", "  "), "dev");
    EXPECT_EQ(SettingsVersionText::Compose("", "2031"), "dev");
}

TEST(SettingsLanguages, TagsMapToTheirEndonymKeysWithoutRegardToCase) {
    EXPECT_EQ(LanguageData::KeyOf("en"), "LANGUAGE_NAME_EN");
    EXPECT_EQ(LanguageData::KeyOf("FR"), "LANGUAGE_NAME_FR");
    // The key cannot be built from the tag by one rule: en-gb has no NAME in its key, zh-Hant
    // keeps its script and pt-BR loses its region.
    EXPECT_EQ(LanguageData::KeyOf("en-gb"), "LANGUAGE_EN_GB");
    EXPECT_EQ(LanguageData::KeyOf("zh-Hant"), "LANGUAGE_NAME_ZH_HANT");
    EXPECT_EQ(LanguageData::KeyOf("pt-BR"), "LANGUAGE_NAME_PT");
    EXPECT_EQ(LanguageData::KeyOf("xx"), std::nullopt);
    EXPECT_EQ(LanguageData::KeyOf("de-AT"), std::nullopt) << "a regional tag without its own row has none";
    // Pins the size of the table, so adding or removing a tag means changing this number too.
    EXPECT_EQ(LanguageData::Tags().size(), 52u);
}

// Compares the table with the list of ISO 639 codes installed on the machine, so a mistyped
// language code is caught without a second list in the tests.
TEST(SettingsLanguages, EveryTagsLanguageIsARegisteredLanguage) {
    const std::filesystem::path registry = "/usr/share/iso-codes/json/iso_639-2.json";
    if (!std::filesystem::exists(registry)) GTEST_SKIP() << "iso-codes is not installed";
    std::ifstream in(registry);
    const nlohmann::json document = nlohmann::json::parse(in);
    std::set<std::string> languages;
    for (const auto& entry : document.at("639-2"))
        if (entry.contains("alpha_2")) languages.insert(entry.at("alpha_2").get<std::string>());
    for (std::string_view tag : LanguageData::Tags()) {
        // Without a hyphen find returns npos and substr takes the whole tag: "fr" stays "fr",
        // while "zh-Hant" becomes "zh".
        const std::string language(tag.substr(0, tag.find('-')));
        EXPECT_TRUE(languages.contains(language)) << tag;
    }
}

// Brings up the save manager and keeps the container and switch of the row built last within reach
// of the tests.
class SoundRowTest : public SettingsTesting::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        Tamsel::Saving::SaveManager::Instance();
    }

    /// A music row whose container holds a switch; enabled after the stored value was read.
    MusicSection* AddMusicRow() {
        Engine::GameObject* row = Engine::GameObject::Create("Row00");
        // Turned off before any component is added, so the section does not wake until its switch
        // and container are set.
        row->SetActive(false);
        row->AddComponent<Engine::RectTransform>();
        // The container is a child and not the row itself, so hiding it leaves the row's own
        // object active.
        container = Engine::GameObject::Create("Container", row->transform());
        auto* containerRect = container->AddComponent<Engine::RectTransform>();
        Engine::GameObject* switchObject = Engine::GameObject::Create("Switch", container->transform());
        switchObject->AddComponent<Engine::RectTransform>();
        toggle = switchObject->AddComponent<Tamsel::UI::TUIToggleSwitch>();
        auto* section = row->AddComponent<MusicSection>();
        section->SetSwitch(toggle);
        section->SetSectionContainer(containerRect);
        return section;
    }

    // Both pointers are null until AddMusicRow has run.
    Engine::GameObject* container = nullptr;
    Tamsel::UI::TUIToggleSwitch* toggle = nullptr;
};

TEST_F(SoundRowTest, TheSwitchShowsTheStoredValueAndSavesEachFlip) {
    // Off is the opposite of the default, so a switch that shows off must have read the store.
    UserPreferences::SetMusicEnabled(false);
    MusicSection* section = AddMusicRow();
    int saves = 0;
    // Added after the setter above, whose own save would otherwise be counted.
    UserPreferences::PreferenceSaved().Add([&saves](std::string, std::any) { ++saves; });
    section->gameObject()->SetActive(true);
    EXPECT_FALSE(toggle->isOn()) << "the row shows the stored value";
    EXPECT_EQ(saves, 0) << "showing it saves nothing";

    toggle->setIsOn(true);
    EXPECT_TRUE(UserPreferences::MusicEnabled());
    EXPECT_EQ(saves, 1);
    section->gameObject()->SetActive(false);
    // The switch now says off while the preference keeps the true stored by the earlier flip.
    toggle->setIsOn(false);
    EXPECT_TRUE(UserPreferences::MusicEnabled()) << "a disabled row no longer saves";
}

TEST_F(SoundRowTest, ARowHidesWhileTheConfigurationDisablesIt) {
    MusicSection* section = AddMusicRow();
    // This id is what the row is looked up by in DisabledSections, so it has to match the
    // AUDIO_MUSIC entry further down.
    section->SectionId = std::string(SettingsConfiguration::SectionIds::AudioMusic);
    section->gameObject()->SetActive(true);
    section->UpdateEnabledStatus();
    EXPECT_FALSE(container->activeSelf()) << "no configuration: hidden";

    auto shown = Read<SettingsConfiguration>(R"({"DisabledSections": []})");
    // The row is given a raw pointer, so the local shared pointer has to keep the configuration
    // alive while the row uses it.
    section->SetSettingsConfiguration(shown.get());
    section->UpdateEnabledStatus();
    EXPECT_TRUE(container->activeSelf());

    auto hidden = Read<SettingsConfiguration>(R"({"DisabledSections": ["AUDIO_MUSIC"]})");
    section->SetSettingsConfiguration(hidden.get());
    EXPECT_FALSE(container->activeSelf()) << "hidden as soon as the configuration is set";
}

}  // namespace
