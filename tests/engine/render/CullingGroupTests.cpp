// Culling groups: spheres tested once a frame against the target camera's
// view volume and sorted into distance bands, each change reported once;
// bad input refused or counted invisible with a logged error; and the
// sphere test checked against a view volume built from glm's matrices.
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/GeometryUtility.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Engine;

// Gives the tests a camera with known planes and one event buffer. Listen makes a group append to
// the buffer and Take empties it. The callback holds a pointer to the fixture, so a listening
// group must not outlive it; the groups here are locals of the test bodies.
class CullingGroupTest : public EngineTesting::EngineTest {
protected:
    /// A camera at the origin looking down +z: 60 degrees high, square.
    Camera* MakeCamera(bool orthographic = false) {
        GameObject* go = GameObject::Create("GameplayCamera");
        Camera* camera = go->AddComponent<Camera>();
        camera->orthographic = orthographic;
        camera->fieldOfView = 60.0f;
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = 100.0f;
        // Set explicitly so that the view volume does not depend on the screen's size. At depth d
        // the half-width and half-height are both d * tan 30, about 0.577 d.
        camera->setAspect(1.0f);
        return camera;
    }

    /// Listens to a group: every change of the frames since the last Take.
    void Listen(CullingGroup& group) {
        group.setOnStateChanged([this](const CullingGroupEvent& e) { m_Events.push_back(e); });
    }
    // The exchange leaves the buffer empty, so two calls never return the same event.
    std::vector<CullingGroupEvent> Take() { return std::exchange(m_Events, {}); }

    // In the order the callbacks arrived, which the tests compare with the order of the spheres.
    std::vector<CullingGroupEvent> m_Events;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(CullingGroupTest, ASphereEnteringAndLeavingTheViewIsReportedOnceEach) {
    Camera* camera = MakeCamera();
    CullingGroup group;
    group.setTargetCamera(camera);
    group.SetBoundingSpheres({{{0, 0, -10}, 1}});
    Listen(group);
    Frames(2);
    EXPECT_TRUE(Take().empty()) << "a sphere behind the camera stays as it started: invisible";

    // boundingSpheres() gives access to the group's own array, so a write needs no second
    // SetBoundingSpheres. The next frame's test picks it up.
    group.boundingSpheres()[0].position = {0, 0, 10};  // moved in place by its owner
    // More than one frame, so an event repeated while the sphere stays in view would show up in
    // the count.
    Frames(3);
    auto events = Take();
    ASSERT_EQ(events.size(), 1u) << "entering is reported once, in the frame it happens";
    EXPECT_TRUE(events[0].hasBecomeVisible());
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(group.IsVisible(0));

    // The nearest part of the sphere is at 149, past the far plane at 100.
    group.boundingSpheres()[0].position = {0, 0, 150};  // beyond the far plane
    Frames(3);
    events = Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].hasBecomeInvisible());
    EXPECT_FALSE(group.IsVisible(0));
}

TEST_F(CullingGroupTest, SpheresBecomingVisibleTogetherAreEachReportedInThatFrameAndQueried) {
    Camera* camera = MakeCamera();
    CullingGroup group;
    group.setTargetCamera(camera);
    // Only sphere 1 is out of view: at depth 10 the view reaches about 5.8 to each side, and the
    // sphere sits at x = -40. The valid indices are therefore 0, 2 and 3.
    group.SetBoundingSpheres({{{0, 0, 10}, 1}, {{-40, 0, 10}, 1}, {{2, 1, 20}, 1}, {{0, 3, 8}, 0.5f}});
    Listen(group);
    Frame();
    const auto events = Take();
    ASSERT_EQ(events.size(), 3u);
    // Events of one frame come in index order, with the unchanged sphere 1 skipped.
    EXPECT_EQ(events[0].index, 0);
    EXPECT_EQ(events[1].index, 2);
    EXPECT_EQ(events[2].index, 3);
    for (const auto& e : events) EXPECT_TRUE(e.hasBecomeVisible());

    int indices[8] = {};
    // The return value is the number of indices written, not the number of matches: with room for
    // two it answers 2 although three spheres match.
    EXPECT_EQ(group.QueryIndices(true, indices), 3);
    EXPECT_EQ((std::vector<int>(indices, indices + 3)), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(group.QueryIndices(true, std::span<int>(indices, 2)), 2) << "never past the caller's buffer";
    // Starting at sphere 1 leaves 2 and 3.
    EXPECT_EQ(group.QueryIndices(true, indices, 1), 2) << "from the first index on";
    // Writes over the start of the buffer, so the line below reads sphere 1, the one outside the
    // view.
    EXPECT_EQ(group.QueryIndices(false, indices), 1);
    EXPECT_EQ(indices[0], 1);

    // Fewer spheres used: the ones left out count as invisible, silently.
    group.SetBoundingSphereCount(2);
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(group.IsVisible(2));
    // Sphere 0 remains. Sphere 1 is still counted but was never in view.
    EXPECT_EQ(group.QueryIndices(true, indices), 1);
}

TEST_F(CullingGroupTest, ASphereStraddlingAPlaneIsVisible) {
    Camera* camera = MakeCamera();
    // The left plane at depth 10 is at x = -10 tan 30 degrees; its normal
    // leans by 30 degrees, so a centre d outside it is d / cos 30 from it along x.
    const float edge = -10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    // About 1.155: the step along x that moves a centre one unit away from the slanted plane.
    const float perUnit = 1.0f / std::cos(30.0f * Mathf::Deg2Rad);
    struct Case {
        const char* what;
        Vector3 centre;
        float radius;
        bool visible;
    };
    // The left edge is at x of about -5.77. A centre 0.5 outside is reached by a radius of 1, a
    // centre 1.2 outside is not. With the near plane at 0.3, a centre at 0.1 needs a radius of at
    // least 0.2. At 100.5 a radius of 1 reaches back to 99.5.
    const Case cases[] = {
        {"centre outside the left plane by half its radius", {edge - 0.5f * perUnit, 0, 10}, 1, true},
        {"centre outside the left plane by more than its radius", {edge - 1.2f * perUnit, 0, 10}, 1, false},
        {"centre before the near plane, reaching past it", {0, 0, 0.1f}, 0.5f, true},
        {"centre before the near plane, short of it", {0, 0, 0.1f}, 0.1f, false},
        {"centre beyond the far plane, reaching back", {0, 0, 100.5f}, 1, true},
        {"a point inside", {0, 0, 50}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new group for each case, so no visibility carries over from the one before.
        CullingGroup group;
        group.setTargetCamera(camera);
        group.SetBoundingSpheres({{c.centre, c.radius}});
        Frame();
        EXPECT_EQ(group.IsVisible(0), c.visible);
    }
}

TEST_F(CullingGroupTest, OrthographicCamerasTestTheirBox) {
    Camera* camera = MakeCamera(true);
    camera->orthographicSize = 5.0f;
    CullingGroup group;
    group.setTargetCamera(camera);
    // With an aspect of 1 the box is 5 to each side. The first sphere's nearest part is at x =
    // 5.5, the second's at 4.5. The third sits at y = -4 and depth 1, where the 60 degree
    // perspective view would reach only about 0.58. The last one ends at z = -0.5, short of the
    // near plane.
    group.SetBoundingSpheres({{{6, 0, 50}, 0.5f}, {{6, 0, 50}, 1.5f}, {{0, -4, 1}, 0.1f}, {{0, 0, -1}, 0.5f}});
    Frame();
    EXPECT_FALSE(group.IsVisible(0)) << "x = 6 is outside a half-width of 5";
    EXPECT_TRUE(group.IsVisible(1)) << "but its radius reaches in";
    EXPECT_TRUE(group.IsVisible(2)) << "no perspective narrowing near the camera";
    EXPECT_FALSE(group.IsVisible(3)) << "behind the camera";
}

TEST_F(CullingGroupTest, BandsAreMeasuredToTheSurfaceAndAnEdgeBelongsToTheFartherBand) {
    Camera* camera = MakeCamera();
    CullingGroup group;
    group.setTargetCamera(camera);
    // Three edges make four bands, 0 to 3; from 40 on, everything falls in band 3.
    const float bands[] = {10, 20, 40};
    group.SetBoundingDistances(bands);
    group.SetDistanceReferencePoint(Vector3{0, 0, 0});
    struct Case {
        float centreDistance;  // radius 1: the surface is 1 nearer
        int band;
    };
    // The surface distance is the centre distance less 1. A centre at 10.5 gives 9.5, band 0. A
    // centre at 11 gives exactly 10, which already counts as band 1. A centre at 41 gives 40, band
    // 3.
    const Case cases[] = {{1, 0}, {10.5f, 0}, {11, 1}, {20.5f, 1}, {21, 2}, {41, 3}, {500, 3}};
    std::vector<BoundingSphere> spheres;
    for (const Case& c : cases) spheres.push_back({{0, 0, -c.centreDistance}, 1});  // behind: invisible
    group.SetBoundingSpheres(spheres);
    Listen(group);
    Frame();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].centreDistance);
        EXPECT_EQ(group.GetDistance(static_cast<int>(i)), cases[i].band);
    }
    // Band changes of invisible spheres are reported too, from band 0.
    const auto events = Take();
    // Seven spheres, of which the first two stay in band 0 and are not reported. The first event
    // is therefore for index 2.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].index, 2);
    EXPECT_EQ(events[0].previousDistance, 0);
    EXPECT_EQ(events[0].currentDistance, 1);
    EXPECT_FALSE(events[0].isVisible);
    int indices[8];
    // By band alone, the centres at 41 and 500.
    EXPECT_EQ(group.QueryIndices(3, indices), 2);
    // By visibility and band together: the invisible spheres in band 1, with centres at 11 and
    // 20.5.
    EXPECT_EQ(group.QueryIndices(false, 1, indices), 2);
}

TEST_F(CullingGroupTest, BandsFollowAMovingReferenceTransform) {
    Camera* camera = MakeCamera();
    CullingGroup group;
    group.setTargetCamera(camera);
    const float bands[] = {5, 15};
    group.SetBoundingDistances(bands);
    // Passing a transform instead of a point makes the group follow it, so moving the camera is
    // enough to change bands.
    group.SetDistanceReferencePoint(camera->transform());
    group.SetBoundingSpheres({{{0, 0, 30}, 1}});
    Listen(group);
    Frame();
    auto events = Take();
    // Becoming visible and moving from band 0 to band 2 (surface at 29, last edge at 15) arrive in
    // one event, not two.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].currentDistance, 2);
    EXPECT_TRUE(events[0].hasBecomeVisible());

    camera->transform()->setPosition({0, 0, 20});  // 9 from the surface
    Frame();
    events = Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].previousDistance, 2);
    EXPECT_EQ(events[0].currentDistance, 1);
    // The sphere was in view before and after, so the band change alone raised this event.
    EXPECT_TRUE(events[0].isVisible && events[0].wasVisible);

    // A distance of 3 is under the first edge of 5.
    camera->transform()->setPosition({0, 0, 26});  // 3 away
    Frame();
    events = Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].currentDistance, 0);

    // The reference destroyed: bands stay measured from where it was last.
    GameObject* reference = GameObject::Create("Reference");
    // 70 from the sphere's centre, 69 from its surface: back to band 2. The camera stays where it
    // was, so only the reference changes.
    reference->transform()->setPosition({0, 0, 100});
    group.SetDistanceReferencePoint(reference->transform());
    Frame();
    // Takes the band change out of the buffer, so the check after the destruction sees only what
    // comes later.
    ASSERT_EQ(Take().size(), 1u);
    EXPECT_EQ(group.GetDistance(0), 2);
    Object::DestroyImmediate(reference);
    // Opened after the destruction and still expected to hold the warning: the loss is logged when
    // the group is next tested, not at the moment the object goes.
    ScopedLogCapture log;
    Frames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(group.GetDistance(0), 2);
    EXPECT_TRUE(log->Contains(LogType::Warning, "reference transform was destroyed"));
}

TEST_F(CullingGroupTest, BadInputIsLoggedAndRaisesNoCallbackWrongly) {
    // One kind of bad input, with the single log entry and the final visibility it must lead to.
    struct Case {
        const char* what;
        // Runs the bad input on a group whose only sphere is visible; answers
        // the number of callbacks the input may raise.
        std::function<std::size_t(CullingGroup&, Camera*&)> act;
        LogType type;
        const char* message;
        bool visibleAfter;
    };
    const Case cases[] = {
        {"a used count past the array",
         [](CullingGroup& g, Camera*&) {
             // The array holds one sphere. The count is refused and stays at 1.
             g.SetBoundingSphereCount(5);
             EXPECT_EQ(g.boundingSphereCount(), 1);
             return std::size_t{0};
         },
         LogType::Error, "used count of 5", true},
        {"spheres with a NaN centre",
         [](CullingGroup& g, Camera*&) {
             // The first sphere is valid and equal to the one already there. Because the array is
             // refused whole, the old one stays in use and stays visible.
             g.SetBoundingSpheres({{{0, 0, 10}, 1}, {{kNaN, 0, 0}, 1}});
             EXPECT_EQ(g.boundingSphereCount(), 1) << "the array is refused whole";
             return std::size_t{0};
         },
         LogType::Error, "sphere 1 has a non-finite centre", true},
        {"a negative radius",
         [](CullingGroup& g, Camera*&) {
             g.SetBoundingSpheres({{{0, 0, 10}, -1}});
             return std::size_t{0};
         },
         LogType::Error, "negative or non-finite radius (-1)", true},
        {"a centre made NaN in place",
         [](CullingGroup& g, Camera*&) {
             // A write in place does not pass through SetBoundingSpheres, so the bad value is met
             // only when the frame tests the sphere. It then counts as invisible, which raises the
             // one event allowed.
             g.boundingSpheres()[0].position.y = kNaN;
             return std::size_t{1};  // becoming invisible, once
         },
         LogType::Error, "sphere 0 has a non-finite centre", false},
        {"a destroyed camera",
         [](CullingGroup& g, Camera*& camera) {
             // Losing the camera turns the sphere invisible without a callback, unlike the NaN
             // case, hence the 0 below.
             Object::DestroyImmediate(camera->gameObject());
             camera = nullptr;
             // Reads null straight away, before a frame has run.
             EXPECT_EQ(g.targetCamera(), nullptr);
             return std::size_t{0};
         },
         LogType::Warning, "target camera was destroyed", false},
        {"an empty band list",
         [](CullingGroup& g, Camera*&) {
             // Only a warning: distance bands have no part in visibility, so the sphere stays in
             // view.
             g.SetBoundingDistances({});
             return std::size_t{0};
         },
         LogType::Warning, "no distance bands", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* camera = MakeCamera();
        CullingGroup group;
        group.setTargetCamera(camera);
        group.SetBoundingSpheres({{{0, 0, 10}, 1}});
        Listen(group);
        Frame();
        // Takes the event of the sphere first coming into view, so the count below covers only
        // what the bad input raised.
        ASSERT_EQ(Take().size(), 1u);
        // Opened before the input is applied, since some cases may log at once and others only
        // during the frames.
        ScopedLogCapture log;
        const std::size_t allowed = c.act(group, camera);
        // Three frames, so a message or an event repeated each frame would break the exact counts
        // below.
        Frames(3);
        EXPECT_EQ(Take().size(), allowed);
        EXPECT_TRUE(log->Contains(c.type, c.message));
        EXPECT_EQ(log->Count(c.type), 1u) << "logged once, not every frame";
        EXPECT_EQ(group.IsVisible(0), c.visibleAfter);
        int indices[2];
        // The query must agree with IsVisible.
        EXPECT_EQ(group.QueryIndices(true, indices), c.visibleAfter ? 1 : 0);
        // The case that destroyed the camera has set the pointer to null, which keeps it from
        // being destroyed twice.
        if (camera) Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CullingGroupTest, ALostCameraReportsAgainOnlyOnceANewOneIsSet) {
    Camera* first = MakeCamera();
    CullingGroup group;
    group.setTargetCamera(first);
    group.SetBoundingSpheres({{{0, 0, 10}, 1}});
    Listen(group);
    Frame();
    ASSERT_EQ(Take().size(), 1u);
    Object::DestroyImmediate(first->gameObject());
    {
        // Holds the warning about the lost camera for these two frames; the block ends the capture
        // before the new camera is set.
        ScopedLogCapture quiet;
        Frames(2);
    }
    // The sphere has gone invisible, but a lost camera raises no event for it.
    EXPECT_TRUE(Take().empty());
    group.setTargetCamera(MakeCamera());
    Frame();
    const auto events = Take();
    // The sphere has not moved. It is reported because it counted as invisible while there was no
    // camera.
    ASSERT_EQ(events.size(), 1u) << "seen again through the new camera";
    EXPECT_TRUE(events[0].hasBecomeVisible());
}

TEST_F(CullingGroupTest, DisabledAndDisposedGroupsAreNotTested) {
    Camera* camera = MakeCamera();
    CullingGroup group;
    group.setTargetCamera(camera);
    group.SetBoundingSpheres({{{0, 0, 10}, 1}});
    Listen(group);
    group.enabled = false;
    Frame();
    EXPECT_TRUE(Take().empty());
    // The sphere is in front of the camera, but a disabled group is not tested, so it keeps its
    // starting state.
    EXPECT_FALSE(group.IsVisible(0));
    group.enabled = true;
    Frame();
    // Enabling the group is enough: its spheres, camera and callback were kept.
    EXPECT_EQ(Take().size(), 1u);

    // A callback may dispose its group: the round stops there.
    group.SetBoundingSpheres({{{0, 0, 10}, 1}, {{0, 0, 12}, 1}});
    // Replaces the callback set by Listen. The event is stored before the disposal, so exactly one
    // is recorded although two spheres are in view.
    group.setOnStateChanged([&](const CullingGroupEvent& e) {
        m_Events.push_back(e);
        group.Dispose();
    });
    Frame();
    EXPECT_EQ(Take().size(), 1u);
    EXPECT_TRUE(group.disposed());
    // A disposed group can still be asked: it answers invisible, and further frames raise nothing.
    EXPECT_FALSE(group.IsVisible(0));
    Frame();
    EXPECT_TRUE(Take().empty());
}

// The sphere test against a reference: the same camera built from glm's
// right-handed matrices (the engine's space mirrored in z), its planes taken
// from glm's clip matrix.
TEST_F(CullingGroupTest, SphereTestsAgreeWithAReferenceBuiltFromGlmMatrices) {
    Camera* camera = MakeCamera();
    camera->fieldOfView = 50.0f;
    camera->setAspect(16.0f / 9.0f);
    camera->transform()->setPosition({3, 2, -4});
    camera->transform()->setEulerAngles({15, 30, 0});

    // Negating z turns the engine's left-handed space into glm's right-handed one. Distances do
    // not change, so radii carry over as they are.
    auto mirror = [](Vector3 v) { return glm::vec3(v.x, v.y, -v.z); };
    const Transform* t = camera->transform();
    const glm::vec3 eye = mirror(t->position());
    const glm::mat4 clip = glm::perspective(glm::radians(camera->fieldOfView), camera->aspect(), camera->nearClipPlane,
                                            camera->farClipPlane) *
                           glm::lookAt(eye, eye + mirror(t->forward()), mirror(t->up()));
    glm::vec4 planes[6];
    // glm indexes a matrix by column, so after the transpose m[i] is row i.
    const glm::mat4 m = glm::transpose(clip);  // rows of the clip matrix
    for (int i = 0; i < 3; ++i) {
        // A point is inside when -w <= x <= w, and likewise for y and z. Each half of that is a
        // plane: row 3 plus row i for the lower bound, row 3 minus row i for the upper.
        planes[2 * i] = m[3] + m[i];
        planes[2 * i + 1] = m[3] - m[i];
    }
    // Scales each normal to unit length, and w with it. Without this the plane value would not be
    // a distance and a radius could not be added to it.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));

    // A fixed seed, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-120.0f, 120.0f);
    std::uniform_real_distribution<float> radius(0.0f, 6.0f);
    constexpr int kSpheres = 10000;
    std::vector<BoundingSphere> spheres;
    // Three states: 1 in view, 0 out of view, and -1 for spheres left out of the comparison.
    std::vector<int> expected(kSpheres, -1);  // -1: too near a plane to call
    for (int i = 0; i < kSpheres; ++i) {
        const BoundingSphere s({coordinate(random), coordinate(random) * 0.5f, coordinate(random)}, radius(random));
        spheres.push_back(s);
        // Each plane is judged alone, so a sphere just outside a corner of the volume can count as
        // inside. The group is expected to answer the same way.
        bool inside = true, close = false;
        for (const auto& p : planes) {
            // The centre's signed distance, positive inwards, plus the radius. A centre 2 outside
            // with a radius of 3 gives 1, so the sphere reaches in; with a radius of 1 it gives
            // -1.
            const float d = glm::dot(glm::vec3(p), mirror(s.position)) + p.w + s.radius;
            inside = inside && d >= 0.0f;
            // Within a thousandth of touching a plane, rounding could tip either calculation, so
            // the sphere is not compared.
            close = close || std::abs(d) < 1e-3f;
        }
        if (!close) expected[static_cast<std::size_t>(i)] = inside ? 1 : 0;
        // A centre glm projects inside the clip volume is always in view.
        const glm::vec4 c = clip * glm::vec4(mirror(s.position), 1.0f);
        // Tests the clip matrix itself, apart from the planes taken from it. A positive w rules
        // out points behind the camera, which could otherwise pass after a division.
        if (c.w > 0 && std::abs(c.x) < c.w && std::abs(c.y) < c.w && std::abs(c.z) < c.w) {
            EXPECT_EQ(expected[static_cast<std::size_t>(i)], 1) << "sphere " << i;
        }
    }
    CullingGroup group;
    group.setTargetCamera(camera);
    group.SetBoundingSpheres(spheres);
    // One frame is enough to test the spheres just set.
    Frame();
    int checked = 0, visible = 0, mismatches = 0;
    for (int i = 0; i < kSpheres; ++i) {
        const int want = expected[static_cast<std::size_t>(i)];
        if (want < 0) continue;
        ++checked;
        // want is 0 or 1 here, so the sum counts the spheres in view.
        visible += want;
        // Counted instead of checked one by one, so a broken test gives one failure and not
        // thousands.
        if (group.IsVisible(i) != (want == 1)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    // Fewer than 50 of the 10000 may be too close to call; otherwise the comparison would leave
    // out too much.
    EXPECT_GT(checked, kSpheres - 50);
    EXPECT_GT(visible, 200) << "the volume holds enough spheres to mean something";
}

}  // namespace
