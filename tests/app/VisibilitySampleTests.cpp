// The visibility sample scene ("Scenes/VisibilitySample"): its camera backs
// away along a path from a three-level level-of-detail group through a field
// of 100 culling spheres. Played in the test, the spheres' states follow the
// camera's view and bands; run by the app, its captures show the nearest
// level's colour near and the last level's far, never both.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/AppTypes.h"
#include "app/runner/HeadlessRunner.h"
#include "app/runner/VisibilitySample.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;
using Tamsel::Racing::VisibilitySample;
using namespace PictureTesting;

class VisibilitySampleTest : public EngineTesting::EngineTest {};

TEST_F(VisibilitySampleTest, SpheresFollowTheCamerasViewAndBandsAndTheLevelsFollowItsDistance) {
    Tamsel::Racing::RegisterAppTypes();
    Engine::ScopedLogCapture log;
    Engine::SceneManager::LoadScene("VisibilitySample");
    Frames(2);
    auto* sample = Engine::GameObject::Find("Spheres")->GetComponent<VisibilitySample>();
    Engine::GameObject* cameraObject = Engine::GameObject::Find("GameplayCamera");
    ASSERT_NE(sample, nullptr);
    ASSERT_NE(cameraObject, nullptr);
    const Engine::Camera* camera = cameraObject->GetComponent<Engine::Camera>();
    const Engine::CullingGroup* group = sample->group();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(sample->sphereCount(), 100);
    const Engine::Transform* field = sample->transform();
    const float bands[] = {10, 20, 40};

    std::vector<int> levels;  // the levels shown, in the order they came
    int sawVisible = 0, sawHidden = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        Frame();
        if (levels.empty() || levels.back() != sample->shownLevel()) levels.push_back(sample->shownLevel());
        if (frame % 20 != 0) continue;
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        int visible = 0;
        int inBand[4] = {};
        const Engine::Vector3 eye = camera->transform()->position();
        for (int i = 0; i < 100; ++i) {
            const Engine::Transform* sphere = field->GetChild(i);
            const float radius = sphere->localScale().x;
            const Engine::Vector3 view = camera->WorldToViewportPoint(sphere->position());
            // A centre on screen is seen; one behind the camera by more than its radius is not.
            if (view.z > camera->nearClipPlane && view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1) {
                EXPECT_TRUE(group->IsVisible(i)) << "sphere " << i;
            }
            if (view.z < -radius) {
                EXPECT_FALSE(group->IsVisible(i)) << "sphere " << i;
            }
            const float surface = Engine::Vector3::Distance(eye, sphere->position()) - radius;
            int band = 0;
            while (band < 3 && surface >= bands[band]) ++band;
            if (std::abs(surface - bands[std::min(band, 2)]) > 1e-3f) {
                EXPECT_EQ(group->GetDistance(i), band) << "sphere " << i;
            }
            visible += group->IsVisible(i) ? 1 : 0;
            ++inBand[group->GetDistance(i)];
        }
        // The sample counts by the callbacks alone: a change missed or
        // reported twice would show here.
        EXPECT_EQ(sample->visibleCount(), visible);
        for (int b = 0; b < 4; ++b) EXPECT_EQ(sample->bandCount(b), inBand[b]) << "band " << b;
        sawVisible = std::max(sawVisible, visible);
        sawHidden = std::max(sawHidden, 100 - visible);
    }
    EXPECT_GT(sawVisible, 30);
    EXPECT_GT(sawHidden, 30);
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, -1})) << "each level in turn as the camera backs away";
    EXPECT_EQ(log->Count(Engine::LogType::Error) + log->Count(Engine::LogType::Warning), 0u);
}

TEST_F(VisibilitySampleTest, CapturesShowTheNearLevelNearAndTheFarLevelFar) {
    // Near: the camera a few units away (frame 20); far: some 14 units away (frame 380).
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "VisibilitySample",
                                     "--frames",    "380",
                                     "--screen",    "320x180",
                                     "--capture",   "20:near.png",
                                     "--capture",   "380:far.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();

    struct Count {
        int red = 0, green = 0, blue = 0;
    };
    auto count = [&](const char* name) {
        const Picture image = LoadPicture(dataDir() / name);
        return Count{image.Count([](Engine::Color32 p) { return p.r > 180 && p.g < 60 && p.b < 60; }),
                     image.Count([](Engine::Color32 p) { return p.g > 150 && p.r < 120 && p.b < 120; }),
                     image.Count([](Engine::Color32 p) { return p.b > 180 && p.r < 60 && p.g < 90; })};
    };
    const Count near = count("near.png");
    const Count far = count("far.png");
    EXPECT_GT(near.red, 2000) << "the nearest level fills much of the picture";
    EXPECT_EQ(near.green + near.blue, 0);
    EXPECT_GT(far.blue, 100) << "the last level, small";
    EXPECT_EQ(far.red + far.green, 0);
}

}  // namespace
