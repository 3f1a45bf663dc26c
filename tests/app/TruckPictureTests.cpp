// The monster truck in the stadium as the app runs it: the stadium opened
// from the main menu with the test truck (Trundax) on its first real level (the day's onboarding
// is marked done before the mode picks a level) or on the onboarding level, driven by fingers on the
// screen once the mode plays, and shot with the app's screen capture (the
// call --capture makes) at the frames the drive reaches. The trucks' roofs
// are teal and their tyres near black, so a picture tells the roof and the
// wheels from the body, the floor and the blocks; the tap and hold markers take the
// truck's marker colour (orange), the interaction marker keeps its own (yellow).
#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/RunnerOptions.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/stadium/StadiumCharacterNames.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ScriptedTouches.h"

// Test-local names in a namespace of their own (the test programs are unity builds).
namespace TruckPicture {

using Tamsel::Racing::HeadlessRunner;
using Tamsel::Racing::RunExitCode;
using Tamsel::Racing::RunnerOptions;
using Tamsel::Racing::RunnerStep;
using namespace PictureTesting;
using KOVA::Characters::Character;
using KOVA::Characters::CharacterService;
using KOVA::Characters::NavigationController;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr long kFrameLimit = 60 * 40;

bool Roof(Engine::Color32 c) { return Near(c, 26, 204, 191, 24); }
bool Tyre(Engine::Color32 c) { return c.r < 45 && c.g < 45 && c.b < 45; }
bool Floor(Engine::Color32 c) { return Near(c, 92, 94, 102, 14); }
bool Marker(Engine::Color32 c) { return Near(c, 255, 151, 0, 16); }  // Trundax's marker colour

/// Where a colour's pixels lie: their count and centre.
struct Blob {
    int count = 0;
    float x = 0.0f, y = 0.0f;
    int minY = 1 << 20;
};

template <typename Test>
Blob BlobOf(const Picture& image, Test test) {
    Blob blob;
    double sx = 0.0, sy = 0.0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (test(image.At(x, y))) {
                ++blob.count;
                sx += x;
                sy += y;
                blob.minY = std::min(blob.minY, y);
            }
    if (blob.count > 0) {
        blob.x = static_cast<float>(sx / blob.count);
        blob.y = static_cast<float>(sy / blob.count);
    }
    return blob;
}

float Distance(const Blob& blob, Engine::Vector2 at) { return std::hypot(blob.x - at.x, blob.y - at.y); }

Engine::Vector2 Pixel(Engine::Vector3 world) {
    const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

Character* Truck() {
    CharacterService* service = KOVA::Services::Locator::Get<CharacterService>();
    return service != nullptr ? service->CurrentCharacter() : nullptr;
}

Engine::Transform* Part(const char* path) {
    Character* truck = Truck();
    return truck != nullptr ? truck->transform()->Find(path) : nullptr;
}

/// The direction from the truck to the point, as an angle from its nose in degrees (0: straight ahead).
float AngleFromNose(Engine::Vector3 point) {
    const Engine::Transform* truck = Truck()->transform();
    Engine::Vector3 to = point - truck->position();
    to.y = 0.0f;
    Engine::Vector3 nose = truck->forward();
    nose.y = 0.0f;
    return Engine::Vector3::Angle(nose, to);
}

/// Steps of the drive, one after another: each answers the frames to wait
/// before the next, or kNotYet to be asked again on the next frame.
class Drive {
public:
    static constexpr long kNotYet = -1;
    using Step = std::function<long(long frame)>;

    void Add(std::string name, Step step) { m_Steps.push_back({std::move(name), std::move(step)}); }
    void Advance(long frame) {
        while (m_At < m_Steps.size() && frame >= m_Next) {
            const long wait = m_Steps[m_At].step(frame);
            if (wait == kNotYet) return;
            ++m_At;
            m_Next = frame + wait;
            if (wait > 0) return;
        }
    }
    bool Done() const { return m_At >= m_Steps.size(); }
    std::string Current() const { return Done() ? "the end" : m_Steps[m_At].name; }

private:
    struct Entry {
        std::string name;
        Step step;
    };
    std::vector<Entry> m_Steps;
    std::size_t m_At = 0;
    long m_Next = 0;
};

class TruckPictureTest : public EngineTesting::EngineTest {
protected:
    void TearDown() override {
        RXN::MTLevelListDataAsset::SetDebugLevel({});
        EngineTest::TearDown();
    }
    /// Runs the stadium until the drive is done (its steps start once the
    /// mode plays with the truck); false, with a failure, when the
    /// run failed or the drive did not finish. Past the onboarding the
    /// drives play the first numbered level, the arena they were laid out on.
    bool Run(Drive& drive, bool onboarding = false) {
        if (!onboarding) RXN::MTLevelListDataAsset::SetDebugLevel("MTStadium-Lvl1");
        RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        // The app starts as it does on a phone; once the main menu is up the
        // stadium opens through its flow action behind the loading screen, as
        // the monster-truck car selection opens it, with the test truck.
        options.screen = {kWidth, kHeight};
        options.frames = kFrameLimit;
        std::ostringstream out, log;
        HeadlessRunner runner(options, {&out, &log, false});

        auto onboarded = std::make_shared<bool>(false);
        auto playing = std::make_shared<bool>(false);
        auto opened = std::make_shared<bool>(false);
        auto states = std::make_shared<std::string>();  // the mode's states as they came, for failures
        auto last = std::make_shared<std::string>();
        auto waited = std::make_shared<int>(0);
        RunnerStep step;
        step.beforeFrame = [onboarded, onboarding](long) {
            // A returning player who has been through today's onboarding: the mode opens its first real level
            // (unless the drive is the day's onboarding).
            if (onboarding || *onboarded || Tamsel::Saving::SaveManager::IsInstanceNull()) return;
            Tamsel::Saving::SaveManager::Instance()->Save(
                RXN::MTLevelListDataAsset::LAST_FTUX_DATE_KEY,
                RXN::MTLevelListDataAsset::DateString(Tamsel::Platform::DateTime::Now()));
            *onboarded = true;
        };
        const std::string playState = onboarding ? "ONBOARDING_POPUP" : "PLAY";
        step.afterFrame = [&drive, playing, opened, states, last, waited, playState](long frame) {
            if (!*opened) {
                if (ScreenFingers::TopViewKey() != "RX_MAIN_MENU" || !ScreenFingers::FlowIdle()) return RunExitCode::Ok;
                Tamsel::Racing::ParameterDictionary parameters;
                parameters.emplace(std::string(KOVA::LOAD_MONSTER_TRUCK_CHARACTER),
                                   std::any(KOVA::Characters::eCharacterName::Trundax));
                Tamsel::Flow::FlowManager::Instance()->TriggerAction("GO_TO_MONSTER_TRUCK_STADIUM_SCENE", parameters);
                *opened = true;
                return RunExitCode::Ok;
            }
            if (!*playing) {
                const auto* mode = Engine::FindObjectOfType<RXN::MonsterTruckStadiumContext>();
                const std::string id =
                    mode != nullptr && mode->CurrentState() != nullptr ? mode->CurrentState()->StateID() : "";
                if (id != *last) *states += " " + (*last = id) + "@" + std::to_string(frame);
                // INITIALIZE waits for the flow's loading-screen hidden call, which a run whose flow has
                // no loading screen never makes; the stadium visit's own handshake brings it. Until then the
                // test makes that call once the level is in and the screen is let go.
                auto* flow = Tamsel::Flow::FlowManager::Instance();
                const auto* view = flow->CurrentView();
                if (id == "INITIALIZE" && Engine::FindObjectOfType<RXN::MTStadiumLevel>() != nullptr &&
                    view != nullptr && !view->IsLoading() && flow->OnLoadingScreenHidden && ++*waited > 60) {
                    const auto hidden = flow->OnLoadingScreenHidden;
                    hidden();
                }
                const bool play = mode != nullptr && mode->CurrentState() != nullptr &&
                                  mode->CurrentState()->StateID() == playState && Truck() != nullptr;
                if (!play) return RunExitCode::Ok;
                *playing = true;
                return RunExitCode::Ok;
            }
            drive.Advance(frame);
            if (drive.Done()) Engine::Application::Quit();
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(step));
        const RunExitCode code = runner.Run();
        EXPECT_EQ(code, RunExitCode::Ok) << out.str() << log.str();
        EXPECT_TRUE(*opened) << "the main menu never came";
        EXPECT_TRUE(*playing) << "the mode never played:" << *states << "\n" << log.str();
        EXPECT_TRUE(drive.Done()) << "the drive stopped at " << drive.Current() << "\n" << log.str();
        return *playing && drive.Done();
    }

    /// The screen as the app captures it, written to the data folder and read back.
    Picture Capture(const std::string& name) {
        std::string error;
        EXPECT_TRUE(Engine::ScreenCapture::WriteScreenshot(dataDir() / name, 1, &error)) << error;
        return LoadPicture(dataDir() / name, kWidth, kHeight);
    }

    /// One finger down at the screen point for `frames` frames, then lifted, on a phone's screen.
    static void Hold(Engine::Vector2 at, int frames) {
        std::vector<Engine::TouchPoint> fingers;
        fingers.push_back(EngineTesting::Finger(0, at, Engine::TouchPhase::Began));
        for (int i = 1; i < frames; ++i)
            fingers.push_back(EngineTesting::Finger(0, at, Engine::TouchPhase::Stationary));
        fingers.push_back(EngineTesting::Finger(0, at, Engine::TouchPhase::Ended));
        ScreenFingers::Play(fingers);
    }

    /// A floor point `distance` units from the truck, across the arena's middle (x) from where it stands.
    static Engine::Vector3 PointTowardsTheMiddle(float distance) {
        const Engine::Vector3 at = Truck()->transform()->position();
        return {at.x + (at.x > 0.0f ? -distance : distance), 0.0f, at.z};
    }
};

TEST_F(TruckPictureTest, TheLevelsBlocksAndCratesAreDrawnWhereTheirCollidersAre) {
    // What the trucks drive on and hit is what the pictures show: a look raised off its collider hides
    // the markers on the floor under the drawn top and leaves crates floating.
    RXN::RegisterStadiumModeTypes();
    for (const char* key :
         {"MTStadium-Ftux", "MTStadium-Stunts", "MTStadium-Lvl1", "MTStadium-Lvl2", "MTStadium-Lvl10"}) {
        SCOPED_TRACE(key);
        Engine::GameObject* level =
            Engine::Instantiate(Engine::Content::LoadTemplate(std::string("Templates/Stadium/Levels/") + key));
        ASSERT_NE(level, nullptr);
        int looks = 0;
        for (const Engine::BoxCollider* collider : level->GetComponentsInChildren<Engine::BoxCollider>()) {
            const Engine::Transform* visual = collider->transform()->Find("Visual");
            const auto* renderer = visual != nullptr ? visual->GetComponent<Engine::MeshRenderer>() : nullptr;
            if (renderer == nullptr) continue;
            ++looks;
            const Engine::Bounds drawn = renderer->bounds();
            const Engine::Bounds solid = collider->bounds();
            EXPECT_LT(Engine::Vector3::Distance(drawn.center, solid.center), 0.01f)
                << collider->gameObject()->name() << " drawn at " << drawn.center.y << ", solid at " << solid.center.y;
            EXPECT_LT(Engine::Vector3::Distance(drawn.extents, solid.extents), 0.01f) << collider->gameObject()->name();
        }
        EXPECT_GE(looks, 3) << "the floor, the blocks and the crates";
        Engine::Object::DestroyImmediate(level);
    }
}

TEST_F(TruckPictureTest, TheTruckStandsOnTheTerrainAtItsSpawnAnchorWithItsBodyAndWheels) {
    Drive drive;
    Picture shot;
    Engine::Vector3 position;
    Engine::Vector2 truckPixel;  // where the camera shows the truck's middle
    float nearestAnchor = 1e9f;
    drive.Add("settled", [](long) { return 20L; });
    drive.Add("shoot", [&](long) {
        shot = Capture("spawned.png");
        position = Truck()->transform()->position();
        truckPixel = Pixel(position + Engine::Vector3(0, 0.8f, 0));
        if (const auto* level = Engine::FindObjectOfType<RXN::MTStadiumLevel>())
            for (const auto& anchor : level->SpawnAnchors())
                if (anchor)
                    nearestAnchor = std::min(
                        nearestAnchor, Engine::Vector3::Distance({position.x, 0, position.z},
                                                                 {anchor->position().x, 0, anchor->position().z}));
        return 0L;
    });
    ASSERT_TRUE(Run(drive));
    ASSERT_FALSE(shot.empty());

    EXPECT_LT(nearestAnchor, 0.5f) << "the truck stands on one of the level's spawn anchors";
    EXPECT_NEAR(position.y, 0.0f, 0.2f) << "on the floor";
    const Blob roof = BlobOf(shot, Roof);
    const Blob tyres = BlobOf(shot, Tyre);
    ASSERT_GT(roof.count, 40) << "the truck's roof is seen";
    ASSERT_GT(tyres.count, 20) << "its wheels are seen";
    EXPECT_LT(Distance(roof, truckPixel), 20.0f) << "the roof where the truck stands";
    // The wheels' middle lies below the truck's, the further in pixels the nearer the camera.
    EXPECT_LT(Distance(tyres, truckPixel), 32.0f) << "the wheels under it";
    EXPECT_LT(tyres.minY, roof.minY) << "the wheels reach lower on the screen than the roof";
    // Below the lowest tyre pixel in its column lies the floor the truck stands on.
    int floorBelow = 0;
    for (int x = static_cast<int>(tyres.x) - 20; x <= static_cast<int>(tyres.x) + 20; ++x)
        for (int y = tyres.minY - 3; y >= tyres.minY - 8; --y) floorBelow += Floor(shot.At(x, y)) ? 1 : 0;
    EXPECT_GT(floorBelow, 20) << "the floor right under the wheels";
}

TEST_F(TruckPictureTest, ATapDrivesTheTruckToTheTappedSpotAndItStopsThereWithItsFrontWheelsStraight) {
    Drive drive;
    Picture shot;
    Engine::Vector3 target, position;
    Engine::Vector2 tapped, targetPixel;
    Picture driving;
    bool tapMarkerShown = false, holdMarkerShown = true;
    Engine::Vector3 tapMarker;
    auto arrivals = std::make_shared<int>(0);
    float steer = 999.0f;
    drive.Add("settled", [](long) { return 20L; });
    drive.Add("tap", [&, arrivals](long) {
        target = PointTowardsTheMiddle(7.0f);
        tapped = Pixel(target);
        Truck()->GetCharacterController<NavigationController>()->AddOnMovementDone(
            {arrivals.get(), [arrivals] { ++*arrivals; }});
        Hold(tapped, 3);
        return 12L;
    });
    // On its way, with the finger lifted: the tap marker lies on the floor at the tapped spot.
    drive.Add("on its way", [&](long) {
        driving = Capture("tapped.png");
        if (const auto* marker = Engine::GameObject::Find("TapMarker")) {
            tapMarkerShown = marker->activeInHierarchy();
            tapMarker = marker->transform()->position();
        }
        const auto* hold = Engine::GameObject::Find("HoldMarker");
        holdMarkerShown = hold != nullptr && hold->activeInHierarchy();
        return 0L;
    });
    drive.Add("arrived", [&](long) { return *arrivals > 0 ? 40L : Drive::kNotYet; });
    drive.Add("shoot", [&](long) {
        shot = Capture("arrived.png");
        position = Truck()->transform()->position();
        targetPixel = Pixel(target + Engine::Vector3(0, 0.8f, 0));
        // A wheel spins about its own x axis; steering turns that axis away from the body's.
        steer = 0.0f;
        const Engine::Transform* body = Part("Body");
        for (const char* wheel : {"Body/WheelFL", "Body/WheelFR"})
            if (const Engine::Transform* t = Part(wheel))
                steer = std::max(steer, Engine::Vector3::Angle(t->right(), body->right()));
        return 0L;
    });
    ASSERT_TRUE(Run(drive));
    ASSERT_FALSE(shot.empty());

    ASSERT_FALSE(driving.empty());
    EXPECT_TRUE(tapMarkerShown) << "the tap marker shows while the truck drives to the tapped spot";
    EXPECT_FALSE(holdMarkerShown) << "and never the hold marker";
    EXPECT_LT(Engine::Vector3::Distance(tapMarker, target), 0.6f);
    const Blob marker = BlobOf(driving, Marker);
    EXPECT_GT(marker.count, 300) << "the tap marker is seen";
    EXPECT_LT(Distance(marker, tapped), 8.0f) << "where the finger tapped";
    EXPECT_EQ(*arrivals, 1) << "the movement is done once, at the arrival";
    EXPECT_LT(Engine::Vector3::Distance({position.x, 0, position.z}, target), 1.0f) << "at the tapped spot";
    EXPECT_LT(steer, 2.0f) << "its front wheels straight once it stands";
    const Blob roof = BlobOf(shot, Roof);
    ASSERT_GT(roof.count, 40);
    EXPECT_LT(Distance(roof, targetPixel), 20.0f) << "the picture shows the truck where the finger tapped";
    EXPECT_GT(BlobOf(shot, Tyre).count, 20);
}

TEST_F(TruckPictureTest, AHeldFingerShowsTheHoldMarkerOnTheTerrainUnderItAndTheTruckTurnedToIt) {
    Drive drive;
    Picture shot;
    Engine::Vector3 target;
    Engine::Vector2 finger;
    float noseToMarker = 999.0f;
    Engine::Vector2 truckPixel;
    bool markerShown = false;
    Engine::Vector3 marker;
    drive.Add("settled", [](long) { return 20L; });
    drive.Add("hold", [&](long) {
        target = PointTowardsTheMiddle(10.0f) + Engine::Vector3(0, 0, 4.0f);
        finger = Pixel(target);
        Hold(finger, 120);
        return 30L;
    });
    drive.Add("shoot", [&](long) {
        shot = Capture("held.png");
        noseToMarker = AngleFromNose(target);
        truckPixel = Pixel(Truck()->transform()->position() + Engine::Vector3(0, 0.8f, 0));
        if (const auto* hold = Engine::GameObject::Find("HoldMarker")) {
            markerShown = hold->activeInHierarchy();
            marker = hold->transform()->position();
        }
        return 0L;
    });
    ASSERT_TRUE(Run(drive));
    ASSERT_FALSE(shot.empty());

    ASSERT_TRUE(markerShown) << "the hold marker shows while the finger is held";
    EXPECT_LT(Engine::Vector3::Distance(marker, target), 0.6f) << "on the terrain under the finger";
    // The marker lies on the floor, not under its drawn top: its pixels, in the truck's marker colour,
    // are under the finger.
    const Blob held = BlobOf(shot, Marker);
    EXPECT_GT(held.count, 200) << "the hold marker is seen";
    EXPECT_LT(Distance(held, finger), 8.0f) << "under the finger";
    EXPECT_TRUE(Marker(shot.At(static_cast<int>(finger.x), static_cast<int>(finger.y))));
    EXPECT_LT(noseToMarker, 25.0f) << "the truck's nose turned to the marker";
    const Blob roof = BlobOf(shot, Roof);
    EXPECT_GT(roof.count, 40);
    EXPECT_LT(Distance(roof, truckPixel), 20.0f) << "the picture shows the truck where it stands";
}

TEST_F(TruckPictureTest, ATappedCrateOfTheOnboardingShowsTheInteractionMarkerAtItsFootAsTheTruckHeadsThere) {
    Drive drive;
    Picture shot;
    Engine::Vector3 crate;
    Engine::Vector2 foot;
    bool shown = false, tapShown = true;
    drive.Add("settled", [](long) { return 20L; });
    drive.Add("tap the crate", [&](long) {
        const auto* node = Engine::GameObject::Find("Crate1");
        if (node == nullptr) return Drive::kNotYet;
        crate = node->transform()->position();
        foot = Pixel(crate);
        Hold(Pixel(crate + Engine::Vector3(0, 0.6f, 0)), 3);
        return 10L;
    });
    drive.Add("shoot", [&](long) {
        shot = Capture("interaction.png");
        const auto* marker = Engine::GameObject::Find("InteractionMarker");
        shown = marker != nullptr && marker->activeInHierarchy();
        const auto* tap = Engine::GameObject::Find("TapMarker");
        tapShown = tap != nullptr && tap->activeInHierarchy();
        return 0L;
    });
    ASSERT_TRUE(Run(drive, true));
    ASSERT_FALSE(shot.empty());

    EXPECT_TRUE(shown) << "the interaction marker shows while the truck heads for the crate";
    EXPECT_FALSE(tapShown) << "instead of the tap marker";
    // Its own colour (the interaction marker keeps its material's), around the crate's foot on the floor,
    // under the onboarding's dark overlay: told by its hue.
    const Blob marker = BlobOf(shot, [](Engine::Color32 c) {
        return c.r > 60 && std::abs(c.g * 100 - c.r * 85) < c.r * 8 && c.b * 100 < c.r * 32 && c.b * 100 > c.r * 8;
    });
    EXPECT_GT(marker.count, 100) << "the interaction marker is seen";
    EXPECT_LT(Distance(marker, foot), 20.0f) << "at the crate's foot";
}

TEST_F(TruckPictureTest, TurningAtFullSpeedLeansTheBodyIntoTheTurn) {
    Drive drive;
    struct Frame {
        Picture shot;
        Engine::Vector2 upright, leaned;  // the roof's centre without the lean, and as the pose holds it
        float sideLean = 0.0f;
    };
    Frame straight, turning;
    auto record = [this](Frame& f, const char* name) {
        const Engine::Transform* body = Part("Body");
        const Engine::Transform* cabin = Part("Body/Cabin");
        f.shot = Capture(name);
        f.upright = Pixel(body->TransformPoint({0, 1.2f, -0.2f}));
        f.leaned = Pixel(cabin->position());
        f.sideLean = body->gameObject()->GetComponent<Engine::Animator>()->GetFloat("SideLean");
    };
    auto sideLean = [] { return Part("Body")->gameObject()->GetComponent<Engine::Animator>()->GetFloat("SideLean"); };
    Engine::Vector3 turnTo;
    drive.Add("settled", [](long) { return 20L; });
    drive.Add("drive across", [&](long) {
        Hold(Pixel(PointTowardsTheMiddle(16.0f)), 3);
        return 50L;
    });
    drive.Add("straight at speed", [&](long) {
        if (std::fabs(sideLean()) > 0.05f) return Drive::kNotYet;
        record(straight, "straight.png");
        const Engine::Transform* truck = Truck()->transform();
        // A sharp turn towards the arena's middle, where there is room.
        const Engine::Vector3 side =
            Engine::Vector3::Dot(truck->right(), -truck->position()) > 0.0f ? truck->right() : -truck->right();
        turnTo = truck->position() + side * 8.0f + truck->forward() * 3.0f;
        Hold(Pixel(turnTo), 3);
        return 0L;
    });
    drive.Add("turning", [&](long) {
        if (std::fabs(sideLean()) < 0.6f) return Drive::kNotYet;
        record(turning, "turning.png");
        return 0L;
    });
    ASSERT_TRUE(Run(drive));
    ASSERT_FALSE(straight.shot.empty());
    ASSERT_FALSE(turning.shot.empty());

    const Blob before = BlobOf(straight.shot, Roof);
    const Blob after = BlobOf(turning.shot, Roof);
    ASSERT_GT(before.count, 40);
    ASSERT_GT(after.count, 40);
    // The pose moves the roof on the screen by this much (the body's own turn aside).
    const Engine::Vector2 lean = turning.leaned - turning.upright;
    const float leanPixels = std::hypot(lean.x, lean.y);
    EXPECT_GT(leanPixels, 2.0f) << "the lean moves the roof visibly";
    // Where the roof's pixels lie against the upright roof's centre: in the
    // straight frame that is the picture's own offset; turning, the lean adds
    // its shift sideways.
    const Engine::Vector2 offsetStraight(before.x - straight.upright.x, before.y - straight.upright.y);
    const Engine::Vector2 offsetTurning(after.x - turning.upright.x, after.y - turning.upright.y);
    const Engine::Vector2 moved = offsetTurning - offsetStraight;
    const float along = (moved.x * lean.x + moved.y * lean.y) / std::max(leanPixels, 1e-3f);
    EXPECT_GT(along, 0.6f * leanPixels) << "the roof's pixels moved sideways with the lean (" << moved.x << ", "
                                        << moved.y << " against " << lean.x << ", " << lean.y << ")";
    EXPECT_LT(std::fabs(straight.sideLean), 0.05f);
    EXPECT_GE(std::fabs(turning.sideLean), 0.6f);
}

}  // namespace TruckPicture
