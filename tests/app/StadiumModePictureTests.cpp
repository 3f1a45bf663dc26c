// The monster-truck stadium opened by its view with its default truck
// Trundax, as `rallux --scene MONSTER_TRUCK_STADIUM_SCENE` runs it at
// 320 x 180 on a first visit, and shot by `--capture` once INITIALIZE has
// brought the day's onboarding level up and the loading screen has gone:
// the truck stands at the level's spawn anchor among the level's objects,
// and the score counter is empty. The hint manager's tapping hand, drawn by
// the interface camera: the onboarding points it at the crate after half a
// second, PLAY at the spot ahead of the truck after ten seconds without a
// touch.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/hints/TapHint.h"
#include "game/framework/states/MachineState.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium_mode/FtuxMTStadiumLevel.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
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

/// Runs the stadium with `watch` told of every frame: the run's code, its summary and log in `output`.
template <typename Watcher>
RunExitCode RunWatched(const RunnerOptions& options, const std::shared_ptr<Watcher>& watch, std::string& output) {
    RunnerStep step;
    step.afterFrame = [watch](long frame) { return watch->AfterFrame(frame); };
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    runner.AddStep(std::move(step));
    const RunExitCode code = runner.Run();
    output = out.str() + log.str();
    return code;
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

/// The tapping hand's colour (the builder's hint material).
bool Hand(Engine::Color32 c) { return c.r > 235 && c.g > 215 && c.g < 250 && c.b > 190 && c.b < 235; }

const ::RXN::MonsterTruckStadiumContext* Context() {
    const auto* view = Engine::FindObjectOfType<::RXN::MonsterTruckStadiumSceneView>();
    return view != nullptr ? view->Context() : nullptr;
}

std::string State() {
    const ::RXN::MonsterTruckStadiumContext* context = Context();
    const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
    return state != nullptr ? state->StateID() : std::string();
}

/// Watches the tapping hand while a state runs: when it first grows, when it is fully shown, where it stands
/// then, and where it should point; the picture of that frame is written to `picture`.
struct HintWatch {
    std::string state;  // the state whose hint this is
    std::filesystem::path picture;
    long stateStart = 0;
    long firstShown = 0;
    long fullyShown = 0;
    Engine::Vector2 handPixel;   // where the interface camera shows the hand
    Engine::Vector2 pointPixel;  // where it should be: the crate, or the spot ahead of the truck
    std::string lastState;

    RunExitCode AfterFrame(long frame) {
        if (fullyShown != 0) return RunExitCode::Ok;
        lastState = State();
        if (lastState != state) return RunExitCode::Ok;
        if (stateStart == 0) stateStart = frame;
        const auto* tap = Engine::FindObjectOfType<TapHint>();
        const Engine::Transform* hand = tap != nullptr ? tap->HandHintTransform() : nullptr;
        const Engine::Camera* gui = ScreenFingers::GuiCamera();
        if (hand == nullptr || gui == nullptr) return RunExitCode::Ok;
        if (hand->localScale().x > 0.0f && firstShown == 0) firstShown = frame;
        if (hand->localScale().x < 0.999f) return RunExitCode::Ok;
        fullyShown = frame;
        handPixel = ScreenFingers::PixelOf(gui, hand->position());
        pointPixel = Point(gui);
        std::string error;
        if (!Engine::ScreenCapture::WriteScreenshot(picture, 1, &error)) return RunExitCode::BadInput;
        Engine::Application::Quit();
        return RunExitCode::Ok;
    }

    Engine::Vector2 Point(const Engine::Camera* gui) const {
        const ::RXN::MonsterTruckStadiumContext* context = Context();
        if (state == "PLAY") {
            const Engine::Transform* anchor = context->InactivityHintTransform();
            return anchor != nullptr ? ScreenFingers::PixelOf(gui, anchor->position()) : Engine::Vector2(-1, -1);
        }
        const auto* level = dynamic_cast<const ::RXN::FtuxMTStadiumLevel*>(context->LevelLoader()->Level());
        const auto* cameras = KOVA::Services::Locator::Get<KOVA::SandboxCameraService>();
        if (level == nullptr || level->BreakableWO() == nullptr || cameras == nullptr) return {-1, -1};
        return ScreenFingers::PixelOf(cameras->MainCamera(), level->BreakableWO()->transform()->position());
    }
};

class StadiumModePictureTest : public EngineTesting::EngineTest {
protected:
    void TearDown() override {
        ::RXN::MTLevelListDataAsset::SetDebugLevel({});
        EngineTest::TearDown();
    }
    /// Runs the stadium until the hand of `state` is fully shown.
    std::shared_ptr<HintWatch> WatchHint(const std::string& state, long frames) {
        auto watch = std::make_shared<HintWatch>();
        watch->state = state;
        watch->picture = dataDir() / "hint.png";
        RunnerOptions options = Options(dataDir());
        options.frames = frames;
        std::string output;
        EXPECT_EQ(RunWatched(options, watch, output), RunExitCode::Ok) << output;
        EXPECT_GT(watch->fullyShown, 0) << "no hint in " << state << " (the last state: " << watch->lastState << ")"
                                        << output;
        return watch;
    }
};

}  // namespace StadiumModePicture

using StadiumModePicture::StadiumModePictureTest;

TEST_F(StadiumModePictureTest, AfterInitializeTheTruckStandsAtItsSpawnAnchorBesideTheEmptyCounter) {
    using namespace StadiumModePicture;
    auto watch = std::make_shared<Watch>();
    {
        RunnerOptions options = Options(dataDir() / "first");
        options.frames = kFrameLimit;
        std::string output;
        ASSERT_EQ(RunWatched(options, watch, output), RunExitCode::Ok) << output;
        ASSERT_GT(watch->shown, 0) << "the onboarding level never came up: " << watch->lastState << output;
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

// The onboarding's hint: half a second after the level shows, the hand
// grows over the crate (projected from the arena's camera to the interface
// camera), and the picture shows it there.
TEST_F(StadiumModePictureTest, TheOnboardingsTapHintShowsTheHandOverTheCrate) {
    using namespace StadiumModePicture;
    const std::shared_ptr<HintWatch> watch = WatchHint("ONBOARDING_POPUP", kFrameLimit);
    ASSERT_GT(watch->fullyShown, 0);
    EXPECT_GE(watch->firstShown - watch->stateStart, 30 - 1) << "after the half second of the hint timer";
    EXPECT_NEAR(watch->handPixel.x, watch->pointPixel.x, 1.5f) << "over the crate";
    EXPECT_NEAR(watch->handPixel.y, watch->pointPixel.y, 1.5f);

    const PictureTesting::Picture picture = PictureTesting::LoadPicture(watch->picture, kWidth, kHeight);
    ASSERT_FALSE(picture.empty());
    int near = 0;
    const int hx = static_cast<int>(watch->handPixel.x), hy = static_cast<int>(watch->handPixel.y);
    for (int y = hy - 14; y <= hy + 14; ++y)
        for (int x = hx - 10; x <= hx + 10; ++x) near += Hand(picture.At(x, y)) ? 1 : 0;
    EXPECT_GT(near, 150) << "the hand drawn at (" << hx << ", " << hy << ")";
    EXPECT_LT(picture.Count(Hand) - near, 10) << "and nowhere else";
}

// PLAY's hint: with no touch for ten seconds the hand grows at the spot
// ahead of the truck, not before.
TEST_F(StadiumModePictureTest, PlaysTapHintShowsAfterTenSecondsWithoutATouch) {
    using namespace StadiumModePicture;
    ::RXN::MTLevelListDataAsset::SetDebugLevel("MTStadium-Lvl1");  // no onboarding: straight to the level
    const std::shared_ptr<HintWatch> watch = WatchHint("PLAY", 60 * 20);
    ASSERT_GT(watch->fullyShown, 0);
    EXPECT_GE(watch->firstShown - watch->stateStart, 10 * 60 - 1) << "ten seconds without a touch";
    EXPECT_LT(watch->firstShown - watch->stateStart, 10 * 60 + 5);
    EXPECT_NEAR(watch->handPixel.x, watch->pointPixel.x, 1.5f) << "ahead of the truck";
    EXPECT_NEAR(watch->handPixel.y, watch->pointPixel.y, 1.5f);
}
