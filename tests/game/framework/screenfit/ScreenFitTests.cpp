// The game's screen-fit components: the aspect-list choice at three
// decimals with the appended 4:3 and 3:2 lists, scaling by the screen-ratio
// class, the aspect-range transforms with their clamp modes, and snapping to
// the screen edge with the cutouts' symmetric insets.
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/framework/screenfit/AspectRatioLists.h"
#include "game/framework/screenfit/AspectRatioTransform.h"
#include "game/framework/screenfit/ScaleByScreenRatio.h"
#include "game/framework/screenfit/SnapToScreenEdge.h"
#include "tests/framework/flow_ui/components/ScreenFitTestScreen.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector2Int;
using Engine::Vector3;
using Tamsel::Racing::AspectRatioListChoice;
using Tamsel::Racing::AspectRatioTransform;
using Tamsel::Racing::DeviceInfo;
using Tamsel::Racing::PositionByAspectRatio;
using Tamsel::Racing::ScaleByAspectRatio;
using Tamsel::Racing::ScaleByScreenRatio;
using Tamsel::Racing::SnapToScreenEdge;
using ClampMode = AspectRatioTransform::eClampMode;

/// A 1024 x 768 screen whose orthographic camera (size 384) is both the
/// main and the GUI camera.
class GameScreenFitTest : public ScreenFitTesting::ScreenFitTest {
protected:
    // Components on an inactive object wait, so a test can fill in the fields and set the camera
    // first. Activating the object then makes the component apply itself for the first time.
    template <typename T>
    static T* Inactive(const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
};

TEST(AspectRatioListChoiceTest, PicksTheWidestListNotWiderThanTheDevice) {
    // Lists for 4:3 and 16:9, with the 3:2 list appended after them.
    const std::vector<Vector2Int> aspects{{4, 3}, {16, 9}, {3, 2}};
    struct Case {
        float device;
        int expected;
    };
    // For 1.6 the lists 1.333 and 1.5 fit and 1.777 is too wide, so 1.5 wins. Truncating both
    // sides to three decimals matters in the last row: 1.7776 is less than the exact 16:9 of
    // 1.7777..., so without it the device would fall back to the 3:2 list.
    const Case cases[] = {
        {1.6f, 2},                                      // 16:10 gets the 3:2 list
        {2.0f, 1},                                      // 2:1 the 16:9 list
        {1.2f, 0},                                      // narrower than 4:3: the narrowest
        {AspectRatioListChoice::Truncate(1.3339f), 0},  // 1.3339 counts as 1.333, as 4:3 does
        {AspectRatioListChoice::Truncate(1.7776f), 1},  // 1.7776 counts as 1.777, as 16:9 does
    };
    EXPECT_FLOAT_EQ(AspectRatioListChoice::Truncate(Vector2Int{16, 9}), 1.777f);
    for (const Case& c : cases) EXPECT_EQ(AspectRatioListChoice::BestIndex(aspects, c.device), c.expected) << c.device;
    // With no lists there is no index to give, so callers have to expect -1.
    EXPECT_EQ(AspectRatioListChoice::BestIndex({}, 1.5f), -1);
    EXPECT_FLOAT_EQ(AspectRatioListChoice::Truncate(Vector2Int{4, 0}), 0.0f);  // no NaN from a zero height
}

TEST_F(GameScreenFitTest, PositionsAndScalesComeFromTheBestList) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    camera->setAspect(1.6f);

    auto* positions = Inactive<PositionByAspectRatio>("Positions");
    PositionByAspectRatio::AspectRatioList wide;
    wide.AspectRatio = {16, 9};
    wide.ObjectPositions.push_back({target, {9, 9, 9}});
    PositionByAspectRatio::AspectRatioList ipad;
    ipad.AspectRatio = {4, 3};
    ipad.ObjectPositions.push_back({target, {4, 3, 0}});
    positions->m_AspectRatioLists = {wide, ipad};
    target->transform()->setLocalPosition({1, 1, 1});
    // Activation appends the missing 3:2 list and applies the best one. The aspect was set before
    // this, so the first choice is already made for 1.6.
    positions->gameObject()->SetActive(true);
    // 16:10 takes the appended 3:2 list, which starts empty: nothing moves.
    ASSERT_EQ(positions->m_AspectRatioLists.size(), 3u);
    EXPECT_EQ(positions->m_AspectRatioLists[2].AspectRatio, Vector2Int(3, 2));
    EXPECT_TRUE(positions->m_AspectRatioLists[2].ObjectPositions.empty());
    EXPECT_EQ(target->transform()->localPosition(), Vector3(1, 1, 1));

    camera->setAspect(1.3339f);
    // The component does not have to notice the new aspect by itself here; the explicit call makes
    // the choice again. 1.3339 is cut to 1.333, equal to 4:3, so the second list applies.
    positions->Reposition();
    EXPECT_EQ(target->transform()->localPosition(), Vector3(4, 3, 0));
    EXPECT_EQ(positions->m_AspectRatioLists.size(), 3u);  // appended once

    auto* scales = Inactive<ScaleByAspectRatio>("Scales");
    ScaleByAspectRatio::AspectRatioList wideScale;
    wideScale.AspectRatio = {16, 9};
    wideScale.ObjectScales.push_back({target, {2, 2, 2}});
    scales->m_AspectRatioLists = {wideScale};
    // 2:1 is wider than 16:9, the widest list given, so that list's scale is taken.
    camera->setAspect(2.0f);
    scales->gameObject()->SetActive(true);
    EXPECT_EQ(target->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(GameScreenFitTest, ScreenRatioScalingAppliesTheFirstMatchingEntry) {
    // The expected numbers below depend on the test screen of 1024 x 768 being classed as 4:3, so
    // the test stops if it is not.
    ASSERT_EQ(DeviceInfo::ScreenRatio(), DeviceInfo::eScreenRatio::iPad_4_3);
    auto* scaler = Inactive<ScaleByScreenRatio>("ByRatio");
    scaler->transform()->setLocalScale({2, 2, 2});
    ScaleByScreenRatio::ScaleByScreenRatioData other;
    other.m_ScreenRatios = {DeviceInfo::eScreenRatio::iPhone_X};
    other.m_ScaleRatio = 5.0f;
    ScaleByScreenRatio::ScaleByScreenRatioData ipad;
    ipad.m_ScreenRatios = {DeviceInfo::eScreenRatio::ratio_16_9, DeviceInfo::eScreenRatio::iPad_4_3};
    ipad.m_ScaleRatio = 1.5f;
    ipad.m_LocalOffset = {0, 10, 0};
    // A second entry that matches the same ratio. Applying it as well, or in place of the first,
    // would multiply the scale by 7.
    ScaleByScreenRatio::ScaleByScreenRatioData later = ipad;
    later.m_ScaleRatio = 7.0f;
    scaler->m_ScreenRatioData = {other, ipad, later};
    scaler->gameObject()->SetActive(true);
    // The start scale of 2 shows that the ratio multiplies and does not replace: 2 * 1.5 = 3 on x
    // and y.
    EXPECT_EQ(scaler->transform()->localScale(), Vector3(3, 3, 2));  // the two-value form keeps z
    EXPECT_EQ(scaler->transform()->localPosition(), Vector3(0, 10, 0));

    scaler->m_ScreenRatioData = {other};
    scaler->UpdateScaleWithAspectRatio();  // no match: nothing changes
    EXPECT_EQ(scaler->transform()->localScale(), Vector3(3, 3, 2));

    // The three-value form multiplies each axis of the current scale, giving 3 * 1, 3 * 2 and 2 *
    // 3, and adds its offset to the position already reached.
    scaler->ApplyChanges(Vector3(1, 2, 3), Vector3(1, 0, 0));
    EXPECT_EQ(scaler->transform()->localScale(), Vector3(3, 6, 6));
    EXPECT_EQ(scaler->transform()->localPosition(), Vector3(1, 10, 0));
}

TEST(AspectRatioTransformRanges, ClampModesDecideOutsideTheRange) {
    // Keys are aspects in whole thousandths with the rest cut off, so ranges can be compared as
    // integers.
    const int min = AspectRatioTransform::AspectKey({4, 3});   // 1333
    const int max = AspectRatioTransform::AspectKey({16, 9});  // 1777
    struct Case {
        int aspect;
        ClampMode mode;
        bool applies;
        float ratio;
    };
    // The ratio is the place within the range: (1555 - 1333) / (1777 - 1333) = 222 / 444 = 0.5.
    // Outside the range it is held at 0 or 1, and it is written even when the result is false.
    // CLAMP_TO_MAX_ONLY enforces just the upper end and CLAMP_TO_MIN_ONLY just the lower one, so
    // 1000 passes the first and 2000 the second.
    const Case cases[] = {
        {1555, ClampMode::CLAMP_TO_RANGE, true, (1555.0f - min) / (max - min)},
        {max, ClampMode::CLAMP_TO_RANGE, false, 1.0f},      // the range excludes its maximum
        {1000, ClampMode::CLAMP_TO_MAX_ONLY, true, 0.0f},   // 1:1 still applies, at ratio 0
        {2000, ClampMode::CLAMP_TO_MAX_ONLY, false, 1.0f},  // 2:1 does not
        {2000, ClampMode::CLAMP_TO_MIN_ONLY, true, 1.0f},
        {1000, ClampMode::CLAMP_TO_MIN_ONLY, false, 0.0f},
        {1000, ClampMode::ALL_ASPECTS, true, 0.0f},
    };
    for (const Case& c : cases) {
        // Starts outside 0 to 1, so a case in which the function left the ratio unwritten would
        // fail.
        float ratio = -1.0f;
        EXPECT_EQ(AspectRatioTransform::Applies(c.aspect, min, max, c.mode, ratio), c.applies)
            << c.aspect << " " << Engine::EnumToString(c.mode);
        EXPECT_FLOAT_EQ(ratio, c.ratio);
    }
    float ratio = -1.0f;
    EXPECT_TRUE(AspectRatioTransform::Applies(1333, 1333, 1333, ClampMode::ALL_ASPECTS, ratio));
    EXPECT_FLOAT_EQ(ratio, 0.0f);  // an empty range has ratio 0, not NaN
    // A height of zero gives key 0 instead of dividing by it.
    EXPECT_EQ(AspectRatioTransform::AspectKey({16, 0}), 0);
}

TEST_F(GameScreenFitTest, AspectRatioTransformActivatesAndInterpolates) {
    Engine::GameObject* shown = Engine::GameObject::Create("Shown");
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    AspectRatioTransform::sTransformer transformer({4, 3}, {2, 1});  // 1333 .. 2000
    // The false makes this activator switch its object off when the range applies.
    transformer.m_Activators.push_back({{shown}, false});
    AspectRatioTransform::sTransformable item;
    item.m_Roots = {root->transform()};
    item.m_Scale = true;
    item.m_ScaleRange = {1.0f, 3.0f};
    item.m_Reposition = true;
    item.m_LocalPositionMax = {10, 0, 0};
    item.m_Rotate = true;
    item.m_LocalRotationMax = {0, 0, 90};
    transformer.m_Transformables.push_back(item);

    // The key 1666 lies at (1666 - 1333) / (2000 - 1333) = 333 / 667, about 0.499. This gives a
    // scale near 1.998, a position near 4.99 and a rotation near 44.9 degrees, which is why the
    // checks below allow a small tolerance.
    camera->setAspect(5.0f / 3.0f);  // 1666: half way
    auto* transform = Inactive<AspectRatioTransform>("Aspect");
    transform->m_Transformers = {transformer};
    transform->gameObject()->SetActive(true);
    EXPECT_EQ(transform->PreviousAspectRatio(), 1666);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_NEAR(root->transform()->localScale().x, 2.0f, 0.01f);
    EXPECT_NEAR(root->transform()->localPosition().x, 5.0f, 0.05f);
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 45.0f, 0.5f);

    // Switched back on by hand: if the transformer still applied at the key 1000, it would hide
    // the object again.
    shown->SetActive(true);
    camera->setAspect(1.0f);  // outside a range clamped to it: nothing applies
    transform->Rescale();
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(GameScreenFitTest, SnapsToTheVisibleEdgeWithinTheCutoutInsets) {
    auto* snap = Inactive<SnapToScreenEdge>("Snap");
    snap->m_ScreenPositionRatio_X = 0.5f;
    snap->m_ScreenPositionRatio_Y = 0.25f;
    snap->transform()->setPosition({0, 0, 4});
    snap->gameObject()->SetActive(true);
    // A camera size of 384 shows 768 units in height and, at 4:3, 1024 in width. The ratios count
    // from the centre, so x is 0.5 * 1024 = 512 and y is 0.25 * 768 = 192, while z keeps its 4.
    EXPECT_EQ(snap->transform()->position(), Vector3(512, 192, 4));  // on the right edge
    EXPECT_EQ(snap->Position(), Vector3(512, 192, 4));

    // The cameras' size change moves it along.
    Tamsel::Cameras::CameraManager::Instance()->ChangeOrthographicSize(768.0f);
    // Twice the camera size doubles both offsets, and the component moved without a call to
    // Reposition.
    EXPECT_EQ(snap->transform()->position(), Vector3(1024, 384, 4));

    // Needed before the resolution and cutouts are set: without a display the ratios stay at 1, as
    // the last test shows.
    RegisterDisplay();
    Engine::Screen::SetResolution(2000, 1000);
    Engine::Screen::setCutouts({{0, 450, 50, 100}});  // 100 pixels tall, 50 wide
    const Engine::Vector2 ratios = SnapToScreenEdge::GetSafeAreaRatiosForSymmetricInsets();
    // The lost tenth is 200 of 2000 pixels on x and 100 of 1000 on y, twice the cutout's 100 and
    // twice its 50.
    EXPECT_FLOAT_EQ(ratios.x, 0.9f);
    EXPECT_FLOAT_EQ(ratios.y, 0.9f);

    // Many cutouts cannot push the share below zero and mirror the element.
    Engine::Screen::setCutouts(std::vector<Engine::Rect>(30, Engine::Rect{0, 0, 50, 100}));
    EXPECT_EQ(SnapToScreenEdge::GetSafeAreaRatiosForSymmetricInsets(), Engine::Vector2(0, 0));
    snap->m_RespectSafeArea = true;
    // With y as the only axis, x must stay at 7. The usable share of 0 multiplies the y offset to
    // 0, which puts the element at the centre height.
    snap->m_RepositionAxis = Tamsel::UI::RepositiontoResizeCamAxis::YOnly;
    snap->transform()->setPosition({7, 7, 4});
    snap->Reposition();
    EXPECT_EQ(snap->transform()->position(), Vector3(7, 0, 4));
}

// Uses no fixture, so no display is registered, and the full share of 1 on both axes is the
// fallback.
TEST(SnapToScreenEdgeInsets, WithoutADisplayTheWholeScreenIsUsable) {
    EXPECT_EQ(SnapToScreenEdge::GetSafeAreaRatiosForSymmetricInsets(), Engine::Vector2(1, 1));
}

}  // namespace
