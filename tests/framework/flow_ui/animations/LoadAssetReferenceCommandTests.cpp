// The load command over catalog references: when Executed comes, what a
// revert or a disposal gives back, and a failed load; and the lookups of
// state behaviours by id among several.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Catalogs.h"
#include "framework/flow_ui/animations/AnimatorBehaviour.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventHandler.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvoker.h"
#include "framework/flow_ui/animations/commands/LoadAssetReferenceCommand.h"
#include "framework/flow_ui/animations/overrides/AnimatorClipOverridesAsset.h"
#include "tests/framework/flow_ui/animations/AnimationTestSupport.h"

namespace {

using Engine::AssetCatalog::Catalogs;
using Tamsel::Animations::AnimatorBehaviour;
using Tamsel::Animations::Behaviours::AnimatorStateEventHandler;
using Tamsel::Animations::Behaviours::AnimatorStateEventInvoker;
using Tamsel::Animations::Overrides::AnimatorClipOverridesAsset;
using Tamsel::Animations::Overrides::AnimatorClipOverridesAssetReference;
using Tamsel::Commands::IAsyncCommand;
using Command = Tamsel::Commands::LoadAssetReferenceCommand<AnimatorClipOverridesAsset>;

// The catalog can load an overrides asset under this guid.
constexpr const char* kLoadableOverrides = "0d7a9e41c2b84f3e95a6b1d2c7e8f304";
// Loading this guid fails, and the error logged for it contains the guid.
constexpr const char* kUnknown = "00000000000000000000000000000000";

// Runs commands against the shared catalog and keeps the order of their events in a log. Because
// the count of live operations is global, each test has to give back what it loaded before it
// checks for 0.
class LoadAssetReferenceCommandTest : public AnimationTesting::AnimationTest {
protected:
    /// Records "executed" and "reverted" with whether the asset was there.
    void Listen(Command& command, std::shared_ptr<AnimatorClipOverridesAssetReference> reference) {
        // The handler holds the reference by shared pointer and looks at the asset at the moment
        // of the event, so the log shows whether the asset was present just then and not
        // afterwards.
        command.Executed += [this, reference](IAsyncCommand&) {
            log.push_back(reference->Asset() ? "executed:asset" : "executed:none");
        };
        command.Reverted += [this, reference](IAsyncCommand&) {
            log.push_back(reference->Asset() ? "reverted:asset" : "reverted:none");
        };
    }
    // Each call makes a separate reference, even for the same guid. Commands share one load only
    // when a test hands them the same pointer.
    static std::shared_ptr<AnimatorClipOverridesAssetReference> Reference(const char* guid) {
        return std::make_shared<AnimatorClipOverridesAssetReference>(guid);
    }
    std::vector<std::string> log;
};

TEST_F(LoadAssetReferenceCommandTest, ALoadCompletesInALaterFrameAndARevertGivesItBack) {
    auto reference = Reference(kLoadableOverrides);
    Command command(reference);
    EXPECT_EQ(command.AssetReference(), reference);
    Listen(command, reference);
    command.Execute();
    EXPECT_TRUE(log.empty()) << "the load completes in a later frame";
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"executed:asset"}));
    // The operation stays live after completion, because the command keeps the asset loaded until
    // it is reverted or disposed.
    EXPECT_EQ(Catalogs::LiveOperationCount(), 1);
    Frames(3);
    EXPECT_EQ(log.size(), 1u) << "raised once";

    command.Revert();
    // The asset is given back before Reverted is raised, so a handler of that event can no longer
    // use it.
    EXPECT_EQ(log, (std::vector<std::string>{"executed:asset", "reverted:none"}));
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
    EXPECT_FALSE(reference->IsValid());
}

TEST_F(LoadAssetReferenceCommandTest, AnAssetAlreadyLoadedCompletesInsideExecute) {
    auto reference = Reference(kLoadableOverrides);
    Command first(reference);
    // This load needs a frame to complete; what follows relies on its asset being present.
    first.Execute();
    Frame();
    ASSERT_NE(reference->Asset(), nullptr);

    Command second(reference);
    Listen(second, reference);
    // With the asset at hand, Executed is raised synchronously, so handlers have to be attached
    // before Execute is called.
    second.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"executed:asset"})) << "before Execute returns";
    EXPECT_EQ(Catalogs::LiveOperationCount(), 1) << "the reference's one load is shared";

    // A reference of its own to the same asset finds it loaded too.
    auto other = Reference(kLoadableOverrides);
    Command third(other);
    Listen(third, other);
    third.Execute();
    EXPECT_EQ(log.size(), 2u);
    // The third command gives back only the load made through its own reference.
    third.Revert();
    EXPECT_NE(reference->Asset(), nullptr) << "giving back another reference's load keeps this one";

    // The first and second commands share one load through one reference, and it is not counted
    // per command: the first revert releases it for both.
    first.Revert();
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
    Engine::ScopedLogCapture capture;
    second.Revert();  // the shared load is gone already: nothing more is given back
    EXPECT_FALSE(capture->Contains(Engine::LogType::Error, ""));
    // The second command still raises Reverted although it had nothing left to release.
    EXPECT_EQ(log.back(), "reverted:none");
}

TEST_F(LoadAssetReferenceCommandTest, AFailedLoadStillCompletesWithoutAnAsset) {
    // Executed means that the load has finished, not that it succeeded, so a handler must check
    // the asset before using it.
    auto reference = Reference(kUnknown);
    Command command(reference);
    Listen(command, reference);
    {
        // The capture spans both the call and the frame, as the load may report its error in
        // either.
        Engine::ScopedLogCapture capture;
        command.Execute();
        Frame();
        EXPECT_TRUE(capture->Contains(Engine::LogType::Error, kUnknown));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"executed:none"}));
    command.Revert();
    EXPECT_EQ(log.back(), "reverted:none");
    // A failed load also occupies a live operation until it is reverted, so skipping the revert
    // would leave the count at 1.
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "the failed load is given back too";
}

TEST_F(LoadAssetReferenceCommandTest, RevertWithoutALoadReleasesNothingAndDisposeReleasesSilently) {
    // This load is made directly through the catalog and belongs to no command. It keeps the asset
    // present, so later commands in this test complete inside Execute.
    auto held = Catalogs::LoadAssetAsync<AnimatorClipOverridesAsset>(kLoadableOverrides);
    Frame();
    auto reference = Reference(kLoadableOverrides);
    {
        Command never(reference);
        Listen(never, reference);
        Engine::ScopedLogCapture capture;
        // Revert on a command that was never executed still raises its event, but must not release
        // the load held above.
        never.Revert();
        EXPECT_EQ(log, (std::vector<std::string>{"reverted:none"}));
        EXPECT_FALSE(capture->Contains(Engine::LogType::Error, ""));
        EXPECT_EQ(Catalogs::LiveOperationCount(), 1) << "someone else's load is left alone";
    }
    log.clear();

    Command loaded(reference);
    Listen(loaded, reference);
    loaded.Execute();
    // The command joins the operation that is already live, so the count stays at 1 and does not
    // rise to 2.
    EXPECT_EQ(Catalogs::LiveOperationCount(), 1);
    // Unlike Revert, Dispose gives the load back without raising Reverted.
    loaded.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"executed:asset"})) << "disposing raises nothing";
    EXPECT_FALSE(reference->IsValid()) << "the command's load is given back";
    EXPECT_TRUE(held.IsValid()) << "the catalog's other holder keeps the asset";
    loaded.Execute();
    EXPECT_EQ(log.size(), 1u) << "a disposed command has no handlers left";
    // Disposing twice is allowed. This second call gives back anything the Execute after the first
    // disposal took, which the final count of 0 depends on.
    loaded.Dispose();

    // Disposed while its load is under way: nothing comes and nothing stays.
    Catalogs::Release(held);
    // The outside load was released just above, so the asset is no longer present and the next
    // Execute has to wait for a later frame. That leaves a gap in which to dispose.
    auto pendingReference = Reference(kLoadableOverrides);
    Command pending(pendingReference);
    Listen(pending, pendingReference);
    log.clear();
    pending.Execute();
    pending.Dispose();
    // These frames give a late completion its chance to arrive, so the empty log shows that it was
    // dropped and not merely delayed.
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

// Three invokers: "Show", "show" and "Hide", in the animator's order.
nlohmann::json ThreeInvokers() {
    // Builds one invoker entry whose only set field is its id.
    const auto invoker = [](const char* id) {
        return nlohmann::json{{"type", "Tamsel.Animations.Behaviours.AnimatorStateEventInvoker"},
                              {"fields", {{"_id", id}}}};
    };
    // State A carries two ids that differ only in case, which makes a lookup that ignores case
    // ambiguous. A comes before B, so GetBehaviours yields them at indexes 0, 1 and 2.
    return {{"name", "Invokers"},
            {"layers",
             {{{"name", "Base Layer"},
               {"stateMachine",
                {{"states",
                  {{{"name", "A"}, {"behaviours", {invoker("Show"), invoker("show")}}},
                   {{"name", "B"}, {"behaviours", {invoker("Hide")}}}}}}}}}}};
}

TEST_F(LoadAssetReferenceCommandTest, LookupsByIdTakeTheFirstMatchIgnoringCase) {
    auto controller = Engine::AnimatorController::FromJson(ThreeInvokers(), "Invokers");
    ASSERT_TRUE(controller);
    Engine::GameObject* go = MakeAnimated(controller);
    go->SetActive(true);
    auto* animator = go->GetComponent<Engine::Animator>();
    const auto invokers = animator->GetBehaviours<AnimatorStateEventInvoker>();
    ASSERT_EQ(invokers.size(), 3u);

    // "SHOW" matches the entries at 0 and 1, and the earlier one wins.
    EXPECT_EQ(AnimatorBehaviour::Find<AnimatorStateEventInvoker>(animator, "SHOW"), invokers[0]);
    EXPECT_EQ(AnimatorBehaviour::Find<AnimatorStateEventInvoker>(animator, "hide"), invokers[2]);
    EXPECT_EQ(AnimatorBehaviour::Find<AnimatorStateEventInvoker>(animator, "Sho"), nullptr) << "whole ids only";
    // The entry at 1 is spelled exactly like this, yet the first match at 0 is taken: exact case
    // gets no preference.
    EXPECT_EQ(AnimatorStateEventHandler::GetBehaviour(&invokers, "show"), invokers[0]);
    // An id without a match gives null and does not throw.
    EXPECT_EQ(AnimatorStateEventHandler::GetBehaviour(&invokers, "Idle"), nullptr);
    const std::vector<AnimatorStateEventInvoker*> withGap{nullptr, invokers[2]};
    EXPECT_EQ(AnimatorStateEventHandler::GetBehaviour(&withGap, "HIDE"), invokers[2]) << "missing entries are skipped";
    for (AnimatorStateEventInvoker* invoker : invokers) invoker->Dispose();
}

}  // namespace
