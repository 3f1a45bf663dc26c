// The endless runner's screens: the score screen's bars, positions, counter,
// new record and way on (once, also after a skip), the onboarding popups'
// swipes, button, voice-over end and next step, the pause menu's challenge
// zone, back and restart in place, the payoff's best score, and the shipped
// scenes wired up.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/endless/EndlessRunner3LaneController.h"
#include "game/endless/EndlessRunnerConfiguration.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/endless_screens/EndlessRunnerOnboardingPopupView.h"
#include "game/endless_screens/EndlessRunnerOnboardingUIManager.h"
#include "game/endless_screens/EndlessRunnerPauseMenu.h"
#include "game/endless_screens/EndlessRunnerPayoffUIManager.h"
#include "game/endless_screens/EndlessRunnerScoreSequence.h"
#include "game/endless_screens/EndlessScreenTypes.h"
#include "game/endless_screens/ScoreBar.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/states/IPauseState.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/racing/PausePopupView.h"
#include "game/racing/RacingTypes.h"
#include "game/telemetry/IEndlessRunnerTelemetrySource.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FlowActionRecorder.h"
#include "tests/support/RecordingModeStage.h"

namespace {

using namespace Tamsel::Racing;
using Keys = std::vector<std::string>;
using OnboardingState = EndlessRunnerOnboardingPopupState;

// The save manager is shared by the whole process. What one case saves is there for the next
// unless it is removed or overwritten.
Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }

// Builds the surroundings a screen looks up: a recording stage, the run's context behind its
// wrapper service, and a recorder that keeps the flow actions asked for. Screens reach these
// through RacingServices, so they must be registered before a screen is initialized.
class EndlessScreenTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRacingTypes();
        RegisterEndlessScreenTypes();
        // Asks for the instance once, so that the save manager is up before any screen reads or
        // writes a record.
        Saves();
        stage = std::make_shared<ModeStageTesting::RecordingModeStage>("Endless");
        RacingServices::Set<IModeStage>(stage);
        root = Engine::GameObject::Create("Endless");
        context = root->AddComponent<EndlessRunnerContext>();
        wrapper = root->AddComponent<GameSceneContextWrapperService>();
        // The wrapper gets its context before it is registered, so whoever looks the service up
        // finds the run behind it.
        wrapper->SetGameSceneContext(context);
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        // The recorder is given a way to run frames, which the flow needs to come up. Without it
        // no test could tell where a screen leads, so its absence ends the set-up.
        recorder = RaceTesting::StartRecordingFlow([] { Frames(3); });
        ASSERT_NE(recorder, nullptr);
    }
    void TearDown() override {
        context->Cleanup();
        // Pausing is held by a singleton. A popup left open by a test would keep the game paused
        // for the next one, so the pause is lifted here.
        if (Tamsel::Pausing::PauseManager::Instance().IsPaused()) Tamsel::Pausing::PauseManager::Instance().Resume();
        // The services refer to this test's stage and objects, so they are taken out before the
        // engine is torn down.
        RacingServices::Remove<GameSceneContextWrapperService>();
        RacingServices::Remove<IModeStage>();
        EngineTest::TearDown();
    }
    /// The context initialised on a configuration with these increments and extra-bar step.
    void Configure(std::vector<int> increments, int step) {
        // A test may call this for several cases. The context is initialized once, with its state
        // machine left stopped, and later calls only exchange the configuration.
        if (!initialized) {
            context->SetStartMachineOnInitialize(false);
            context->Initialize();
            initialized = true;
        }
        auto configuration = std::make_shared<EndlessRunnerConfiguration>();
        // A document that passes the configuration's own checks comes first, so that the other
        // fields hold usable values; the two fields under test are overwritten afterwards.
        configuration->LoadFromJsonText(R"({"CharacterSpeed": 10, "ScorePerUnit": 1, "CoinsToBoost": 10,
            "ScoreNeededToRedWheel": [100], "EndlessFlagPerExtraDistance": 50})");
        configuration->ScoreNeededToRedWheel = std::move(increments);
        configuration->EndlessFlagPerExtraDistance = step;  // past the document's check, as the screen may see it
        context->UseConfiguration(configuration);
    }

    std::shared_ptr<ModeStageTesting::RecordingModeStage> stage;
    Engine::GameObject* root = nullptr;
    EndlessRunnerContext* context = nullptr;
    GameSceneContextWrapperService* wrapper = nullptr;
    RaceTesting::ActionRecordingView* recorder = nullptr;
    bool initialized = false;
};

// --- The score screen -----------------------------------------------------------------------------

class ScoreScreenTest : public EndlessScreenTest {
protected:
    /// The sequence over a track whose template bar stands at x -990, the marker beside it.
    EndlessRunnerScoreSequence* MakeSequence() {
        Engine::GameObject* screen = Engine::GameObject::Create("Score");
        auto* sequence = screen->AddComponent<EndlessRunnerScoreSequence>();
        Engine::Transform* track = Engine::GameObject::Create("Track", screen->transform())->transform();
        Engine::Transform* bars = Engine::GameObject::Create("Bars", track)->transform();
        auto* first = Engine::GameObject::Create("Bar0", bars)->AddComponent<ScoreBar>();
        // The wheel panel is a child of the template bar, so the bars made from the template have
        // one too.
        first->m_WheelPanel = Engine::GameObject::Create("WheelPanel", first->transform());
        first->transform()->setLocalPosition({-990.0f, 0.0f, 0.0f});
        sequence->m_FirstScoreBar = first;
        sequence->m_ScoreBarsAnchor = bars;
        // The flag hangs under the same anchor as the bars and moves with them when they scroll.
        // The marker hangs under the track and keeps its own position.
        sequence->m_RecordFlagPosition = Engine::GameObject::Create("Flag", bars)->transform();
        sequence->m_PlayerPosition = Engine::GameObject::Create("Marker", track)->transform();
        // The marker starts on the first bar, at the place that stands for score 0.
        sequence->m_PlayerPosition->setLocalPosition({-990.0f, 0.0f, 0.0f});
        sequence->m_FillBar = Engine::GameObject::Create("Fill", track)->transform();
        sequence->m_NewRecordSticker = Engine::GameObject::Create("Sticker", screen->transform());
        sequence->m_Trundax = Engine::GameObject::Create("Truck", track)->transform();
        sequence->m_SkipButton =
            Engine::GameObject::Create("Skip", screen->transform())->AddComponent<Tamsel::UI::UIButton>();
        return sequence;
    }
    // Reads the bars' scores in their order along the track, so a whole layout can be compared at
    // once.
    static std::vector<int> Scores(const EndlessRunnerScoreSequence& sequence) {
        std::vector<int> scores;
        for (const auto& bar : sequence.ScoreBars()) scores.push_back(bar->Score());
        return scores;
    }
    /// Runs the presentation for `seconds` of game time.
    static void Run(float seconds) { Frames(static_cast<int>(seconds * 20.0f + 0.5f), 0.05f); }
};

TEST_F(ScoreScreenTest, BarsFollowTheIncrementsThenTheStepUntilScoreAndRecordArePassed) {
    struct Case {
        std::vector<int> increments;
        int step;
        float score;
        int best;
        std::vector<int> bars;
    };
    // The increments are gaps, not totals: from 0, {300, 400} gives bars at 300 and 700. The extra
    // bars then go on by the step, so 5 of them at 50 run from 750 to 950.
    for (const Case& c : {
             // 120 + 5 x 50 is below 700: the score adds nothing; max(4, 5 + 0) = 5 extra bars.
             Case{{300, 400}, 50, 120.0f, 0, {0, 300, 700, 750, 800, 850, 900, 950}},
             // 120 + 250 is not below 250: 5 + 120 / 50 = 7 extra bars.
             Case{{100, 150}, 50, 120.0f, 0, {0, 100, 250, 300, 350, 400, 450, 500, 550, 600}},
             // A step that is not above 0 is never divided by: the screen's own 50.
             Case{{300, 400}, 0, 120.0f, 0, {0, 300, 700, 750, 800, 850, 900, 950}},
             // The saved record is passed too: 5 + 1000 / 100 = 15 extra bars, the last at 1900.
             Case{{300, 100},
                  100,
                  50.0f,
                  1000,
                  {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900}},
         }) {
        // The last bar's score names the case in a failure message. The first and third share 950:
        // a step of 0 must give the same bars as 50.
        SCOPED_TRACE(c.bars.back());
        // The case before may have saved its score as a record. Left in place, it would turn the
        // next equal score of 120 into no new record.
        Saves().Remove(EndlessRunnerScoreSequence::NEW_RECORD_SAVE_KEY);
        if (c.best > 0) Saves().Save(EndlessRunnerScoreSequence::NEW_RECORD_SAVE_KEY, c.best);
        Configure(c.increments, c.step);
        // Configuration and score are in place before Initialize, which lays out the bars and
        // compares the score with the record.
        context->SetScore(c.score);
        EndlessRunnerScoreSequence* sequence = MakeSequence();
        sequence->Initialize();
        EXPECT_EQ(Scores(*sequence), c.bars);
        ASSERT_GE(sequence->ScoreBars().size(), 2u);
        EXPECT_FALSE(sequence->ScoreBars()[0]->m_WheelPanel->activeSelf()) << "the template shows no wheel";
        // Bars stand 415 apart from the template's -990, so the third is at -990 + 830 = -160.
        EXPECT_FLOAT_EQ(sequence->ScoreBars()[2]->transform()->localPosition().x, -990.0f + 2 * 415.0f);
        EXPECT_EQ(sequence->IsNewRecord(), c.best == 0);
        // The sequence is not started here, so a new record must already be saved by Initialize.
        // It is saved as a whole number; a score of 50 under a record of 1000 leaves the 1000
        // alone.
        EXPECT_EQ(Saves().Load(EndlessRunnerScoreSequence::NEW_RECORD_SAVE_KEY, 0),
                  c.best == 0 ? static_cast<int>(c.score) : c.best);
        sequence->CleanUp();
        // Destroyed at once, so the next case builds its screen without this one beside it.
        Engine::Object::DestroyImmediate(sequence->gameObject());
    }
}

TEST_F(ScoreScreenTest, PositionsAndScoresInterpolateBetweenTheBarsAroundThem) {
    Configure({300, 400}, 50);
    context->SetScore(120.0f);
    EndlessRunnerScoreSequence* sequence = MakeSequence();
    sequence->Initialize();  // bars 0 at -990, 300 at -575, 700 at -160, 750 at 255 ...
    // 120 is 0.4 of the way from 0 to 300, so the position is 0.4 of the 415 between those bars:
    // -824. The next check takes 725, halfway from 700 to 750, which gives 47.5.
    EXPECT_NEAR(sequence->GetXPositionFromScore(120.0f), -990.0f + 0.4f * 415.0f, 1e-3f);
    EXPECT_NEAR(sequence->GetXPositionFromScore(725.0f), -160.0f + 0.5f * 415.0f, 1e-3f);
    // A score below the first bar is held at that bar, so the marker never leaves the track on the
    // left; the check after it does the same for the right end.
    EXPECT_FLOAT_EQ(sequence->GetXPositionFromScore(-5.0f), -990.0f);
    EXPECT_FLOAT_EQ(sequence->GetXPositionFromScore(5000.0f),
                    sequence->ScoreBars().back()->transform()->localPosition().x)
        << "beyond the last bar stays on it";
    // The way back from the position to the score. It ends in a whole number, so it may differ
    // from 120 by one.
    EXPECT_NEAR(sequence->GetScoreFromX(-990.0f + 0.4f * 415.0f), 120, 1);
    EXPECT_EQ(sequence->GetScoreFromX(-3000.0f), 0) << "left of the first bar";
    // Under x 0 the nearest bar is 700 at -160, and 0 lies right of it: between 700 and 750.
    EXPECT_EQ(sequence->MiddleScore(), 700 + static_cast<int>(160.0f / 415.0f * 50.0f));
    sequence->CleanUp();
}

/// Counts the run's reports ("CloseEndlessRunner") the screen sends, over a
/// source that always has a run; the source goes with the counter.
class RunReports {
public:
    // Puts in place both ends of the reporting: a source that has a run to report and a back end
    // that keeps what it is sent. The back end is marked as started before it is added.
    RunReports() {
        struct OneRun final : IEndlessRunnerTelemetrySource {
            // An empty optional would mean that there is no run to report. A default report is
            // enough, since only the number of events is counted.
            std::optional<EndlessRunnerRunReport> GetEndlessRunnerRunReport() const override {
                return EndlessRunnerRunReport{};
            }
        };
        RacingServices::Set<IEndlessRunnerTelemetrySource>(std::make_shared<OneRun>());
        m_BackEnd->started = true;
        Tamsel::Analytics::TelemetryServiceManager::Add(m_BackEnd);
    }
    ~RunReports() { RacingServices::Remove<IEndlessRunnerTelemetrySource>(); }
    // A copy would remove the shared source when it goes, while the first counter is still in use.
    RunReports(const RunReports&) = delete;
    RunReports& operator=(const RunReports&) = delete;

    // Filters by name, so other events that reach the back end do not count.
    long operator()() const {
        return std::count_if(m_BackEnd->sent.begin(), m_BackEnd->sent.end(),
                             [](const auto& event) { return event.Name == "CloseEndlessRunner"; });
    }

private:
    // Made before the constructor's body, which sets and adds it. The pointer is shared with the
    // telemetry manager, and this copy lets the counter read what was sent.
    std::shared_ptr<TelemetryTesting::RecordingTelemetryService> m_BackEnd =
        std::make_shared<TelemetryTesting::RecordingTelemetryService>();
};

TEST_F(ScoreScreenTest, ARunBelowTheRecordKeepsItAndLeavesForTheChallengeZoneAfterTwoSeconds) {
    // The run's report goes out once, as the screen leaves without a wheel.
    const RunReports reports;
    // Saved before Initialize, which compares the run's 120 with it: the score does not beat 500,
    // so the record and its flag stay.
    Saves().Save(EndlessRunnerScoreSequence::NEW_RECORD_SAVE_KEY, 500);
    Configure({300, 400}, 50);
    context->SetScore(120.0f);
    EndlessRunnerScoreSequence* sequence = MakeSequence();
    sequence->Initialize();
    EXPECT_FALSE(sequence->IsNewRecord());
    EXPECT_TRUE(sequence->m_RecordFlagPosition->gameObject()->activeSelf());
    // 500 lies halfway between the bars at 300 and 700, so the flag stands at -575 + 0.5 * 415 =
    // -367.5.
    EXPECT_NEAR(sequence->m_RecordFlagPosition->localPosition().x, sequence->GetXPositionFromScore(500.0f), 1e-3f);
    sequence->StartSequence();
    // Run steps in frames of 0.05 s, so this is 16 frames. By then the marker and the counter have
    // both reached the run's score.
    Run(0.8f);
    EXPECT_NEAR(sequence->ShowingScore(), 120, 1) << "the counter shows the score under the marker";
    EXPECT_NEAR(sequence->m_PlayerPosition->localPosition().x, sequence->GetXPositionFromScore(120.0f), 1e-2f);
    // Brings the total to 3 s. The screen must still be waiting here, and the 0.6 s after it must
    // be enough for it to leave, which fixes the leaving time between the two.
    Run(2.2f);  // the chomp's half second, then 1.5 s: the jaw closes
    EXPECT_TRUE(recorder->asked.empty());
    Run(0.6f);  // and half a second later the screen leaves
    // The close is asked for before the next place, and the order of the recorded keys is part of
    // the check. With no wheel and no new record the way leads straight to the challenge zone.
    EXPECT_EQ(recorder->Keys(), (Keys{"CLOSE", "GO_TO_CHALLENGE_ZONE"})) << "no red wheel won";
    EXPECT_EQ(reports(), 1);
    // Time enough for a timer left behind to leave a second time or to send the report again.
    Run(5.0f);
    EXPECT_EQ(recorder->asked.size(), 2u) << "left once";
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(Saves().Load(EndlessRunnerScoreSequence::NEW_RECORD_SAVE_KEY, 0), 500);
    EXPECT_FALSE(sequence->m_NewRecordSticker->activeSelf());
    sequence->CleanUp();
}

TEST_F(ScoreScreenTest, ANewRecordBeyondTheMiddleScrollsCelebratesAndLeavesForThePayoffWithTheWheels) {
    // The payoff opens once the run's scene is gone: the run's report goes out as the screen leaves.
    const RunReports reports;
    Configure({300, 400}, 50);
    // The wheels are due at 300 and at 300 + 400 = 700. The score 350 passes the first and 900 the
    // second; each call gives one wheel, so a single jump to 900 would not give both here.
    context->SetScore(350.0f);
    context->SetScore(900.0f);  // two wheels, one a call
    ASSERT_EQ(context->NumberOfRedWheelsWon(), 2);
    EndlessRunnerScoreSequence* sequence = MakeSequence();
    sequence->Initialize();
    ASSERT_TRUE(sequence->IsNewRecord());
    // For these bars the middle is 700 + 19 = 719. A score of 900 lies beyond it, so the bars have
    // to scroll under the marker; a score below it would only move the marker.
    ASSERT_LT(sequence->MiddleScore(), 900);
    sequence->StartSequence();
    // The scroll's length depends on its distance: 900 stands three bars after the 750 at 255, at
    // 255 + 3 * 415 = 1500, and each unit takes the same time.
    const float scroll = sequence->GetXPositionFromScore(900.0f) * EndlessRunnerScoreSequence::SCROLL_TIME_PER_UNIT;
    Run(0.75f + scroll + 0.8f);
    // The anchor ends at minus the score's position, about -1500, which brings that bar to the
    // middle of the screen at x 0.
    EXPECT_NEAR(sequence->m_ScoreBarsAnchor->localPosition().x, -sequence->GetXPositionFromScore(900.0f), 1e-2f);
    EXPECT_NEAR(sequence->ShowingScore(), 900, 1) << "the bar of the score under the marker";
    EXPECT_TRUE(sequence->m_NewRecordSticker->activeSelf());
    // Long enough for the shorter wait of an ordinary run to have ended, so an empty record shows
    // that the longer celebration is in use.
    Run(2.5f);  // the celebration's 3 s, not 1.5
    EXPECT_TRUE(recorder->asked.empty());
    Run(1.2f);
    // This run has a new record as well as wheels. The wheels decide: the way leads to the payoff
    // scene, not to the high-score payoff that a record alone opens.
    ASSERT_EQ(recorder->Keys(), (Keys{"CLOSE", "GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE"}));
    // The cast needs the parameter to be stored as exactly an int and throws for another type; at
    // throws when the key is missing. Both would fail the test.
    EXPECT_EQ(std::any_cast<int>(recorder->asked[1].parameters.at("TOTAL_RED_WHEELS")), 2);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(Saves().Load(EndlessRunnerScoreSequence::NEW_RECORD_SAVE_KEY, 0), 900);
    sequence->CleanUp();
}

// The screen's "CLOSE" cleans it up at once, as its view's close does: the
// wheels won are still those the payoff opens with.
TEST_F(ScoreScreenTest, TheWheelsWonReachThePayoffWhenClosingTheScreenCleansItUpAtOnce) {
    Configure({300, 400}, 50);
    // 350 passes the first mark at 300 and not the second at 700, so one wheel is won.
    context->SetScore(350.0f);
    ASSERT_EQ(context->NumberOfRedWheelsWon(), 1);
    EndlessRunnerScoreSequence* sequence = MakeSequence();
    sequence->Initialize();
    // The hook runs inside the request to close, between the two actions. The sequence is cleaned
    // up before it asks for the payoff, so the number of wheels has to be read before the close.
    recorder->onAsked = [sequence](std::string_view key) {
        if (key == "CLOSE") sequence->CleanUp();
    };
    sequence->StartSequence();
    sequence->OnSkip();
    // The hook holds a pointer to the sequence, so it is taken off once the two actions are
    // recorded. No further CleanUp follows, as the hook has already done it.
    recorder->onAsked = nullptr;
    ASSERT_EQ(recorder->Keys(), (Keys{"CLOSE", "GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE"}));
    EXPECT_EQ(std::any_cast<int>(recorder->asked[1].parameters.at("TOTAL_RED_WHEELS")), 1);
}

// A first run beats no saved record and wins no wheel here: it stops at the
// high-score payoff over the run's scene.
TEST_F(ScoreScreenTest, ASkipDuringTheFirstPartLeavesAtOnceAndNothingPendingLeavesAgain) {
    // The first wheel is due at 300, so 120 wins none, and with no record saved any score here is
    // a new one.
    Configure({300, 400}, 50);
    context->SetScore(120.0f);
    EndlessRunnerScoreSequence* sequence = MakeSequence();
    sequence->Initialize();
    ASSERT_TRUE(sequence->IsNewRecord());
    sequence->StartSequence();
    Run(0.3f);
    // Goes through the button, so its listener is covered as well; the second skip below calls the
    // method directly. Only the first may leave.
    sequence->m_SkipButton->ButtonFiredResponse.Invoke();
    EXPECT_EQ(recorder->Keys(), (Keys{"CLOSE", "GO_TO_ENDLESS_RUNNER_HIGHSCORE_PAYOFF"}));
    EXPECT_TRUE(context->SkippedEndscreen());
    sequence->OnSkip();
    // Gives the stopped tweens and timers of the presentation time to fire if one were still
    // running.
    Run(6.0f);
    EXPECT_EQ(recorder->asked.size(), 2u) << "the pending tweens and timers were stopped";
    sequence->CleanUp();
}

TEST_F(ScoreScreenTest, TheConfigurationReplacesAFlagStepThatIsNotAboveZero) {
    EndlessRunnerConfiguration builtIn;
    // The built-in configuration supplies the value expected as the replacement, so the test holds
    // when that document changes.
    builtIn.LoadFromJsonText(*Engine::Resources::LoadText(EndlessRunnerConfiguration::BUILT_IN_PATH));
    // A built-in step that was itself not above 0 would make the comparison below worthless, so
    // the test stops here in that case.
    ASSERT_GT(builtIn.EndlessFlagPerExtraDistance, 0);
    // The limit itself and a value below it. Each round has its own log capture, so each must
    // report the field by name.
    for (const char* step : {"0", "-20"}) {
        Engine::ScopedLogCapture log;
        EndlessRunnerConfiguration configuration;
        // The step is joined into the document as text and goes through the loader's check, unlike
        // Configure, which sets the field after that check.
        configuration.LoadFromJsonText(std::string(R"({"CharacterSpeed": 3, "CoinsToBoost": 4,
            "ScoreNeededToRedWheel": [5], "EndlessFlagPerExtraDistance": )") +
                                       step + "}");
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "EndlessFlagPerExtraDistance"));
        EXPECT_EQ(configuration.EndlessFlagPerExtraDistance, builtIn.EndlessFlagPerExtraDistance);
    }
}

// --- The onboarding popups ------------------------------------------------------------------------

class OnboardingPopupTest : public EndlessScreenTest {
protected:
    // Adds what the popups act on: the lane controller that carries out a swipe and the onboarding
    // state that times the next step. Both are attached to the context before it is initialized.
    void SetUp() override {
        EndlessScreenTest::SetUp();
        lanes = root->AddComponent<EndlessRunner3LaneController>();
        context->m_ThreeLaneController = lanes;
        onboarding = root->AddComponent<OnboardingState>();
        context->AddState(onboarding);
        context->SetStartMachineOnInitialize(false);
        context->Initialize();
        popup = Engine::GameObject::Create("Popup")->AddComponent<EndlessRunnerOnboardingPopupView>();
        // One detector serves all four steps, so a swipe is announced to whichever managers
        // listen. A step that is not open must not react to it.
        swipes =
            Engine::GameObject::Create("Swipe", popup->transform())->AddComponent<VehicleSelection::SwipeDetector>();
        popup->m_SwipeDetectionCollider = swipes->gameObject()->AddComponent<Engine::BoxCollider>();
        popup->m_ObstacleHighlight = Engine::GameObject::Create("Obstacle", popup->transform());
        popup->m_UIGaugeHighlight = Engine::GameObject::Create("Gauge", popup->transform());
        popup->m_SwipeLeftUIManager = Manager("Left");
        popup->m_SwipeRightUIManager = Manager("Right");
        popup->m_AvoidObstacleUIManager = Manager("Avoid");
        // Closing this step does not start the next one at once, as the coin behind the obstacle
        // does that; its time-out is the other way on.
        popup->m_AvoidObstacleUIManager->m_TriggerNextStepOnDone = false;
        popup->m_UIGaugeUIManager = Manager("Gauge");
        // The gauge step is the last, so finishing it marks the onboarding as complete in the
        // save.
        popup->m_UIGaugeUIManager->m_CompletesOnboarding = true;
    }
    // Builds one step's manager under the popup with the parts it works with: hint, button, text
    // panel and the shared detector. The texts and voice-over are left unset.
    EndlessRunnerOnboardingUIManager* Manager(const char* name) {
        auto* manager =
            Engine::GameObject::Create(name, popup->transform())->AddComponent<EndlessRunnerOnboardingUIManager>();
        manager->m_SwipeDetector = swipes;
        manager->m_HandHint = Engine::GameObject::Create("Hand", manager->transform())->transform();
        manager->m_ScreenButton =
            Engine::GameObject::Create("Screen", manager->transform())->AddComponent<Tamsel::UI::UIButton>();
        manager->m_TextPanel = Engine::GameObject::Create("Text", manager->transform())->AddComponent<EliteUIPanel>();
        return manager;
    }
    void Open(std::string step) {
        Tamsel::Flow::ParameterDictionary parameters;
        // The step is stored as a string, which the popup reads as a step's name. A number has to
        // be stored as an int, as the gauge test does.
        parameters.emplace("STEP", std::any(std::move(step)));
        popup->OnViewLoaded(parameters);
    }
    // A positive dx is a swipe to the right. The two events go straight to the listeners, with the
    // end point and the movement given separately, and the height changes by only 2 so the swipe
    // stays sideways.
    void Swipe(float dx) {
        Tamsel::Input::TouchEvent touch;
        touch.Position = {400.0f, 300.0f};
        swipes->SwipeBegan.Invoke(touch);
        touch.Position = {400.0f + dx, 302.0f};
        swipes->SwipeEnded.Invoke(touch, Engine::Vector2{dx, 0.0f});
    }
    static bool Paused() { return Tamsel::Pausing::PauseManager::Instance().IsPaused(); }

    EndlessRunner3LaneController* lanes = nullptr;
    OnboardingState* onboarding = nullptr;
    EndlessRunnerOnboardingPopupView* popup = nullptr;
    VehicleSelection::SwipeDetector* swipes = nullptr;
};

TEST_F(OnboardingPopupTest, TheSwipeLeftStepIgnoresOtherSwipesThenChangesLaneClosesOnceAndStartsTheNextStep) {
    Open("FTUX_SWIPE_LEFT");
    EXPECT_TRUE(popup->m_SwipeLeftUIManager->gameObject()->activeSelf());
    EXPECT_FALSE(popup->m_SwipeRightUIManager->gameObject()->activeSelf());
    EXPECT_TRUE(popup->m_SwipeDetectionCollider->enabled());
    EXPECT_TRUE(Paused()) << "the popup holds the game";
    // Changing lanes is allowed while the popup waits for the swipe and is switched off again when
    // it closes.
    EXPECT_TRUE(lanes->LaneChangingEnabled());
    for (float dx : {60.0f, -8.0f}) {  // the wrong way, then too short
        Swipe(dx);
        EXPECT_TRUE(recorder->asked.empty()) << dx;
    }
    Swipe(-60.0f);
    // The swipe that closes the popup also drives the car: from the centre, 60 to the left makes
    // LEFT the next lane.
    EXPECT_EQ(lanes->UpcomingLane(), eLaneType::LEFT);
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"});
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(lanes->LaneChangingEnabled());
    EXPECT_TRUE(onboarding->TriggerDelayTimer().IsStarted());
    EXPECT_FLOAT_EQ(onboarding->TriggerDelayTimer().TimeLeft(), 2.0f) << "the next step 2 s later";
    // Both ways of closing are tried once more after the popup has closed. Neither may ask for a
    // second close.
    Swipe(-60.0f);
    popup->m_SwipeLeftUIManager->m_ScreenButton->ButtonFiredResponse.Invoke();
    EXPECT_EQ(recorder->asked.size(), 1u) << "closed once";
}

TEST_F(OnboardingPopupTest, TheScreenButtonThenASwipeClosesOnce) {
    Open("FTUX_SWIPE_RIGHT");
    // The button closes the step without a lane change, and the swipe after it finds nobody
    // listening, so the car stays in the centre.
    popup->m_SwipeRightUIManager->m_ScreenButton->ButtonFiredResponse.Invoke();
    Swipe(60.0f);
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"});
    EXPECT_EQ(lanes->UpcomingLane(), eLaneType::CENTER) << "the popup had closed";
    EXPECT_FALSE(Paused());
}

TEST_F(OnboardingPopupTest, TheAvoidStepTakesAnySwipeAndWithoutACoinMovesOnAfterItsTimeOut) {
    Open("FTUX_AVOID_OBSTACLE");
    EXPECT_TRUE(popup->m_ObstacleHighlight->activeSelf());
    // The earlier steps ask for one direction. This one accepts a swipe to the right just as it
    // would one to the left.
    Swipe(45.0f);
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"});
    EXPECT_FLOAT_EQ(onboarding->TriggerDelayTimer().TimeLeft(), popup->m_AvoidObstacleUIManager->m_NextStepTimeOut)
        << "the coin starts the next step; without one the time-out does";
    // The coin came first: the gauge popup opens and the time-out has nothing more to start.
    Open("FTUX_UI_GAUGE");
    // Opening the gauge step stops the timer that the avoid step left running, so the same step
    // cannot be started a second time by the time-out.
    EXPECT_FALSE(onboarding->TriggerDelayTimer().IsStarted());
}

TEST_F(OnboardingPopupTest, TheGaugeStepClosesAtItsVoiceOversEndAndCompletesTheOnboarding) {
    Open("3");  // the state passes the step's number
    EXPECT_FALSE(popup->m_UIGaugeUIManager->gameObject()->activeSelf())
        << "a text that is no step's name shows nothing";
    Tamsel::Flow::ParameterDictionary parameters;
    // The same 3 as an int is taken as the step's number and opens the gauge step, while the text
    // "3" above matched no name.
    parameters.emplace("STEP", std::any(3));
    popup->OnViewLoaded(parameters);
    EXPECT_TRUE(popup->m_UIGaugeUIManager->gameObject()->activeSelf());
    EXPECT_TRUE(popup->m_UIGaugeHighlight->activeSelf());
    EXPECT_FALSE(popup->m_SwipeDetectionCollider->enabled()) << "no swipe awaited";
    // This step listens for no swipe: it stays open until its voice-over ends.
    Swipe(-60.0f);
    EXPECT_TRUE(recorder->asked.empty());
    popup->m_UIGaugeUIManager->TryOnVoiceOverDone(nullptr);
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"});
    // The default is false, so only a saved value can make this true.
    EXPECT_TRUE(Saves().Load(OnboardingState::ENDLESS_RUNNER_FTUX_COMPLETE, false));
}

TEST_F(OnboardingPopupTest, ASwipeStepOutlastsItsVoiceOverAndAFailedVideoLeavesTheTextShown) {
    EndlessRunnerOnboardingUIManager* left = popup->m_SwipeLeftUIManager.get();
    left->m_VideoPlayer =
        Engine::GameObject::Create("Video", left->transform())->AddComponent<Tamsel::Videos::TamselVideoPlayer>();
    left->m_VideoRenderer = left->m_VideoPlayer->gameObject()->AddComponent<Engine::MeshRenderer>();
    // The text starts hidden. Finding it in another state after the frames below means that the
    // step showed it although no video could play.
    left->m_TextPanel->HideImmediate(false);
    Open("FTUX_SWIPE_LEFT");  // no clip to prepare
    Frames(10, 0.05f);
    EXPECT_NE(left->m_TextPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN);
    // The same call closes the gauge step. A step that waits for a swipe ignores it and stays open
    // until the player acts.
    left->TryOnVoiceOverDone(nullptr);
    EXPECT_TRUE(recorder->asked.empty()) << "the swipe is still awaited";
    left->m_ScreenButton->ButtonFiredResponse.Invoke();
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"}) << "the button is live";
}

// --- The pause menu -------------------------------------------------------------------------------

class TestPauseState final : public IPauseState {
public:
    // Returned by reference, so the action's name lives in a member for as long as the state does.
    const std::string& BackButtonFlowAction() const override { return back; }
    // Only counts the calls, so a test can see that back went through the pause state; no scene is
    // left.
    void OnHomeButtonPressed() override { ++homes; }
    void ResumePressed() override {}
    GameSceneContext* Context() const override { return context; }
    std::string back = "CLOSE";
    GameSceneContext* context = nullptr;
    int homes = 0;
};

// The pause state is a member because the menus keep a pointer to it. A test that makes two menus
// shares it between them, and its counter adds up over both.
class EndlessPauseMenuTest : public EndlessScreenTest {
protected:
    /// The menu over the run's pause; with a popup view it reports the run.
    EndlessRunnerPauseMenu* MakeMenu(PausePopupView* view = nullptr) {
        // The menu is put together by hand with its panel, buttons and anchor, then tied to the
        // pause state by Init. Anything Init arranges or listens to has to be set before that
        // call.
        auto* menu = Engine::GameObject::Create("Menu")->AddComponent<EndlessRunnerPauseMenu>();
        menu->m_PauseView = view;
        menu->m_MainUIPanel = Engine::GameObject::Create("Main")->AddComponent<EliteUIPanel>();
        menu->m_MainVisualContainer = Engine::GameObject::Create("Visuals");
        auto button = [menu](const char* name) {
            auto* b = Engine::GameObject::Create(name, menu->m_MainUIPanel->transform())
                          ->AddComponent<Tamsel::UI::UIButton>();
            return b;
        };
        menu->m_PlayButton = button("Play");
        menu->m_RestartButton = button("Restart");
        menu->m_ChallengeZoneButton = button("Zone");
        menu->m_RaceControlsWorldwideAnchor = Engine::GameObject::Create("ControlsAnchor")->transform();
        // A place well away from where the button is created, so finding the button there means
        // that the layout moved it.
        menu->m_RaceControlsWorldwideAnchor->setPosition({260.0f, -120.0f, -50.0f});
        // The menu reaches the run through the pause state, so the context is set before Init.
        paused.context = context;
        menu->Init(&paused, false);
        return menu;
    }
    TestPauseState paused;
};

TEST_F(EndlessPauseMenuTest, TheChallengeZoneLeavesTheRunAndBackClosesThroughThePauseState) {
    EndlessRunnerPauseMenu* menu = MakeMenu();
    EXPECT_EQ(menu->m_ChallengeZoneButton->transform()->position(), menu->m_RaceControlsWorldwideAnchor->position())
        << "the challenge layout puts the button on the race-controls anchor";
    // Leaving by this button hides the menu's visuals, notes "pause_return" as the reason for the
    // exit and asks for the challenge zone alone, with no close before it.
    menu->m_ChallengeZoneButton->ButtonFiredResponse.Invoke();
    EXPECT_EQ(recorder->Keys(), Keys{"GO_TO_CHALLENGE_ZONE"});
    EXPECT_EQ(context->ExitReason(), "pause_return");
    EXPECT_FALSE(menu->m_MainVisualContainer->activeSelf());
    EXPECT_EQ(context->TimesRestarted(), 0) << "cancelled, not restarted";

    // Forgets the first menu's action, so that the check on the second sees only what back asked
    // for.
    recorder->asked.clear();
    EndlessRunnerPauseMenu* again = MakeMenu();
    again->FireBackButton();
    // Back tells the pause state and then asks for the action that state names, which is "CLOSE"
    // here.
    EXPECT_EQ(paused.homes, 1);
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"});
    menu->CleanUp();
    again->CleanUp();
}

TEST_F(EndlessPauseMenuTest, AConfirmedRestartStartsTheRunAgainInPlaceAndCountsIt) {
    EndlessRunnerPauseMenu* menu = MakeMenu(Engine::GameObject::Create("Popup")->AddComponent<PausePopupView>());
    // Called as the confirmation would call it, so no dialog has to be opened. The run is
    // restarted on the same context, and for that reason no flow action may be recorded.
    menu->OnRestartConfirmed();
    EXPECT_EQ(context->EntryPoint(), "restart") << "restarted in place";
    EXPECT_EQ(context->TimesRestarted(), 1);
    EXPECT_EQ(context->ExitReason(), "pause_restart");
    EXPECT_TRUE(recorder->asked.empty()) << "the run goes on in its own scene";
    menu->CleanUp();
}

// --- The payoff -----------------------------------------------------------------------------------

TEST_F(EndlessScreenTest, ThePayoffSavesItsBestOnlyWhenBeatenAndItsButtonsTakeTheirActions) {
    auto* payoff = Engine::GameObject::Create("Payoff")->AddComponent<EndlessRunnerPayoffUIManager>();
    payoff->m_Score = Engine::GameObject::Create("Score")->AddComponent<Engine::TextMesh>();
    payoff->m_HighScore = Engine::GameObject::Create("Best")->AddComponent<Engine::TextMesh>();
    payoff->m_NewHighscoreIcon = Engine::GameObject::Create("Icon");
    payoff->m_RestartRaceButton = Engine::GameObject::Create("Restart")->AddComponent<Tamsel::UI::UIButton>();
    payoff->m_HomeButton = Engine::GameObject::Create("Home")->AddComponent<Tamsel::UI::UIButton>();
    // The record that the cases start from. Each case reads what the one before it left in the
    // save, so their order matters.
    Saves().Save(EndlessRunnerPayoffUIManager::HIGHSCORE_KEY, 300);
    struct Case {
        int score;
        std::string best;
        bool icon;
        int saved;
    };
    // An equal score does not beat the record, so 300 gives no icon and saves nothing new. 120
    // leaves the 300 in place too. 450 comes last because it raises the saved best.
    for (const Case& c : {Case{300, "300", false, 300}, Case{120, "300", false, 300}, Case{450, "450", true, 450}}) {
        SCOPED_TRACE(c.score);
        // Initialize runs once for each case with no CleanUp between, and the buttons below must
        // still ask for a single action each.
        payoff->Initialize();
        payoff->UpdateScoreUI(c.score);
        EXPECT_EQ(payoff->m_Score->text(), std::to_string(c.score));
        EXPECT_EQ(payoff->m_HighScore->text(), c.best);
        EXPECT_EQ(payoff->m_NewHighscoreIcon->activeSelf(), c.icon);
        EXPECT_EQ(Saves().Load(EndlessRunnerPayoffUIManager::HIGHSCORE_KEY, 0), c.saved);
    }
    payoff->m_RestartRaceButton->ButtonFiredResponse.Invoke();
    payoff->m_HomeButton->ButtonFiredResponse.Invoke();
    // Restart asks for "CLOSE" and home for the main menu. The list is exact, so an action fired
    // twice would fail here.
    EXPECT_EQ(recorder->Keys(), (Keys{"CLOSE", "GO_TO_RX_MAIN_MENU"}));
    payoff->CleanUp();
}

// --- The shipped scenes ---------------------------------------------------------------------------

TEST_F(EndlessScreenTest, TheShippedScenesReadCleanlyAndHoldTheirScreensWiredUp) {
    // The documents are checked before any is loaded, so a content error is reported with the
    // scene's name and its own text rather than as a missing screen later on.
    for (const char* name : {"Scenes/EndlessRunnerScore", "Scenes/EndlessRunnerOnboardingPopup",
                             "Scenes/EndlessRunnerPausePopup", "Scenes/EndlessRunnerHighScorePayoff"}) {
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(name);
        EXPECT_TRUE(report.ok()) << name << ": " << report.ToString();
    }
    // Loaded additively, the four scenes stand side by side and the fixture's own objects stay, so
    // each screen can be found below.
    for (const char* name : {"EndlessRunnerScore", "EndlessRunnerOnboardingPopup", "EndlessRunnerPausePopup",
                             "EndlessRunnerHighScorePayoff"})
        Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Additive);
    Frame();
    auto* sequence = Engine::FindObjectOfType<EndlessRunnerScoreSequence>(true);
    ASSERT_NE(sequence, nullptr);
    // These references are filled in by the scene document, not by code. One that is missing would
    // only show once the screen is opened.
    EXPECT_TRUE(sequence->m_FirstScoreBar && sequence->m_PlayerPosition && sequence->m_SkipButton &&
                sequence->m_FlagAnimator && sequence->m_ScoreBarsAnchor && sequence->m_Trundax);

    auto* view = Engine::FindObjectOfType<EndlessRunnerOnboardingPopupView>(true);
    ASSERT_NE(view, nullptr);
    // The four steps are separate managers in the scene, so each is checked for its own detector,
    // hint, button and voice-over.
    for (const auto* manager : {view->m_SwipeLeftUIManager.get(), view->m_SwipeRightUIManager.get(),
                                view->m_AvoidObstacleUIManager.get(), view->m_UIGaugeUIManager.get()}) {
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->m_SwipeDetector && manager->m_HandHint && manager->m_ScreenButton);
        EXPECT_FALSE(manager->m_VOToPlay.empty());
    }
    EXPECT_FALSE(view->m_AvoidObstacleUIManager->m_TriggerNextStepOnDone) << "the coin starts the gauge step";
    // The shipped popup must carry the same two settings that the popup tests above set by hand,
    // or those tests would describe another popup.
    EXPECT_TRUE(view->m_UIGaugeUIManager->m_CompletesOnboarding);

    auto* menu = Engine::FindObjectOfType<EndlessRunnerPauseMenu>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->m_ChallengeZoneButton && menu->m_PauseView && menu->m_RestartButton);

    auto* payoff = Engine::FindObjectOfType<EndlessRunnerPayoffUIManager>(true);
    ASSERT_NE(payoff, nullptr);
    EXPECT_TRUE(payoff->m_Score && payoff->m_HighScore && payoff->m_HomeButton && payoff->m_RestartRaceButton);
}

}  // namespace
