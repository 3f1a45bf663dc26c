// The shipped HUD template's animation data: the wrong-way title grows in
// and shrinks away through its poses, and every placement trigger of the
// badges has a clip that moves the badge to its place.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "game/framework/ui/WorldSpacePanel.h"
#include "game/racing/hud/WrongWayUIHandler.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

// Registers the game's stage types and nothing more: the tests load the template and the animation
// documents directly, without a flow or a scene.
class RaceHUDContentTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
    }
};

TEST_F(RaceHUDContentTest, TheWrongWayTitleGrowsInAndShrinksAway) {
    Engine::GameObject* hud = Engine::Content::LoadTemplate("Templates/RacingMode/RaceHUD");
    ASSERT_NE(hud, nullptr);
    auto* handler = hud->GetComponentInChildren<WrongWayUIHandler>(true);
    ASSERT_NE(handler, nullptr);
    Engine::Transform* title = handler->transform()->Find("Title");
    ASSERT_NE(title, nullptr);
    auto* panel = title->gameObject()->GetComponent<WorldSpacePanel>();
    ASSERT_NE(panel, nullptr);
    // Called by hand on the freshly loaded template. It has to leave the title at scale zero
    // before Show starts the poses.
    panel->Initialize();
    EXPECT_EQ(title->localScale().x, 0.0f) << "hidden at first";
    panel->Show();
    // Six frames of 0.05 seconds make 0.3 seconds, which has to cover the whole sequence in either
    // direction. Stopping earlier could catch the title at the larger size it passes through.
    Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(title->localScale().x, 1.0f) << "grown past its size, then settled";
    panel->Hide();
    Frames(6, 0.05f);
    EXPECT_EQ(title->localScale().x, 0.0f);
}

TEST_F(RaceHUDContentTest, EveryPlacementTriggerHasAClip) {
    const auto controller = Engine::Resources::LoadJson("RacingMode/HUD/PlacementBadge");
    ASSERT_TRUE(controller.has_value());
    // Brackets on a constant JSON value need the key to be there, so this path relies on the
    // controller having a first layer with a state machine.
    const auto& states = (*controller)["layers"][0]["stateMachine"]["states"];
    ASSERT_EQ(states.size(), 16u);
    for (const auto& state : states) {
        const std::string motion = state.value("motion", "");
        SCOPED_TRACE(state.value("name", ""));
        // A state's motion is itself a resource path, so each state is followed to its clip. The
        // trace names the state when the clip does not load.
        const auto clip = Engine::Resources::LoadJson(motion);
        ASSERT_TRUE(clip.has_value()) << motion;
        // A clip finds its target by path, and this one must name the badge for the clip to move
        // it. The first curve alone is checked.
        EXPECT_EQ((*clip)["curves"][0]["path"], "Badge");
    }
}

}  // namespace
