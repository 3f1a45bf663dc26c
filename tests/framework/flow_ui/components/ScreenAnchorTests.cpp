// Screen anchors, resolution and aspect scaling and the three-piece frame on
// the fit screen: mapping from the reference resolution into the viewport,
// the screen or the safe part per axis, clamping, restoring on disable, the
// scale ratio and its anchor shift that does not add up, and the middle
// piece's tiling.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/components/ScalableBox.h"
#include "framework/flow_ui/components/ScaleToAspectRatio.h"
#include "framework/flow_ui/components/ScaleToResolution.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "tests/framework/flow_ui/components/ScreenFitTestScreen.h"

namespace {

using Engine::Vector3;
using Tamsel::UI::Components::ScalableBox;
using Tamsel::UI::Components::ScaleToAspectRatio;
using Tamsel::UI::Components::ScreenAnchor;
using Tamsel::UI::Components::Scaling::ScaleToResolution;
using Tamsel::UI::Components::Scaling::ScaleToResolutionAnchor;
using Tamsel::UI::Components::Scaling::ScaleToResolutionType;
using Mode = ScreenAnchor::RemapMode;

class ScreenAnchorTest : public ScreenFitTesting::ScreenFitTest {};

TEST_F(ScreenAnchorTest, RemapsTheReferenceIntoTheTargetRectangle) {
    // A 2048-pixel-wide screen shows world x -1024..1024.
    Engine::Screen::SetResolution(2048, 768);
    struct Case {
        Vector3 point;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 5}, {0, 0, 5}},               // the reference origin lands in the centre
        {{-512, 0, 5}, {-1024, 0, 5}},        // the left edge on the left edge
        {{256, 384, 5}, {512, 384, 5}},       // the top edge on the top edge
        {{-900, -999, 5}, {-1024, -384, 5}},  // outside: clamped to the edges
    };
    for (const Case& c : cases) {
        const Vector3 mapped =
            ScreenAnchor::Remap("GUICamera", {1024, 768}, Mode::Viewport, Mode::Viewport, false, c.point);
        EXPECT_NEAR(mapped.x, c.expected.x, 1e-3f) << c.point.x;
        EXPECT_NEAR(mapped.y, c.expected.y, 1e-3f) << c.point.y;
        EXPECT_EQ(mapped.z, c.expected.z);
    }
}

TEST_F(ScreenAnchorTest, EachAxisUsesItsOwnModeAndTheSafePart) {
    Engine::Screen::SetResolution(2048, 768);
    Engine::Screen::setSafeArea({100, 0, 1848, 768});
    // x into the safe part of the screen; y has no target and stays.
    const Vector3 mapped =
        ScreenAnchor::Remap("GUICamera", {1024, 768}, Mode::Screen, Mode::None, true, {-512, 200, 0});
    EXPECT_NEAR(mapped.x, 100.0f - 1024.0f, 1e-3f);
    EXPECT_FLOAT_EQ(mapped.y, 200.0f);

    // An unmanaged camera leaves the position alone; null ids are refused.
    EXPECT_EQ(ScreenAnchor::Remap("NoSuchCamera", {1024, 768}, Mode::Viewport, Mode::Viewport, true, {7, 8, 9}),
              Vector3(7, 8, 9));
    EXPECT_THROW(ScreenAnchor::Remap(nullptr, {1024, 768}, Mode::Viewport, Mode::Viewport, true, {}),
                 Tamsel::ArgumentNullException);
    Engine::Rect rect;
    EXPECT_THROW(ScreenAnchor::TryGetRect(nullptr, Mode::Screen, false, rect), Tamsel::ArgumentNullException);
    EXPECT_FALSE(ScreenAnchor::TryGetRect(camera, Mode::None, true, rect));
    // A zero reference puts the point on the rectangle's corner, not NaN.
    const Vector3 degenerate =
        ScreenAnchor::Remap("GUICamera", {0, 0}, Mode::Viewport, Mode::Viewport, false, {3, 3, 0});
    EXPECT_NEAR(degenerate.x, -1024.0f, 1e-3f);
    EXPECT_NEAR(degenerate.y, -384.0f, 1e-3f);
}

TEST_F(ScreenAnchorTest, FollowsTheScreenEveryFrameAndRestoresWhenDisabled) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->setPosition({10, 0, 0});
    Engine::GameObject* go = Engine::GameObject::Create("Anchored", parent->transform());
    go->transform()->setLocalPosition({-522, 0, 0});  // the reference's left edge in world space
    auto* anchor = go->AddComponent<ScreenAnchor>();
    anchor->SetSafeAreaEnabled(false);

    Engine::Screen::SetResolution(2048, 768);
    Frame();
    EXPECT_NEAR(go->transform()->position().x, -1024.0f, 1e-3f);
    anchor->setEnabled(false);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(-522, 0, 0));
}

TEST(ScreenAnchorIntersection, OverlapOrNothing) {
    Engine::Rect result;
    EXPECT_TRUE(ScreenAnchor::TryGetIntersection({0, 0, 10, 10}, {5, 2, 10, 4}, result));
    EXPECT_EQ(result, Engine::Rect(5, 2, 5, 4));
    EXPECT_FALSE(ScreenAnchor::TryGetIntersection({0, 0, 10, 10}, {10, 0, 5, 5}, result));  // edges only touch
    EXPECT_EQ(result, Engine::Rect(0, 0, 0, 0));
}

class ScalingTest : public ScreenFitTesting::ScreenFitTest {
protected:
    ScaleToResolution* MakeScaler(ScaleToResolutionAnchor anchor, ScaleToResolutionType type) {
        Engine::GameObject* go = Engine::GameObject::Create("Scaled");
        go->SetActive(false);
        go->transform()->setLocalPosition({5, 6, 7});
        go->transform()->setLocalScale({2, 3, 4});
        auto* scaler = go->AddComponent<ScaleToResolution>();
        scaler->SetAnchor(anchor);
        scaler->SetScaleType(type);
        go->SetActive(true);
        return scaler;
    }
};

TEST_F(ScalingTest, TheReferenceAspectChangesNothing) {
    ScaleToResolution* scaler = MakeScaler(ScaleToResolutionAnchor::Left, ScaleToResolutionType::All);
    EXPECT_FLOAT_EQ(scaler->ScaleRatio(), 1.0f);
    EXPECT_EQ(scaler->transform()->localScale(), Vector3(2, 3, 4));
    EXPECT_EQ(scaler->transform()->localPosition(), Vector3(5, 6, 7));
}

TEST_F(ScalingTest, ScalesByTheAspectDepartureAndShiftsFromTheAuthoredPlace) {
    struct Case {
        ScaleToResolutionAnchor anchor;
        ScaleToResolutionType type;
        Vector3 position;
        Vector3 scale;
    };
    // A 2048 x 768 screen is twice the reference aspect: ratio 2, shift 384.
    const Case cases[] = {
        {ScaleToResolutionAnchor::Left, ScaleToResolutionType::All, {389, 6, 7}, {4, 6, 4}},
        {ScaleToResolutionAnchor::Right, ScaleToResolutionType::WidthOnly, {-379, 6, 7}, {4, 3, 4}},
        {ScaleToResolutionAnchor::Bottom, ScaleToResolutionType::HeightOnly, {5, 390, 7}, {2, 6, 4}},
        {ScaleToResolutionAnchor::Top, ScaleToResolutionType::All, {5, -378, 7}, {4, 6, 4}},
    };
    for (const Case& c : cases) {
        ScaleToResolution* scaler = MakeScaler(c.anchor, c.type);
        for (int call = 0; call < 3; ++call) scaler->Scale(2048, 768);  // repeated calls do not add up
        EXPECT_FLOAT_EQ(scaler->ScaleRatio(), 2.0f);
        EXPECT_EQ(scaler->transform()->localPosition(), c.position) << Engine::EnumToString(c.anchor);
        EXPECT_EQ(scaler->transform()->localScale(), c.scale) << Engine::EnumToString(c.type);
    }
    ScaleToResolution* scaler = MakeScaler(ScaleToResolutionAnchor::Left, ScaleToResolutionType::All);
    scaler->Scale(0, 0);  // an empty screen keeps the authored look
    EXPECT_EQ(scaler->transform()->localScale(), Vector3(2, 3, 4));
}

TEST_F(ScalingTest, FollowsTheDisplaysContentArea) {
    auto display = RegisterDisplay();
    ScaleToResolution* scaler = MakeScaler(ScaleToResolutionAnchor::None, ScaleToResolutionType::All);
    EXPECT_FLOAT_EQ(scaler->ScaleRatio(), 1.0f);
    Engine::Screen::SetResolution(1536, 768);
    HardwareTesting::Settle(*display);
    EXPECT_FLOAT_EQ(scaler->ScaleRatio(), 1.5f);
    EXPECT_THROW(scaler->OnAspectRatioChanged(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(ScalingTest, AspectCorrectionActsOnceByTheAspectDifference) {
    Engine::Screen::SetResolution(1536, 1152);  // the GUI camera's aspect is 4:3, the reference 1.5
    Engine::GameObject* go = Engine::GameObject::Create("Corrected");
    go->SetActive(false);
    go->transform()->setLocalScale({3, 3, 3});
    go->AddComponent<ScaleToAspectRatio>()->SetDefaultResolution({1500, 1000});
    go->SetActive(true);
    const float d = 1.5f - 4.0f / 3.0f;
    EXPECT_NEAR(go->transform()->localScale().x, 3.0f - 3.0f * d, 1e-5f);
    EXPECT_NEAR(go->transform()->localScale().z, 3.0f - 3.0f * d, 1e-5f);
}

class ScalableBoxTest : public ScreenFitTesting::ScreenFitTest {
protected:
    /// A piece whose renderer covers `halfWidth` on each side of x.
    Engine::GameObject* Piece(const char* name, float x, float halfWidth) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->setPosition({x, 0, 0});
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        renderer->setBounds(Engine::Bounds({x, 0, 0}, {2 * halfWidth, 2, 2}));
        renderer->setSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Texture")));
        return go;
    }
    /// End pieces of 10 together and a middle piece of 10, no margin.
    ScalableBox* MakeBox(bool stretch) {
        Engine::GameObject* go = Engine::GameObject::Create("Box");
        go->SetActive(false);
        auto* box = go->AddComponent<ScalableBox>();
        box->ExtraPct = 0.0f;
        box->LeftPiece = Piece("Left", -10, 2.5f);
        box->MiddlePiece = Piece("Middle", 0, 5.0f);
        box->RightPiece = Piece("Right", 10, 2.5f);
        box->ExpendAnchor = Engine::GameObject::Create("Anchor")->transform();
        box->ExpendAnchor->setPosition({42, 1, 0});
        box->StretchTexture = stretch;
        go->SetActive(true);
        Frame();  // starts: measures
        return box;
    }
    static float MiddleTiling(const ScalableBox* box) {
        return box->MiddlePiece->GetComponent<Engine::MeshRenderer>()->material()->mainTextureScale().x;
    }
};

TEST_F(ScalableBoxTest, TheMiddlePieceTilesWholeTimesUnlessStretched) {
    ScalableBox* tiled = MakeBox(false);
    ASSERT_FLOAT_EQ(tiled->InitialSize(), 10.0f);
    ASSERT_FLOAT_EQ(tiled->MiddleSize(), 10.0f);
    tiled->UpdateBoxSize(31.0f);  // a middle factor of 2.1
    EXPECT_FLOAT_EQ(tiled->MiddlePiece->transform()->localScale().x, 3.0f);
    EXPECT_FLOAT_EQ(MiddleTiling(tiled), 3.0f);
    EXPECT_EQ(tiled->RightPiece->transform()->position(), Vector3(42, 1, 0));

    ScalableBox* stretched = MakeBox(true);
    stretched->UpdateBoxSize(31.0f);
    EXPECT_NEAR(stretched->MiddlePiece->transform()->localScale().x, 2.1f, 1e-5f);
    EXPECT_FLOAT_EQ(MiddleTiling(stretched), 1.0f);

    tiled->UpdateBoxSize(8.0f);  // fits the end pieces: the middle collapses
    EXPECT_FLOAT_EQ(tiled->MiddlePiece->transform()->localScale().x, 0.0f);
}

}  // namespace
