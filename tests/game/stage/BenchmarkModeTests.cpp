// The benchmark mode driven frame by frame with chosen frame times: the
// trimmed mean of a sample, the target test at its edge, the walk through
// the levels to the saved outcome, and a sample of no time counted as failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMatrix.h"
#include "game/stage/BenchmarkModeContext.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/RecordingModeStage.h"

namespace {

using namespace Tamsel::Racing;
using Tiers::TierManager;
using Tiers::TierMatrixBenchmark;

/// A benchmark matrix of `levels` levels whose targets are 30, 40, 50... fps.
std::shared_ptr<TierMatrixBenchmark> BenchmarkMatrix(int levels) {
    auto matrix = std::make_shared<TierMatrixBenchmark>();
    // Each pass adds one quality, one grid and one framerate entry under the same marks, so a
    // level number finds its match in all three lists. Level 2 gets the marks 2 to 2 and a target
    // of 30 + 10 * 2 = 50 fps.
    for (int level = 0; level < levels; ++level) {
        Tiers::ProjectQuality quality;
        quality.SetMinMarks(level, level);
        quality.m_QualityLevel = level;
        quality.m_LevelId = std::string("Level").append(std::to_string(level));
        matrix->m_ProjectSettings.push_back(quality);
        Tiers::GridSetting grid;
        grid.SetMinMarks(level, level);
        matrix->m_GridSettings.push_back(grid);
        Tiers::BenchmarkFramerateSetting framerate;
        framerate.SetMinMarks(level, level);
        framerate.m_Framerate = 30.0f + 10.0f * static_cast<float>(level);
        matrix->m_FramerateSettings.push_back(framerate);
    }
    return matrix;
}

// Wires the mode by hand: a tier manager with three levels, a stage that records its actions, and
// three states that lead from initialization into a loop of sampling and increment. Tests read the
// outcome from the recorded states, the stage's actions and the saved values.
class BenchmarkModeTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        Engine::GameObject* tiers = Engine::GameObject::Create("TierManager");
        // The object stays inactive until the matrices and the memory flag are set, so the manager
        // is not switched on without them.
        tiers->SetActive(false);
        auto* manager = tiers->AddComponent<TierManager>();
        manager->SetMatrices(BenchmarkMatrix(3), std::make_shared<Tiers::TierMatrix>());
        manager->SetHasLowMemory(false);
        tiers->SetActive(true);
        stage = std::make_shared<ModeStageTesting::RecordingModeStage>("benchmark");
        RacingServices::Set<IModeStage>(stage);

        Engine::GameObject* node = Engine::GameObject::Create("Benchmark");
        context = node->AddComponent<BenchmarkModeContext>();
        auto* init = node->AddComponent<BenchmarkInitializationState>();
        auto* sample = node->AddComponent<BenchmarkSampleFramerateState>();
        auto* increment = node->AddComponent<BenchmarkIncrementState>();
        init->SetBenchmarkStateID("INITIALIZATION");
        sample->SetBenchmarkStateID("SAMPLE_FRAMERATE");
        increment->SetBenchmarkStateID("INCREMENT");
        init->SetNextStateReference(sample);
        sample->SetNextStateReference(increment);
        // Increment leads back to sampling, so the chain has no end of its own. A run stops when a
        // sample misses its target or no further level is left.
        increment->SetNextStateReference(sample);
        for (MachineState* state : {static_cast<MachineState*>(init), static_cast<MachineState*>(sample),
                                    static_cast<MachineState*>(increment)})
            context->AddState(state);
        // Subscribed before Initialize, so that no status update from the first state on is lost.
        context->OnContextStatusUpdated().Add({this, &BenchmarkModeTest::Record});
        context->Initialize({});
    }
    void TearDown() override {
        RacingServices::Remove<IModeStage>();
        EngineTest::TearDown();
    }
    void Record() {
        // After the mode closes there is no current state, and such an update adds nothing. A
        // sampling state is stored with the tier active at that moment, for example
        // "SAMPLE_FRAMERATE 1".
        if (const MachineState* state = context->CurrentState())
            states.push_back(state->StateID() +
                             (state->StateID() == "INCREMENT" || state->StateID() == "INITIALIZATION"
                                  ? ""
                                  : std::string(" ").append(std::to_string(TierManager::CurrentTier()))));
    }
    /// Runs the mode until it closes (or 1000 frames), every frame taking `frameTime`.
    void RunAt(float frameTime) {
        context->SetState(eBenchmarkModeID::INITIALIZATION);
        // The first recorded action ends the run. The limit of 1000 frames keeps a mode that does
        // not close from hanging the test.
        for (int frame = 0; frame < 1000 && stage->actions.empty(); ++frame) context->UpdateContext(frameTime);
    }
    static Tamsel::Saving::SaveManager& Save() { return *Tamsel::Saving::SaveManager::Instance(); }

    std::shared_ptr<ModeStageTesting::RecordingModeStage> stage;
    BenchmarkModeContext* context = nullptr;
    std::vector<std::string> states;
};

TEST(BenchmarkSampleTest, TheShortestAndLongestFramesAreDroppedAndNoTimeIsAFailedSample) {
    // With the half-second frame, 32 frames take about 1.53 s, which is only 20.9 fps. Without it
    // each frame left lasts 1/30 s, which gives 30.
    std::vector<float> times(31, 1.0f / 30.0f);
    times.push_back(0.5f);
    EXPECT_NEAR(BenchmarkSampleFramerateState::TrimmedFrameRate(times), 30.0f, 1e-3f);
    EXPECT_EQ(BenchmarkSampleFramerateState::TrimmedFrameRate(std::vector<float>(32, 0.0f)), 0.0f)
        << "not an endless rate that passes every target";
}

TEST_F(BenchmarkModeTest, EveryLevelPassingWalksUpToTheLastAndCloses) {
    // 60 fps beats 30, 40 and 50. The third increment finds no level 3 and closes the mode, so the
    // saved level is 2.
    RunAt(1.0f / 60.0f);
    EXPECT_EQ(states, (std::vector<std::string>{"INITIALIZATION", "SAMPLE_FRAMERATE 0", "INCREMENT",
                                                "SAMPLE_FRAMERATE 1", "INCREMENT", "SAMPLE_FRAMERATE 2", "INCREMENT"}));
    EXPECT_EQ(stage->ActionKeys(), (std::vector<std::string>{"CLOSE"}));
    EXPECT_EQ(context->CurrentState(), nullptr);
    EXPECT_EQ(context->FrameRates().size(), 3u);
    EXPECT_EQ(Save().Load(TierMatrixBenchmark::BENCHMARK_LEVEL_SAVE_KEY, -1), 2);
    EXPECT_TRUE(Save().Load(TierMatrixBenchmark::HAS_COMPLETED_BENCHMARK_SAVE_KEY, false));
}

TEST_F(BenchmarkModeTest, ASlowDeviceKeepsTheLastLevelThatHeldItsTarget) {
    RunAt(1.0f / 35.0f);  // holds 30, misses 40
    EXPECT_EQ(states,
              (std::vector<std::string>{"INITIALIZATION", "SAMPLE_FRAMERATE 0", "INCREMENT", "SAMPLE_FRAMERATE 1"}));
    EXPECT_EQ(stage->ActionKeys(), (std::vector<std::string>{"CLOSE"}));
    // The miss happened at level 1, yet the tier is back at 0, while the report still describes
    // the failed sample.
    EXPECT_EQ(TierManager::CurrentTier(), 0);
    EXPECT_EQ(context->LastSampleReport(), "35.00 / 40 fps at level:1");
}

TEST_F(BenchmarkModeTest, TheTargetHoldsAtExactlyItsRate) {
    context->SetState(eBenchmarkModeID::SAMPLE_FRAMERATE);
    context->OnSampleComplete(30.0f);
    EXPECT_EQ(context->CurrentState()->StateID(), "INCREMENT") << "30.00 holds a target of 30";
    // The pass through INCREMENT has raised the level to 1, so the next sample is held against 40
    // instead of 30.
    context->SetState(eBenchmarkModeID::SAMPLE_FRAMERATE);
    context->OnSampleComplete(39.99f);
    EXPECT_EQ(context->CurrentState(), nullptr) << "39.99 misses 40";
    EXPECT_EQ(stage->ActionKeys(), (std::vector<std::string>{"CLOSE"}));
}

TEST_F(BenchmarkModeTest, FramesOfNoTimeFailTheFirstSample) {
    // A sample that waited for elapsed time would not finish here, and the run would reach its
    // frame limit without a CLOSE.
    RunAt(0.0f);
    EXPECT_EQ(states, (std::vector<std::string>{"INITIALIZATION", "SAMPLE_FRAMERATE 0"}));
    EXPECT_EQ(stage->ActionKeys(), (std::vector<std::string>{"CLOSE"}));
    EXPECT_EQ(context->FrameRates(), (std::vector<float>{0.0f}));
}

}  // namespace
