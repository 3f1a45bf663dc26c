/*
 * Runs the game's start-up sequence against a scratch data folder and checks what it leaves
 * behind: saved status, preferences, registered services, onboarding step, locale and cleaned-up
 * files. Tests write saved data first, then call Start(), which runs Initialize() on an instance
 * of the shipped initializer asset, and finally read the results back through the save manager,
 * the preferences and the service registry. Restart() joins two starts into one history by
 * flushing the saves and rebuilding the engine over the same folder. State seeded after Start()
 * comes too late for that run, so the order within a test matters. The last tests need no engine
 * and check the legacy language table and locale parsing directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Instantiate.h"
#include "engine/render/RenderSettings.h"
#include "framework/content/localization/LegacyLocaleUtility.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/RewardProgressionData.h"
#include "game/framework/definitions/VehicleStatus.h"
#include "game/framework/initialization/LocaleUpdateInitializer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/rendering/SceneAmbientLight.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/initialization/LapforgeInitializer.h"
#include "game/telemetry/IChallengeTelemetrySource.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FileSystemTestSupport.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Initialization::LapforgeInitializer;
using Tamsel::Racing::RacingServices;
using Tamsel::Racing::Ftux::eFtuxStepsType;
using Tamsel::UpdatingUtility::LocaleUpdateInitializer;
using Prefs = LapforgeInitializer::PlayerPrefsConstants;

// Fixture for tests that need a running engine. The static helpers hold no state of their own;
// whatever passes from one start to the next does so through the save manager, the preferences and
// the data folder.
class LapforgeInitializerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTypes();
    }
    // Services such as the clock and the telemetry live on game objects, so the registry is
    // emptied while the engine that owns those objects is still up.
    void TearDown() override {
        RacingServices::Clear();
        EngineTest::TearDown();
    }

    static void RegisterTypes() { Tamsel::Racing::RegisterGameStageTypes(); }

    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }

    /// The shipped initializer asset with the given overrides.
    static std::shared_ptr<LapforgeInitializer> Initializer() {
        auto shipped = Engine::Content::LoadAsset<LapforgeInitializer>(LapforgeInitializer::ResourcePath);
        EXPECT_NE(shipped, nullptr);
        // Tests change fields such as m_MinFtuxStep on this instance before starting, which keeps
        // their overrides off the loaded asset.
        return Engine::Instantiate(*shipped);
    }
    /// Runs one application start with the initializer.
    static void Start(const std::shared_ptr<LapforgeInitializer>& initializer) { initializer->Initialize(); }
    static void Start() { Start(Initializer()); }

    /// Ends the run as the app does (the stores are written) and begins a new
    /// one over the same data folder.
    void Restart() {
        // Must come first: the next run sees only what has been written to the data folder, so
        // unsaved values would be lost with the reset below.
        Saves().Save();
        RacingServices::Clear();
        Engine::Application::Reset();
        // Pointing the new run at the same folder is what makes it a second start rather than a
        // fresh install.
        Engine::Application::setPersistentDataPath(dataDir());
        Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
        Engine::Application::Options options;
        options.seed = 1;
        Engine::Application::Initialize(options);
        // Repeats the registration from SetUp, because the next Start() loads the initializer
        // asset in the newly initialized application.
        RegisterTypes();
    }

    /// An installation of an older version: saved data, no version key.
    static void MakeOldInstallation(int unlockedCars) {
        Saves().Save("FirstLaunch", 0);
        // A marker with no meaning to the game: its presence after a start shows that the saved
        // data was kept, its absence that it was reset.
        Saves().Save("OldProgress", 7);
        const char* cars[] = {"Pelmaro", "Quintrel", "Ambrak", "Zantor"};
        // Unlocks cars from the front of the list, so 2 gives Pelmaro and Quintrel and 3 adds
        // Ambrak. The argument must stay within 0 to 4, the length of the list.
        for (int i = 0; i < unlockedCars; ++i) {
            auto status = std::make_shared<Tamsel::Racing::VehicleStatus>();
            status->m_Unlocked = true;
            Tamsel::Racing::VehicleStatus::Save(cars[i], status);
        }
    }

    static std::string Status() {
        // The fallback differs from the statuses the tests expect, so a start that recorded
        // nothing fails the comparison with a readable value.
        return Saves().Load(LapforgeInitializer::UPDATE_2021_3_STATUS_SAVE_KEY, std::string_view("<none>"));
    }
};

TEST_F(LapforgeInitializerTest, FreshInstallRecordsItsStatusAndBringsUpTheAppWideServices) {
    Start();
    EXPECT_EQ(Status(), "new_install");
    EXPECT_EQ(Saves().Load(LapforgeInitializer::LAST_VERSION_SAVE_KEY, std::string_view()),
              Engine::Application::version());
    EXPECT_EQ(TelemetryCustomUserPropertiesHandler::PendingProperties().at("USER_STATUS_2021_3"), "new_install");
    EXPECT_EQ(LapforgeInitializer::StartCount(), 1);

    auto* clock = RacingServices::Get<Tamsel::Racing::ValidatedTimeService>();
    ASSERT_NE(clock, nullptr);
    // The type name only has to occur somewhere in this object's name, while the telemetry object
    // below must match exactly.
    EXPECT_NE(clock->gameObject()->name().find("ValidatedTimeService"), std::string::npos);
    EXPECT_NE(RacingServices::Get<Tamsel::Racing::MaterialDuplicator>(), nullptr);
    EXPECT_NE(RacingServices::Get<Tamsel::Racing::FTUXController>(), nullptr);
    // Compares addresses, so both lookups must yield one and the same object. The null check just
    // above matters here, since two missing services would also compare equal.
    EXPECT_EQ(RacingServices::Get<Tamsel::Racing::IFtuxProgress>(),
              RacingServices::Get<Tamsel::Racing::FTUXController>())
        << "the vehicles ask the same onboarding through its interface";
    EXPECT_NE(RacingServices::Get<Tamsel::Racing::VehicleProgressionManager>(), nullptr);
    auto* telemetry = RacingServices::Get<Tamsel::Racing::RacingTelemetryService>();
    ASSERT_NE(telemetry, nullptr);
    EXPECT_TRUE(telemetry->IsInitialized());
    EXPECT_EQ(telemetry->gameObject()->name(), "TelemetryService");
    EXPECT_EQ(telemetry->gameObject()->GetComponents<Tamsel::Racing::TelemetryTracker>(),
              telemetry->TelemetryTrackers())
        << "the template's five trackers, in order, none added twice";
    EXPECT_NE(RacingServices::Get<Tamsel::Racing::IChallengeTelemetrySource>(), nullptr);
    EXPECT_NE(Engine::GameObject::Find("SimulationGUIDisplay"), nullptr);
    EXPECT_EQ(Engine::RenderSettings::ambientMode, Engine::AmbientMode::Trilight);

    // Build overrides of a normal build.
    EXPECT_FALSE(LapforgeInitializer::MarketingCamera());
    EXPECT_FALSE(LapforgeInitializer::UsePresavedMaps());
    EXPECT_TRUE(LapforgeInitializer::ShowDebugButtons());
    // The fallback of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Prefs::SKIP_FTUX_KEY, -1), 0);
}

TEST_F(LapforgeInitializerTest, StartCountGrowsOverSuccessiveStarts) {
    // Checks the count in memory and the saved one together. Start 1 saves 1, Restart() carries it
    // over, and start 2 must read it to reach 2; without persistence the second pass would see 1
    // again.
    for (int expected = 1; expected <= 3; ++expected) {
        Start();
        EXPECT_EQ(LapforgeInitializer::StartCount(), expected);
        EXPECT_EQ(Saves().Load(LapforgeInitializer::CURRENT_SESSION_SAVE_KEY, 0), expected);
        Restart();
    }
}

TEST_F(LapforgeInitializerTest, OldInstallWithTwoCarsIsResetOnceAndKeepsWhatThisStartWrote) {
    // Two unlocked cars is the largest number shown here to trigger the reset; the next test shows
    // that three prevents it.
    MakeOldInstallation(2);
    auto initializer = Initializer();
    // Both overrides are set to the opposite of a normal build, so values lost in the reset would
    // not pass for the defaults. The flag is inverted on the way: hiding set to true gives
    // ShowDebugButtons() false and a stored 0.
    initializer->m_HideDebugging = true;
    initializer->m_UsePresavedMaps = true;
    Start(initializer);

    EXPECT_EQ(Status(), "reseted_old_true");
    EXPECT_FALSE(Saves().ContainsKey("OldProgress"));
    EXPECT_FALSE(Tamsel::Racing::VehicleStatus::Load("Quintrel")->m_Unlocked);
    // The reset does not wipe the build overrides and start count written before it.
    EXPECT_TRUE(LapforgeInitializer::UsePresavedMaps());
    EXPECT_FALSE(LapforgeInitializer::ShowDebugButtons());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Prefs::SHOW_DEBUGGING_KEY, -1), 0);
    EXPECT_EQ(Saves().Load(LapforgeInitializer::CURRENT_SESSION_SAVE_KEY, 0), 1);

    // Stands for progress made after the reset. The second start finds the status already
    // recorded, so this value must survive while the start count moves from 1 to 2.
    Saves().Save("NewProgress", 3);
    Restart();
    Start();
    EXPECT_EQ(Status(), "reseted_old_true");
    EXPECT_EQ(Saves().Load("NewProgress", 0), 3);  // no second reset
    EXPECT_EQ(Saves().Load(LapforgeInitializer::CURRENT_SESSION_SAVE_KEY, 0), 2);
}

TEST_F(LapforgeInitializerTest, OldInstallWithThreeCarsKeepsItsProgress) {
    MakeOldInstallation(3);
    Start();
    EXPECT_EQ(Status(), "not_reseted_old_false");
    EXPECT_EQ(Saves().Load("OldProgress", 0), 7);
    // Ambrak is the third car, the one that tips this installation over to keeping its progress.
    EXPECT_TRUE(Tamsel::Racing::VehicleStatus::Load("Ambrak")->m_Unlocked);
}

TEST_F(LapforgeInitializerTest, RecordedStatusIsNeverOverwritten) {
    // Neither a fresh install nor an old one with too few cars produces this value, so a start
    // that worked the status out again would be noticed.
    Saves().Save(LapforgeInitializer::UPDATE_2021_3_STATUS_SAVE_KEY, "not_reseted_old_false");
    Start();
    EXPECT_EQ(Status(), "not_reseted_old_false");
    // The user property is queued by the start that determines the status, not by later ones that
    // merely find it.
    EXPECT_FALSE(TelemetryCustomUserPropertiesHandler::PendingProperties().contains("USER_STATUS_2021_3"));
}

TEST_F(LapforgeInitializerTest, MinimumOnboardingStepOverridesLowerAndCompletedSteps) {
    struct Case {
        eFtuxStepsType saved;
        eFtuxStepsType expected;
    };
    // The minimum lifts an earlier step and also replaces a completed onboarding, but leaves
    // RACE_MODE alone, so a player already past the minimum is not moved back.
    const Case cases[] = {
        {eFtuxStepsType::FTUX_COMPLETED, eFtuxStepsType::CHALLENGE_SELECTION_FIRST_PUZZLE},
        {eFtuxStepsType::FIRST_MAIN_MENU_INTRO, eFtuxStepsType::CHALLENGE_SELECTION_FIRST_PUZZLE},
        {eFtuxStepsType::RACE_MODE, eFtuxStepsType::RACE_MODE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.saved));
        // Written by hand in the controller's saved form, with the step as a number. The field
        // name has to match the one the controller reads, and the save has to precede Start(),
        // which brings the controller up.
        Saves().Save(Tamsel::Racing::FTUXController::SAVE_KEY,
                     "{\"m_CurrentFtuxStep\": " + std::to_string(static_cast<int>(c.saved)) + "}");
        auto initializer = Initializer();
        initializer->m_MinFtuxStep = eFtuxStepsType::CHALLENGE_SELECTION_FIRST_PUZZLE;
        Start(initializer);
        EXPECT_EQ(RacingServices::Get<Tamsel::Racing::FTUXController>()->CurrentFtuxStep(), c.expected);
        // Clears the services so the next case gets a controller that loads its own saved step
        // instead of the one left from this case.
        Restart();
    }
}

TEST_F(LapforgeInitializerTest, MarketingCameraAloneSkipsTheOnboardingAndUnlocksEveryReward) {
    auto initializer = Initializer();
    // The only override set: the skip preference, the completed onboarding and the unlocked
    // rewards checked below must all follow from it.
    initializer->m_MarketingCamera = true;
    Start(initializer);

    EXPECT_TRUE(LapforgeInitializer::MarketingCamera());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Prefs::SKIP_FTUX_KEY, 0), 1);
    EXPECT_TRUE(RacingServices::Get<Tamsel::Racing::FTUXController>()->IsFtuxCompleted());
    auto* progression = RacingServices::Get<Tamsel::Racing::VehicleProgressionManager>();
    ASSERT_NE(progression, nullptr);
    ASSERT_NE(progression->RewardData(), nullptr);
    // Without this an empty reward list would let the loop pass without checking anything.
    ASSERT_FALSE(progression->RewardData()->OrderedRewardsProgression().empty());
    for (const auto& reward : progression->RewardData()->OrderedRewardsProgression())
        EXPECT_TRUE(reward->Unlocked()) << reward->ID();
}

TEST_F(LapforgeInitializerTest, TheStartSweepsWhatKilledWritesLeftInEveryFolderOfTheDataFolder) {
    namespace fs = std::filesystem;
    using EngineTesting::kEndedProcessId;
    using EngineTesting::TemporaryNameFor;
    // Marks the depth limit of the sweep: files in a/b/c, three folders down, are removed, while
    // those in a/b/c/d are left.
    const fs::path deep = dataDir() / "a" / "b" / "c";
    fs::create_directories(deep / "d");
    fs::create_directories(dataDir() / "CustomCarSnapshots");
    // The first three carry the process id of a writer that has ended. The two snapshot files
    // carry no id and are recognized by their folder and name instead.
    const std::vector<fs::path> stale = {
        TemporaryNameFor(dataDir() / "ProductAnalyticsQueue.json", kEndedProcessId),
        TemporaryNameFor(dataDir() / "GridScreenshots" / "x.png", kEndedProcessId),
        TemporaryNameFor(deep / "any.bin", kEndedProcessId),
        dataDir() / "CustomCarSnapshots" / "Pelmaro_20260101_120000_000.png.tmp",
        dataDir() / "CustomCarSnapshots" / "Pelmaro_20260101_120000_000_front.png",
    };
    // Each is spared for a different reason: its writer is this running process, it lies one
    // folder too deep, or it merely ends in .tmp without matching a known temporary name.
    const std::vector<fs::path> kept = {
        TemporaryNameFor(dataDir() / "live.json", static_cast<int>(::getpid())),
        TemporaryNameFor(deep / "d" / "too-deep.json", kEndedProcessId),
        dataDir() / "notes.tmp",
    };
    for (const auto& list : {stale, kept})
        for (const fs::path& file : list) {
            // An output stream does not create folders, and GridScreenshots does not exist yet.
            // The unnamed stream below closes at the end of its statement, so the files are
            // complete before the start.
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "partial";
        }
    Start();
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

// Adds a localization service to the start-up fixture. It is registered before the test body runs,
// and the fixture keeps its own pointer so tests can read the chosen locale straight from the
// object.
class LocaleUpdateTest : public LapforgeInitializerTest {
protected:
    void SetUp() override {
        LapforgeInitializerTest::SetUp();
        localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
    }
    std::shared_ptr<Tamsel::Localization::TableLocalizationService> localization;
};

TEST_F(LocaleUpdateTest, SavedLanguageNumberBecomesTheLocaleOnce) {
    // The number 40 stands for zh-Hans in the legacy table. It must become both the current and
    // the user locale.
    Saves().Save(LocaleUpdateInitializer::OLD_SAVE_LANG_KEY, 40);
    EXPECT_TRUE(LocaleUpdateInitializer::SetLocaleUponVersionUpdate());
    ASSERT_TRUE(localization->CurrentLocale.has_value());
    EXPECT_EQ(localization->CurrentLocale->ID, "zh-Hans");
    ASSERT_TRUE(localization->UserLocale.has_value());
    EXPECT_EQ(localization->UserLocale->ID, "zh-Hans");
    EXPECT_FALSE(Saves().ContainsKey(LocaleUpdateInitializer::OLD_SAVE_LANG_KEY));
    // The first call removed the old key, so there is nothing left to convert and a later choice
    // by the player is not overridden.
    EXPECT_FALSE(LocaleUpdateInitializer::SetLocaleUponVersionUpdate());
}

TEST_F(LocaleUpdateTest, UnknownLanguageNumberIsLoggedAndDroppedWithoutFailingStartUp) {
    // 50 has no entry in the legacy table. The capture has to exist before Start() to see the
    // warning logged during it.
    Saves().Save(LocaleUpdateInitializer::OLD_SAVE_LANG_KEY, 50);
    Engine::ScopedLogCapture capture;
    Start();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Unknown saved language number 50"));
    EXPECT_FALSE(Saves().ContainsKey(LocaleUpdateInitializer::OLD_SAVE_LANG_KEY));
    EXPECT_FALSE(localization->CurrentLocale.has_value());
    EXPECT_EQ(Status(), "new_install");  // the rest of the start-up ran
}

TEST_F(LocaleUpdateTest, NoSavedLanguageLeavesTheLocaleAlone) {
    EXPECT_FALSE(LocaleUpdateInitializer::SetLocaleUponVersionUpdate());
    // A stored -1 counts as no language, just like the missing key checked before it.
    Saves().Save(LocaleUpdateInitializer::OLD_SAVE_LANG_KEY, -1);
    EXPECT_FALSE(LocaleUpdateInitializer::SetLocaleUponVersionUpdate());
    EXPECT_FALSE(localization->CurrentLocale.has_value());
}

TEST(LegacyLanguageTable, EveryEntryParsesAsALocale) {
    // Pins the table size, so an entry lost or added by accident shows up even if the remaining
    // ones still parse.
    EXPECT_EQ(LocaleUpdateInitializer::LegacyLanguages().size(), 45u);
    for (const auto& [number, text] : LocaleUpdateInitializer::LegacyLanguages()) {
        auto locale = Tamsel::Localization::Locale::Parse(text);
        if (text == "xx") {
            EXPECT_FALSE(locale.has_value()) << "the unknown language names no locale";
            continue;
        }
        ASSERT_TRUE(locale.has_value()) << number;
        // The parsed ID must equal the table text, so entries have to be written in normalized
        // form already: pt-BR would pass, pt-br would not.
        EXPECT_EQ(locale->ID, text);
    }
}

TEST(LocaleParse, ReadsLanguageScriptAndRegion) {
    // The legacy spelling goes through the utility first, because the parser itself rejects the
    // underscore, as the last loop shows.
    EXPECT_EQ(Tamsel::Localization::Locale::Parse(
                  *Tamsel::Localization::LegacyLocaleUtility::GetProperLanguageString("pt_br"))
                  ->ID,
              "pt-BR");
    EXPECT_EQ(Tamsel::Localization::Locale::Parse("es-419")->Region.GetTag(), "419");
    // Letter case is normalized while parsing: the script hant comes out as Hant.
    EXPECT_EQ(Tamsel::Localization::Locale::Parse("zh-hant-TW")->ID, "zh-Hant-TW");
    for (const char* bad : {"", "e", "english", "zh Hans", "pt_br"})
        EXPECT_FALSE(Tamsel::Localization::Locale::Parse(bad).has_value()) << bad;
}

}  // namespace
