// The race as a player sees it at 1280x720, through the app as `rallux`
// boots it: a one-player race on the closed circuit (the countdown, the
// middle of the race, its last stretch and the payoff) and a two-player race.
// In each watched frame every text of a HUD in use stands on the screen (in
// its own half on a split screen) with glyphs tall enough to read, and each
// human's car stands inside its own camera's picture. The frames are written
// as PNG captures into the test's data folder, or into
// $RALLUX_RACE_HUD_CAPTURES when it names a folder.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/text/MeshText.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/FTUXController.h"
#include "game/framework/events/CountdownCountEvent.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RacingModeContextChangeStateEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/mode/SteeringWheelUI.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/stage/payoff/RacePayoffStandings.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Racing;
using ePlayerID = GameEnums::ePlayerID;
using Tamsel::Racing::Utilities::GameEventDispatcher;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The least height of a HUD text's glyphs on the 720-line screen, in pixels.
constexpr float kLegibleGlyphHeight = 18.0f;

/// A screen rectangle in pixels (origin bottom left).
struct ScreenBox {
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
    void Add(const Engine::Vector3& p) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    float Height() const { return yMax - yMin; }
    bool Overlaps(const Engine::Rect& r) const {
        return xMax > r.x && xMin < r.x + r.width && yMax > r.y && yMin < r.y + r.height;
    }
    bool Inside(const Engine::Rect& r, float slack = 1.0f) const {
        return xMin >= r.x - slack && xMax <= r.x + r.width + slack && yMin >= r.y - slack &&
               yMax <= r.y + r.height + slack;
    }
};

/// The box of a world-space box's corners as the camera projects them.
ScreenBox Project(const Engine::Camera& camera, const Engine::Transform* space, const Engine::Bounds& bounds) {
    ScreenBox box;
    const Engine::Vector3 lo = bounds.min();
    const Engine::Vector3 hi = bounds.max();
    for (int i = 0; i < 8; ++i) {
        const Engine::Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        box.Add(camera.WorldToScreenPoint(space != nullptr ? space->TransformPoint(corner) : corner));
    }
    return box;
}

/// What one watched frame showed.
struct Shot {
    std::string name;
    long frame = 0;
    // Each shown HUD text: its text, its glyphs' screen box, and the screen part its HUD owns.
    struct Text {
        std::string text;
        ScreenBox box;
        Engine::Rect area;
    };
    std::vector<Text> texts;
    // Each human's car: its screen box and its camera's picture.
    struct Car {
        ePlayerID player = ePlayerID::NONE;
        ScreenBox box;
        Engine::Rect view;
        float aspect = 0.0f;  // the camera's projection's width over height
        bool found = false;
    };
    std::vector<Car> cars;
    std::vector<std::string> standings;  // the payoff's shown standings rows
    // Each shown steering wheel's screen box (its rim's).
    std::vector<ScreenBox> wheels;
    // Each shown payoff button: its name, its label's box and its face's box.
    struct Button {
        std::string name;
        ScreenBox label;
        ScreenBox face;
        bool hasFace = false;
    };
    std::vector<Button> buttons;
    std::filesystem::path picture;  // the capture of the frame
};

/// The first object of that name under `root`, at any depth (the payoff moves its buttons onto anchors).
const Engine::Transform* FindBelow(const Engine::Transform* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        const Engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (const Engine::Transform* below = FindBelow(child, name)) return below;
    }
    return nullptr;
}

/// The screen box of a renderer's bounds as the camera sees them, and whether it is drawn at all.
bool Drawn(const Engine::Camera& camera, const Engine::GameObject* object, ScreenBox& box) {
    if (object == nullptr || !object->activeInHierarchy()) return false;
    const Engine::Renderer* renderer = object->GetComponent<Engine::Renderer>();
    if (renderer == nullptr || !renderer->enabled()) return false;
    const Engine::Vector3 scale = object->transform()->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    box = Project(camera, nullptr, renderer->bounds());
    return box.xMax > box.xMin && box.yMax > box.yMin;
}

/// The screen part a HUD owns: its half on a split screen, else the screen.
Engine::Rect HudArea(const RaceModeUI& ui, const RaceUIPlayer& hud) {
    if (&hud == ui.CurrentMultiplayerLeftControls()) return {0.0f, 0.0f, kWidth / 2.0f, kHeight};
    if (&hud == ui.CurrentMultiplayerRightControls()) return {kWidth / 2.0f, 0.0f, kWidth / 2.0f, kHeight};
    return {0.0f, 0.0f, kWidth, kHeight};
}

void Watch(Shot& shot) {
    const Engine::Camera* gui = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                    ? nullptr
                                    : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    if (const auto* ui = Engine::FindObjectOfType<RaceModeUI>(); ui != nullptr && gui != nullptr) {
        for (const Engine::Ref<RaceUIPlayer>& held : ui->AllRaceUIPlayers()) {
            const RaceUIPlayer* hud = held.get();
            if (hud == nullptr || !hud->IsInUse() || !hud->gameObject()->activeInHierarchy()) continue;
            for (const Engine::MeshText* text : hud->GetComponentsInChildren<Engine::MeshText>(false)) {
                const Engine::Vector3 scale = text->transform()->lossyScale();
                // A text faded out, or on a panel shrunk away, is not shown.
                if (text->text().empty() || text->color().a < 0.5f || scale.x == 0.0f || scale.y == 0.0f) continue;
                shot.texts.push_back(
                    {text->text(), Project(*gui, text->transform(), text->textBounds()), HudArea(*ui, *hud)});
            }
        }
    }
    if (const auto* vehicles = RacingServices::Get<VehicleManager>()) {
        for (int i = 0; i < vehicles->TotalNumVehicles(); ++i) {
            const VehicleComponent* car = vehicles->GetVehicle(i);
            if (car == nullptr || !car->IsHuman()) continue;
            Shot::Car seen;
            seen.player = car->PlayerID();
            const auto* controller = RacingModeCameraController::GetByVehicle(car);
            const Engine::Camera* camera = controller != nullptr ? controller->MainCamera() : nullptr;
            if (camera != nullptr && car->Visual() != nullptr) {
                Engine::Bounds bounds;
                bool any = false;
                for (const Engine::Renderer* r : car->Visual()->GetComponentsInChildren<Engine::Renderer>(false)) {
                    if (!r->enabled()) continue;
                    if (!any)
                        bounds = r->bounds();
                    else
                        bounds.Encapsulate(r->bounds());
                    any = true;
                }
                if (any) {
                    seen.found = true;
                    seen.box = Project(*camera, nullptr, bounds);
                    seen.view = camera->pixelRect();
                    seen.aspect = camera->aspect();
                }
            }
            shot.cars.push_back(seen);
        }
    }
    if (const auto* standings = Engine::FindObjectOfType<RacePayoffStandings>()) {
        for (const auto& row : standings->m_Rows)
            if (row && row->gameObject()->activeInHierarchy()) shot.standings.push_back(row->text());
        const Engine::Transform* ui = standings->transform()->parent();
        for (const char* name : {"EditTrackButton", "RestartRaceButton", "HomeButton", "UploadButton", "LikeButton"}) {
            const Engine::Transform* button = gui != nullptr ? FindBelow(ui, name) : nullptr;
            if (button == nullptr || !button->gameObject()->activeInHierarchy()) continue;
            Shot::Button seen;
            seen.name = name;
            const Engine::Transform* label = button->Find("Label");
            if (label == nullptr || !Drawn(*gui, label->gameObject(), seen.label)) continue;
            const Engine::Transform* face = button->Find("Face");
            seen.hasFace = face != nullptr && Drawn(*gui, face->gameObject(), seen.face);
            shot.buttons.push_back(seen);
        }
    }
    if (gui != nullptr)
        for (const SteeringWheelUI* wheel : Engine::FindObjectsOfType<SteeringWheelUI>()) {
            const Engine::Transform* rim = wheel->transform()->Find("Rotation/Rim");
            ScreenBox box;
            if (rim != nullptr && Drawn(*gui, rim->gameObject(), box) && box.Overlaps({0, 0, kWidth, kHeight}))
                shot.wheels.push_back(box);
        }
}

class RaceHudPictureTest : public EngineTesting::EngineTest {
protected:
    /// A race from a fresh boot at 1280x720, watched and captured at its countdown, its middle, its last
    /// stretch and its payoff.
    std::vector<Shot> Race(int players) {
        auto shots = std::make_shared<std::vector<Shot>>();
        RunnerOptions options;
        options.dataDir = (dataDir() / ("hud-" + std::to_string(players))).string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.stage = "ClosedCircuit";
        options.players = players;
        options.seed = 7;
        options.frames = 60 * 240;
        options.screen = {kWidth, kHeight};
        const char* kept = std::getenv("RALLUX_RACE_HUD_CAPTURES");
        const std::filesystem::path folder = kept != nullptr && *kept != '\0'
                                                 ? std::filesystem::path(kept)
                                                 : std::filesystem::path(options.dataDir) / "captures";
        std::filesystem::create_directories(folder);
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});

        struct State {
            long countdownFrame = 0, playFrame = 0, payoffFrame = 0, lastStretchFrame = 0;
        };
        auto state = std::make_shared<State>();
        const auto onCount = [state](CountdownCountEvent& event) {
            if (event.m_SecondsLeft == 2 && state->countdownFrame == 0) state->countdownFrame = -1;
        };
        const auto onState = [state](RacingModeContextChangeStateEvent& event) {
            if (event.NewStateID() == "PLAY" && state->playFrame == 0) state->playFrame = -1;
        };
        const std::string prefix = players == 2 ? "two-player-" : "one-player-";
        RunnerStep step;
        step.beforeFrames = [=] {
            GameEventDispatcher::AddEventHandler<CountdownCountEvent>({state.get(), onCount});
            GameEventDispatcher::AddEventHandler<RacingModeContextChangeStateEvent>({state.get(), onState});
            return RunExitCode::Ok;
        };
        step.afterFrame = [=](long frame) {
            if (auto* ftux = RacingServices::Get<FTUXController>(); ftux != nullptr && !ftux->IsFtuxCompleted())
                ftux->SkipFtux();
            auto take = [&](const std::string& name) {
                Shot shot;
                shot.name = name;
                shot.frame = frame;
                Watch(shot);
                std::string error;
                shot.picture = folder / (prefix + name + ".png");
                Engine::ScreenCapture::WriteScreenshot(shot.picture, 1, &error);
                shots->push_back(std::move(shot));
            };
            // The "2" of the countdown shows from the frame after its count.
            if (state->countdownFrame == -1) state->countdownFrame = frame;
            if (state->countdownFrame > 0 && frame == state->countdownFrame + 15) take("countdown");
            if (state->playFrame == -1) state->playFrame = frame;
            if (state->playFrame > 0 && frame == state->playFrame + 60 * 12) take("mid-race");
            if (const auto* context = Engine::FindObjectOfType<RacingModeContext>();
                context != nullptr && state->playFrame > 0 && state->lastStretchFrame == 0 && !context->IsRaceOver())
                if (const auto* vehicles = RacingServices::Get<VehicleManager>())
                    if (const VehicleComponent* car = vehicles->GetVehicle(0))
                        if (car->GetVehicleLapDetector().m_RaceProgress &&
                            car->GetVehicleLapDetector().m_RaceProgress->CurrentRaceRatio > 0.85f) {
                            state->lastStretchFrame = frame;
                            take("final-lap");
                        }
            if (state->payoffFrame == 0 && !Tamsel::Flow::FlowManager::IsInstanceNull()) {
                const auto& flow = *Tamsel::Flow::FlowManager::Instance();
                const Tamsel::Flow::View* view = flow.CurrentView();
                if (view != nullptr && view->Key() == "RACE_PAYOFF_SCENE" && !flow.IsBusy()) state->payoffFrame = frame;
            }
            if (state->payoffFrame != 0 && frame == state->payoffFrame + 150) {
                take("payoff");
                Engine::Application::Quit();
            }
            return RunExitCode::Ok;
        };
        step.afterRun = [=] {
            GameEventDispatcher::RemoveEventHandler<CountdownCountEvent>({state.get(), onCount});
            GameEventDispatcher::RemoveEventHandler<RacingModeContextChangeStateEvent>({state.get(), onState});
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(step));
        const RunExitCode code = runner.Run();
        EXPECT_EQ(code, RunExitCode::Ok) << out.str() << log.str();
        return *shots;
    }

    static const Shot* Find(const std::vector<Shot>& shots, const std::string& name) {
        for (const Shot& shot : shots)
            if (shot.name == name) return &shot;
        return nullptr;
    }

    static std::string Listed(const Shot& shot) {
        std::string all;
        for (const Shot::Text& text : shot.texts) all += "'" + text.text + "' ";
        return all;
    }

    static void ExpectLegible(const Shot& shot, const std::vector<std::string>& mustShow) {
        SCOPED_TRACE(shot.name + " at frame " + std::to_string(shot.frame));
        std::map<std::string, int> shown;
        for (const Shot::Text& text : shot.texts) {
            SCOPED_TRACE(text.text);
            EXPECT_GE(text.box.Height(), kLegibleGlyphHeight) << "glyphs too small to read";
            EXPECT_TRUE(text.box.Inside(text.area))
                << "beyond its HUD's part of the screen: x " << text.box.xMin << ".." << text.box.xMax << ", y "
                << text.box.yMin << ".." << text.box.yMax;
            ++shown[text.text];
        }
        for (const std::string& text : mustShow)
            EXPECT_GT(std::count_if(shot.texts.begin(), shot.texts.end(),
                                    [&](const Shot::Text& t) { return t.text.find(text) != std::string::npos; }),
                      0)
                << "no shown text holds '" << text << "' among " << Listed(shot);
    }

    /// Each human's car in its own camera's picture, whose projection follows that picture's shape: wholly
    /// inside it and more than a speck when `whole`, else at least partly.
    static void ExpectCarsInView(const Shot& shot, std::size_t humans, bool whole) {
        SCOPED_TRACE(shot.name + " at frame " + std::to_string(shot.frame));
        ASSERT_EQ(shot.cars.size(), humans);
        for (const Shot::Car& car : shot.cars) {
            SCOPED_TRACE(Engine::EnumName(car.player));
            ASSERT_TRUE(car.found) << "no camera or no car";
            ASSERT_GT(car.view.width, 0.0f);
            EXPECT_NEAR(car.aspect, car.view.width / car.view.height, 0.01f) << "the projection follows the view";
            const bool seen = whole ? car.box.Inside(car.view, 2.0f) : car.box.Overlaps(car.view);
            EXPECT_TRUE(seen) << "the car at x " << car.box.xMin << ".." << car.box.xMax << ", y " << car.box.yMin
                              << ".." << car.box.yMax << " beyond its view at x " << car.view.x << " + "
                              << car.view.width;
            if (whole) {
                // As large as a car behind which the camera follows: neither a speck nor a wall of car.
                EXPECT_GE(car.box.Height(), car.view.height * 0.04f) << "the car is a speck";
                EXPECT_LE(car.box.Height(), car.view.height * 0.6f) << "the car fills its view";
            }
        }
    }

    /// Each shown steering wheel is drawn as a wheel: bright where its hub is, and with the picture behind it
    /// showing between its spokes, so that a fair share of its box, but not all of it, is in the wheel's colour.
    static void ExpectWheelsDrawn(const Shot& shot, std::size_t wheels) {
        SCOPED_TRACE(shot.name + " at frame " + std::to_string(shot.frame));
        ASSERT_EQ(shot.wheels.size(), wheels) << "shown steering wheels";
        const PictureTesting::Picture picture = PictureTesting::LoadPicture(shot.picture, kWidth, kHeight);
        ASSERT_FALSE(picture.empty());
        for (const ScreenBox& wheel : shot.wheels) {
            const int cx = static_cast<int>((wheel.xMin + wheel.xMax) / 2),
                      cy = static_cast<int>((wheel.yMin + wheel.yMax) / 2);
            const Engine::Color32 hub = picture.At(cx, cy);
            EXPECT_GE(std::max({hub.r, hub.g, hub.b}), 120) << "a dark hub " << PictureTesting::Show(hub);
            int inColour = 0, all = 0;
            for (int y = static_cast<int>(wheel.yMin) + 1; y < static_cast<int>(wheel.yMax); ++y)
                for (int x = static_cast<int>(wheel.xMin) + 1; x < static_cast<int>(wheel.xMax); ++x, ++all)
                    inColour += PictureTesting::Near(picture.At(x, y), hub.r, hub.g, hub.b, 24) ? 1 : 0;
            ASSERT_GT(all, 0);
            const float share = static_cast<float>(inColour) / static_cast<float>(all);
            EXPECT_GT(share, 0.12f) << "too little of the wheel drawn";
            EXPECT_LT(share, 0.85f) << "a square, not a wheel";
        }
    }

    /// Each shown payoff button has a face behind its label, larger than the label, and the face shows on the
    /// picture beside the label in a colour of its own.
    static void ExpectButtonsWithFaces(const Shot& shot, const std::vector<std::string>& mustShow) {
        SCOPED_TRACE(shot.name + " at frame " + std::to_string(shot.frame));
        const PictureTesting::Picture picture = PictureTesting::LoadPicture(shot.picture, kWidth, kHeight);
        ASSERT_FALSE(picture.empty());
        for (const std::string& name : mustShow)
            EXPECT_TRUE(std::any_of(shot.buttons.begin(), shot.buttons.end(),
                                    [&](const Shot::Button& b) { return b.name == name; }))
                << name << " not shown";
        for (const Shot::Button& button : shot.buttons) {
            SCOPED_TRACE(button.name);
            ASSERT_TRUE(button.hasFace) << "a bare label";
            EXPECT_TRUE(button.label.Inside({button.face.xMin, button.face.yMin, button.face.xMax - button.face.xMin,
                                             button.face.yMax - button.face.yMin}))
                << "the label beyond its face";
            EXPECT_TRUE(button.face.Inside({0, 0, kWidth, kHeight})) << "the face beyond the screen";
            // Beside the label, inside the face, and well outside the face: two different colours.
            const int y = static_cast<int>((button.face.yMin + button.face.yMax) / 2);
            const Engine::Color32 face = picture.At(static_cast<int>(button.face.xMin) + 6, y);
            const Engine::Color32 around = picture.At(static_cast<int>(button.face.xMin) - 12, y);
            EXPECT_FALSE(PictureTesting::Near(face, around.r, around.g, around.b, 24))
                << "the face " << PictureTesting::Show(face) << " does not stand out from "
                << PictureTesting::Show(around);
        }
    }
};

TEST_F(RaceHudPictureTest, AOnePlayerRaceShowsItsHudAndItsCarFromTheCountdownToThePayoff) {
    const std::vector<Shot> shots = Race(1);
    const Shot* countdown = Find(shots, "countdown");
    const Shot* middle = Find(shots, "mid-race");
    const Shot* last = Find(shots, "final-lap");
    const Shot* payoff = Find(shots, "payoff");
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(payoff, nullptr);
    ExpectLegible(*countdown, {"2"});
    ExpectLegible(*middle, {"LAP", ":"});
    ExpectLegible(*last, {"LAP", ":"});
    for (const Shot* shot : {middle, last}) ExpectCarsInView(*shot, 1, true);
    ExpectWheelsDrawn(*middle, 1);
    EXPECT_EQ(payoff->standings.size(), 6u) << "a row a racer";
    ExpectButtonsWithFaces(*payoff, {"EditTrackButton", "RestartRaceButton", "HomeButton"});
}

TEST_F(RaceHudPictureTest, EachHalfOfATwoPlayerRaceHoldsItsPlayersHudAndCar) {
    const std::vector<Shot> shots = Race(2);
    const Shot* countdown = Find(shots, "countdown");
    const Shot* middle = Find(shots, "mid-race");
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(middle, nullptr);
    ExpectLegible(*countdown, {"2"});
    ExpectLegible(*middle, {"LAP", ":"});
    // Each car wholly inside its own half: not cut by the split line, as large as on a whole screen.
    ExpectCarsInView(*middle, 2, true);
    ExpectWheelsDrawn(*middle, 2);
    for (const Shot* shot : {countdown, middle}) {
        int left = 0, right = 0;
        for (const Shot::Text& text : shot->texts) (text.area.x == 0.0f && text.area.width < kWidth ? left : right)++;
        EXPECT_GT(left, 0) << "player one's HUD in the left half";
        EXPECT_GT(right, 0) << "player two's HUD in the right half";
    }
}

}  // namespace
