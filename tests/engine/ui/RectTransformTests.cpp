#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectTransformTest : public EngineTesting::EngineTest {
protected:
    /// A root canvas of 800 x 600 with one element below it.
    void BuildCanvas() {
        root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        rootRect = root->AddComponent<RectTransform>();
        GameObject* child = GameObject::Create("Panel", root->transform());
        panel = child->AddComponent<RectTransform>();
    }
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* rootRect = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, ARootCanvasIsSizedByTheScreenOrItsReferenceSize) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    EXPECT_EQ(rootRect->rect().size(), (Vector2{800.0f, 600.0f})) << "sized by the screen, not the size delta";
    EXPECT_EQ(rootRect->rect().position(), (Vector2{-400.0f, -300.0f})) << "pivot at the centre";

    canvas->referenceSize = {1024.0f, 0.0f};
    EXPECT_EQ(rootRect->rect().size(), (Vector2{1024.0f, 600.0f})) << "a zero axis still follows the screen";

    // Stretched anchors take the canvas's span; the size delta adds to it.
    panel->anchorMin = {0.0f, 0.0f};
    panel->anchorMax = {0.5f, 1.0f};
    panel->sizeDelta = {-24.0f, 0.0f};
    EXPECT_EQ(panel->rect().size(), (Vector2{488.0f, 600.0f}));

    // Without a canvas a root rectangle is only its size delta.
    RectTransform* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
    loose->anchorMax = {1.0f, 1.0f};
    EXPECT_EQ(loose->rect().size(), (Vector2{100.0f, 100.0f}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    struct Case {
        Vector2 anchorMin, anchorMax;
        float width, height;
        Vector2 sizeDelta;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, 120.0f, 40.0f, {120.0f, 40.0f}},    // anchored at a point: delta is the size
        {{0.0f, 0.0f}, {1.0f, 1.0f}, 700.0f, 650.0f, {-100.0f, 50.0f}},  // stretched: delta is size minus span
        {{0.25f, 0.0f}, {0.75f, 0.0f}, 0.0f, 10.0f, {-400.0f, 10.0f}},   // stretched on one axis only
    };
    for (const Case& c : cases) {
        panel->anchorMin = c.anchorMin;
        panel->anchorMax = c.anchorMax;
        panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, c.width);
        panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, c.height);
        EXPECT_EQ(panel->sizeDelta, c.sizeDelta);
        EXPECT_EQ(panel->rect().size(), (Vector2{c.width, c.height}));
        EXPECT_EQ(panel->anchorMin, c.anchorMin);
        EXPECT_EQ(panel->anchorMax, c.anchorMax);
    }
}

TEST_F(RectTransformTest, CornersFollowThePivotAndTheTransform) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    panel->sizeDelta = {100.0f, 50.0f};
    panel->pivot = {0.0f, 1.0f};
    const auto local = panel->GetLocalCorners();
    ExpectNear(local[0], {0.0f, -50.0f, 0.0f});
    ExpectNear(local[1], {0.0f, 0.0f, 0.0f});
    ExpectNear(local[2], {100.0f, 0.0f, 0.0f});
    ExpectNear(local[3], {100.0f, -50.0f, 0.0f});

    root->transform()->setPosition({10.0f, 20.0f, 0.0f});
    panel->transform()->setLocalScale({2.0f, 2.0f, 1.0f});
    panel->transform()->setLocalPosition({5.0f, 0.0f, 0.0f});
    const auto world = panel->GetWorldCorners();
    ExpectNear(world[0], {15.0f, -80.0f, 0.0f});
    ExpectNear(world[2], {215.0f, 20.0f, 0.0f});
}

TEST_F(RectTransformTest, ElementsKnowWhetherTheyAreUnderACanvas) {
    BuildCanvas();
    GameObject* deep = GameObject::Create("Deep", panel->transform());
    deep->SetActive(false);
    RectTransform* deepRect = deep->AddComponent<RectTransform>();
    EXPECT_EQ(Canvas::Of(*deepRect), canvas) << "found through inactive objects too";
    EXPECT_TRUE(Canvas::IsUnderCanvas(*rootRect));
    RectTransform* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
    EXPECT_FALSE(Canvas::IsUnderCanvas(*loose));
}

TEST_F(RectTransformTest, CopiesKeepTheCanvasAndRectangleFields) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    canvas->referenceSize = {640.0f, 480.0f};
    panel->anchorMin = {0.0f, 0.25f};
    panel->anchorMax = {1.0f, 0.75f};
    panel->sizeDelta = {-40.0f, 0.0f};
    GameObject* copy = Engine::Instantiate(root);
    ASSERT_NE(copy->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Canvas>()->referenceSize, (Vector2{640.0f, 480.0f}));
    const RectTransform* copiedPanel = copy->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    ASSERT_NE(copiedPanel, nullptr);
    EXPECT_EQ(copiedPanel->rect().size(), (Vector2{600.0f, 240.0f}));
}

}  // namespace
