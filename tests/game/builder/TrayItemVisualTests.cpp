// The window of tray items whose pictures stay loaded around the selection.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/builder/TrayItemVisual.h"
#include "game/rendering/TierManager.h"
#include "tests/support/EngineTestFixture.h"

namespace Tamsel::Racing {
namespace {

TEST(TrayItemVisualLoadWindow, ALoopableListWrapsAndAShortListKeepsEverything) {
    // 50 loopable items, the selection at 2: 0 to 22 and 32 to 49 stay loaded.
    for (int i = 0; i < 50; ++i) {
        const bool expected = i <= 22 || i >= 32;
        EXPECT_EQ(TrayItemVisual::IsInsideLoadWindow(2, 50, i, TrayItemVisual::VISUAL_LOAD_LIMIT, true), expected) << i;
    }
    // The same list without looping keeps only 0 to 22.
    EXPECT_TRUE(TrayItemVisual::IsInsideLoadWindow(2, 50, 22, 20, false));
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(2, 50, 49, 20, false));
    // Near the end of a loopable list the window wraps to its start.
    EXPECT_TRUE(TrayItemVisual::IsInsideLoadWindow(45, 50, 15, 20, true));
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(45, 50, 16, 20, true));
    // A non-loopable list of 8 keeps all of its pictures wherever the selection is.
    for (int selected : {0, 3, 7})
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(TrayItemVisual::IsInsideLoadWindow(selected, 8, i, 20, false));
    // The low-memory limit narrows the window; an index outside the list is never inside.
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(0, 50, 11, TrayItemVisual::LOWEND_VISUAL_LOAD_LIMIT, false));
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(0, 8, 8, 20, true));
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(0, 0, 0, 20, true));
}

class TrayItemVisualUnloading : public EngineTesting::EngineTest {};

TEST_F(TrayItemVisualUnloading, OnlyALowMemoryDeviceMayGiveAPictureBackAndNothingLoadsBeforeTheWindow) {
    const auto made = [] {
        auto* visual = Engine::GameObject::Create("Item")->AddComponent<TrayItemVisual>();
        visual->Initialize(
            "1x1_Straight", "{0}Visual", [] {}, true);
        return visual;
    };
    const TrayItemVisual* roomy = made();
    EXPECT_EQ(roomy->Key(), "1x1_StraightVisual");
    EXPECT_FALSE(roomy->UnloadVisual()) << "memory to spare: a loaded picture stays";
    EXPECT_FALSE(roomy->IsLoadingOrLoaded()) << "the load window loads it";

    Engine::GameObject::Create("Tiers")->AddComponent<Tiers::TierManager>()->SetHasLowMemory(true);
    EXPECT_TRUE(made()->UnloadVisual());
}

}  // namespace
}  // namespace Tamsel::Racing
