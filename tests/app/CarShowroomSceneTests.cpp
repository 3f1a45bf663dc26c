// The showroom opened from the garage through the app by a returning player:
// once the garage is still, a finger taps the won car on its floor; the
// showroom lifts the car on its podium, and a scripted drag
// (tests/app/scripts/CarShowroomDrag.json, played after the tap) turns the
// camera around it. The
// picture is taken a few frames after the finger lifts, before the camera
// goes home; the scene dumped at that frame says where things are.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Color32.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/garage/GarageVehicleTouchHandler.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

namespace CarShowroomScene {

using namespace PictureTesting;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr long kPress = 600;    // the garage has swept back to the default car's floor
constexpr long kCapture = 920;  // the drag of CarShowroomDrag.json ends at frame 911

const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return nullptr;
    for (const auto& child : *children)
        if (child.is_object() && child.value("name", "") == name) return &child;
    return nullptr;
}

/// One component of a dumped node's local transform value; 0 where the dump leaves it out (at rest).
float Local(const nlohmann::json& node, const char* property, int index) {
    const auto transform = node.find("transform");
    if (transform == node.end() || !transform->is_object()) return 0.0f;
    const auto value = transform->find(property);
    return value != transform->end() && value->is_array() ? (*value)[index].get<float>() : 0.0f;
}

/// The dumped node at a path of names below `root`, or null.
const nlohmann::json* At(const nlohmann::json& root, const std::vector<std::string>& path) {
    const nlohmann::json* node = &root;
    for (const std::string& name : path)
        if ((node = Child(*node, name)) == nullptr) return nullptr;
    return node;
}

/// From the frame after `now`: a tap at `at`, then the drag of
/// CarShowroomDrag.json on the frames the document gives it.
void PlayTapThenDrag(Engine::Vector2 at, long now) {
    std::ifstream file(std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/CarShowroomDrag.json");
    nlohmann::json drag = nlohmann::json::parse(file);
    nlohmann::json& frames = drag["frames"];
    const nlohmann::json touch = {{"id", 0}, {"x", at.x}, {"y", at.y}};
    nlohmann::json ended = touch;
    ended["phase"] = "Ended";
    const long tap = 4;
    const long idle = frames[0]["repeat"].get<long>() - now - tap;  // the document waits before the drag
    frames.erase(frames.begin());
    frames.insert(frames.begin(), {{{"repeat", 3}, {"touches", {touch}}}, {{"touches", {ended}}}, {{"repeat", idle}}});
    Engine::Input::SetSource(Engine::ScriptedInputSource::FromJson(drag));
}

}  // namespace CarShowroomScene

// The test stays in the named namespace: a using-directive in an unnamed one
// would reach the other files of a unity batch.
namespace CarShowroomScene {

class CarShowroomSceneTest : public EngineTesting::EngineTest {};

TEST_F(CarShowroomSceneTest, ADragTurnsTheCameraAroundTheCarLiftedOnItsPodium) {
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.scene = "GARAGE";
    options.frames = kCapture;
    options.captures.push_back({kCapture, "showroom.png"});
    options.sceneDumps.push_back({kCapture, "showroom.json"});
    std::string pressed;
    Tamsel::Racing::RunnerStep press;
    press.afterFrame = [&pressed](long frame) {
        if (frame != kPress) return Tamsel::Racing::RunExitCode::Ok;
        // An unlocked car a finger reaches: a car whose middle lies under the
        // back button (the floor scrolled up to the top left) is not tapped.
        for (const Tamsel::Racing::ScreenControl& control : Tamsel::Racing::ScreenControls::Find()) {
            const Engine::GameObject* node = control.object.get();
            const auto* slot =
                node != nullptr ? node->GetComponent<Tamsel::Racing::GarageVehicleTouchHandler>() : nullptr;
            if (slot == nullptr || !slot->Vehicle() || slot->IsSilhouette() || !pressed.empty()) continue;
            if (!ScreenFingers::OnScreen(control.point, kWidth, kHeight)) continue;
            pressed = slot->Vehicle()->ID();
            PlayTapThenDrag(control.point, frame);
        }
        return Tamsel::Racing::RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {press}, summary), 0) << summary;
    ASSERT_FALSE(pressed.empty()) << "an unlocked car stood in the garage";
    const Picture image = LoadPicture(dataDir() / "showroom.png", kWidth, kHeight);
    ASSERT_FALSE(image.empty());
    nlohmann::json dump;
    const nlohmann::json* showroom = DumpedRoot(dataDir() / "showroom.json", dump, "CarShowroom");
    ASSERT_NE(showroom, nullptr) << summary;

    const nlohmann::json* lift = At(*showroom, {"Podium", "Lift"});
    ASSERT_NE(lift, nullptr);
    // A transform at rest is left out of the dump: the lift back at its origin is up.
    const float liftHeight = Local(*lift, "localPosition", 1);
    EXPECT_NEAR(liftHeight, 0.0f, 1e-3f) << "the podium is up";
    const nlohmann::json* anchor = At(*showroom, {"Podium", "Lift", "Anchor"});
    ASSERT_NE(anchor, nullptr);
    ASSERT_TRUE(anchor->contains("children") && (*anchor)["children"].size() == 1u)
        << "the pressed car (" << pressed << ") alone on the anchor";
    const nlohmann::json* yaw = At(*showroom, {"CameraYaw"});
    ASSERT_NE(yaw, nullptr);
    EXPECT_GT(std::abs(Local(*yaw, "localRotation", 1)), 0.05f) << "the drag turned the camera";

    // The picture: the car in its own colour over the podium's gold, both well inside the frame.
    int car = 0, podium = 0;
    for (int y = 40; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Engine::Color32 c = image.At(x, y);
            if (c.b > 180 && c.r < 100) ++car;
            if (c.r > 180 && c.g > 120 && c.g < 190 && c.b < 90) ++podium;
        }
    const int pixels = kWidth * (kHeight - 40);
    EXPECT_GT(car, pixels / 20) << "the car fills a good part of the picture";
    EXPECT_GT(podium, pixels / 50) << "the podium shows under it";
}

}  // namespace CarShowroomScene
