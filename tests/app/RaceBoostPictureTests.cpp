// A boost as a player sees it at 1280x720, through the app as `rallux`
// boots it: player one taps the acceleration button through the countdown
// for the launch (and the boost button whenever a power-up is ready), and
// a frame well into the first boost is captured. In it the car's exhaust
// flames and its wind streaks play with live particles, turned up by the
// boost's intensity above their authored rates, and they and the wind mesh
// stand inside the car's camera picture. The capture is written into the
// test's data folder, or into $RALLUX_RACE_HUD_CAPTURES when it names a
// folder.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/builder/FTUXController.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/mode/AccelerationUIController.h"
#include "game/racing/mode/BoostUIController.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/SpeedBoostCarVFX.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VFXTypeToParticleSystems.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Racing;
using ePlayerID = GameEnums::ePlayerID;

constexpr int kBoostWidth = 1280;
constexpr int kBoostHeight = 720;
// Frames into the boost at which it is captured: the flames and the wind have filled in.
constexpr int kIntoBoost = 20;
// The flames' and the wind streaks' authored emission rates (scripts/content/vehicle_content.py).
constexpr float kAuthoredFlameRate = 40.0f;
constexpr float kAuthoredWindRate = 24.0f;

/// One particle system of the boost as the car's camera sees it.
struct Seen {
    bool playing = false;
    int particles = 0;
    float rate = 0.0f;    // its emission rate over time now
    bool inView = false;  // where it emits lies inside the camera's picture
};

/// What the captured frame showed.
struct BoostShot {
    long frame = 0;
    float intensity = 0.0f;  // the boost's, from the car's stats
    Seen flames, wind;
    bool windMeshShown = false;  // active, drawn and inside the picture
    std::filesystem::path picture;
};

bool InView(const Engine::Camera& camera, Engine::Vector3 world) {
    const Engine::Vector3 p = camera.WorldToScreenPoint(world);
    const Engine::Rect view = camera.pixelRect();
    return p.z > 0.0f && p.x >= view.x && p.x <= view.x + view.width && p.y >= view.y && p.y <= view.y + view.height;
}

Seen Look(const Engine::Camera& camera, const Engine::ParticleSystem* system) {
    Seen seen;
    if (system == nullptr) return seen;
    seen.playing = system->isPlaying();
    seen.particles = system->particleCount();
    seen.rate = system->emission().rateOverTime.constantMax;
    seen.inView = InView(camera, system->transform()->position());
    return seen;
}

/// Player one's fingers: taps on the acceleration button through the countdown, and on the boost
/// button while a power-up is ready; the frame well into the first boost is captured and ends the run.
struct BoostDriver {
    std::filesystem::path folder;
    std::optional<BoostShot> shot;
    long fingerFree = 0;  // the first frame on which a new tap may start
    int boostFrames = 0;  // frames into the boost being watched

    static RaceUIPlayer* Hud() {
        for (RaceUIPlayer* hud : Engine::FindObjectsOfType<RaceUIPlayer>())
            if (hud->IsInUse() && hud->isActiveAndEnabled()) return hud;
        return nullptr;
    }

    void TapButton(long frame, const Tamsel::UI::UIButton* button) {
        const Engine::Camera* gui = ScreenFingers::GuiCamera();
        if (frame < fingerFree || gui == nullptr || button == nullptr || !button->isActiveAndEnabled()) return;
        const Engine::Vector2 at = ScreenFingers::PixelOf(gui, button->transform()->position());
        fingerFree = frame + ScreenFingers::Tap({std::round(at.x), std::round(at.y)}) + 4;
    }

    void Capture(long frame, VehicleComponent& car, SpeedBoostController& boost) {
        BoostShot taken;
        taken.frame = frame;
        const auto* controller = RacingModeCameraController::GetByVehicle(&car);
        const Engine::Camera* camera = controller != nullptr ? controller->MainCamera() : nullptr;
        if (camera != nullptr) {
            if (const auto* flames =
                    car.GetVehicleParticleSystemHandler().GetVFXTypeToParticleSystem(GameEnums::eVFXType::BOOSTING);
                flames != nullptr && !flames->m_Effects.empty()) {
                const auto& effect = flames->m_Effects.front();
                taken.flames =
                    Look(*camera, effect.CurrentParticleSystems().empty() ? effect.m_ParticleSystem.get()
                                                                          : effect.CurrentParticleSystems().front());
            }
            taken.wind = Look(*camera, boost.m_BoostWindParticles.get());
            if (const SpeedBoostCarVFX* mesh = boost.m_SpeedBoostVFX.get())
                if (const auto* renderer = mesh->GetComponent<Engine::Renderer>())
                    taken.windMeshShown = mesh->gameObject()->activeInHierarchy() && renderer->enabled() &&
                                          InView(*camera, renderer->bounds().center);
        }
        taken.intensity = boost.m_WindParticlesIntensity;
        taken.picture = folder / "boost.png";
        std::string error;
        Engine::ScreenCapture::WriteScreenshot(taken.picture, 1, &error);
        shot = taken;
    }

    RunExitCode AfterFrame(long frame) {
        if (auto* ftux = RacingServices::Get<FTUXController>(); ftux != nullptr && !ftux->IsFtuxCompleted())
            ftux->SkipFtux();
        auto* race = GameSceneContextWrapperService::SceneContextAs<RacingModeContext>();
        const auto* vehicles = RacingServices::Get<VehicleManager>();
        VehicleComponent* car = vehicles != nullptr ? vehicles->GetPlayerVehicle(ePlayerID::PLAYER_ONE) : nullptr;
        RaceUIPlayer* hud = Hud();
        if (race == nullptr || car == nullptr || hud == nullptr) return RunExitCode::Ok;
        if (race->RaceStateId() == eRacingModeStateID::COUNTDOWN) {
            const auto* accelerate = dynamic_cast<AccelerationUIController*>(hud->AccelerationUIController());
            TapButton(frame, accelerate != nullptr ? accelerate->AccelerationUIButton() : nullptr);
        } else if (race->RaceStateId() == eRacingModeStateID::PLAY) {
            const auto* button = dynamic_cast<BoostUIController*>(hud->BoostUIController());
            if (button != nullptr && button->IsShown() && car->PickupHandler() != nullptr &&
                car->PickupHandler()->CanUsePickUp())
                TapButton(frame, button->m_BoostUIButton.get());
        }
        SpeedBoostController* boost = car->BoostController();
        if (boost != nullptr && boost->IsInBoost() && ++boostFrames == kIntoBoost) {
            Capture(frame, *car, *boost);
            Engine::Application::Quit();
        }
        return RunExitCode::Ok;
    }
};

class RaceBoostPictureTest : public EngineTesting::EngineTest {};

TEST_F(RaceBoostPictureTest, TheFirstBoostShowsItsFlamesWindAndWindMeshTurnedUpInThePlayersPicture) {
    RunnerOptions options;
    options.dataDir = (dataDir() / "boost").string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.stage = "ClosedCircuit";
    options.players = 1;
    options.seed = 7;
    options.frames = 60 * 120;
    options.screen = {kBoostWidth, kBoostHeight};
    auto driver = std::make_shared<BoostDriver>();
    const char* kept = std::getenv("RALLUX_RACE_HUD_CAPTURES");
    driver->folder = kept != nullptr && *kept != '\0' ? std::filesystem::path(kept)
                                                      : std::filesystem::path(options.dataDir) / "captures";
    std::filesystem::create_directories(driver->folder);
    std::ostringstream out;
    std::ostringstream log;
    {
        HeadlessRunner runner(options, {&out, &log, false});
        RunnerStep step;
        step.afterFrame = [driver](long frame) { return driver->AfterFrame(frame); };
        runner.AddStep(std::move(step));
        ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    }
    ASSERT_TRUE(driver->shot.has_value()) << "player one never boosted\n" << out.str();
    const BoostShot& shot = *driver->shot;
    SCOPED_TRACE("boost at frame " + std::to_string(shot.frame));
    EXPECT_GT(shot.intensity, 0.0f) << "the boost's intensity sequence gives the wind nothing";

    EXPECT_TRUE(shot.flames.playing) << "the exhaust flames";
    EXPECT_GT(shot.flames.particles, 0) << "the exhaust flames";
    EXPECT_GT(shot.flames.rate, kAuthoredFlameRate) << "the flames are not turned up by the boost";
    EXPECT_TRUE(shot.flames.inView) << "the exhaust beyond the car's camera picture";

    EXPECT_TRUE(shot.wind.playing) << "the wind streaks start by themselves with the boost";
    EXPECT_GT(shot.wind.particles, 0) << "the wind streaks";
    EXPECT_GT(shot.wind.rate, kAuthoredWindRate) << "the wind is not turned up by the boost";
    EXPECT_TRUE(shot.wind.inView) << "the wind streaks beyond the car's camera picture";

    EXPECT_TRUE(shot.windMeshShown) << "the wind mesh ahead of the car";
    const PictureTesting::Picture picture = PictureTesting::LoadPicture(shot.picture, kBoostWidth, kBoostHeight);
    EXPECT_FALSE(picture.empty()) << "no capture at " << shot.picture;
}

}  // namespace
