/*
 * Exercises the small helpers around an animator: the list that writes to many animators, the
 * hashed parameter, layer weights, state snapshots with their stack, and the undoable change of
 * controller. The tests share a two-layer controller built from JSON and drive it with Play and
 * frames of chosen length, so the expected times can be worked out by hand. Null arguments are
 * expected to throw, not to be ignored.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/SerializationContext.h"
#include "framework/core/Exceptions.h"
#include "framework/core/commands/CommandInvoker.h"
#include "framework/flow_ui/animations/AnimatorLayerSettings.h"
#include "framework/flow_ui/animations/AnimatorList.h"
#include "framework/flow_ui/animations/AnimatorParameter.h"
#include "framework/flow_ui/animations/AnimatorStateSnapshot.h"
#include "framework/flow_ui/animations/commands/SetRuntimeAnimatorControllerCommand.h"
#include "tests/framework/flow_ui/animations/AnimationTestSupport.h"

using namespace Tamsel::Animations;
using Engine::Animator;
using nlohmann::json;

namespace {

// Two layers, each with a looping Idle and a Wave, and a trigger.
std::shared_ptr<Engine::AnimatorController> TwoLayerController() {
    // Both layers use the same state names, so a helper that mixes up layers is caught. There are
    // no transitions, so states change only through Play. Idle lasts 1 second and Wave 2, which
    // means a frame of 0.25 advances them by 0.25 and 0.125 in normalized time.
    return Engine::AnimatorController::FromJson(json::parse(R"({
      "name": "TwoLayers",
      "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Mood", "type": "Float" },
                      { "name": "Count", "type": "Int" }, { "name": "On", "type": "Bool" } ],
      "clips": [ { "name": "Idle", "length": 1, "isLooping": true }, { "name": "Wave", "length": 2, "isLooping": true } ],
      "layers": [
        { "name": "Base Layer", "stateMachine": { "states": [ { "name": "Idle", "motion": "Idle" }, { "name": "Wave", "motion": "Wave" } ] } },
        { "name": "Upper", "defaultWeight": 0.5,
          "stateMachine": { "states": [ { "name": "Idle", "motion": "Idle" }, { "name": "Wave", "motion": "Wave" } ] } } ] })"),
                                                "test");
}

class AnimatorUtilitiesTest : public AnimationTesting::AnimationTest {
protected:
    // MakeAnimated returns an inactive object; it is activated here, after its controller is set,
    // so that frames advance it.
    static Animator* MakeAnimator(const char* name = "Actor") {
        Engine::GameObject* go = MakeAnimated(TwoLayerController(), name);
        go->SetActive(true);
        return go->GetComponent<Animator>();
    }
};

}  // namespace

TEST_F(AnimatorUtilitiesTest, AnAnimatorListWritesToEveryLiveMemberInOrder) {
    Animator* first = MakeAnimator("First");
    Animator* gone = MakeAnimator("Gone");
    Animator* last = MakeAnimator("Last");
    std::vector<AnimatorList::Item> items{first, gone, nullptr, last};
    AnimatorList list(&items);
    // Destroyed after the list was built, so the list must notice on its own that a member has
    // died. The animator goes together with its game object.
    Engine::Object::DestroyImmediate(gone->gameObject());

    list.SetFloat(Animator::StringToHash("Mood"), 0.25f);
    list.SetInteger(Animator::StringToHash("Count"), 3);
    list.SetBool(Animator::StringToHash("On"), true);
    list.SetTrigger(Animator::StringToHash("Go"));
    // The last animator stands behind the dead and the null entry, so finding its values set
    // proves that the list skips those entries and does not stop at them.
    for (Animator* animator : {first, last}) {
        EXPECT_FLOAT_EQ(animator->GetFloat("Mood"), 0.25f);
        EXPECT_EQ(animator->GetInteger("Count"), 3);
        EXPECT_TRUE(animator->GetBool("On"));
        EXPECT_TRUE(animator->GetBool("Go"));
    }
    list.ResetTrigger(Animator::StringToHash("Go"));
    EXPECT_FALSE(last->GetBool("Go"));

    // Dead and null entries keep their places: they count towards the 4, and the last animator
    // stays at index 3.
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.IndexOf(last), 3);
    EXPECT_TRUE(list.Remove(first));
    EXPECT_FALSE(list.Contains(first));
    // The cast selects the overload that takes a pointer to a vector, and that overload must
    // refuse null.
    EXPECT_THROW(AnimatorList(static_cast<const std::vector<AnimatorList::Item>*>(nullptr)),
                 Tamsel::ArgumentNullException);
    EXPECT_THROW(AnimatorList(-1), Tamsel::ArgumentOutOfRangeException);
    EXPECT_GE(AnimatorList(8).Capacity(), 8);
    EXPECT_THROW(list.AddRange(nullptr), Tamsel::ArgumentNullException);
    // Three entries are left after the removal, so index 7 lies past the end.
    EXPECT_THROW(list.RemoveAt(7), Tamsel::ArgumentOutOfRangeException);
}

TEST_F(AnimatorUtilitiesTest, AParameterFollowsItsNameButKeepsTheHashItWasLoadedWith) {
    AnimatorParameter parameter("Mood");
    EXPECT_EQ(static_cast<int>(parameter), Animator::StringToHash("Mood"));
    parameter.SetName("Count");
    EXPECT_EQ(static_cast<int>(parameter), Animator::StringToHash("Count")) << "a new name hashes at once";
    EXPECT_THROW(AnimatorParameter(static_cast<const char*>(nullptr)), Tamsel::ArgumentNullException);

    // Loaded, it keeps the stored hash; stored, the hash follows the name again.
    AnimatorParameter loaded;
    Engine::ReadContext reader("test");
    // The stored hash is set independently of the name, which shows that reading takes it as it
    // stands and does not work it out again.
    ASSERT_TRUE(Engine::FieldCodec<AnimatorParameter>::Read(json{{"_name", "Mood"}, {"_hash", 42}}, loaded, reader));
    EXPECT_EQ(loaded.Name(), "Mood");
    EXPECT_EQ(static_cast<int>(loaded), 42);
    Engine::WriteContext writer("test", {}, false, false);
    const json stored = Engine::FieldCodec<AnimatorParameter>::Write(loaded, writer);
    // Writing computes the hash from the name, so the 42 does not survive a round trip.
    EXPECT_EQ(stored.at("_hash").get<int>(), Animator::StringToHash("Mood"));
}

TEST_F(AnimatorUtilitiesTest, LayerSettingsSetTheWeightOfTheirLayer) {
    Animator* animator = MakeAnimator();
    // Layer 1 starts at its default weight of 0.5 and must move to 0.75, while the base layer
    // keeps its weight of 1.
    AnimatorLayerSettings settings(1, 0.75f);
    settings.Apply(animator);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_THROW(settings.Apply(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(AnimatorUtilitiesTest, SnapshotsRecordEveryLayerAndRestoreTheFirstRecord) {
    Animator* animator = MakeAnimator();
    Frame(0.25f);
    animator->Play("Wave", 1, 0.5f);
    Frame(0.25f);  // base: Idle at 0.5; upper: Wave at 0.5 + 0.125
    AnimatorStateSnapshot snapshot;
    snapshot.Record(animator);
    ASSERT_EQ(snapshot.States().size(), 2u);
    // Moves the upper layer away from the recorded state, so the second record differs from the
    // first. Restore must bring back Wave at 0.625, not the Idle at 0.5 recorded second.
    animator->Play("Idle", 1, 0.0f);
    Frame(0.5f);
    snapshot.Record(animator);  // appended: the first set stays first
    EXPECT_EQ(snapshot.States().size(), 4u);

    snapshot.Restore(animator);
    // A frame of zero length lets the restored states take effect without advancing them; a longer
    // one would shift the expected 0.625.
    Frame(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.625f, 1e-4f);
    EXPECT_THROW(snapshot.Record(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(snapshot.Restore(nullptr), Tamsel::ArgumentNullException);

    // The stack: restore pops; an empty stack changes nothing.
    AnimatorStateSnapshotStack stack(animator);
    EXPECT_FALSE(stack.RestoreState());
    animator->Play("Wave", 0, 0.25f);
    Frame(0.0f);
    // Records the base layer with Wave at 0.25. The Play below overwrites it, so the restore has
    // something to bring back.
    stack.RecordState();
    animator->Play("Idle", 0, 0.0f);
    Frame(0.0f);
    EXPECT_TRUE(stack.RestoreState());
    Frame(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    // The one record was popped by the restore before, so the stack is empty again and reports
    // false.
    EXPECT_FALSE(stack.RestoreState());
    EXPECT_THROW(AnimatorStateSnapshotStack(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(AnimatorUtilitiesTest, SettingAControllerIsAStepThatCanBeUndone) {
    Animator* animator = MakeAnimator();
    // Kept for comparing by pointer: undoing must give back the very same controller object, not
    // an equal one.
    const auto original = animator->runtimeAnimatorController();
    const auto view = ViewController();
    Tamsel::Commands::CommandInvoker invoker;
    invoker.Execute(std::make_shared<Tamsel::Commands::SetRuntimeAnimatorControllerCommand>(animator, view));
    EXPECT_EQ(animator->runtimeAnimatorController(), view);
    invoker.RevertPrevious();
    EXPECT_EQ(animator->runtimeAnimatorController(), original);
    // Runs the reverted command again, so the command has to survive an undo and be able to repeat
    // its change.
    invoker.ExecuteNext();
    EXPECT_EQ(animator->runtimeAnimatorController(), view);
    EXPECT_THROW(Tamsel::Commands::SetRuntimeAnimatorControllerCommand(nullptr, view), Tamsel::ArgumentNullException);
}
