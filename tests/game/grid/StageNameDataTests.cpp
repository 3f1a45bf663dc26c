// The track-name reels: translated once per language and sorted, themed
// words from the remote configuration, keys found back from their words,
// and the shipped reels against the shipped English and French strings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/localization/LocalizationService.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "game/grid/StageNameData.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Localization::Locale;
using Tamsel::Racing::StageNameData;

// Checks how reel keys become sorted words in the current language and how words lead back to
// keys. The fixture registers a table-backed localization service and fills three reels with three
// keys, one key and none. Tests call Speak to load the words and switch the language, then query
// the data, which reaches the service through CoreServices. The last test swaps in the real
// service and the shipped reels.
class StageNameDataTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
        localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
        // K_B stands before K_A on purpose: sorted output then differs from key order, and a
        // search in key order meets K_B first.
        data.m_ReelKeys = {{0, {"K_B", "K_A", "K_C"}}, {1, {"K_D"}}, {2, {}}};
    }
    void TearDown() override {
        // The registry is shared between tests, so the service is taken out before the engine
        // fixture closes.
        Tamsel::Core::CoreServices::Remove<Tamsel::Localization::ILocalizationService>();
        EngineTest::TearDown();
    }

    // The words go in before the locale changes, so a translation started by the switch already
    // finds the new texts. The locale must be one that Parse accepts, since the result is
    // dereferenced unchecked.
    void Speak(const char* locale, std::map<std::string, std::string, std::less<>> texts) {
        localization->Texts = std::move(texts);
        localization->SetLocale(*Locale::Parse(locale));
    }

    std::shared_ptr<Tamsel::Localization::TableLocalizationService> localization;
    StageNameData data;
};

}  // namespace

TEST_F(StageNameDataTest, ReelsAreTranslatedOncePerLanguageAndSorted) {
    Speak("en", {{"K_A", "Zoom"}, {"K_B", "Alpine"}, {"K_C", "Mighty"}, {"K_D", "Loop"}});
    EXPECT_EQ(data.GetNamesForReel(0), (std::vector<std::string>{"Alpine", "Mighty", "Zoom"}));
    // Changes a text without switching the language, so a fresh translation would show up as
    // "Changed".
    localization->Texts["K_A"] = "Changed";
    EXPECT_EQ(data.GetNamesForReel(0)[2], "Zoom") << "the same language is not translated again";
    Speak("fr", {{"K_A", "Boucle"}, {"K_B", "Rapide"}, {"K_C", "Super"}, {"K_D", "Piste"}});
    EXPECT_EQ(data.GetNamesForReel(0), (std::vector<std::string>{"Boucle", "Rapide", "Super"}));
    EXPECT_EQ(data.GetNamesForReel(1), (std::vector<std::string>{"Piste"})) << "every reel follows the switch";
    // Valid reels here are 0 to 2. An index past either end gives an empty list rather than an
    // error.
    EXPECT_TRUE(data.GetNamesForReel(3).empty());
    EXPECT_TRUE(data.GetNamesForReel(-1).empty());
}

TEST_F(StageNameDataTest, AWordLeadsBackToItsKey) {
    Speak("en", {{"K_A", "Zoom"}, {"K_B", "Zoomer"}, {"K_C", "Mighty"}});
    EXPECT_EQ(data.GetFullName(0, "Mighty"), "K_C");
    // Keys are tried in the order K_B, K_A, K_C. "Zoomer" contains "Zoom", so K_B wins although
    // K_A matches exactly.
    EXPECT_EQ(data.GetFullName(0, "Zoom"), "K_B") << "the first key whose text holds the word";
    // Both texts contain "Zoo", but the word must first be a whole entry of the reel.
    EXPECT_EQ(data.GetFullName(0, "Zoo"), std::nullopt) << "not a word of the reel";
    EXPECT_EQ(data.GetFullName(1, "Mighty"), std::nullopt);
    EXPECT_EQ(data.GetFullName(7, "Mighty"), std::nullopt);
}

TEST_F(StageNameDataTest, ThemedWordsComeFromTheConfigurationUnlessItHasNone) {
    data.SetConfigThemeDatas({{"Desert", {"Dune"}, {"Cactus"}, {"Mirage"}}});
    data.SetConfigThemeDatas({});
    ASSERT_NE(data.GetDataFromTheme("Desert", 1), nullptr) << "an empty list keeps the previous words";
    EXPECT_EQ(*data.GetDataFromTheme("Desert", 1), (std::vector<std::string>{"Cactus"}));
    // Index 1 picks the second list; index 5 lies beyond the three lists and falls to the last
    // one.
    EXPECT_EQ(*data.GetDataFromTheme("Desert", 5), (std::vector<std::string>{"Mirage"}));
    // An unknown theme gives null, so callers must check before dereferencing.
    EXPECT_EQ(data.GetDataFromTheme("Forest", 0), nullptr);
}

TEST_F(StageNameDataTest, TheShippedReelsHaveEnglishAndFrenchWords) {
    Engine::TypeRegistry::Register<StageNameData, Engine::DataAsset>("Tests.Grid.StageNameData");
    std::ifstream file(EngineTesting::ResourcesDir() + std::string("/DataAssets/StageNameData.json"));
    auto document = nlohmann::json::parse(file);
    // The type name is replaced by the one registered above, so that BuildAsset creates a
    // StageNameData from the shipped fields.
    document["type"] = "Tests.Grid.StageNameData";
    auto shipped = std::dynamic_pointer_cast<StageNameData>(Engine::Content::BuildAsset(document, "Reels", nullptr));
    ASSERT_TRUE(shipped);
    // Must hold before the loops, which index m_ReelKeys up to this count.
    ASSERT_EQ(shipped->m_ReelKeys.size(), static_cast<std::size_t>(StageNameData::NB_TRACK_NAME_REELS));
    auto service =
        std::make_shared<Tamsel::Localization::LocalizationService>(std::vector<Tamsel::Localization::LocalizedFont>{});
    // Takes the place of the fixture's table service, so the words come from the shipped strings;
    // TearDown removes it in the same way.
    Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
    for (const char* locale : {"en", "fr"}) {
        service->SetLocale(*Locale::Parse(locale));
        for (int reel = 0; reel < StageNameData::NB_TRACK_NAME_REELS; ++reel) {
            const std::string prefix = "TRACK_NAME_REEL_" + std::to_string(reel) + "_";
            for (const auto& key : shipped->m_ReelKeys[static_cast<std::size_t>(reel)].Keys) {
                EXPECT_EQ(key.rfind(prefix, 0), 0u) << key;
                EXPECT_TRUE(service->FindText(key)) << locale << " " << key;
            }
            // The same asset serves both languages, so the French pass also depends on the reels
            // being translated anew after the switch.
            EXPECT_FALSE(shipped->GetNamesForReel(reel).empty());
        }
        EXPECT_TRUE(service->FindText("TRACK_UNTITLED")) << locale;
    }
}
