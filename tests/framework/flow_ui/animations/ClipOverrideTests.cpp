/*
 * Tests the ways an animator's clips are replaced at run time: stacks of clip overrides, stacks of
 * whole controllers, and catalog clips loaded while a state that plays them is active. References
 * are pushed or states entered, the catalog finishes the load in a later frame, and only then does
 * the replacement show; pops and releases act at once. Tests therefore run frames between a push
 * and its check. Most end by comparing the count of live catalog operations with zero, which
 * catches a load that was not given back.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Content.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/CatalogAnimatorController.h"
#include "framework/flow_ui/animations/CatalogAnimatorOverrides.h"
#include "framework/flow_ui/animations/assets/AnimationClipOverrideListAsset.h"
#include "framework/flow_ui/animations/commands/LoadAssetReferenceCommand.h"
#include "framework/flow_ui/animations/overrides/AnimatorClipOverrides.h"
#include "framework/flow_ui/animations/overrides/AnimatorControllerOverrides.h"
#include "tests/framework/flow_ui/animations/AnimationTestSupport.h"

using namespace Tamsel::Animations;
using namespace Tamsel::Animations::Overrides;
using Engine::AnimationClip;
using Engine::Animator;
using Engine::AssetCatalog::Catalogs;
using nlohmann::json;

namespace {

// Catalog keys of the assets used below. They have to agree with the catalog in the resources, or
// the loads complete without a result.
constexpr const char* kNightOverrides = "0d7a9e41c2b84f3e95a6b1d2c7e8f304";
constexpr const char* kFlashyOverrides = "9e2c4b6a8d0f4e1c83a5b7d9f1e3c5a7";
constexpr const char* kNightController = "3f5a7c9e1b2d4f6a8c0e2a4c6e8a0c2e";
constexpr const char* kIdleNightClip = "a4c6e8f0b2d44a6c8e0a2c4e6a8c0e2a";
constexpr const char* kShowNightClip = "b5d7f9a1c3e54b7d9f1b3d5f7b9d1f3b";

class ClipOverrideTest : public AnimationTesting::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // Kept so that tests can check that this same controller object is back after the last
        // pop.
        m_Base = ViewController();
        Engine::GameObject* go = MakeAnimated(m_Base);
        go->SetActive(true);
        animator = go->GetComponent<Animator>();
    }
    /// The name of the clip that plays for the base clip `name`.
    static std::string Playing(const Engine::AnimatorOverrideController& controller, const char* name) {
        // The lookup goes by the base clip's name and gives the base clip itself when nothing
        // replaces it, so "Idle" as the answer means no override is in force.
        const auto clip = controller[name];
        return clip ? clip->name() : "none";
    }
    // Makes a new reference on each call, so two pushes of the same key do not share one reference
    // unless a test keeps it.
    static std::shared_ptr<AnimatorClipOverridesAssetReference> Clips(const char* guid) {
        return std::make_shared<AnimatorClipOverridesAssetReference>(guid);
    }

    std::shared_ptr<Engine::RuntimeAnimatorController> m_Base;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(ClipOverrideTest, PushedOverridesLayerOverEachOtherAndPopsPeelThemOff) {
    auto* stack = animator->gameObject()->AddComponent<AnimatorClipOverrides>(animator);
    ASSERT_TRUE(stack->Controller());
    EXPECT_EQ(animator->runtimeAnimatorController(), stack->Controller()) << "its own override controller is installed";
    // One reference is enough for the whole test, because pushes and pops change the pairs inside
    // this controller and do not install another one.
    const auto& overrides = *stack->Controller();

    auto night = Clips(kNightOverrides);
    stack->PushOverrides(night);
    EXPECT_EQ(Playing(overrides, "Idle"), "Idle") << "the load completes in a later frame";
    Frame();
    EXPECT_EQ(Playing(overrides, "Idle"), "IdleNight");
    EXPECT_EQ(Playing(overrides, "Show"), "ShowNight");
    // The pair is in place after the first frame; the second lets the animator evaluate its state
    // with the new clip before the playing clip is read.
    Frame();
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0).at(0).clip->name(), "IdleNight");

    // Additive: only what it sets changes; binding it gives the previous load back.
    stack->PushOverrides(Clips(kFlashyOverrides));
    Frame();
    EXPECT_EQ(Playing(overrides, "Show"), "ShowFlashy");
    EXPECT_EQ(Playing(overrides, "Idle"), "IdleNight");
    EXPECT_FALSE(night->IsValid()) << "the asset bound before is released";

    EXPECT_EQ(stack->PopOverrides()->AssetGUID(), kFlashyOverrides);
    // No frame runs after the pop, yet the night clips are back although their asset was released
    // when the second push bound. The stack must therefore restore the earlier pairs without
    // loading again.
    EXPECT_EQ(Playing(overrides, "Show"), "ShowNight");
    EXPECT_EQ(Playing(overrides, "Idle"), "IdleNight");
    EXPECT_EQ(stack->PopOverrides()->AssetGUID(), kNightOverrides);
    EXPECT_EQ(Playing(overrides, "Show"), "Show");
    EXPECT_EQ(Playing(overrides, "Idle"), "Idle");
    EXPECT_EQ(stack->PopOverrides(), nullptr) << "nothing left to pop";
    // Each load has been given back by now; a larger count would mean a handle was kept after its
    // pop.
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

TEST_F(ClipOverrideTest, AnAssetLoadedAlreadyIsBoundInsideThePush) {
    // Holding this handle keeps the asset loaded, so the push below finds it ready and can bind
    // without waiting for a frame.
    auto held = Catalogs::LoadAssetAsync<AnimatorClipOverridesAsset>(kNightOverrides);
    Frame();
    ASSERT_TRUE(held.Result());
    auto* stack = animator->gameObject()->AddComponent<AnimatorClipOverrides>(animator);
    stack->PushOverrides(Clips(kNightOverrides));
    EXPECT_EQ(Playing(*stack->Controller(), "Idle"), "IdleNight");
    // Takes effect within the call, just as a pop does: the base clip is back before another frame
    // runs.
    stack->Clear();
    EXPECT_EQ(Playing(*stack->Controller(), "Idle"), "Idle");
    EXPECT_THROW(stack->PushOverrides(nullptr), Tamsel::ArgumentNullException);
    // The test's own handle counts as a live operation too, so it must be released before the
    // count can reach zero.
    Catalogs::Release(held);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

TEST_F(ClipOverrideTest, APushThatLoadsNothingBindsNothingAndItsPopLeavesEarlierPushesAlone) {
    auto* stack = animator->gameObject()->AddComponent<AnimatorClipOverrides>(animator);
    stack->PushOverrides(Clips(kNightOverrides));
    Frame();
    {
        // The capture is open across the push and the following frame, so the error is caught
        // whichever of the two logs it. The message must name the key that failed.
        Engine::ScopedLogCapture capture;
        stack->PushOverrides(Clips("00000000000000000000000000000000"));
        Frame();
        EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "00000000000000000000000000000000"));
    }
    EXPECT_EQ(Playing(*stack->Controller(), "Idle"), "IdleNight");
    // A failed push still takes a place on the stack, so pushes and pops stay paired: the first
    // pop removes the failed one, and only the second removes the night clips.
    stack->PopOverrides();  // the failed push
    EXPECT_EQ(Playing(*stack->Controller(), "Idle"), "IdleNight") << "the earlier push keeps its binding";
    stack->PopOverrides();
    EXPECT_EQ(Playing(*stack->Controller(), "Idle"), "Idle");
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "the failed load was given back too";
}

TEST_F(ClipOverrideTest, APopBeforeTheLoadCompletesAbandonsTheLoad) {
    auto* stack = animator->gameObject()->AddComponent<AnimatorClipOverrides>(animator);
    stack->PushOverrides(Clips(kNightOverrides));
    stack->PopOverrides();
    // Two frames are more than the load needs, so a load that had not been abandoned would have
    // bound by now.
    Frames(2);
    EXPECT_EQ(Playing(*stack->Controller(), "Idle"), "Idle") << "a popped push never binds";
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);

    // Pushing the same asset again after a pop loads it again.
    auto again = Clips(kNightOverrides);
    // The same reference is pushed twice in a row, so the second push meets a load already under
    // way. It must neither fail nor leave an extra operation behind.
    stack->PushOverrides(again);
    stack->PushOverrides(again);
    Frame();
    EXPECT_EQ(Playing(*stack->Controller(), "Idle"), "IdleNight");
    // Both pushes are still on the stack here, so destruction has real loads to give back.
    Engine::Object::DestroyImmediate(stack);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "destroying the stack gives its loads back";
}

TEST_F(ClipOverrideTest, ControllersArePushedAndPoppedAsAWhole) {
    auto* stack = animator->gameObject()->AddComponent<AnimatorControllerOverrides>(animator);
    // The same pointer must come out of the pop, so the caller can recognise or push its reference
    // again.
    auto night = std::make_shared<RuntimeAnimatorControllerReference>(kNightController);
    stack->PushOverrides(night);
    Frame();
    const auto pushed = animator->runtimeAnimatorController();
    ASSERT_NE(pushed, m_Base);
    EXPECT_EQ(pushed->name(), "AnimatedViewNight");
    EXPECT_EQ(stack->PopOverrides(), night);
    // Checked without a frame in between: the pop itself puts the former controller back on the
    // animator.
    EXPECT_EQ(animator->runtimeAnimatorController(), m_Base);
    EXPECT_EQ(stack->PopOverrides(), nullptr);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

TEST_F(ClipOverrideTest, BindingsTakeTheAssetsPairsAndAdditiveOnesKeepTheOverridesInForce) {
    auto controller = std::make_shared<Engine::AnimatorOverrideController>(m_Base);
    auto flashy = Engine::Content::LoadAsset<AnimatorClipOverridesAsset>("Animation/Overrides/AnimatedViewFlashy");
    ASSERT_TRUE(flashy && flashy->IsAdditive());
    auto custom = std::make_shared<AnimationClip>("CustomIdle", 1.0f);
    // An override set by hand, which does not come from an asset. It shows that an additive asset
    // preserves whatever is in force, not just earlier pushes.
    controller->Set("Idle", custom);
    const AnimationClipBindingList bindings = AnimatorClipOverrides::CreateBindings(controller.get(), flashy.get());
    // The list has one pair for each clip that can be overridden, including those the asset does
    // not mention.
    ASSERT_EQ(bindings.Count(), controller->overridesCount());
    for (const auto& [base, clip] : bindings) {
        // Three outcomes: Idle is not set by the asset, so the custom clip stays; Show takes the
        // asset's clip; Hide has neither, and its null means that the base clip plays.
        if (base->name() == "Idle") {
            EXPECT_EQ(clip, custom);
        } else if (base->name() == "Show") {
            EXPECT_EQ(clip->name(), "ShowFlashy");
        } else if (base->name() == "Hide") {
            EXPECT_EQ(clip, nullptr);
        }
    }
    EXPECT_THROW(AnimatorClipOverrides::CreateBindings(nullptr, flashy.get()), Tamsel::ArgumentNullException);
    EXPECT_THROW(AnimatorClipOverrides::CreateBindings(controller.get(), nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(bindings.GetValue(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(Tamsel::Commands::LoadAssetReferenceCommand<AnimationClip>(nullptr), Tamsel::ArgumentNullException);
}

namespace {

// Layer 0 plays A (the Idle clip) or C (the Show clip); layer 1 plays B (the
// Idle clip too) or Rest. Every state loads its catalog clips while active.
json SharedClipController() {
    // The first state listed in each layer is the one entered at the start, so A and B are active
    // together from the first frame. With no transitions defined, later changes come only from
    // Play. Rest has neither motion nor behaviour, so entering it simply ends B's hold on the
    // clip.
    return json::parse(R"({
      "name": "Shared",
      "layers": [
        { "name": "Base Layer", "stateMachine": { "states": [
            { "name": "A", "motion": "Animation/Clips/AnimatedView/Idle",
              "behaviours": [ { "type": "Tamsel.Animations.Behaviours.CatalogOverrideStateBehaviour" } ] },
            { "name": "C", "motion": "Animation/Clips/AnimatedView/Show",
              "behaviours": [ { "type": "Tamsel.Animations.Behaviours.CatalogOverrideStateBehaviour" } ] } ] } },
        { "name": "Upper", "stateMachine": { "states": [
            { "name": "B", "motion": "Animation/Clips/AnimatedView/Idle",
              "behaviours": [ { "type": "Tamsel.Animations.Behaviours.CatalogOverrideStateBehaviour" } ] },
            { "name": "Rest" } ] } } ] })");
}

}  // namespace

TEST_F(ClipOverrideTest, StatesLoadTheirCatalogClipsWhileActiveAndASharedClipStaysWhileOneHoldsIt) {
    auto list = Engine::Content::LoadAsset<Assets::AnimationClipOverrideListAsset>(
        "Animation/Overrides/AnimatedViewCatalogClips");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    auto base = Engine::AnimatorController::FromJson(SharedClipController(), "shared");
    Engine::GameObject* go = MakeAnimated(base, "Shared");
    go->SetActive(true);
    // Adding the component builds the catalog controller over the base and installs it on the
    // animator, so the animator must already have its base controller.
    auto* overrides = go->AddComponent<CatalogAnimatorOverrides>(go->GetComponent<Animator>(), list);
    auto controller = overrides->Controller();
    ASSERT_TRUE(controller);
    Animator* shared = go->GetComponent<Animator>();
    EXPECT_EQ(shared->runtimeAnimatorController(), controller);
    // The two fallbacks keep failures apart: an empty string means the clip has a binding without
    // a reference, and "?" means there is no binding for it.
    const auto referenceOf = [&](const char* clip) -> std::string {
        for (const auto& binding : controller->Bindings())
            if (binding.BaseClip()->name() == clip) return binding.Reference() ? binding.Reference()->AssetGUID() : "";
        return "?";
    };
    EXPECT_EQ(referenceOf("Idle"), kIdleNightClip);
    EXPECT_EQ(referenceOf("Show"), kShowNightClip);

    Frame();  // A and B entered: one load each, of the same clip
    // Loads are tracked by the hash of the full path, layer name included, so states in different
    // layers hold a shared clip separately.
    const int hashA = Animator::StringToHash("Base Layer.A");
    const int hashB = Animator::StringToHash("Upper.B");
    EXPECT_TRUE(controller->IsLoading(hashA));
    EXPECT_TRUE(controller->IsLoading(hashB));
    Frame();
    EXPECT_EQ(Playing(*controller, "Idle"), "IdleNight");
    EXPECT_EQ(Playing(*controller, "Show"), "Show") << "no active state plays Show";

    // A state already loaded loads nothing more.
    const int live = Catalogs::LiveOperationCount();
    // The controller now answers with the replacement, so this set holds IdleNight and not the
    // base clip. The call has to recognise it as the clip that state A has already loaded.
    const CatalogAnimatorController::ClipSet idle{(*controller)["Idle"].get()};
    controller->LoadOverrides(hashA, &idle);
    EXPECT_EQ(Catalogs::LiveOperationCount(), live);

    shared->Play("Rest", 1);
    Frame();
    EXPECT_EQ(Playing(*controller, "Idle"), "IdleNight") << "A still holds the clip";
    shared->Play("B", 1);  // B plays the replacement already: it is found by its base clip
    Frame();
    // B must have its own hold again before A is left below; otherwise the clip would fall back to
    // Idle as soon as C starts.
    EXPECT_TRUE(controller->IsLoading(hashB));
    shared->Play("C", 0);
    // One frame to leave A and enter C, which starts loading the Show clip, and one for that load
    // to complete.
    Frames(2);
    EXPECT_EQ(Playing(*controller, "Idle"), "IdleNight") << "B holds it now";
    EXPECT_EQ(Playing(*controller, "Show"), "ShowNight");
    // A was left earlier and B is left now, so the last hold ends and the base clip returns within
    // one frame.
    shared->Play("Rest", 1);
    Frame();
    EXPECT_EQ(Playing(*controller, "Idle"), "Idle") << "no state holds it any more";

    EXPECT_THROW(controller->LoadOverrides(1, nullptr), Tamsel::ArgumentNullException);
    // C is still active and holds the Show replacement, so destroying the component has a load to
    // give back.
    Engine::Object::DestroyImmediate(overrides);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "disposing gives the loads back";
}

TEST_F(ClipOverrideTest, PairsSortByClipNameIgnoringCaseWithMissingClipsLast) {
    using Assets::AnimationClipReferenceKeyValuePair;
    const auto clip = [](const char* name) { return std::make_shared<AnimationClip>(name, 1.0f); };
    std::vector<AnimationClipReferenceKeyValuePair> pairs{
        AnimationClipReferenceKeyValuePair(clip("walk")), AnimationClipReferenceKeyValuePair(nullptr),
        AnimationClipReferenceKeyValuePair(clip("Idle")), AnimationClipReferenceKeyValuePair(clip("Run"))};
    // Checking both directions keeps the ordering strict: two pairs that compare as equal, such as
    // two missing clips, are never less than each other, as std::stable_sort requires.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.CompareTo(&b) < 0 && b.CompareTo(&a) >= 0; });
    std::vector<std::string> names;
    for (const auto& pair : pairs) names.push_back(pair.Key() ? pair.Key()->name() : "-");
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Run", "walk", "-"}));
    const AnimationClipReferenceKeyValuePair missing(nullptr);
    // After the sort, index 3 holds the pair without a clip.
    EXPECT_EQ(missing.CompareTo(&pairs[3]), 0) << "two missing clips are the same";
    // Any pair sorts after a null argument, whatever its clip.
    EXPECT_EQ(pairs[0].CompareTo(nullptr), 1);
    // The overload taking std::any accepts only a pair inside it: Idle comes before Run, giving
    // -1, while an integer throws instead of comparing as unequal.
    EXPECT_EQ(pairs[0].CompareTo(std::any(pairs[1])), -1);
    EXPECT_THROW(pairs[0].CompareTo(std::any(3)), Tamsel::InvalidCastException);
    EXPECT_TRUE(pairs[0].Equals(&pairs[0]));
    EXPECT_FALSE(pairs[0].Equals(&pairs[1]));
}
