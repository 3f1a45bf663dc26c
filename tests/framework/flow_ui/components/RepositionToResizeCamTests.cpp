// The resize repositioning on the fit screen: scaling by the visible size
// per axis, repositioning only on a change, the safe-area clamp per axis,
// the whole-camera fallback without a display, and the push-out of
// reserved areas with the UI service's bookkeeping.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/components/RepositionToResizeCam.h"
#include "framework/flow_ui/components/SafeAreaScreenSpaceReservation.h"
#include "tests/framework/flow_ui/components/ScreenFitTestScreen.h"

namespace {

using Engine::Vector3;
using Tamsel::UI::RepositiontoResizeCamAxis;
using Tamsel::UI::Components::RepositionToResizeCam;
using Tamsel::UI::Components::SafeAreaScreenSpaceReservation;

class RepositionTest : public ScreenFitTesting::ScreenFitTest {
protected:
    struct Setup {
        Vector3 start;
        RepositiontoResizeCamAxis axis = RepositiontoResizeCamAxis::XAndY;
        float tweak = 0.0f;
        bool safeArea = false;
        Engine::Vector2 defaultSize{1024.0f, 768.0f};
    };

    /// An element created with the given settings (the settings are in place
    /// before it wakes, as scene data would be).
    RepositionToResizeCam* Make(const Setup& setup) {
        Engine::GameObject* go = Engine::GameObject::Create("Element");
        go->SetActive(false);
        go->transform()->setLocalPosition(setup.start);
        auto* element = go->AddComponent<RepositionToResizeCam>();
        element->RepositionAxis = setup.axis;
        element->TweakOffset = setup.tweak;
        element->RespectSafeArea = setup.safeArea;
        element->DefaultSize = setup.defaultSize;
        go->SetActive(true);
        return element;
    }
    static Vector3 Local(const RepositionToResizeCam* element) { return element->transform()->localPosition(); }
};

TEST_F(RepositionTest, ScalesTheStartPositionByTheVisibleSizePerAxis) {
    struct Case {
        int screenWidth;
        RepositiontoResizeCamAxis axis;
        float tweak;
        Vector3 expected;
    };
    const Case cases[] = {
        {1024, RepositiontoResizeCamAxis::XAndY, 0.0f, {100, 50, 3}},   // the reference size keeps the place
        {2048, RepositiontoResizeCamAxis::XAndY, 0.0f, {200, 50, 3}},   // twice as wide: P.x + P.x
        {2048, RepositiontoResizeCamAxis::XAndY, 10.0f, {210, 50, 3}},  // ... + t
        {2048, RepositiontoResizeCamAxis::YOnly, 10.0f, {100, 50, 3}},  // x does not follow
        {2048, RepositiontoResizeCamAxis::XOnly, 10.0f, {210, 50, 3}},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.screenWidth, 768);
        RepositionToResizeCam* element = Make({{100, 50, 3}, c.axis, c.tweak});
        EXPECT_EQ(Local(element), c.expected) << c.screenWidth << " " << Engine::EnumToString(c.axis);
        EXPECT_EQ(element->StartPosition(), Vector3(100, 50, 3));
    }
}

TEST_F(RepositionTest, RepositionsOnlyOnASizeChangeOrWhenForced) {
    RepositionToResizeCam* element = Make({{100, 50, 0}});
    int updates = 0;
    element->PositionUpdated.Add([&] { ++updates; });
    Frames(3);
    EXPECT_EQ(updates, 0);

    element->ForceRefresh();
    EXPECT_EQ(updates, 1);

    camera->orthographicSize = 768.0f;  // twice the visible size on both axes
    Frames(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Local(element), Vector3(200, 100, 0));
}

TEST_F(RepositionTest, FollowsDisplayAspectChanges) {
    auto display = RegisterDisplay();
    RepositionToResizeCam* element = Make({{100, 0, 0}});
    EXPECT_EQ(Local(element), Vector3(100, 0, 0));
    int updates = 0;
    element->PositionUpdated.Add([&] { ++updates; });

    Engine::Screen::SetResolution(1536, 768);
    HardwareTesting::Settle(*display);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Local(element), Vector3(150, 0, 0));
    EXPECT_THROW(element->OnAspectRatioChanged(nullptr), Tamsel::ArgumentNullException);

    Engine::Object::DestroyImmediate(element->gameObject());
    Engine::Screen::SetResolution(1024, 768);
    HardwareTesting::Settle(*display);  // no handler of the destroyed element is left
}

TEST_F(RepositionTest, SafeAreaClampBringsPointsBackPerAxis) {
    // A reference narrower than the screen pushes points beyond the screen
    // edge; a point past a side of the safe area comes back to the safe
    // width's share of its start, a point past the left (or bottom) side
    // only when that axis follows the screen.
    RegisterDisplay();
    struct Case {
        Engine::Rect safe;
        Vector3 start;
        RepositiontoResizeCamAxis axis;
        float expectedX;
    };
    const Case cases[] = {
        {{100, 0, 924, 768}, {-500, 0, 0}, RepositiontoResizeCamAxis::XAndY, 924.0f / 1024.0f * -500.0f},
        {{100, 0, 924, 768}, {-500, 0, 0}, RepositiontoResizeCamAxis::YOnly, -500.0f},
        {{0, 0, 924, 768}, {500, 0, 0}, RepositiontoResizeCamAxis::YOnly, 924.0f / 1024.0f * 500.0f},
        {{100, 0, 824, 768}, {0, 0, 0}, RepositiontoResizeCamAxis::XAndY, 0.0f},  // inside: unchanged
    };
    for (const Case& c : cases) {
        Engine::Screen::setSafeArea(c.safe);
        RepositionToResizeCam* element = Make({c.start, c.axis, 0.0f, true, {800.0f, 768.0f}});
        EXPECT_NEAR(Local(element).x, c.expectedX, 1e-3f) << c.safe.x << " " << Engine::EnumToString(c.axis);
    }
}

TEST_F(RepositionTest, WithoutADisplayTheSafeAreaIsTheWholeCamera) {
    // No hardware service: the measured size is the camera's own, so the
    // element keeps its place instead of collapsing to the origin.
    RepositionToResizeCam* element = Make({{300, 200, 0}, RepositiontoResizeCamAxis::XAndY, 0.0f, true});
    EXPECT_EQ(Local(element), Vector3(300, 200, 0));
    EXPECT_FLOAT_EQ(element->ScreenWidth, 1024.0f);
    EXPECT_FLOAT_EQ(element->ScreenHeight, 768.0f);
}

TEST_F(RepositionTest, ADegenerateCameraOrReferencePutsNoNaNIntoTheTransform) {
    camera->rect = {0, 0, 0, 1};  // no pixel width
    RepositionToResizeCam* element = Make({{100, 50, 0}, RepositiontoResizeCamAxis::XAndY, 0.0f, true, {0, 0}});
    element->ForceRefresh();
    EXPECT_EQ(Local(element), Vector3(100, 50, 0));
    camera->rect = {0, 0, 1, 1};
    element->ForceRefresh();  // a zero reference size keeps both axes
    EXPECT_EQ(Local(element), Vector3(100, 50, 0));
}

class ReservationTest : public RepositionTest {
protected:
    /// A reservation over the world rectangle (x, y, width, height).
    SafeAreaScreenSpaceReservation* Reserve(const char* id, Engine::Rect area) {
        Engine::GameObject* go = Engine::GameObject::Create(id);
        go->SetActive(false);
        go->transform()->setPosition({area.x + area.width / 2, area.y + area.height / 2, 0});
        go->transform()->setLocalScale({area.width, area.height, 1});
        auto* reservation = go->AddComponent<SafeAreaScreenSpaceReservation>();
        reservation->SetID(id);
        reservation->SetCollider(go->AddComponent<Engine::BoxCollider>());
        go->SetActive(true);
        return reservation;
    }
};

TEST_F(ReservationTest, PointsInsideAReservationMoveToItsNearerEdge) {
    RegisterUIService();
    Reserve("TopRight", {400, 284, 100, 100});  // the corner nearest the origin is (400, 284)
    struct Case {
        Vector3 point;
        Vector3 expected;
    };
    const Case cases[] = {
        {{420, 370, 1}, {400, 370, 1}},  // the left edge is nearer
        {{480, 300, 1}, {480, 284, 1}},  // the bottom edge is nearer
        {{430, 314, 1}, {430, 284, 1}},  // a tie moves it vertically
        {{300, 300, 1}, {300, 300, 1}},  // outside: unchanged
        {{500, 300, 1}, {500, 300, 1}},  // the right edge is outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(RepositionToResizeCam::GetUpdatedSafeAreaReservationPosition(c.point), c.expected)
            << c.point.x << "," << c.point.y;
}

TEST_F(ReservationTest, TheServiceHoldsEnabledReservationsByIdInOrder) {
    auto service = RegisterUIService();
    SafeAreaScreenSpaceReservation* first = Reserve("A", {400, 284, 100, 100});
    SafeAreaScreenSpaceReservation* second = Reserve("B", {400, 200, 100, 100});
    // A taken id is logged, not thrown out of the enable.
    EXPECT_NO_THROW(Reserve("A", {0, 0, 10, 10}));
    ASSERT_EQ(service->GetScreenSpaceReservations().size(), 2u);
    EXPECT_EQ(service->GetScreenSpaceReservations()[0], first);

    // The next reservation sees the point the one before moved: (450, 300)
    // goes down to y 284 in A, which lies in B, whose left edge is nearer.
    EXPECT_EQ(RepositionToResizeCam::GetUpdatedSafeAreaReservationPosition({450, 300, 0}), Vector3(400, 284, 0));

    second->gameObject()->SetActive(false);
    ASSERT_EQ(service->GetScreenSpaceReservations().size(), 1u);
    EXPECT_EQ(RepositionToResizeCam::GetUpdatedSafeAreaReservationPosition({450, 300, 0}), Vector3(450, 284, 0));
}

TEST_F(ReservationTest, TheAreaIsKeptAfterTheColliderMoves) {
    SafeAreaScreenSpaceReservation* reservation = Reserve("Kept", {10, 20, 30, 40});
    EXPECT_EQ(reservation->Area(), Engine::Rect(10, 20, 30, 40));
    reservation->transform()->setPosition({500, 500, 0});
    EXPECT_EQ(reservation->Area(), Engine::Rect(10, 20, 30, 40));
    reservation->SetCollider(nullptr);
    EXPECT_EQ(reservation->Area(), Engine::Rect(0, 0, 0, 0));
}

}  // namespace
