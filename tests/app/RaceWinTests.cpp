// A good player against the computer cars, as `rallux --stage TRACK --seed 7`
// races at 320 x 180: the acceleration button tapped through the countdown
// for the launch, then a finger put down above the screen's middle once the
// race plays and slid sideways to steer toward the middle of the road a few
// units ahead (holding full lock through a bend), and a second finger on the
// boost button whenever a power-up is ready. The driver plays it frame by
// frame and records it; tests/app/scripts/RaceWin<Track>.json is that
// recording (with RALLUX_WRITE_RACE_WIN=FOLDER the driver writes the
// documents into FOLDER), which the ctest rallux.RaceWin.<Track> replays with
// --input beside a run without a touch (tests/app/race-win.sh): the scripted
// player wins at the starting level, the idle one does not. The tracks are
// the closed test circuit and one of the world tracks players built.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/mode/AccelerationUIController.h"
#include "game/racing/mode/BoostUIController.h"
#include "game/racing/mode/FingerSteeringControlScheme.h"
#include "game/racing/mode/ai/AIAnimator.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "tests/app/DriverStep.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ScriptedTouches.h"
#include "tests/support/ShippedRecording.h"
#include "tests/support/TestPaths.h"

namespace RaceWin {

using namespace Tamsel::Racing;
using ePlayerID = GameEnums::ePlayerID;
using Tamsel::Rallux::GameScene::AI::AIStateMachine::AIAnimator;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr long kFrameLimit = 60 * 200;

/// The good player: taps the launch during the countdown, then one finger that steers the car
/// along the road while the race plays, and a second that fires a power-up when one is ready.
struct GoodPlayer {
    static constexpr int kSteer = 0;
    static constexpr int kButton = 1;
    std::vector<Engine::InputFrame> frames;
    bool down = false;
    Engine::Vector2 start{kWidth * 0.5f, kHeight * 0.3f};
    long raceOver = 0;
    long buttonDown = -1;  // the frame the button finger went down; -1 while it is up
    long buttonUp = -4;    // the frame it last lifted
    Engine::Vector2 buttonAt{};

    /// The steering the road asks for, as a ratio of full lock (-1 left .. 1 right): toward a
    /// point on the middle of the road a little way ahead, as a driver looks where the road goes.
    static float WantedRatio(const VehicleComponent& car) {
        TRVehicleBase* follower = car.VehicleBase();
        if (follower == nullptr || follower->CurrentTrackPath() == nullptr) return 0.0f;
        constexpr float ahead = 3.0f;  // world units down the road
        constexpr float react = 0.3f;  // seconds to turn toward it
        const Engine::Transform* body = follower->transform();
        Engine::Vector3 point;
        const Engine::Vector3 direction = AIAnimator::GetLookAt(*follower, ahead, 0.0f, point)
                                              ? (point - body->position()).normalized()
                                              : follower->PreviousTrackPathWorldForward();
        const float angle = Engine::Vector3::SignedAngle(body->forward(), direction, body->up());
        const float full = std::max(follower->MaxRotationSpeedABS(), 1.0f);
        const float ratio = std::clamp(angle / react / full, -1.0f, 1.0f);
        // Through a bend the finger holds full lock toward its inside, as the lessons teach: a drift
        // that ends in a boost.
        constexpr float driftFrom = 0.6f;
        if (follower->IsOnCurvedTrackPiece() && std::fabs(ratio) >= driftFrom) return ratio > 0.0f ? 1.0f : -1.0f;
        return ratio;
    }

    /// The HUD of player one, when it has its car.
    static RaceUIPlayer* Hud() {
        for (RaceUIPlayer* hud : Engine::FindObjectsOfType<RaceUIPlayer>())
            if (hud->IsInUse() && hud->isActiveAndEnabled()) return hud;
        return nullptr;
    }

    /// Where the interface camera shows a shown button, or none.
    static std::optional<Engine::Vector2> ButtonPoint(const Tamsel::UI::UIButton* button) {
        const Engine::Camera* gui = ScreenFingers::GuiCamera();
        if (gui == nullptr || button == nullptr || !button->isActiveAndEnabled()) return std::nullopt;
        const Engine::Vector2 at = ScreenFingers::PixelOf(gui, button->transform()->position());
        return Engine::Vector2{std::round(at.x), std::round(at.y)};
    }

    /// The button finger: down on `at` for two frames, then up, with a short rest between taps;
    /// a finger already down finishes its tap when `at` is none.
    void PressButton(long frame, std::optional<Engine::Vector2> at, Engine::InputFrame& next) {
        if (buttonDown >= 0) {
            const bool lift = frame - buttonDown >= 2;
            next.touches.push_back(EngineTesting::Finger(
                kButton, buttonAt, lift ? Engine::TouchPhase::Ended : Engine::TouchPhase::Stationary));
            if (lift) buttonDown = -1, buttonUp = frame;
            return;
        }
        if (!at || frame - buttonUp < 4) return;
        buttonAt = *at;
        buttonDown = frame;
        next.touches.push_back(EngineTesting::Finger(kButton, buttonAt, Engine::TouchPhase::Began));
    }

    Tamsel::Racing::RunExitCode AfterFrame(long frame) {
        Engine::InputFrame next;
        auto* race = GameSceneContextWrapperService::SceneContextAs<RacingModeContext>();
        const auto* vehicles = RacingServices::Get<VehicleManager>();
        VehicleComponent* car = vehicles != nullptr ? vehicles->GetPlayerVehicle(ePlayerID::PLAYER_ONE) : nullptr;
        const auto state = race != nullptr ? std::optional(race->RaceStateId()) : std::nullopt;
        const bool playing = car != nullptr && state == eRacingModeStateID::PLAY;
        RaceUIPlayer* hud = Hud();
        if (hud != nullptr && state == eRacingModeStateID::COUNTDOWN) {
            // The launch: the acceleration button as fast as a finger taps it.
            const auto* accelerate = dynamic_cast<AccelerationUIController*>(hud->AccelerationUIController());
            PressButton(frame, ButtonPoint(accelerate != nullptr ? accelerate->AccelerationUIButton() : nullptr), next);
        } else if (hud != nullptr && playing) {
            const auto* boost = dynamic_cast<BoostUIController*>(hud->BoostUIController());
            const bool ready = boost != nullptr && boost->IsShown() && car->PickupHandler() != nullptr &&
                               car->PickupHandler()->CanUsePickUp();
            PressButton(frame, ready ? ButtonPoint(boost->m_BoostUIButton.get()) : std::nullopt, next);
        } else if (buttonDown >= 0) {
            PressButton(frame, std::nullopt, next);
        }
        if (playing) {
            const auto* scheme = Engine::FindObjectOfType<FingerSteeringControlScheme>();
            const float half = scheme != nullptr ? scheme->ScreenWidthRatioHalfRange() : 0.25f;
            const float x = start.x + WantedRatio(*car) * half * static_cast<float>(kWidth);
            // A whole pixel: the document reads back the same point.
            // The finger goes down in the middle: the steering counts from where it went down.
            const Engine::Vector2 at = down ? Engine::Vector2{std::round(x), start.y} : start;
            next.touches.push_back(
                EngineTesting::Finger(kSteer, at, down ? Engine::TouchPhase::Moved : Engine::TouchPhase::Began));
            down = true;
        } else if (down) {
            next.touches.push_back(EngineTesting::Finger(kSteer, start, Engine::TouchPhase::Ended));
            down = false;
            if (raceOver == 0) raceOver = frame;
        }
        frames.resize(static_cast<std::size_t>(frame));
        frames.push_back(next);
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        source->setDesktop(false);
        source->AddFrame(next);
        Engine::Input::SetSource(source);
        return Tamsel::Racing::RunExitCode::Ok;
    }
};

struct Case {
    const char* track;   // as --stage takes it
    const char* script;  // the shipped recording
};

class RaceWinTest : public EngineTesting::EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RaceWinTest, TheRecordedGoodPlayerIsTheShippedScript) {
    const Case& c = GetParam();
    RunnerOptions options;
    options.dataDir = (dataDir() / "race").string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.seed = 7;
    options.stage = c.track;
    options.players = 1;
    options.frames = kFrameLimit;
    auto player = std::make_shared<GoodPlayer>();
    std::ostringstream out;
    std::ostringstream log;
    {
        HeadlessRunner runner(options, {&out, &log, false});
        runner.AddStep(AppTesting::DriverStep(player));
        ASSERT_EQ(runner.Run(), Tamsel::Racing::RunExitCode::Ok) << log.str();
    }
    ASSERT_GT(player->raceOver, 0) << "the race did not end in " << kFrameLimit << " frames\n" << out.str();
    // The document ends a second after the race did.
    player->frames.resize(static_cast<std::size_t>(player->raceOver + 60));
    nlohmann::json script = Engine::ScriptedInputSource::ToJson(player->frames, false);
    script["moments"] = {{"end", player->raceOver + 60}};
    std::string variable;
    if (const char* folder = std::getenv("RALLUX_WRITE_RACE_WIN"); folder != nullptr && *folder != '\0') {
        const std::string file = std::string(folder) + "/" + std::filesystem::path(c.script).filename().string();
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(file, script.dump(1) + "\n"));
    }
    const auto shipped = Engine::FileUtil::ReadAll(EngineTesting::SourceDir() / c.script);
    ASSERT_TRUE(shipped.has_value()) << c.script;
    EXPECT_EQ(nlohmann::json::parse(*shipped), script)
        << "the shipped script is not the good player's recording any more: write it again with "
           "RALLUX_WRITE_RACE_WIN=$PWD/tests/app/scripts";
    EXPECT_NE(out.str().find("rallux:   place 1: PLAYER_ONE "), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Tracks, RaceWinTest,
                         ::testing::Values(Case{"ClosedCircuit", "tests/app/scripts/RaceWinClosedCircuit.json"},
                                           // A track players built and shared.
                                           Case{"GREAT_Meadow_Ring_6fa6856c-b095-57ca-9f84-0d19774753df",
                                                "tests/app/scripts/RaceWinMeadowRing.json"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // "RaceWin<Name>.json" names the case.
                             return std::filesystem::path(info.param.script).stem().string().substr(7);
                         });

}  // namespace RaceWin
