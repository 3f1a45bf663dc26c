// The device tiers: the low-memory thresholds, the matrix choice, the
// selection rule, the benchmark levels with their saved values, the score
// table and the setting records that act on the engine.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/content/Content.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "game/rendering/LODHelper.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMapper.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/HardwareTesting.h"

namespace {

using namespace Tamsel::Racing::Tiers;
using TrackDefinition = MeshSetting::TrackDefinition;

using FakeHardware = HardwareTesting::FixedHardwareService;

// Builds tier matrices in code, wakes a TierManager on them and checks through its static queries
// which alternative answers. Each alternative carries two minimum marks, one for 3D and one for
// memory, and qualifies only when the device reaches both. Device facts are planted in SystemInfo,
// the hardware service or the save before Wake, because the manager reads them as it wakes.
// Benchmark results pass through the SaveManager, so one manager's result can reach the next
// within a test.
template <typename T>
T Alternative(int min3D, int minMem) {
    T setting;
    setting.SetMinMarks(min3D, minMem);
    return setting;
}

/// A benchmark matrix with `levels` levels: a quality level, a grid setting
/// and a frame-rate target per level.
std::shared_ptr<TierMatrixBenchmark> BenchmarkMatrix(int levels) {
    auto matrix = std::make_shared<TierMatrixBenchmark>();
    for (int level = 0; level < levels; ++level) {
        // Both minimum marks equal the level, so marks of (n, n) admit the levels 0 to n, and
        // level n wins with a margin of 0. Marks of (1, 1) therefore give quality level 1, 20
        // decorations and a target of 40 frames.
        auto quality = Alternative<ProjectQuality>(level, level);
        quality.m_QualityLevel = level;
        quality.m_LevelId = "Level" + std::to_string(level);
        matrix->m_ProjectSettings.push_back(quality);
        auto grid = Alternative<GridSetting>(level, level);
        grid.m_MaxDecorations = 10 * (level + 1);
        grid.m_MaxGridObjectInstanceMultiplier = level + 1;
        grid.m_EnableHighEndTransparentRenderers = level > 0;
        matrix->m_GridSettings.push_back(grid);
        auto framerate = Alternative<BenchmarkFramerateSetting>(level, level);
        framerate.m_Framerate = 30.0f + 10.0f * static_cast<float>(level);
        matrix->m_FramerateSettings.push_back(framerate);
    }
    return matrix;
}

class TierManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
    }
    void TearDown() override {
        // The threshold test puts a fake hardware service in here. It is taken out again so that
        // its memory size cannot decide the matrix in a later test.
        Tamsel::Core::CoreServices::Remove<Tamsel::Hardware::IHardwareService>();
        EngineTest::TearDown();
    }

    /// A manager woken with both matrices (the low-memory one with one grid setting).
    TierManager* Wake(std::shared_ptr<TierMatrixBenchmark> benchmark = BenchmarkMatrix(3), bool forceLow = false) {
        lowMemory = std::make_shared<TierMatrix>();
        auto grid = Alternative<GridSetting>(0, 0);
        // No benchmark level allows 5 decorations, so this number alone shows that the low-memory
        // matrix is answering.
        grid.m_MaxDecorations = 5;
        lowMemory->m_GridSettings.push_back(grid);
        Engine::GameObject* object = Engine::GameObject::Create("TierManager");
        // The object stays inactive until the matrices and the low-memory flag are set, since the
        // manager chooses its matrix as it wakes. With the object active, AddComponent would wake
        // it with neither in place.
        object->SetActive(false);
        auto* manager = object->AddComponent<TierManager>();
        manager->SetMatrices(std::move(benchmark), lowMemory);
        manager->SetHasLowMemory(forceLow);
        object->SetActive(true);
        return manager;
    }

    static Tamsel::Saving::SaveManager& Save() { return *Tamsel::Saving::SaveManager::Instance(); }

    std::shared_ptr<TierMatrix> lowMemory;
};

TEST_F(TierManagerTest, TheMemoryThresholdsDecideTheMatrixAndTheRenderTexture) {
    struct Case {
        int hardware, system, graphics;
        bool lowMemory, lowEndTexture;
    };
    // A positive hardware size up to 1024 makes the device low on memory whatever the others say.
    // At 0 or below it gives no answer, and the system and graphics sizes decide: 1024 and 200 are
    // enough, 1023 and 199 are not. All zeros do not count as low memory yet still ask for the
    // low-end texture, so the two answers must not be merged into one. A graphics size of -1
    // triggers neither.
    const Case cases[] = {
        {1024, 4096, 1024, true, true}, {1025, 4096, 1024, false, false}, {0, 1024, 1024, false, false},
        {0, 1023, 1024, true, true},    {0, 4096, 200, false, false},     {0, 4096, 199, true, true},
        {0, 0, 0, false, true},         {-5, 4096, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "hardware " << c.hardware << ", system " << c.system << ", graphics " << c.graphics);
        // The reset comes first, and the data path, types, service and sizes are set after it, so
        // that nothing from the round before decides this one. The manager is woken last, when all
        // of them are in place.
        Engine::Application::Reset();
        Engine::Application::setPersistentDataPath(dataDir());
        Engine::Application::Initialize({});
        // The low-memory warning is a development build's log line, whatever this build is.
        Engine::Application::setIsDevelopmentBuild(true);
        Tamsel::Racing::RegisterRenderingTypes();
        Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(std::make_shared<FakeHardware>(c.hardware));
        Engine::SystemInfo::setSystemMemorySize(c.system);
        Engine::SystemInfo::setGraphicsMemorySize(c.graphics);
        Engine::ScopedLogCapture log;
        TierManager* manager = Wake();
        EXPECT_EQ(TierManager::IsLowMemoryDevice(), c.lowMemory);
        EXPECT_EQ(TierManager::UseLowEndRenderTexture(), c.lowEndTexture);
        EXPECT_EQ(manager->CurrentSettings() == lowMemory.get(), c.lowMemory);
        EXPECT_EQ(log->Contains(Engine::LogType::Warning, "Low Memory Device Warning!"), c.lowMemory);
        EXPECT_EQ(Engine::Application::targetFrameRate(), c.lowMemory ? -1 : TierManager::TARGET_FRAMERATE);
        EXPECT_EQ(KOVA::Culling::LODHelper::IsLowEnd(), c.lowMemory);
    }
}

TEST_F(TierManagerTest, ALowMemoryDeviceKeepsNeutralMarksAndNoBenchmark) {
    // The flag forces the low-memory matrix without any memory size being set.
    Wake(BenchmarkMatrix(3), true);
    EXPECT_FALSE(TierManager::BenchmarkRequired());
    EXPECT_EQ(TierManager::CurrentTier(), 0);
    EXPECT_EQ(TierManager::NumBenchmarkLevels(), 0);
    EXPECT_FALSE(TierManager::IncrementBenchmarkLevel());
    EXPECT_EQ(TierManager::GetBenchmarkFramerate(), -1.0f);
    EXPECT_FALSE(TierManager::HighlightEffectOn());
    // The low-memory grid setting asks for marks of at least (0, 0), so it qualifies even at the
    // neutral marks.
    EXPECT_EQ(TierManager::MaxDecorations(), 5);
    // The property is the tier plus one: tier 0 reports 1 here, and tier 1 reports 2 in the
    // benchmark test below.
    EXPECT_EQ(TelemetryCustomUserPropertiesHandler::GetIntPropertyValue(
                  TelemetryCustomUserPropertiesHandler::eCustomUserProperties::TIER_PERFORMANCE),
              1);
}

TEST_F(TierManagerTest, EveryQueryHasItsNeutralAnswerWhenNothingQualifies) {
    // No manager at all, then a manager whose matrices hold nothing.
    for (bool awake : {false, true}) {
        SCOPED_TRACE(awake ? "empty matrices" : "no manager");
        // Only the benchmark matrix is empty; the low-memory one that Wake makes still allows 5
        // decorations. The -1 below therefore also shows that a manager does not fall back from
        // one matrix to the other.
        if (awake) Wake(std::make_shared<TierMatrixBenchmark>());
        EXPECT_EQ(TierManager::GetBuilderModeMeshDefinitions(), nullptr);
        EXPECT_EQ(TierManager::GetRacingMeshDefinitions(), nullptr);
        EXPECT_EQ(TierManager::MaxDecorations(), -1);
        EXPECT_EQ(TierManager::MaxGridObjectInstanceMultiplier(), -1);
        // Neutral does not mean off throughout: the transparent renderers and the decoration
        // details default to on, while the payoff and stadium extras default to off.
        EXPECT_TRUE(TierManager::GetEnableHighEndTransparentRenderers());
        EXPECT_TRUE(TierManager::HighEndDecorationDetailsOn());
        EXPECT_FALSE(TierManager::HighEndBuilderPayoffOn());
        EXPECT_FALSE(TierManager::MTStadiumSpotlightOn());
        EXPECT_FALSE(TierManager::MTStadiumBloomOn());
        EXPECT_FALSE(TierManager::MTStadiumHighEndPhysicsOn());
        EXPECT_EQ(TierManager::GetProjectSettingsTier(), 0);
        // This is the one query here that tells the two rounds apart: no value without a manager,
        // and false with a manager that has no matching setting.
        EXPECT_EQ(TierManager::TrackPropsOn(), awake ? std::optional<bool>(false) : std::nullopt);
    }
}

TEST_F(TierManagerTest, TheSmallerMarginPicksTheAlternative) {
    TierMatrix matrix;
    const std::vector<GridSetting> list = {Alternative<GridSetting>(0, 0), Alternative<GridSetting>(5, 0),
                                           Alternative<GridSetting>(5, 5)};
    // An alternative's margin is the smaller of its two distances to the device's marks. For (6,
    // 4), the entry (0, 0) has distances 6 and 4, so margin 4; (5, 0) has 1 and 4, so margin 1;
    // (5, 5) fails because 4 is below 5. The smallest margin wins, which is the closest fit.
    EXPECT_EQ(matrix.GetTier(6, 4, list), &list[1]) << "(5, 5) is skipped, (5, 0) has the smaller margin 1";
    // The level is the position in the list plus one, which leaves 0 free to mean that nothing
    // qualified.
    EXPECT_EQ(matrix.GetTierLevel(6, 4, list), 2);
    EXPECT_EQ(matrix.GetTier(-1, 0, list), nullptr);
    EXPECT_EQ(matrix.GetTierLevel(-1, 0, list), 0);
    const std::vector<GridSetting> ties = {Alternative<GridSetting>(2, 0), Alternative<GridSetting>(0, 2)};
    EXPECT_EQ(matrix.GetTier(4, 4, ties), &ties[0]) << "on equal margins the first listed stays";
    EXPECT_EQ(matrix.GetTier(4, 4, std::vector<GridSetting>{}), nullptr);
}

TEST_F(TierManagerTest, TheBenchmarkSavesTheLastLevelThatHeldItsTarget) {
    // The matrix applies quality levels 0 to 2, so the engine needs at least that many; four leave
    // room above the highest.
    Engine::QualitySettings::SetLevels(std::vector<Engine::QualityLevel>(4));
    Wake(BenchmarkMatrix(3));
    ASSERT_TRUE(TierManager::BenchmarkRequired());
    EXPECT_EQ(TierManager::NumBenchmarkLevels(), 3);
    EXPECT_EQ(TierManager::GetBenchmarkFramerate(), 30.0f);
    // Samples pass at levels 0 and 1 and fail at 2.
    EXPECT_TRUE(TierManager::IncrementBenchmarkLevel());
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(TierManager::IncrementBenchmarkLevel());
    EXPECT_EQ(TierManager::GetBenchmarkFramerate(), 50.0f);
    EXPECT_EQ(TierManager::MaxDecorations(), 30);
    // The benchmark stands at level 2, whose samples failed, so completing it steps back to level
    // 1 and applies that again: decorations drop from 30 to 20. The saved level is the one that
    // held, not the one last tried.
    TierManager::OnBenchmarkComplete();
    EXPECT_EQ(TierManager::CurrentTier(), 1);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(TierManager::MaxDecorations(), 20);
    EXPECT_FALSE(TierManager::BenchmarkRequired());
    EXPECT_EQ(Save().Load(TierMatrixBenchmark::BENCHMARK_LEVEL_SAVE_KEY, -1), 1);
    EXPECT_TRUE(Save().Load(TierMatrixBenchmark::HAS_COMPLETED_BENCHMARK_SAVE_KEY, false));
    EXPECT_EQ(TelemetryCustomUserPropertiesHandler::GetIntPropertyValue(
                  TelemetryCustomUserPropertiesHandler::eCustomUserProperties::TIER_PERFORMANCE),
              2);
}

TEST_F(TierManagerTest, EveryLevelPassingEndsAtTheLastAndOneLevelEndsAtOnce) {
    Wake(BenchmarkMatrix(3));
    EXPECT_TRUE(TierManager::IncrementBenchmarkLevel());
    EXPECT_TRUE(TierManager::IncrementBenchmarkLevel());
    // With no level left, the call returns false and level 2 counts as passed. That is why
    // completing keeps tier 2 here, whereas the test before, which reached level 2 without this
    // third call, ends at 1.
    EXPECT_FALSE(TierManager::IncrementBenchmarkLevel());
    TierManager::OnBenchmarkComplete();
    EXPECT_EQ(TierManager::CurrentTier(), 2);

    Engine::Object::DestroyImmediate(TierManager::Instance()->gameObject());
    // Only the saved level is removed; the mark of a completed benchmark stays in the save.
    // Without the removal the check at the end could read the level of the first run.
    Save().Remove(TierMatrixBenchmark::BENCHMARK_LEVEL_SAVE_KEY);
    Wake(BenchmarkMatrix(1));
    EXPECT_EQ(TierManager::NumBenchmarkLevels(), 1) << "every minimum mark is 0";
    EXPECT_FALSE(TierManager::IncrementBenchmarkLevel());
    // OnBenchmarkComplete is not called in this second run, so level 0 must have been saved
    // without it.
    EXPECT_EQ(Save().Load(TierMatrixBenchmark::BENCHMARK_LEVEL_SAVE_KEY, -1), 0);
}

TEST_F(TierManagerTest, ARestoredBenchmarkLevelIsKeptInsideTheMatrixLevels) {
    // The level is mirrored to the cloud: what comes back is outside input.
    for (int restored : {99, -7}) {
        SCOPED_TRACE(restored);
        Save().Save(TierMatrixBenchmark::BENCHMARK_LEVEL_SAVE_KEY, restored, true);
        Wake(BenchmarkMatrix(3));
        // A level beyond the last is held at 2 and a negative one at 0. The frame-rate target
        // follows, 50 or 30, so no index outside the matrix is ever used.
        EXPECT_EQ(TierManager::CurrentTier(), restored > 0 ? 2 : 0);
        EXPECT_EQ(TierManager::GetBenchmarkFramerate(), restored > 0 ? 50.0f : 30.0f);
        // The level is read on waking, so this manager has to go before the next planted value can
        // take effect.
        Engine::Object::DestroyImmediate(TierManager::Instance()->gameObject());
    }
}

TEST_F(TierManagerTest, TheScoreTableKnowsOnlyItsExactKeys) {
    EXPECT_EQ(TierMapper::DEVICE_SCORES().size(), 87u);
    ASSERT_EQ(TierMapper::DEVICE_NAMES().size(), 87u);
    EXPECT_EQ(TierMapper::DEVICE_NAMES().front().first, "iPhone11,8");
    EXPECT_EQ(TierMapper::DEVICE_NAMES().back().second, "Apple iPod Touch G2");
    const TierMapper::sDeviceScores* scores = TierMapper::FindScores("iPhone10,3");
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->G3DMark, 1611);
    EXPECT_EQ(scores->MemMark, 25843521);
    EXPECT_EQ(*TierMapper::FindName("iPhone10,3"), "Apple iPhone X");
    // Keys are compared character by character. The table has "iPad 8,6" with a space, so
    // "iPad8,6" finds nothing, and neither does the lower-case form of a listed iPhone.
    for (const char* missing : {"iPad8,6", "Pixel 7", "PC", "iphone10,3"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(TierMapper::FindScores(missing), nullptr);
    }
    EXPECT_NE(TierMapper::FindScores("iPad 8,6"), nullptr);
    // Names are not unique: iPhone10,3 carries this name too, as checked above. The reverse map
    // can hold one id per name, so going from id to name and back may end at a different id.
    EXPECT_EQ(TierMapper::DeviceNameToID().at("Apple iPhone X"), "iPhone10,6");
    EXPECT_EQ(TierMapper::SortedDevices3D().front(), "Apple iPhone SE");
    EXPECT_EQ(TierMapper::SortedDevicesMem().front(), "Apple iPad Pro 12.9 3nd Gen (WiFi, 6GB RAM)");
    EXPECT_EQ(TierMapper::SortedDevices3D().back(), "Apple iPhone 3G");
}

TEST_F(TierManagerTest, TheDeviceModelGivesTheMarksOrLeavesTheBenchmarkToDecide) {
    {
        // The model has to be set before Wake, because the marks are looked up as the manager
        // wakes.
        Engine::SystemInfo::setDeviceModel("iPhone10,3");
        Engine::ScopedLogCapture log;
        TierManager* manager = Wake();
        EXPECT_EQ(manager->Device3DMark(), 1611);
        EXPECT_TRUE(
            log->Contains("Applying tier settings for device \"Apple iPhone X\" with 3DMark:1611 and "
                          "MemMark:25843521"));
        // Marks of 1611 and 25843521 clear the minimums of all three levels, and level 2 would
        // have the smallest margin and allow 30 decorations. The answer of 10 therefore belongs to
        // benchmark level 0.
        EXPECT_EQ(TierManager::MaxDecorations(), 10) << "the benchmark level answers, not the marks";
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
    Engine::SystemInfo::setDeviceModel("Linux desktop");
    // A capture of its own keeps the messages of the known device out of the checks for the
    // unknown one.
    Engine::ScopedLogCapture log;
    TierManager* manager = Wake();
    EXPECT_EQ(manager->Device3DMark(), 0);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "Device \"Linux desktop\" does not have any performance scores!"));
    EXPECT_TRUE(log->Contains("Applying tier settings for device \"UNKNOWN\" with 3DMark:0 and MemMark:0"));
    // An unknown device is no failure: it carries on with marks of 0, and the benchmark is left to
    // find its level.
    EXPECT_TRUE(TierManager::BenchmarkRequired());
}

TEST_F(TierManagerTest, ProjectQualityAppliesRecordsAndRestores) {
    std::vector<Engine::QualityLevel> levels(4);
    for (int i = 0; i < 4; ++i) {
        levels[static_cast<std::size_t>(i)].name = "Q" + std::to_string(i);
        // Each level gets different values, so those read later show which level was applied:
        // level 3 has a shadow distance of 30 and a time slice of 4.
        levels[static_cast<std::size_t>(i)].shadowDistance = 10.0f * static_cast<float>(i);
        levels[static_cast<std::size_t>(i)].asyncUploadTimeSlice = i + 1;
    }
    Engine::QualitySettings::SetLevels(levels);
    ProjectQuality quality;
    quality.m_QualityLevel = 7;
    // Four levels exist, so 7 is held at 3, the last index, and the name is taken from that level.
    quality.OnValidate();
    EXPECT_EQ(quality.m_QualityLevel, 3);
    EXPECT_EQ(quality.m_LevelId, "Q3");

    Engine::ScopedLogCapture log;
    quality.ApplySetting();
    EXPECT_TRUE(log->Contains("Applied project settings:\n\tQuality Level: Q3"));
    EXPECT_EQ(ProjectQuality::AsyncUploadTimeSlice, 4);
    // Both values are changed behind the setting's back, so Cleanup can pass only by restoring
    // what ApplySetting recorded.
    Engine::QualitySettings::setShadowDistance(1.0f);
    Engine::QualitySettings::setAsyncUploadTimeSlice(33);
    quality.Cleanup();
    EXPECT_EQ(Engine::QualitySettings::shadowDistance(), 30.0f);
    EXPECT_EQ(Engine::QualitySettings::asyncUploadTimeSlice(), 4);
}

TEST_F(TierManagerTest, TheValueSettingsLogWhatTheyHold) {
    Engine::Screen::SetResolution(2048, 1536);
    ResolutionSetting resolution;
    resolution.m_ResolutionScale = 0.8f;
    resolution.m_HalfResolutionFor2PMode = true;
    // Initialize must run while the screen still has its full size, since the later calls scale
    // from that size and not from the current one.
    resolution.Initialize();
    Engine::ScopedLogCapture log;
    // Two players halve the scale of 0.8 to 0.4: 2048 x 0.4 is 819.2 and 1536 x 0.4 is 614.4, and
    // both lose their fraction.
    EXPECT_EQ(resolution.ApplyResolution(2).x, 819.0f);
    EXPECT_TRUE(log->Contains("New Resolution: (819 x 614) at 0.4 scale"));
    // This follows a call that gave 819 x 614. Scaling from that result would shrink the screen
    // further with each change of player count, but 0.8 of the full size gives 1638 x 1228.
    EXPECT_TRUE((resolution.ApplyResolution(1) == Engine::Vector2(1638.0f, 1228.0f)));
    resolution.m_HalfResolutionFor2PMode = false;
    resolution.ApplyResolution(2);
    EXPECT_TRUE(log->Contains("New Resolution: (1638 x 1228) at 0.8 scale"));

    ShaderSetting shader;
    shader.m_ShaderLOD = 300;
    shader.ApplySetting();
    EXPECT_EQ(Engine::Shader::globalMaximumLOD(), 300);
    EXPECT_TRUE(log->Contains("Applied shader setting:\n\tShader LOD: 300"));

    MeshSetting mesh;
    // The bounds are listed out of order on purpose of the check below: Initialize has to sort
    // them from the highest to the lowest.
    mesh.m_Definitions = {{0.1f, TrackDefinition::Low}, {0.6f, TrackDefinition::High}, {0.3f, TrackDefinition::Mid}};
    mesh.Initialize();
    ASSERT_EQ(mesh.Definitions().size(), 3u);
    EXPECT_EQ(mesh.Definitions()[0].LowerBounds, 0.6f);
    EXPECT_EQ(mesh.Definitions()[2].LowerBounds, 0.1f);

    GridSetting grid;
    grid.m_EnableHighEndTransparentRenderers = true;
    grid.ApplySetting();
    EXPECT_TRUE(log->Contains("High End Transparent:True"));
    PostProcessSetting post;
    post.ApplySetting();
    EXPECT_TRUE(log->Contains("Applied post process setting:\n\tBloom: OFF"));
}

TEST_F(TierManagerTest, TheShippedMatricesCoverEveryLevelAndKind) {
    auto benchmark = Engine::Content::LoadAsset<TierMatrixBenchmark>("DataAssets/Tiers/BenchmarkTierMatrix");
    auto low = Engine::Content::LoadAsset<TierMatrix>("DataAssets/Tiers/LowMemoryTierMatrix");
    ASSERT_NE(benchmark, nullptr);
    ASSERT_NE(low, nullptr);
    // The highest mark is 2, so the loop below over 0, 1 and 2 covers every benchmark level. The
    // low-memory matrix asks for no marks above 0, which are the ones such a device keeps.
    EXPECT_EQ(benchmark->GetMaxMarks(), 2);
    EXPECT_EQ(low->GetMaxMarks(), 0);
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE(level);
        // The level serves as both marks, as it does during a benchmark. A null here would leave
        // that level without a frame-rate target.
        EXPECT_NE(benchmark->GetTier(level, level, benchmark->m_FramerateSettings), nullptr);
        EXPECT_NE(benchmark->GetTier(level, level, benchmark->m_ProjectSettings), nullptr);
        EXPECT_NE(benchmark->GetRacingMeshDefinitions(level, level), nullptr);
        EXPECT_NE(benchmark->GetGridSetting(level, level), nullptr);
    }
    // Gathers the sizes of the lists that both matrices share. The frame-rate list is not among
    // them; the loop above checks it for the benchmark matrix.
    const auto kinds = [](const TierMatrix& m) {
        return std::vector<std::size_t>{m.m_ProjectSettings.size(),    m.m_ResolutionSettings.size(),
                                        m.m_ShaderSettings.size(),     m.m_BuilderModeMeshSettings.size(),
                                        m.m_RacingMeshSettings.size(), m.m_GridSettings.size(),
                                        m.m_GarageSettings.size(),     m.m_BuilderModePayoffSettings.size(),
                                        m.m_TrackPropsSettings.size(), m.m_MTStadiumSettings.size()};
    };
    for (std::size_t count : kinds(*benchmark)) EXPECT_GT(count, 0u);
    for (std::size_t count : kinds(*low)) EXPECT_GT(count, 0u);
}

}  // namespace
