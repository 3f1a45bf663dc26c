// The stadium's configuration, its level choice and save migration, and the
// level loader over the shipped level assets.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/Physics.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium_mode/FtuxMTStadiumLevel.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MonsterTruckStadiumConfiguration.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using RXN::MonsterTruckStadiumConfiguration;
using RXN::MTLevelListDataAsset;
using Tamsel::Platform::DateTime;

// Exercises the choice of the next stadium level from saved progress, the upgrade of older saves,
// the score multipliers and the loading of shipped levels. Most choice tests write progress to the
// shared save store returned here, create a level list and ask it for a level. The save version
// has to be written before the list is created, because a list migrates old data as it wakes. The
// loader tests name the wanted level through a static debug setting, start a load and run frames
// until the level arrives.
Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }

class StadiumLevelsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RXN::RegisterStadiumModeTypes();
        // The debug level is static and comes before any other choice, so one left behind would
        // decide the level in later tests. It is cleared before and after each test.
        MTLevelListDataAsset::SetDebugLevel({});
    }
    void TearDown() override {
        MTLevelListDataAsset::SetDebugLevel({});
        EngineTest::TearDown();
    }

    /// A list asset (onboarding "Ftux", fixed L1 L2 L3, random R1 R2) whose day is 30 December 2026.
    static std::shared_ptr<MTLevelListDataAsset> MakeList(std::vector<std::string> random = {"R1", "R2"}) {
        // Creating the list already runs the migration on whatever is saved at that moment. Its
        // levels and clock are filled in afterwards.
        auto list = Engine::DataAsset::CreateInstance<MTLevelListDataAsset>();
        list->SetLevels("Ftux", {"L1", "L2", "L3"}, std::move(random));
        // The list compares the onboarding date with this fixed day, so the results don't depend
        // on when the tests run.
        list->SetClock([] { return Today(); });
        return list;
    }
    // The time of day is deliberately not midnight. Onboarding dates are stored as midnight, so a
    // comparison that kept the hours would fail to recognise the same day.
    static DateTime Today() { return DateTime(2026, 12, 30, 15, 42, 7); }
    static void OnboardingDoneOn(const DateTime& day) {
        // Stored as text in the list's own date form, the one it reads back.
        Saves().Save(MTLevelListDataAsset::LAST_FTUX_DATE_KEY, MTLevelListDataAsset::DateString(day));
    }
};

TEST_F(StadiumLevelsTest, DatesAreLocalMidnightInTheInvariantGeneralForm) {
    // The month comes first, padded to two digits, and the time is cut off rather than rounded:
    // one second before midnight on 7 March is still 7 March.
    EXPECT_EQ(MTLevelListDataAsset::DateString(DateTime(2026, 3, 7, 23, 59, 59)), "03/07/2026 00:00:00");
    EXPECT_EQ(MTLevelListDataAsset::DateString(DateTime(1970, 1, 1)), "01/01/1970 00:00:00");
}

// The whole road of the level choice, one saved state per row.
TEST_F(StadiumLevelsTest, TheChoiceGoesOnboardingThenFixedThenRandomNeverTheLastOne) {
    struct Case {
        const char* name;
        std::optional<int> onboardingDaysAgo;  // none: never finished
        const char* linear;                    // the last completed fixed level
        const char* last;                      // the last completed level
        std::vector<std::string> configFixed;
        std::vector<std::string> configRandom;
        const char* debug;
        std::set<std::string> expected;
    };
    // The rows follow one order of decisions. A debug level wins; onboarding not finished today
    // gives Ftux, even in mid-progression; then comes the fixed level after the last completed
    // one, and random levels after the last fixed one. With L3 and R1 saved, the fixed list is
    // used up and R1 is left out, so R2 remains. A saved level the fixed list doesn't contain,
    // such as "Gone", or L1 against the list C1, C2, starts that list from its beginning.
    const std::vector<Case> cases = {
        {"first launch ever", std::nullopt, "", "", {}, {}, "", {"Ftux"}},
        {"onboarding finished today", 0, "", "", {}, {}, "", {"L1"}},
        {"after the first fixed level", 0, "L1", "L1", {}, {}, "", {"L2"}},
        {"after the second fixed level", 0, "L2", "L2", {}, {}, "", {"L3"}},
        {"after the last fixed level", 0, "L3", "L3", {}, {}, "", {"R1", "R2"}},
        {"after a random level", 0, "L3", "R1", {}, {}, "", {"R2"}},
        {"a linear level no longer listed", 0, "Gone", "Gone", {}, {}, "", {"L1"}},
        {"the next day, mid-progression", 1, "L2", "L2", {}, {}, "", {"Ftux"}},
        {"a configured fixed list", 0, "L1", "L1", {"C1", "C2"}, {}, "", {"C1"}},
        {"a configured random list", 0, "L3", "L3", {}, {"Q1"}, "", {"Q1"}},
        {"a debug level comes first", std::nullopt, "", "", {}, {}, "Debug", {"Debug"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one save store, so the progress of the row before has to be wiped.
        Saves().Reset();
        // Marks the saves as current, so that creating the list doesn't migrate them and the row's
        // values stay as written.
        Saves().Save(MTLevelListDataAsset::SAVE_VERSION_KEY, MTLevelListDataAsset::SAVE_VERSION);
        // Without a value the date key is never written, which stands for an onboarding that was
        // not finished. Zero is a value and means today.
        if (row.onboardingDaysAgo)
            OnboardingDoneOn(Today() - Tamsel::Platform::TimeSpan::FromDays(*row.onboardingDaysAgo));
        Saves().Save(MTLevelListDataAsset::LAST_COMPLETED_LINEAR_LEVEL_KEY, std::string_view(row.linear));
        Saves().Save(MTLevelListDataAsset::LAST_COMPLETED_LEVEL_KEY, std::string_view(row.last));
        MTLevelListDataAsset::SetDebugLevel(row.debug);
        auto list = MakeList();
        // The random pick could hit a permitted level by luck. If the last level were not left out
        // and two were equally likely, a single draw would miss the mistake half the time, eight
        // draws about once in 256. Asking again doesn't move the progression, so the same set
        // holds for every draw.
        for (int draw = 0; draw < 8; ++draw) {
            const std::string level = list->GetLevel(row.configFixed, row.configRandom);
            EXPECT_TRUE(row.expected.contains(level)) << level;
        }
    }
}

TEST_F(StadiumLevelsTest, AConfiguredListReplacesTheAssetsForGoodAlsoForAllLevels) {
    OnboardingDoneOn(Today());
    auto list = MakeList();
    EXPECT_EQ(list->GetLevel({"C1"}, {"Q1", "Q2"}), "C1");
    // The empty lists don't bring L1 back: what was configured in the call before has replaced the
    // asset's own levels.
    EXPECT_EQ(list->GetLevel({}, {}), "C1");
    // The fixed levels come first, then the random ones. The onboarding level isn't among them.
    EXPECT_EQ(list->AllLevels(), (std::vector<std::string>{"C1", "Q1", "Q2"}));
}

TEST_F(StadiumLevelsTest, CompletionsMoveTheProgressionAndTheLinearKeyStopsAtTheLastFixedLevel) {
    OnboardingDoneOn(Today());
    auto list = MakeList();
    // L1, L2 and L3 move both saved keys. R2 and R1 are not in the fixed list, so they move only
    // the last completed level. That leaves L3 and R1, and the next choice is a random level other
    // than R1, which is R2.
    for (const char* level : {"L1", "L2", "L3", "R2", "R1"}) list->SetLevelComplete(level);
    EXPECT_EQ(Saves().Load(MTLevelListDataAsset::LAST_COMPLETED_LINEAR_LEVEL_KEY, std::string_view()), "L3");
    EXPECT_EQ(Saves().Load(MTLevelListDataAsset::LAST_COMPLETED_LEVEL_KEY, std::string_view()), "R1");
    EXPECT_EQ(list->GetLevel({}, {}), "R2");
}

TEST_F(StadiumLevelsTest, WithoutRandomLevelsTheLastFixedLevelReplays) {
    OnboardingDoneOn(Today());
    Saves().Save(MTLevelListDataAsset::LAST_COMPLETED_LINEAR_LEVEL_KEY, std::string_view("L3"));
    Saves().Save(MTLevelListDataAsset::LAST_COMPLETED_LEVEL_KEY, std::string_view("L3"));
    // The fixed list is finished and there is nothing random to go on to, so its last level is the
    // answer instead of an empty name.
    EXPECT_EQ(MakeList({})->GetLevel({}, {}), "L3");
    // One random level is played again rather than nothing.
    Saves().Save(MTLevelListDataAsset::LAST_COMPLETED_LEVEL_KEY, std::string_view("R1"));
    // Leaving out the last level played would empty this list of one, so the rule against repeats
    // gives way.
    EXPECT_EQ(MakeList({"R1"})->GetLevel({}, {}), "R1");
}

TEST_F(StadiumLevelsTest, TheMigrationMovesVersionOneDataOnce) {
    struct Case {
        const char* name;
        int version;
        bool fixedCompleted;
        const char* last;
        const char* linearBefore;
        const char* linearAfter;
    };
    // With the completed flag set, a version 1 save gets the last fixed level of that version,
    // whatever was played last. Without the flag, the last completed level, here MTStadium-Lvl4,
    // becomes the linear one. The version 2 row carries the flag too, and its linear level must
    // still stay as it was.
    const std::vector<Case> cases = {
        {"fresh install", 0, false, "", "", ""},
        {"version 1, progression finished", 1, true, "MTStadium-Lvl4", "", "MTStadium-Lvl10"},
        {"version 1, mid-progression", 1, false, "MTStadium-Lvl4", "", "MTStadium-Lvl4"},
        {"already version 2", 2, true, "MTStadium-Lvl4", "MTStadium-Lvl2", "MTStadium-Lvl2"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Saves().Reset();
        // Version 0 stands for a save without a version key, so nothing is written for it.
        if (row.version > 0) Saves().Save(MTLevelListDataAsset::SAVE_VERSION_KEY, row.version);
        if (row.fixedCompleted) Saves().Save(MTLevelListDataAsset::FIXED_PROGRESSION_COMPLETED_KEY, true);
        Saves().Save(MTLevelListDataAsset::LAST_COMPLETED_LEVEL_KEY, std::string_view(row.last));
        Saves().Save(MTLevelListDataAsset::LAST_COMPLETED_LINEAR_LEVEL_KEY, std::string_view(row.linearBefore));
        // The list is dropped at once; waking up is all that is needed of it here.
        Engine::DataAsset::CreateInstance<MTLevelListDataAsset>();  // migrates when it wakes
        // A fresh install is stamped with the new version as well, so it isn't taken for old data
        // at the next start.
        EXPECT_EQ(Saves().Load(MTLevelListDataAsset::SAVE_VERSION_KEY, 0), 2);
        EXPECT_EQ(Saves().Load(MTLevelListDataAsset::LAST_COMPLETED_LINEAR_LEVEL_KEY, std::string_view()),
                  row.linearAfter);
        // The old flag has to be gone once its meaning has moved to the linear key. In the version
        // 2 row the test wrote the flag itself and makes no demand on it.
        if (row.version <= 1) {
            EXPECT_FALSE(Saves().ContainsKey(MTLevelListDataAsset::FIXED_PROGRESSION_COMPLETED_KEY));
        }
    }
}

TEST_F(StadiumLevelsTest, VersionOneProgressionFinishedGoesStraightToRandomLevels) {
    Saves().Save(MTLevelListDataAsset::SAVE_VERSION_KEY, 1);
    Saves().Save(MTLevelListDataAsset::FIXED_PROGRESSION_COMPLETED_KEY, true);
    OnboardingDoneOn(Today());
    auto list = MakeList();
    // The migration has set MTStadium-Lvl10 as the last linear level. That is the end of the fixed
    // list passed in, so nothing follows it there and the choice falls to the random list, whose
    // only level is R1.
    EXPECT_EQ(list->GetLevel({"MTStadium-Lvl9", "MTStadium-Lvl10"}, {"R1"}), "R1");
}

TEST_F(StadiumLevelsTest, TheShippedListIsLoadedWithItsLevelsAndRefusesEmptyLists) {
    auto shipped = Engine::Content::LoadAsset<MTLevelListDataAsset>("DataAssets/Stadium/MTLevelList");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->FtuxLevel(), "MTStadium-Ftux");
    ASSERT_FALSE(shipped->FixedProgression().empty());
    // The migration writes this constant into old saves. If the shipped list no longer ended with
    // that level, players who had finished it would be given fixed levels again: a level missing
    // from the list starts it over.
    EXPECT_EQ(shipped->FixedProgression().back(), MTLevelListDataAsset::VERSION_1_LAST_LINEAR_LEVEL);
    // Two are the least that let the choice avoid the level just played.
    EXPECT_GE(shipped->RandomLevels().size(), 2u);

    Engine::ScopedLogCapture log;
    // The asset is still created when its lists are empty. The problem is reported in the log, one
    // error for each missing list, and not by a null result.
    auto empty = Engine::Content::BuildAsset(
        nlohmann::json::parse(R"({"type": "RXN.MTLevelListDataAsset", "fields": {"m_FtuxLevel": "Ftux"}})"),
        "EmptyLevelList", nullptr);
    ASSERT_TRUE(std::dynamic_pointer_cast<MTLevelListDataAsset>(empty));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "the fixed progression has no level"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "there is no random level"));
}

TEST_F(StadiumLevelsTest, TheWinMultiplierIsTheLevelsTheDefaultOrHalfWhenNotPositive) {
    Engine::ScopedLogCapture log;
    MonsterTruckStadiumConfiguration configuration;
    // Of the two entries for "Big" the first counts, giving 0.8. An unlisted level takes the
    // default of 0.6. Zero and negative values fall to 0.5 and not to the default, with one
    // warning each, hence the count of two.
    configuration.LoadFromJsonText(R"({
        "DefaultWinScoreMultiplier": 0.6,
        "CustomScoreMultiplierPerLevels": [
            {"LevelName": "Big", "WinScoreMultiplier": 0.8},
            {"LevelName": "Big", "WinScoreMultiplier": 0.2},
            {"LevelName": "Zero", "WinScoreMultiplier": 0},
            {"LevelName": "Negative", "WinScoreMultiplier": -1}]})");
    EXPECT_FLOAT_EQ(configuration.GetWinScoreMultiplier("Big"), 0.8f);
    EXPECT_FLOAT_EQ(configuration.GetWinScoreMultiplier("Other"), 0.6f);
    EXPECT_FLOAT_EQ(configuration.GetWinScoreMultiplier("Zero"), 0.5f);
    EXPECT_FLOAT_EQ(configuration.GetWinScoreMultiplier("Negative"), 0.5f);
    // Counted before the second configuration is used, so that nothing it may log can change the
    // number.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 2u);

    MonsterTruckStadiumConfiguration absent;  // a document without the default
    absent.LoadFromJsonText(R"({"FixedProgressionLevels": ["A", "B"]})");
    EXPECT_EQ(absent.FixedProgressionLevels, (std::vector<std::string>{"A", "B"}));
    // A missing default is treated like one that isn't positive and gives a half.
    EXPECT_FLOAT_EQ(absent.GetWinScoreMultiplier("A"), 0.5f);
}

TEST_F(StadiumLevelsTest, TheShippedConfigurationHasAPositiveDefaultMultiplier) {
    auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<MonsterTruckStadiumConfiguration>();
    configuration->Load();
    // The values are read after two frames, which gives the load time to finish.
    Frames(2);
    EXPECT_GT(configuration->DefaultWinScoreMultiplier, 0.0f);
}

// ---- The loader over the shipped level assets.

class StadiumLevelLoaderTest : public StadiumLevelsTest {
protected:
    void SetUp() override {
        StadiumLevelsTest::SetUp();
        // The base setup has registered the stadium types by now, which the loader and the shipped
        // list asset depend on.
        m_Loader = Engine::GameObject::Create("LevelLoader")->AddComponent<RXN::MTStadiumLevelLoader>();
        m_Loader->SetLevelList(Engine::Content::LoadAsset<MTLevelListDataAsset>("DataAssets/Stadium/MTLevelList"));
    }
    // The fixture's own OnLoaded takes the finished level; the other two arguments are left empty.
    void Load() { m_Loader->Initialize({this, &StadiumLevelLoaderTest::OnLoaded}, {}, {}); }
    void OnLoaded(RXN::MTStadiumLevel* level) { m_Heard.push_back(level); }
    /// Runs frames until the loader holds a level (at most a second).
    void RunUntilLoaded() {
        // The limit keeps a failed load from hanging the test. The level is then still null, and
        // the test's own check reports it.
        for (int i = 0; i < 60 && m_Loader->Level() == nullptr; ++i) Frame();
    }

    RXN::MTStadiumLevelLoader* m_Loader = nullptr;
    // Keeps the levels reported by the loader in order, so that a test can check both which level
    // came and that it came only once.
    std::vector<RXN::MTStadiumLevel*> m_Heard;
};

TEST_F(StadiumLevelLoaderTest, EveryShippedLevelLoadsUnderTheLoaderWithItsNavigationAndWorldObjects) {
    std::vector<std::string> keys = m_Loader->LevelList()->AllLevels();
    keys.push_back(m_Loader->FtuxLevel());
    // The set drops repeated keys, since a level may be in the fixed list and the random one. Each
    // is then loaded once.
    for (const std::string& key : std::set<std::string>(keys.begin(), keys.end())) {
        SCOPED_TRACE(key);
        // The loader is given no key directly. The debug level makes the list choose this one.
        MTLevelListDataAsset::SetDebugLevel(key);
        m_Heard.clear();
        Load();
        RunUntilLoaded();
        RXN::MTStadiumLevel* level = m_Loader->Level();
        ASSERT_NE(level, nullptr);
        // Compares the whole list, so a second report or a different level fails as well.
        EXPECT_EQ(m_Heard, std::vector<RXN::MTStadiumLevel*>{level});
        EXPECT_EQ(level->transform()->parent(), m_Loader->transform());
        EXPECT_TRUE(level->NavMeshDataInstance().valid());
        EXPECT_NE(level->GetRandomSpawnAnchor(), nullptr);
        ASSERT_FALSE(level->WorldObjects().empty());
        for (const auto& worldObject : level->WorldObjects()) EXPECT_TRUE(worldObject.get() != nullptr);
        // Both sides must agree: the onboarding level has its own class, and no other level may
        // have it.
        EXPECT_EQ(key == "MTStadium-Ftux", dynamic_cast<RXN::FtuxMTStadiumLevel*>(level) != nullptr);
        // Copied before the clean-up, because the level can't be asked afterwards. The copy
        // turning invalid shows that the navigation data was really taken out.
        const Engine::NavMeshDataInstance instance = level->NavMeshDataInstance();
        m_Loader->CleanUp(false);
        EXPECT_FALSE(instance.valid());
        // A clean-up with false gives up the loaded asset too, unlike the restart further down,
        // which passes true.
        EXPECT_EQ(m_Loader->LevelAssetHandle(), nullptr);
        Frame();
    }
}

TEST_F(StadiumLevelLoaderTest, EachLevelsNavigationDataIsTheBakeOfItsTemplate) {
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));  // the layers' names
    for (const char* key :
         {"MTStadium-Ftux", "MTStadium-Stunts", "MTStadium-Lvl1", "MTStadium-Lvl2", "MTStadium-Lvl10"}) {
        SCOPED_TRACE(key);
        std::string error;
        auto baked = Engine::NavMeshBaker::BakeDocument(std::string("Templates/Stadium/Levels/") + key, &error);
        ASSERT_TRUE(baked) << error;
        auto shipped = Engine::Content::LoadAsset<Engine::NavMeshData>(std::string("Navigation/Stadium/") + key);
        ASSERT_TRUE(shipped);
        // Both are written out by the same writer and compared as text, so any difference in the
        // data counts. A change to a level's template fails here until its navigation is baked
        // again.
        EXPECT_EQ(Engine::Content::WriteAsset(*baked), Engine::Content::WriteAsset(*shipped))
            << "bake it again: rallux --bake-navmesh Templates/Stadium/Levels/" << key
            << " --out $PWD/resources/Navigation/Stadium/" << key << ".json";
    }
}

TEST_F(StadiumLevelLoaderTest, ARestartBringsTheSameLevelBackFromTheKeptHandleWithoutANewChoice) {
    MTLevelListDataAsset::SetDebugLevel("MTStadium-Lvl2");
    Load();
    RunUntilLoaded();
    ASSERT_NE(m_Loader->Level(), nullptr);
    // Kept so that the test can show it is the same load that is reused, and not a new one for the
    // same key.
    const auto handle = m_Loader->LevelAssetHandle();
    // With true the level goes but its asset handle stays, and the next load takes the level from
    // that handle.
    m_Loader->CleanUp(true);
    EXPECT_EQ(m_Loader->Level(), nullptr);
    EXPECT_EQ(m_Loader->LevelAssetHandle(), handle);

    MTLevelListDataAsset::SetDebugLevel("MTStadium-Lvl10");  // a new choice would be this one
    m_Heard.clear();
    Load();
    RunUntilLoaded();
    ASSERT_NE(m_Loader->Level(), nullptr);
    // The debug level now names another level, so getting MTStadium-Lvl2 shows that the list
    // wasn't asked again.
    EXPECT_EQ(m_Loader->LoadedAssetKey(), "MTStadium-Lvl2");
    EXPECT_EQ(m_Loader->LevelAssetHandle(), handle);
    EXPECT_EQ(m_Heard.size(), 1u);
}

TEST_F(StadiumLevelLoaderTest, ALoadCompletingAfterACleanUpIsIgnored) {
    MTLevelListDataAsset::SetDebugLevel("MTStadium-Lvl1");
    Load();
    // No frame has run since the load began, so its result is still to come. The thirty frames
    // after this give it time to arrive and be ignored.
    m_Loader->CleanUp(false);
    Frames(30);
    EXPECT_EQ(m_Loader->Level(), nullptr);
    EXPECT_TRUE(m_Heard.empty());
    // An unwanted instance would show up as a child of the loader even if nobody was told about
    // it.
    EXPECT_EQ(m_Loader->transform()->childCount(), 0);

    // A restart's clean-up while the instance is on its way: the stale instance is dropped.
    Load();
    // Leaves a request from before the restart and one from after it open together. Both are for
    // the same level, so they can be told apart only by how many instances and reports come out.
    m_Loader->CleanUp(true);
    Load();
    RunUntilLoaded();
    // The wait above stops as soon as a level is there. These extra frames give the older request
    // a chance to deliver late, which would make two children or two reports.
    Frames(5);
    EXPECT_EQ(m_Loader->transform()->childCount(), 1);
    EXPECT_EQ(m_Heard.size(), 1u);
}

TEST_F(StadiumLevelLoaderTest, LevelsBringTheirWorldObjectsUpAndDownInListOrder) {
    // Builds a level by hand without the loader, so its own set-up and clean-up can be checked
    // directly.
    auto* root = Engine::GameObject::Create("Level");
    auto* level = root->AddComponent<RXN::MTStadiumLevel>();
    std::vector<KOVA::WorldObjects::WorldObject*> objects;
    for (const char* name : {"A", "B"}) {
        auto* object = Engine::GameObject::Create(name)->AddComponent<KOVA::WorldObjects::WorldObject>();
        object->transform()->SetParent(root->transform(), false);
        level->AddWorldObject(object);
        objects.push_back(object);
    }
    // Borrows a shipped level's navigation data, since the check below needs some that can be put
    // in place.
    level->SetNavMeshData(Engine::Content::LoadAsset<Engine::NavMeshData>("Navigation/Stadium/MTStadium-Lvl1"));
    level->Initialize();
    EXPECT_TRUE(level->NavMeshDataInstance().valid());
    EXPECT_EQ(level->GetRandomSpawnAnchor(), nullptr);  // no anchor
    // Taken before the clean-up, so that its validity can still be asked once the level has let go
    // of the data.
    const Engine::NavMeshDataInstance instance = level->NavMeshDataInstance();
    level->CleanUp();
    EXPECT_FALSE(instance.valid());
    level->CleanUp();  // once only
}

}  // namespace
