/*
 * Checks two helpers whose effect depends on surrounding objects: hide flags applied down a
 * hierarchy, and rectangle sizes set inside a parent canvas. The first test also pins down how the
 * combined flag values are built from single flags. The second uses a fixed screen resolution,
 * because the parent's width enters the calculation.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HideFlags.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/RectTransformExtensions.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::HideFlags;
using Engine::RectTransform;
using Engine::Vector2;
using namespace Tamsel::Extensions;

using HideFlagAndRectExtensions = EngineTesting::EngineTest;

TEST_F(HideFlagAndRectExtensions, HideFlagsReachInactiveDescendantsOnlyWhenRecursive) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    // C becomes inactive in the hierarchy along with B, so a traversal limited to active objects
    // would miss both.
    b->SetActive(false);
    EXPECT_EQ(a->hideFlags(), HideFlags::None) << "objects start with no flags";

    // With recursion off the flag stays on A, and B still has none.
    SceneNodeExtensions::SetHideFlags(a, HideFlags::HideInHierarchy, false);
    EXPECT_EQ(a->hideFlags(), HideFlags::HideInHierarchy);
    EXPECT_EQ(b->hideFlags(), HideFlags::None);

    // The new value replaces the old one on all three nodes, inactive ones included.
    SceneNodeExtensions::SetHideFlags(a, HideFlags::HideAndDontSave, true);
    for (GameObject* node : {a, b, c}) EXPECT_EQ(node->hideFlags(), HideFlags::HideAndDontSave) << node->name();
    EXPECT_EQ(a->transform()->hideFlags(), HideFlags::None) << "components keep their own flags";

    // The combined values are the engine's unions of the single flags.
    EXPECT_EQ(HideFlags::DontSave,
              HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild | HideFlags::DontUnloadUnusedAsset);
    EXPECT_EQ(HideFlags::HideAndDontSave, HideFlags::HideInHierarchy | HideFlags::DontSave | HideFlags::NotEditable);
    // HasFlags looks for a single flag inside a union. HideInInspector is not part of
    // HideAndDontSave, which gives the negative case.
    EXPECT_TRUE(Engine::HasFlags(HideFlags::HideAndDontSave, HideFlags::DontSaveInBuild));
    EXPECT_FALSE(Engine::HasFlags(HideFlags::HideAndDontSave, HideFlags::HideInInspector));

    EXPECT_THROW(SceneNodeExtensions::SetHideFlags(nullptr, HideFlags::None, true), Tamsel::ArgumentNullException);
}

TEST_F(HideFlagAndRectExtensions, SizeIsSetOnBothAxesKeepingTheAnchors) {
    // The resolution is set before the canvas is created, since the expected numbers below assume
    // a root that is 800 units wide.
    Engine::Screen::SetResolution(800, 600);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<RectTransform>();
    RectTransform* panel = GameObject::Create("Panel", root->transform())->AddComponent<RectTransform>();
    // The anchors span the parent's full width but meet at half its height, so the two axes need
    // different arithmetic to reach a given size.
    panel->anchorMin = {0.0f, 0.5f};
    panel->anchorMax = {1.0f, 0.5f};

    RectTransformExtensions::SetSizeWithCurrentAnchors(panel, {300.0f, 80.0f});
    // sizeDelta is the size minus the span between the anchors: 300 - 800 = -500 across, and 80 -
    // 0 = 80 down. The resulting rect has the requested size.
    EXPECT_EQ(panel->sizeDelta, (Vector2{-500.0f, 80.0f}));
    EXPECT_EQ(panel->rect().size(), (Vector2{300.0f, 80.0f}));

    // A width above the parent's 800 is allowed as well, and the anchors must come through both
    // calls unchanged.
    RectTransformExtensions::SetSize(panel, {820.0f, 10.0f});
    EXPECT_EQ(panel->rect().size(), (Vector2{820.0f, 10.0f}));
    EXPECT_EQ(panel->anchorMin, (Vector2{0.0f, 0.5f}));
    EXPECT_EQ(panel->anchorMax, (Vector2{1.0f, 0.5f}));

    EXPECT_THROW(RectTransformExtensions::SetSize(nullptr, {1.0f, 1.0f}), Tamsel::ArgumentNullException);
}

}  // namespace
