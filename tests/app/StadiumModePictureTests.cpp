// The monster-truck stadium opened by its view with its default truck
// Trundax, as `rallux --scene MONSTER_TRUCK_STADIUM_SCENE` runs it at
// 320 x 180 on a first visit, and shot by `--capture` once INITIALIZE has
// brought the day's onboarding level up and the loading screen has gone:
// the truck stands at the level's spawn anchor among the level's objects,
// and the score counter is empty.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/states/MachineState.h"
#include "game/stadium/mode/MTStadiumLevel.h"
#include "game/stadium/mode/MTStadiumLevelLoader.h"
#include "game/stadium/mode/MonsterTruckStadiumContext.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stage/MonsterTruckStadiumSceneView.h"
#include "tests/app/StadiumPictureColours.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

namespace StadiumModePicture {

using namespace Tamsel::Racing;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr long kFrameLimit = 600;

RunnerOptions Options(const std::filesystem::path& dataDir) {
    RunnerOptions options;
    options.dataDir = dataDir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.seed = 3;
    options.scene = "MONSTER_TRUCK_STADIUM_SCENE";
    return options;
}

/// What the first run finds: the frame the level is up and shown, and where the truck and its spawn anchor are.
struct Watch {
    long shown = 0;
    std::string truck;
    Engine::Vector2 truckPixel;
    Engine::Vector2 spawnPixel;
    float spawnDistance = -1.0f;  // metres between the truck and the nearest spawn anchor
    std::string lastState;        // what the last frame showed, for a failure's message

    RunExitCode AfterFrame(long frame) {
        if (shown != 0) return RunExitCode::Ok;
        auto* view = Engine::FindObjectOfType<::RXN::MonsterTruckStadiumSceneView>();
        const ::RXN::MonsterTruckStadiumContext* context = view != nullptr ? view->Context() : nullptr;
        const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
        const ::RXN::MTStadiumLevel* level = context != nullptr ? context->LevelLoader()->Level() : nullptr;
        const auto* flow = Tamsel::Flow::FlowManager::Instance();
        lastState = (state != nullptr ? state->StateID() : std::string("none")) + (flow->IsBusy() ? " busy" : "") +
                    (flow->OnLoadingScreenHidden ? " waiting" : "") + (level == nullptr ? " no level" : "");
        if (state == nullptr || state->StateID() != "ONBOARDING_POPUP" || level == nullptr || flow->IsBusy() ||
            flow->OnLoadingScreenHidden)
            return RunExitCode::Ok;
        const auto* characters = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
        const KOVA::Characters::Character* current = characters != nullptr ? characters->CurrentCharacter() : nullptr;
        const auto* cameras = KOVA::Services::Locator::Get<KOVA::SandboxCameraService>();
        const Engine::Camera* camera = cameras != nullptr ? cameras->MainCamera() : nullptr;
        if (current == nullptr || camera == nullptr) return RunExitCode::Ok;
        shown = frame + 1;  // the dark overlay only begins to fade in
        truck = current->gameObject()->name();
        const Engine::Vector3 at = current->transform()->position();
        truckPixel = ScreenFingers::PixelOf(camera, at);
        for (const auto& anchor : level->SpawnAnchors()) {
            if (anchor.get() == nullptr) continue;
            const float d = Engine::Vector3::Distance(anchor->position(), at);
            if (spawnDistance < 0.0f || d < spawnDistance) {
                spawnDistance = d;
                spawnPixel = ScreenFingers::PixelOf(camera, anchor->position());
            }
        }
        return RunExitCode::Ok;
    }
};

bool Sky(Engine::Color32 c) { return c.b > 200 && c.g > 160 && c.r > 110 && c.r < 170; }
bool Floor(Engine::Color32 c) { return std::abs(c.r - 92) < 14 && std::abs(c.g - 94) < 14 && std::abs(c.b - 102) < 14; }
using StadiumPictureColours::CounterFrame;
using StadiumPictureColours::CounterOrange;
using StadiumPictureColours::CrateRed;

class StadiumModePictureTest : public EngineTesting::EngineTest {};

}  // namespace StadiumModePicture

using StadiumModePicture::StadiumModePictureTest;

TEST_F(StadiumModePictureTest, AfterInitializeTheTruckStandsAtItsSpawnAnchorBesideTheEmptyCounter) {
    using namespace StadiumModePicture;
    auto watch = std::make_shared<Watch>();
    {
        RunnerOptions options = Options(dataDir() / "first");
        options.frames = kFrameLimit;
        RunnerStep step;
        step.afterFrame = [watch](long frame) { return watch->AfterFrame(frame); };
        std::ostringstream out, log;
        HeadlessRunner runner(options, {&out, &log, false});
        runner.AddStep(std::move(step));
        ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
        ASSERT_GT(watch->shown, 0) << "the onboarding level never came up: " << watch->lastState << out.str()
                                   << log.str();
    }
    EXPECT_NE(watch->truck.find("Trundax"), std::string::npos) << watch->truck;
    EXPECT_GE(watch->spawnDistance, 0.0f);
    EXPECT_LT(watch->spawnDistance, 0.5f) << "the truck stands at a spawn anchor";

    RunnerOptions options = Options(dataDir() / "second");
    options.frames = watch->shown;
    options.captures.push_back({watch->shown, "stadium.png"});
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    const PictureTesting::Picture picture =
        PictureTesting::LoadPicture(dataDir() / "second" / "stadium.png", kWidth, kHeight);
    ASSERT_FALSE(picture.empty());

    // Around the spawn anchor's pixel the truck covers the floor.
    int truck = 0;
    const int sx = static_cast<int>(watch->spawnPixel.x), sy = static_cast<int>(watch->spawnPixel.y);
    for (int y = sy - 6; y <= sy + 10; ++y)
        for (int x = sx - 8; x <= sx + 8; ++x) {
            const Engine::Color32 c = picture.At(x, y);
            truck += !Floor(c) && !Sky(c) ? 1 : 0;
        }
    EXPECT_GT(truck, 20) << "the truck at its spawn anchor (" << sx << ", " << sy << ")";
    EXPECT_GT(picture.Count(CrateRed), 10) << "the level's crate";
    EXPECT_GT(picture.Count(CounterFrame), 20) << "the score counter";
    EXPECT_EQ(picture.Count(CounterOrange), 0) << "empty";
}
