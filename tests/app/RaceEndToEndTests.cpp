// One seeded race through the app as `rallux` boots it: start-up, the
// onboarding completed, the track selected and the roster filled as car
// selection fills it (player one and five computer cars), the race opened
// through the flow, then frames only, no input, until the payoff screen is
// up. Each race is watched through the game's own events and services; the
// checks run on what the run recorded, once the engine has been reset.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "game/builder/FTUXController.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/CountdownCountEvent.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RacingModeContextChangeStateEvent.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/racing/AIManager.h"
#include "game/racing/RaceResults.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/mode/AIManagerSettings.h"
#include "game/racing/mode/EdgeTapControlScheme.h"
#include "game/racing/mode/FingerSteeringControlScheme.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "game/racing/mode/RaceInputDirectionController.h"
#include "game/racing/mode/ai/AIDifficultyProgression.h"
#include "game/stage/RacingModeLoadingScreen.h"
#include "game/stage/payoff/RacePayoffStates.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScriptedTouches.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Racing;
using ePlayerID = GameEnums::ePlayerID;
using Tamsel::Racing::Utilities::GameEventDispatcher;

// What one race showed, frame by frame and at its end.
struct RaceRecord {
    // Starts at -1, so the check against 0 can pass only once a run has come back and overwritten
    // it.
    int exitCode = -1;
    std::string summary;
    std::vector<std::string> states;  // the race states in the order they started
    std::vector<int> countdown;
    std::vector<ePlayerID> startBoosted;                  // cars that entered RACE_START_BOOST before PLAY
    int cars = 0;                                         // cars racing once PLAY started
    int aiDrivers = 0;                                    // computer drivers attached once PLAY started
    int totalLaps = 0;                                    // the race's laps, as the lap events give them
    // Filled through operator[], so a racer enters with 0 at its first recorded crossing; one that
    // never completed a lap has no entry, and at() on it throws.
    std::map<ePlayerID, int> laps;                        // each racer's completed laps
    std::vector<ePlayerID> finishes;                      // racers that completed the last lap, in order
    // The outer index is the frame of play, the inner one the player id less one. Each frame holds
    // six slots, and a slot without a car keeps the default vector.
    std::vector<std::vector<Engine::Vector3>> positions;  // every car (by player id) in each frame of PLAY
    ePlayerID winner = ePlayerID::NONE;
    // Copied together with the winner in each frame where the race names one, so the last value
    // seen is what stays.
    float margin = 0.0f;
    std::vector<std::pair<ePlayerID, float>> timeOrder;  // the game status's racers in time order
    std::vector<ePlayerID> humans;
    std::vector<int> aiModels;  // the computer cars' models
    int playerOneModel = 0;
    // Stays -1 when the stage has no saved record, or none for this race's lap count.
    float savedBestTime = -1.0f;  // "{stage}.Results": the best time of the race's lap count
    int savedAILevel = -1;
    bool versusUp = false;       // the race loaded behind the versus screen
    bool versusInPlay = false;   // the versus screen was still there once the race played
    std::size_t versusCars = 0;  // the AI cars the versus screen loaded for the race
    bool payoffOpen = false;
    int visualsOnAnchors = 0;
    // Stays -1 when the payoff view carries no such parameter or it is not an int.
    int redWheels = -1;
    std::vector<Tamsel::Analytics::TelemetryRecord> raceEvents;  // StartRace and CompleteRace as the facade sent them
};

// Boots whole races for the tests below. Race() runs one without input and hands back a plain
// record; the steering test builds its own runner but shares Options(), and with it the folder
// numbering.
class RaceEndToEndTest : public EngineTesting::EngineTest {
protected:
    // At 60 frames a second this is 14400 frames, or four minutes. It only bounds a run that never
    // reaches one of the Quit() calls.
    static constexpr long kFrameLimit = 60 * 240;  // ends 2 s after the payoff opens, well before this

    /// A race from a fresh boot, in a data folder of its own; with `playFrames`, the run ends after that
    /// many frames of play instead of after the payoff.
    RaceRecord Race(const std::string& track, const std::string& stageId, std::uint32_t seed, long playFrames = 0) {
        // Shared because the event handlers and the step's callbacks each capture a copy of the
        // pointer and must write to one record. Its address also identifies the handlers when they
        // are added and removed.
        auto record = std::make_shared<RaceRecord>();
        std::ostringstream out;
        std::ostringstream log;
        // The runner gets pointers to both streams, so they are declared before it and outlive it.
        HeadlessRunner runner(Options(track, seed), {&out, &log, false});

        // Progress that the handlers and the frame callback share. inPlay never goes back to
        // false, and a payoffFrame of 0 means the payoff has not been seen yet.
        struct Watch {
            bool inPlay = false;
            long payoffFrame = 0;
        };
        auto watch = std::make_shared<Watch>();
        // Each state is recorded, but only the first PLAY goes on to count cars and drivers, so
        // those numbers describe the field at the moment play began.
        const auto onState = [record, watch](RacingModeContextChangeStateEvent& event) {
            record->states.push_back(event.NewStateID());
            if (event.NewStateID() != "PLAY" || watch->inPlay) return;
            watch->inPlay = true;
            if (const auto* vehicles = RacingServices::Get<VehicleManager>())
                record->cars = vehicles->TotalNumVehicles();
            if (const auto* ai = RacingServices::Get<AIManager>())
                record->aiDrivers = static_cast<int>(ai->ActiveStateMachines().size());
        };
        const auto onCount = [record](CountdownCountEvent& event) { record->countdown.push_back(event.m_SecondsLeft); };
        // A car crossing the line ends a lap (handled by the race after this
        // handler): the race's last one is its finish.
        const auto onLap = [record](RaceEndGameEvent& event) {
            // The crossing is not yet counted when this runs, hence the + 1. In a three-lap race
            // the third crossing arrives with LapsCompleted at 2, gives 3, equals the race's laps
            // and is entered as a finish.
            const auto* rules = RacingServices::Get<IRaceLapRules>();
            const RaceProgress* progress =
                event.Vehicle != nullptr ? event.Vehicle->GetVehicleLapDetector().m_RaceProgress.get() : nullptr;
            if (rules == nullptr || progress == nullptr) return;
            record->totalLaps = rules->RaceMaxLaps();
            const int laps = progress->LapsCompleted + 1;
            // Lap numbers must grow to be recorded, which also keeps a racer from entering the
            // finishes twice: with 3 stored, another event that works out to 3 returns here.
            if (laps <= record->laps[event.PlayerID]) return;  // a finished car's later crossings
            record->laps[event.PlayerID] = laps;
            if (laps == record->totalLaps) record->finishes.push_back(event.PlayerID);
        };
        // Entries into the same state after PLAY has begun are left out. Nothing removes
        // duplicates, so a car that entered it twice before PLAY would fail the comparison with
        // the five expected ids.
        const auto onCarState = [record, watch](VehicleContextChangeStateEvent& event) {
            if (!watch->inPlay && event.m_VehicleComponent != nullptr &&
                event.m_NewStateID == Engine::EnumName(eVehicleStateID::RACE_START_BOOST))
                record->startBoosted.push_back(event.m_VehicleComponent->PlayerID());
        };
        // A pointer to a pointer, because the recording handler does not exist until beforeFrames
        // installs it, while afterRun captures its copy now. Through the outer pointer afterRun
        // sees the handler that was installed later.
        auto events = std::make_shared<std::shared_ptr<Tamsel::Analytics::RecordingEventHandler>>();
        RunnerStep step;
        step.beforeFrames = [=] {
            *events = Tamsel::Analytics::RecordingEventHandler::Install();
            // The record's address goes in as the first argument, and afterRun passes the same
            // address to take the handler off. A handler added here needs its matching removal
            // there.
            GameEventDispatcher::AddEventHandler<RacingModeContextChangeStateEvent>({record.get(), onState});
            GameEventDispatcher::AddEventHandler<CountdownCountEvent>({record.get(), onCount});
            GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>({record.get(), onCarState});
            GameEventDispatcher::AddEventHandler<RaceEndGameEvent>({record.get(), onLap});
            return RunExitCode::Ok;
        };
        step.afterFrame = [=](long frame) {
            if (const auto* versus = Engine::FindObjectOfType<RacingModeLoadingScreen>()) {
                record->versusUp = true;
                // Sticky: one frame with both the screen present and play under way is enough to
                // fail the check, even if the screen is gone a frame later.
                record->versusInPlay = record->versusInPlay || watch->inPlay;
                // The largest count seen is kept, since the screen is looked at while it is still
                // loading and cannot be asked once it is gone.
                record->versusCars = std::max(record->versusCars, versus->LoadedAICars().size());
            }
            // The player has been through the onboarding.
            if (auto* ftux = RacingServices::Get<FTUXController>(); ftux != nullptr && !ftux->IsFtuxCompleted())
                ftux->SkipFtux();
            if (auto* context = Engine::FindObjectOfType<RacingModeContext>()) {
                // Copied out while the context can be found, so that the result does not depend on
                // the context still being there at the end of the run.
                if (context->SPWinnerId() != ePlayerID::NONE) {
                    record->winner = context->SPWinnerId();
                    record->margin = context->RaceWinnerMargin();
                }
                const auto* vehicles = RacingServices::Get<VehicleManager>();
                // Positions are taken only from the first PLAY until the race is over, so the
                // length of the list is the number of frames raced.
                if (watch->inPlay && vehicles != nullptr && !context->IsRaceOver()) {
                    // Slots follow the player id, not the vehicle index i, so a different order in
                    // the vehicle manager does not look like cars changing places. PLAYER_ONE goes
                    // to slot 0 and PLAYER_SIX to slot 5.
                    std::vector<Engine::Vector3> at(6);
                    for (int i = 0; i < vehicles->TotalNumVehicles(); ++i)
                        if (const VehicleComponent* car = vehicles->GetVehicle(i))
                            at[static_cast<std::size_t>(car->PlayerID()) - 1] = car->transform()->position();
                    record->positions.push_back(std::move(at));
                    // Compared for equality after the push, so a limit of 900 asks to quit on the
                    // frame that stored the 900th entry. With the default of 0 the race runs on to
                    // the payoff.
                    if (playFrames > 0 && static_cast<long>(record->positions.size()) == playFrames)
                        Engine::Application::Quit();
                }
            }
            // Only the first frame on which the payoff view is current and the flow has settled
            // counts; a view still in transition does not start the wait.
            if (watch->payoffFrame == 0 && !Tamsel::Flow::FlowManager::IsInstanceNull()) {
                const Tamsel::Flow::FlowManager& flow = *Tamsel::Flow::FlowManager::Instance();
                const Tamsel::Flow::View* view = flow.CurrentView();
                if (view != nullptr && view->Key() == "RACE_PAYOFF_SCENE" && !flow.IsBusy()) watch->payoffFrame = frame;
            }
            // Waits 120 frames after the payoff has settled: seen at frame 9000, the run quits at
            // 9120.
            if (watch->payoffFrame != 0 && frame == watch->payoffFrame + 120) Engine::Application::Quit();
            return RunExitCode::Ok;
        };
        // Runs after the last frame but while the services, the saves and the scene can still be
        // read. What the checks need from them has to be copied into the record here, as the
        // runner is gone when Race() returns.
        step.afterRun = [=] {
            // Collected by name, not by time, so StartRace entries come before CompleteRace ones
            // whatever order they were sent in. The test relies on this when it reads index 0 as
            // the start and index 1 as the end.
            for (const auto& name : {"StartRace", "CompleteRace"})
                for (const auto& event : (*events)->EventsNamed(name)) record->raceEvents.push_back(event);
            Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(*events);
            GameEventDispatcher::RemoveEventHandler<RacingModeContextChangeStateEvent>({record.get(), onState});
            GameEventDispatcher::RemoveEventHandler<CountdownCountEvent>({record.get(), onCount});
            GameEventDispatcher::RemoveEventHandler<VehicleContextChangeStateEvent>({record.get(), onCarState});
            GameEventDispatcher::RemoveEventHandler<RaceEndGameEvent>({record.get(), onLap});
            GameStatus* status = GameStatus::Instance();
            // Racers without a result are skipped, so a missing result shows up as a list shorter
            // than six.
            for (const auto& racer : status->GetPlayerDatasInRaceTimeOrder())
                if (racer->RaceResult() != nullptr)
                    record->timeOrder.emplace_back(racer->PlayerID(), racer->RaceResult()->Duration());
            for (ePlayerID id : RacingModeContext::RACER_IDS)
                if (const auto player = status->GetPlayerData(id)) {
                    // The base vehicle id is what counts as a model here, and the test's check for
                    // six different models compares these values.
                    const int model =
                        static_cast<int>(GameEnums::GetBaseVehicleId(player->VehicleDefinition()->VehicleID()));
                    if (player->IsHuman()) {
                        record->humans.push_back(id);
                        if (id == ePlayerID::PLAYER_ONE) record->playerOneModel = model;
                    } else {
                        record->aiModels.push_back(model);
                    }
                }
            // totalLaps comes from the lap events, so this lookup depends on at least one lap
            // having been recorded. Best times for other lap counts are passed over.
            if (const auto results = RaceResults::LoadRecord(stageId))
                for (const auto& best : results->LapBestTimes())
                    if (best.LapsCount == record->totalLaps) record->savedBestTime = best.BestTime;
            // The -1 given as the default comes back when no level was saved, which keeps "nothing
            // saved" apart from a real level of 0.
            if (auto* saves = Tamsel::Saving::SaveManager::Instance())
                record->savedAILevel =
                    saves->Load(Tamsel::Rallux::GameScene::AI::AIDifficultyProgression::SAVE_KEY, -1);
            if (!Tamsel::Flow::FlowManager::IsInstanceNull())
                if (const Tamsel::Flow::View* view = Tamsel::Flow::FlowManager::Instance()->CurrentView()) {
                    // Read at the end of the run, not when the payoff opened, so the view must
                    // also have stayed up through the 120 frames of waiting.
                    record->payoffOpen = view->Key() == "RACE_PAYOFF_SCENE";
                    if (const auto* parameters = view->Parameters())
                        if (auto found = parameters->find("TOTAL_RED_WHEELS"); found != parameters->end())
                            if (const int* wheels = std::any_cast<int>(&found->second)) record->redWheels = *wheels;
                }
            if (const auto* placement = Engine::FindObjectOfType<RacePayoffInitialization>(true)) {
                std::vector<Engine::Transform*> anchors{placement->m_WinnerVehicleAnchor.get()};
                for (const auto& anchor : placement->m_MultiLosersAnchor) anchors.push_back(anchor.get());
                // An anchor counts once if it has any child, however many. One winner's anchor and
                // five losers' anchors make the six that the test expects.
                for (Engine::Transform* anchor : anchors)
                    if (anchor != nullptr && anchor->childCount() > 0) ++record->visualsOnAnchors;
            }
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(step));
        // The callbacks run inside this call, so the record is complete when it returns. The
        // streams are joined afterwards because the test both prints the summary on failure and
        // searches it for the last race's line.
        record->exitCode = static_cast<int>(runner.Run());
        record->summary = out.str() + log.str();
        return *record;
    }

    /// A one-player race from a fresh boot, in a data folder of its own.
    RunnerOptions Options(const std::string& track, std::uint32_t seed) {
        RunnerOptions options;
        // The counter goes up before use, giving race-1, race-2 and so on. A new folder means no
        // earlier saves, and the checks on the best time, the AI level and a race_number of 1 all
        // build on that.
        options.dataDir = (dataDir() / std::string("race-").append(std::to_string(++m_Races))).string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.stage = track;
        options.players = 1;
        options.seed = seed;
        options.frames = kFrameLimit;
        return options;
    }

private:
    int m_Races = 0;
};

// Exact on purpose, without a tolerance: one seed must give equal numbers, and a small allowance
// would hide the start of a drift. A NaN in either vector makes it false.
bool SameFloats(const Engine::Vector3& a, const Engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST_F(RaceEndToEndTest, ASeededRaceRunsFromTheCountdownToThePayoffOnTheCircuitAndTheOpenRoad) {
    // The track is the name the runner is booted with; the stage id is what the saved record and
    // the run's summary are looked up by. They happen to be equal for both cases.
    struct Case {
        const char* track;
        const char* stageId;
    };
    for (const Case& c : {Case{"ClosedCircuit", "ClosedCircuit"}, Case{"OpenRoad", "OpenRoad"}}) {
        SCOPED_TRACE(c.track);
        const RaceRecord race = Race(c.track, c.stageId, 7);
        // A failed ASSERT leaves the whole test, so if the circuit's run fails the open road is
        // not raced.
        ASSERT_EQ(race.exitCode, 0) << race.summary;

        const std::vector<std::string> expected = {"INITIALIZE", "INTRO",      "POST_INTRO", "COUNTDOWN", "START",
                                                   "PLAY",       "VORTEX_END", "PAYOFF",     "END"};
        EXPECT_EQ(race.states, expected) << race.summary;
        // Zero is counted down to as well, so a three-second countdown sends four events.
        EXPECT_EQ(race.countdown, (std::vector<int>{3, 2, 1, 0}));

        EXPECT_TRUE(race.versusUp) << "the race loads behind the versus screen";
        EXPECT_FALSE(race.versusInPlay) << "the versus screen is gone before the race plays";
        EXPECT_EQ(race.versusCars, 5u) << "the versus screen loads the five AI cars";
        EXPECT_EQ(race.cars, 6);
        // Sorted in a copy because the order in which the cars enter the boost does not matter,
        // only which ones do.
        std::vector<ePlayerID> started = race.startBoosted;
        std::sort(started.begin(), started.end());
        EXPECT_EQ(started,
                  (std::vector<ePlayerID>{ePlayerID::PLAYER_TWO, ePlayerID::PLAYER_THREE, ePlayerID::PLAYER_FOUR,
                                          ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX}))
            << "the computer cars charge their launch and start with its boost; player one, without a tap, does not";
        EXPECT_EQ(race.aiDrivers, 5);
        EXPECT_EQ(race.humans, std::vector<ePlayerID>{ePlayerID::PLAYER_ONE});
        ASSERT_EQ(race.aiModels.size(), 5u);
        // The sort is needed because unique only drops equal neighbours. It returns the end only
        // when nothing was dropped; models such as 1, 2, 2, 4, 5, 6 would return one place earlier
        // and fail.
        std::vector<int> models = race.aiModels;
        models.push_back(race.playerOneModel);
        std::sort(models.begin(), models.end());
        EXPECT_EQ(std::unique(models.begin(), models.end()), models.end()) << "six cars of six models";

        ASSERT_GE(race.totalLaps, 1);
        EXPECT_EQ(race.laps.at(ePlayerID::PLAYER_ONE), race.totalLaps) << "player one finished";
        ASSERT_FALSE(race.finishes.empty());
        EXPECT_EQ(race.winner, race.finishes.front()) << "the first finisher wins";
        EXPECT_EQ(race.finishes.back(), ePlayerID::PLAYER_ONE) << "the race ends when the human finishes";

        ASSERT_EQ(race.timeOrder.size(), 6u) << "every racer has its result";
        // Only the finishers are compared, as cars behind player one may not have completed the
        // last lap. If player one comes third, finishes has three entries, while the time order
        // still lists six racers.
        for (std::size_t i = 0; i < race.finishes.size(); ++i)
            EXPECT_EQ(race.timeOrder[i].first, race.finishes[i]) << "place " << i + 1;
        for (std::size_t i = 1; i < race.timeOrder.size(); ++i)
            EXPECT_LE(race.timeOrder[i - 1].second, race.timeOrder[i].second);
        const float playerOneTime = std::find_if(race.timeOrder.begin(), race.timeOrder.end(), [](const auto& r) {
                                        return r.first == ePlayerID::PLAYER_ONE;
                                    })->second;
        // With a fresh data folder there is no older time to beat, so the one race must itself be
        // the best. The comparison is exact, so the time has to survive saving and loading
        // unchanged.
        EXPECT_EQ(race.savedBestTime, playerOneTime) << "the record keeps player one's time as the best";

        // The AI's level moved from its start by the settings' curve over the winner margin.
        const auto settings = Engine::Content::LoadAsset<AIManagerSettings>(AIManagerSettings::RESOURCE_PATH);
        ASSERT_NE(settings, nullptr);
        const float change = settings->m_DifficultyChange.Evaluate(race.margin);
        // Rounds away from zero and keeps the sign: 0.3 becomes 1, -1.2 becomes -2, and 0 stays 0.
        // Any change at all therefore moves the level by at least one step before clamping.
        const int step = static_cast<int>(std::copysign(std::ceil(std::abs(change)), change));
        const auto& progression = settings->m_DifficultyProgression;
        // The clamp matters at the ends: a start of 1 with a step of -2 would give -1 and is saved
        // as 0.
        EXPECT_EQ(race.savedAILevel,
                  std::clamp(progression.m_StartingDifficulty + step, 0, progression.m_MaxDifficulty));

        EXPECT_TRUE(race.payoffOpen) << race.summary;

        // The race's report: its start when the race screen loaded, its end when the payoff replaced it.
        ASSERT_EQ(race.raceEvents.size(), 2u) << race.summary;
        const auto& start = race.raceEvents[0].Parameters;
        const auto& end = race.raceEvents[1].Parameters;
        std::vector<std::string> startKeys, endKeys;
        for (const auto& [key, value] : start) startKeys.push_back(key);
        for (const auto& [key, value] : end) endKeys.push_back(key);
        // The keys are compared in the order the parameters iterate, so moving a parameter in the
        // event fails this check even when its value is right.
        EXPECT_EQ(startKeys, (std::vector<std::string>{"race_number", "p1_car_selected", "p2_car_selected",
                                                       "multiplayer_selected", "track_repeated", "track_type",
                                                       "track_type_detail", "track_quality", "is_liked", "custom"}));
        EXPECT_EQ(endKeys.size(), 24u);
        EXPECT_EQ(endKeys.front(), "race_number");
        EXPECT_EQ(endKeys.back(), "custom");
        EXPECT_EQ(start.at("race_number"), "1");
        EXPECT_EQ(end.at("race_number"), "1");
        // The two events spell their booleans differently, "false" in the start and "False" in the
        // end, and both spellings are pinned as sent.
        EXPECT_EQ(start.at("multiplayer_selected"), "false");
        EXPECT_EQ(end.at("multiplayer_selected"), "False");
        EXPECT_EQ(start.at("p2_car_selected"), "none");
        EXPECT_EQ(start.at("track_type"), "my_track") << "a built-in track is no world track";
        EXPECT_EQ(end.at("exit_reason"), "complete");
        EXPECT_EQ(end.at("race_won"), race.winner == ePlayerID::PLAYER_ONE ? "True" : "False");
        const auto playerOne = std::find_if(race.timeOrder.begin(), race.timeOrder.end(),
                                            [](const auto& r) { return r.first == ePlayerID::PLAYER_ONE; });
        // The position counts from one: player one at index 2 of the time order is reported as
        // "3".
        EXPECT_EQ(end.at("position_race"), std::to_string(playerOne - race.timeOrder.begin() + 1));
        EXPECT_EQ(end.at("p1_initial_control"), "finger_steering");
        EXPECT_EQ(race.visualsOnAnchors, 6);
        EXPECT_EQ(race.redWheels, 1);
        EXPECT_NE(race.summary.find(std::string("the last race on '").append(c.stageId)), std::string::npos)
            << race.summary;
    }
}

// Fifteen seconds of play, with the start's boosts, the first bends and the cars' first touches; whole
// races of one seed give the same results through the app (rallux.RaceDeterminism).
TEST_F(RaceEndToEndTest, OneSeedRacesTheSameRaceFrameByFrame) {
    constexpr long kPlayFrames = 900;
    // Both races run one after the other in the same process, each with its own runner and folder,
    // so state left behind by the first would also show up as a difference.
    const RaceRecord first = Race("ClosedCircuit", "ClosedCircuit", 7, kPlayFrames);
    const RaceRecord second = Race("ClosedCircuit", "ClosedCircuit", 7, kPlayFrames);
    ASSERT_EQ(first.exitCode, 0) << first.summary;
    ASSERT_EQ(second.exitCode, 0) << second.summary;
    EXPECT_EQ(first.aiModels, second.aiModels);
    // Proves that the run ended at the play limit and not earlier, and together with the next
    // check keeps the indexing below within both lists.
    ASSERT_EQ(first.positions.size(), static_cast<std::size_t>(kPlayFrames)) << first.summary;
    ASSERT_EQ(first.positions.size(), second.positions.size());
    // Stops at the first car and frame that differ, which is where to start looking; later
    // differences would mostly follow from it.
    for (std::size_t frame = 0; frame < first.positions.size(); ++frame)
        for (std::size_t car = 0; car < first.positions[frame].size(); ++car)
            ASSERT_TRUE(SameFloats(first.positions[frame][car], second.positions[frame][car]))
                << "car " << car + 1 << " in frame " << frame << " of the race";
}

// What a race steered by scripted fingers showed.
struct SteeredRace {
    int exitCode = -1;
    std::string summary;
    bool fingerScheme = false;  // the scheme player one's HUD steered with
    bool edgeTapScheme = false;
    // Both extremes start at 0 and only move outwards, so steering to one side alone leaves the
    // other at 0 and fails its threshold.
    float rightmost = 0.0f;  // player one's input ratio at its extremes while steering
    float leftmost = 0.0f;
    int playerOneLaps = 0;
    bool payoffOpen = false;
};

/// Fingers for the saved scheme once PLAY starts: with finger steering a slide to the right, held, then
/// one to the left; with edge taps a hold on the right edge, then one on the left.
std::shared_ptr<Engine::ScriptedInputSource> SteeringFingers(bool finger) {
    // The screen's size is read when the script is built, so this has to be called once the run's
    // screen is set up; the test calls it on the first frame of PLAY.
    const float w = static_cast<float>(Engine::Screen::width());
    const float y = 0.25f * static_cast<float>(Engine::Screen::height());
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    source->setDesktop(false);
    // Here x is a fraction of the screen's width. The same finger id is used throughout, so the
    // frames of one gesture read as a single touch.
    const auto frame = [&](float x, Engine::TouchPhase phase, int repeat = 1) {
        Engine::InputFrame f;
        f.touches.push_back(EngineTesting::Finger(1, {x * w, y}, phase));
        source->AddFrame(f, repeat);
    };
    for (const float side : {1.0f, -1.0f}) {
        // Finger steering starts at 0.7 of the width for the right and 0.3 for the left, which
        // leaves room to slide outwards; edge taps start at 0.9 and 0.1.
        const float start = finger ? 0.5f + 0.2f * side : 0.5f + 0.4f * side;
        frame(start, Engine::TouchPhase::Began);
        float at = start;
        // Ten steps of 0.012 carry the finger from 0.7 to 0.82, or from 0.3 to 0.18. The position
        // is stored in each step so that the hold and the lift happen where the slide ended.
        if (finger)
            for (int i = 1; i <= 10; ++i)
                frame(at = start + 0.012f * static_cast<float>(i) * side, Engine::TouchPhase::Moved);
        frame(at, Engine::TouchPhase::Stationary, 60);
        frame(at, Engine::TouchPhase::Ended);
        // Thirty frames without a touch separate the two sides. One side takes 102 frames with the
        // slide and 92 without it, so the scripts last 204 and 184 frames.
        source->AddFrame({}, 30);
    }
    return source;
}

TEST_F(RaceEndToEndTest, EachControlSchemeSteersPlayerOneThroughARaceByScriptedFingers) {
    constexpr long kEdgeTapPlayFrames = 360;  // the scripted fingers take about 200
    for (const bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "finger steering" : "edge taps");
        auto record = std::make_shared<SteeredRace>();
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(Options("ClosedCircuit", 7), {&out, &log, false});
        // These three live behind pointers because the callback captures by value and its copies
        // are const; the pointed-to values can still change from frame to frame.
        auto payoffFrame = std::make_shared<long>(0);
        auto scripted = std::make_shared<bool>(false);
        auto playFrames = std::make_shared<long>(0);
        RunnerStep step;
        step.afterFrame = [=](long frame) {
            if (auto* ftux = RacingServices::Get<FTUXController>(); ftux != nullptr && !ftux->IsFtuxCompleted())
                ftux->SkipFtux();
            auto* context = Engine::FindObjectOfType<RacingModeContext>();
            // Empty when there is no race or no current state, so it matches neither name below. A
            // match on PLAY also implies a context, which is why it is used there without another
            // check.
            const std::string state =
                context != nullptr && context->CurrentState() != nullptr ? context->CurrentState()->StateID() : "";
            if (state == "INTRO")
                RaceControlsSettings::SaveUseFingerControlScheme(RaceControlsSettings::ePlayerMode::SINGLEPLAYER,
                                                                 finger);  // read again at the countdown
            if (state == "PLAY") {
                // The edge taps' run ends once their fingers are done; the finger steering's runs on to
                // the payoff.
                if (++*playFrames == kEdgeTapPlayFrames && !finger) Engine::Application::Quit();
                // The source is set once only. Setting a new one in each frame would restart the
                // script, and the finger would never get past its first touch.
                if (!*scripted) {
                    *scripted = true;
                    Engine::Input::SetSource(SteeringFingers(finger));
                }
                const RaceModeUI* ui = context->GetRaceModeUI();
                const RaceUIPlayer* hud = ui != nullptr ? ui->GetRaceUIPlayer(ePlayerID::PLAYER_ONE) : nullptr;
                const auto* input =
                    hud != nullptr
                        ? dynamic_cast<const RaceInputDirectionController*>(hud->RaceInputDirectionController())
                        : nullptr;
                // The scheme is noted only while a finger is down, so the one recorded is the one
                // that handled a touch, not whichever is current between gestures.
                if (input != nullptr && input->IsTouching()) {
                    record->fingerScheme =
                        record->fingerScheme || input->CurrentVehicleScheme() == input->FingerScheme();
                    record->edgeTapScheme =
                        record->edgeTapScheme || input->CurrentVehicleScheme() == input->EdgeTapScheme();
                }
                const auto* vehicles = RacingServices::Get<VehicleManager>();
                if (const VehicleComponent* car =
                        vehicles ? vehicles->GetPlayerVehicle(ePlayerID::PLAYER_ONE) : nullptr) {
                    // The ratio may be unset, and it is dereferenced only when it has a value;
                    // frames without one leave the extremes alone.
                    if (car->CurrentInputRatio()) {
                        record->rightmost = std::max(record->rightmost, *car->CurrentInputRatio());
                        record->leftmost = std::min(record->leftmost, *car->CurrentInputRatio());
                    }
                    // Polled after the frame rather than inside the lap event, so the count is
                    // taken as it stands, without the + 1 that onLap needs.
                    if (const RaceProgress* progress = car->GetVehicleLapDetector().m_RaceProgress.get())
                        record->playerOneLaps = std::max(record->playerOneLaps, progress->LapsCompleted);
                }
            }
            if (*payoffFrame == 0 && !Tamsel::Flow::FlowManager::IsInstanceNull()) {
                const Tamsel::Flow::FlowManager& flow = *Tamsel::Flow::FlowManager::Instance();
                const Tamsel::Flow::View* view = flow.CurrentView();
                if (view != nullptr && view->Key() == "RACE_PAYOFF_SCENE" && !flow.IsBusy()) {
                    *payoffFrame = frame;
                    record->payoffOpen = true;
                }
            }
            if (*payoffFrame != 0 && frame == *payoffFrame + 30) Engine::Application::Quit();
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(step));
        record->exitCode = static_cast<int>(runner.Run());
        record->summary = out.str() + log.str();

        ASSERT_EQ(record->exitCode, 0) << record->summary;
        // Each flag is checked against the saved choice, so a race in which both schemes handled
        // touches fails as well as one that used the wrong scheme.
        EXPECT_EQ(record->fingerScheme, finger) << "the saved scheme steers";
        EXPECT_EQ(record->edgeTapScheme, !finger);
        EXPECT_GT(record->rightmost, 0.3f) << "steered to the right";
        EXPECT_LT(record->leftmost, -0.3f) << "and to the left";
        // The edge taps' run quits after 360 frames of play, so only the finger steering's run is
        // held to a completed lap and the payoff.
        if (!finger) continue;
        EXPECT_GE(record->playerOneLaps, 1);
        EXPECT_TRUE(record->payoffOpen) << "the steered race ends in the payoff";
    }
}

}  // namespace
