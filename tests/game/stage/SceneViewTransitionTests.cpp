// The playable-scene marker and the puzzle-race transition: the menu camera
// off while a playable scene exists, one live transition node at a time, and
// the node kept under the flow manager until the challenge-cleared screen
// is open.
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameScene.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/stage/PuzzleRacingTransition.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Cameras::CameraManager;
using Tamsel::Racing::GameScene;
using Tamsel::Racing::PuzzleRacingTransition;

// Exercises the puzzle-race transition in a flow that starts directly on the race scene, whose
// builder places two transition nodes with the same view and action. Tests fetch a node by name,
// call Activate on it themselves, and follow it through its parent, its lifetime and the static
// Handle, which all transitions share. The camera test stands apart: it adds a GameScene marker by
// hand and needs no transition.
constexpr const char* kTransitionGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_RACE" view="PUZZLE_RACE_SCENE"/>
  <action key="GO_TO_MENU" view="MENU"/>
  <action key="GO_TO_CHALLENGE_CLEARED_SCENE" view="CHALLENGE_CLEARED_SCENE"/>
  <view key="MENU" name="Menu"/>
  <view key="PUZZLE_RACE_SCENE" name="PuzzleRace"/>
  <view key="CHALLENGE_CLEARED_SCENE" name="Cleared"/>
</flow>)";

class SceneViewTransitionTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        WriteFlow(kTransitionGraph);
        for (const char* name : {"Menu", "Cleared"}) AddViewScene(name);
        // The race scene: its view and two transitions, each on its own node.
        Engine::SceneManager::RegisterSceneBuilder("PuzzleRace", [](Engine::Scene scene) {
            Engine::GameObject::Create("PuzzleRace", scene)->AddComponent<RecordingView>();
            for (const char* name : {"TransitionA", "TransitionB"}) {
                // Both nodes are roots of the race scene, so they would go with it if Activate did
                // not move them elsewhere.
                auto* transition = Engine::GameObject::Create(name, scene)->AddComponent<PuzzleRacingTransition>();
                transition->SetViewNode("PUZZLE_RACE_SCENE");
                transition->SetActionKey("GO_TO_CHALLENGE_CLEARED_SCENE");
            }
        });
        // Comes last because the start view is the race scene, whose builder must be registered by
        // then. Test bodies can therefore fetch the transitions at once.
        StartFlow("PUZZLE_RACE_SCENE");
    }

    // Gives null both when no object has the name and when the object lacks the component.
    static PuzzleRacingTransition* Transition(const char* name) {
        Engine::GameObject* node = Engine::GameObject::Find(name);
        return node ? node->GetComponent<PuzzleRacingTransition>() : nullptr;
    }
};

TEST_F(SceneViewTransitionTest, GameSceneTurnsTheMainCameraOffWhileItExists) {
    Engine::Camera* main = (*CameraManager::Instance())[CameraManager::MainCameraName];
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->enabled());

    // The flow stays on the same screen throughout, so the camera's change comes from the marker
    // alone.
    auto* marker = Engine::GameObject::Create("Marker")->AddComponent<GameScene>();
    EXPECT_FALSE(main->enabled());
    Engine::Object::Destroy(marker->gameObject());
    // Destroy takes effect with the frame, and the camera comes back on when the marker is really
    // gone.
    Frame();
    EXPECT_TRUE(main->enabled());
}

TEST_F(SceneViewTransitionTest, ASecondActivationDestroysTheFirstNode) {
    PuzzleRacingTransition* first = Transition("TransitionA");
    PuzzleRacingTransition* second = Transition("TransitionB");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. After the
    // second activation the test no longer touches first.
    Engine::Ref<Engine::GameObject> firstNode(first->gameObject());

    first->Activate();
    EXPECT_EQ(PuzzleRacingTransition::Handle(), first->gameObject());
    EXPECT_EQ(first->transform()->parent(), Flow().transform()) << "moved under the flow manager";

    second->Activate();
    Frame();
    EXPECT_FALSE(firstNode) << "the earlier transition node is destroyed";
    EXPECT_EQ(PuzzleRacingTransition::Handle(), second->gameObject());
    EXPECT_EQ(second->transform()->parent(), Flow().transform());
}

TEST_F(SceneViewTransitionTest, ActivationKeepsACopyOfTheEndPieceOnTheTransitionsLayer) {
    auto* manager = Engine::GameObject::Create("Grid")->AddComponent<Tamsel::Racing::GridObjectManager>();
    // Nothing hands the grid manager to the transition directly; activation finds the end piece
    // through this registration. The other tests activate without registering a manager.
    Tamsel::Racing::RacingServices::Set<Tamsel::Racing::GridObjectManager>(manager);
    auto* endPiece = Engine::GameObject::Create("EndPiece")->AddComponent<Tamsel::Racing::GridObject>();
    // A position away from the origin makes the reset visible: the piece stays at (4, 0, 2) while
    // its copy must sit at zero under the transition.
    endPiece->transform()->setLocalPosition({4.0f, 0.0f, 2.0f});
    // The child gives the copy a second level, so a layer set on the top object alone would fail
    // the test.
    Engine::GameObject::Create("Flag", endPiece->transform());
    manager->SetEndPiece(endPiece);

    PuzzleRacingTransition* transition = Transition("TransitionA");
    // Set before activation, because the copy takes over the layer the transition has at that
    // moment.
    transition->gameObject()->setLayer(5);
    transition->Activate();

    ASSERT_EQ(transition->transform()->childCount(), 1);
    Engine::Transform* copy = transition->transform()->GetChild(0);
    EXPECT_EQ(copy->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(copy->gameObject()->layer(), 5);
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->gameObject()->layer(), 5) << "the whole copy moves to the layer";
    EXPECT_EQ(copy->gameObject()->GetComponent<Tamsel::Racing::GridObject>(), nullptr) << "only the look is kept";
    EXPECT_EQ(endPiece->transform()->childCount(), 1) << "the track's own piece is untouched";
}

TEST_F(SceneViewTransitionTest, TheNodeOutlivesTheRaceSceneUntilTheClearedScreenIsOpen) {
    PuzzleRacingTransition* transition = Transition("TransitionA");
    ASSERT_NE(transition, nullptr);
    Engine::Ref<Engine::GameObject> node(transition->gameObject());
    transition->Activate();

    // Another screen change is ignored: the node stays and keeps listening.
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_MENU"));
    RunUntilIdle();
    ASSERT_EQ(Top()->Key(), "MENU");
    EXPECT_TRUE(node) << "kept under the flow manager while the race scene went";
    EXPECT_EQ(PuzzleRacingTransition::Handle(), node.get());

    ASSERT_TRUE(Flow().TriggerAction("GO_TO_CHALLENGE_CLEARED_SCENE"));
    RunUntilIdle();
    // The extra frames let the node's destruction complete after the flow has become idle.
    Frames(2);
    ASSERT_EQ(Top()->Key(), "CHALLENGE_CLEARED_SCENE");
    EXPECT_FALSE(node) << "gone once the target screen is open";
    // The shared handle is cleared along with the node, so it does not keep pointing at a
    // destroyed object.
    EXPECT_EQ(PuzzleRacingTransition::Handle(), nullptr);
}

}  // namespace
