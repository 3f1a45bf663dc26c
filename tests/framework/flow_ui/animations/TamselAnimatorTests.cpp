/*
 * Runs a TamselAnimator on a real engine animator and checks what it reports, what it keeps queued
 * and which state the animator shows. The fixture wires a notification log to the view before the
 * object wakes, so playback started by waking is recorded too. A test then requests animations,
 * usually with parameter tables, advances simulated frames and compares the log and the view's
 * answers. Requests change the view's own data at once, while the animator's state follows on a
 * later frame, so state checks come after at least one frame.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/TamselAnimator.h"
#include "tests/framework/flow_ui/animations/AnimationTestSupport.h"

using namespace Tamsel::Animations;
using Engine::WrapMode;
using Table = std::shared_ptr<AnimationParameterTable>;

namespace {

// A table is held by shared pointer because it works in both directions: the test reads back what
// Play wrote into it, and one table can serve several calls.
Table Params() { return std::make_shared<AnimationParameterTable>(); }

// Holds the log beside the helpers so that a view built by MakeView reports to it without further
// setup.
class TamselAnimatorTest : public AnimationTesting::AnimationTest {
protected:
    /// A view playing the convention controller, set up by `configure` before it wakes.
    TamselAnimator* MakeView(const std::function<void(TamselAnimator&)>& configure = {}) {
        // The object stays inactive until the SetActive below. That leaves room to set defaults,
        // the on-enable clip or the automatic-play flag before the view first acts on them.
        Engine::GameObject* go = MakeAnimated(ViewController());
        auto* view = go->AddComponent<TamselAnimator>();
        // Registering before SetActive matters: a default animation begins on waking, and its
        // ON_PLAY_ANIMATION would otherwise be missing from the log.
        view->RegisterObserver(&log);
        if (configure) configure(*view);
        go->SetActive(true);
        return view;
    }
    // Finds a clip object by name, for the setters that take clips instead of names. An unknown
    // name gives nullptr, and a list of defaults accepts that as a turn that plays nothing, so a
    // misspelt name does not fail here.
    static std::shared_ptr<Engine::AnimationClip> Clip(const char* name) {
        for (const auto& clip : ViewController()->animationClips())
            if (clip->name() == name) return clip;
        return nullptr;
    }
    // Asks the animator's layer 0, not the view. CurrentAnimation changes as soon as Play is
    // called, but this turns true only once the animator has entered the state.
    static bool InState(TamselAnimator* view, const char* state) {
        return view->InternalAnimator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Take returns the entries and empties the log, so consecutive checks see just what happened
    // in between. Reading entries directly leaves them in place, as the waiting conditions need.
    AnimationTesting::NotificationLog log;
};

}  // namespace

TEST_F(TamselAnimatorTest, PlayingAThenBEndsAThenPlaysBAndTellsTheSecondTableWhatPlayedBefore) {
    TamselAnimator* view = MakeView();
    view->Play("Show");
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_PLAY_ANIMATION:Show"}));
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_EQ(view->CurrentAnimation(), "Show");

    // The test keeps its own pointer to this table because Play stores the name of the interrupted
    // animation in it under LastAnimationName.
    Table second = Params();
    view->Play("Hide", second);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Show", "ON_PLAY_ANIMATION:Hide"}));
    EXPECT_EQ(second->Get<std::string>(AnimationParameters::LastAnimationName), "Show");
    Frame();
    EXPECT_TRUE(InState(view, "Hide")) << "the trigger of the clip leads from any state to its state";

    // Play always notifies, even for the name that plays; a direct clip play does not.
    view->Play("Hide");
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Hide", "ON_PLAY_ANIMATION:Hide"}));
    // Silent because Hide is already the current animation. The same kind of call with a different
    // clip does notify, as the runtime slot test shows with Custom001.
    view->PlayAnimationClip(Clip("Hide"), nullptr, false);
    EXPECT_TRUE(log.Take().empty());

    // A name the controller does not have: nothing plays, nothing is told.
    view->Play("Nowhere");
    // The failed request still changes the view: it no longer counts as playing and its current
    // name is empty. The log stays empty, so an observer gets no ON_ANIMATION_ENDED for Hide
    // either.
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(view->CurrentAnimation(), "");
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(TamselAnimatorTest, DefaultAnimationsPlayInTurnEachTimeTheLastOneEnds) {
    MakeView([](TamselAnimator& v) { v.SetDefaultAnimations({Clip("Show"), Clip("Hide"), Clip("Idle")}); });
    // Seven entries are the fewest that show the wrap: three plays and three ends for turns 0, 1
    // and 2, then the play of turn 0 again.
    RunUntil([&] { return log.entries.size() >= 7; }, 60);
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"ON_PLAY_ANIMATION:Show", "ON_ANIMATION_ENDED:Show", "ON_PLAY_ANIMATION:Hide",
                                        "ON_ANIMATION_ENDED:Hide", "ON_PLAY_ANIMATION:Idle", "ON_ANIMATION_ENDED:Idle",
                                        "ON_PLAY_ANIMATION:Show"}));
}

TEST_F(TamselAnimatorTest, AMissingDefaultTakesItsTurnAndPlaysNothing) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) {
        // Automatic play is off so that waking does not use up the first turn; the explicit calls
        // below then start at Show.
        v.SetPlayAutomatically(false);
        v.SetDefaultAnimations({Clip("Show"), nullptr, Clip("Hide")});
    });
    view->PlayDefaultAnimation();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_PLAY_ANIMATION:Show"}));
    // Show is still playing here, so a real clip would have been queued. The count of 0 shows that
    // the null entry is dropped before it gets that far, while the turn still moves from 1 to 2.
    view->PlayDefaultAnimation();  // the missing one: nothing is asked for
    EXPECT_EQ(view->QueuedCount(), 0);
    EXPECT_TRUE(log.Take().empty());

    // The turn (now 2) is kept inside a shorter list of names.
    view->SetIdleAnimations(std::vector<std::string>{"Idle"});
    // Show has been playing since the first call. Without this Stop the next default would wait in
    // the queue, as the last step of this test shows for Idle.
    view->Stop();
    view->PlayDefaultAnimation();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Show", "ON_PLAY_ANIMATION:Idle"}));

    // Something plays and nothing plays by itself: a default waits in the queue.
    view->PlayDefaultAnimation();
    EXPECT_EQ(view->QueuedCount(), 1);
}

TEST_F(TamselAnimatorTest, AQueuedRequestWaitsForADefaultAnimationButNotForAnyOther) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) { v.SetDefaultAnimations({Clip("Show")}); });
    Frames(2, 0.1f);  // Show (a default) now shows
    ASSERT_TRUE(InState(view, "Show"));
    log.Take();
    Table queued = Params();
    queued->Set(AnimationParameters::Queue, true);
    view->Play("Hide", queued);
    EXPECT_TRUE(log.Take().empty()) << "it waits for the default's end";
    EXPECT_EQ(view->QueuedCount(), 1);
    // The end of Show and the start of Hide are expected together: the wait finishes at the first
    // entry, and Take already holds both.
    RunUntil([&] { return !log.entries.empty(); });
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Show", "ON_PLAY_ANIMATION:Hide"}));

    // Over a non-default animation a queued request starts at once.
    Frames(2, 0.1f);
    ASSERT_TRUE(InState(view, "Hide"));
    // Same Queue flag, different outcome: Hide is not one of the defaults and automatic play is
    // on, so Idle interrupts it. With automatic play off the request would wait, as the loop test
    // shows.
    Table next = Params();
    next->Set(AnimationParameters::Queue, true);
    view->Play("Idle", next);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Hide", "ON_PLAY_ANIMATION:Idle"}));
}

TEST_F(TamselAnimatorTest, APlaySpeedStaysForLaterPlaysAndDrivesTheSpeedParameter) {
    TamselAnimator* view = MakeView();
    Table fast = Params();
    fast->Set(AnimationParameters::Speed, 2.0f);
    view->Play("Show", fast);
    Engine::Animator* animator = view->InternalAnimator();
    EXPECT_FLOAT_EQ(animator->GetFloat("__Speed__"), 2.0f);
    // No table is passed, so the speed of 2 can only come from the previous play. A caller who
    // wants normal speed again has to ask for it.
    view->Play("Hide");
    EXPECT_FLOAT_EQ(view->Speed(), 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("__Speed__"), 2.0f);
    Frames(2, 0.1f);  // entered, then 0.1 s at twice the speed of a 0.5 s clip
    // 0.1 s at speed 2 covers 0.2 s of the 0.5 s clip, which is 0.4. At normal speed it would be
    // 0.2.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);

    // A value of the wrong type under a key is an invalid cast.
    Table wrong = Params();
    // The stored type must match exactly; a double is not converted to float. Leaving out the f
    // suffix on a speed is enough to make Play throw.
    wrong->Set(AnimationParameters::Speed, 2.0);  // a double
    EXPECT_THROW(view->Play("Show", wrong), Tamsel::InvalidCastException);
}

TEST_F(TamselAnimatorTest, ALoopRestartsWithoutNotificationsUntilSomethingIsQueued) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) { v.SetPlayAutomatically(false); });
    std::vector<std::string> ended;
    Table loop = Params();
    loop->Set(AnimationParameters::WrapMode, WrapMode::Loop);
    loop->Set(AnimationParameters::ClipEndedCallback,
              ClipEndedCallback([&](const std::string& n) { ended.push_back(n); }));
    view->Play("Show", loop);
    // Drops the ON_PLAY_ANIMATION of the first pass, so that the empty log checked after the loop
    // speaks for the restarts alone.
    log.Take();
    Engine::Animator* animator = view->InternalAnimator();
    // One frame of 0.1 s advances the 0.5 s clip by 0.2. A restart at the end keeps the peak a
    // little above 1 at most, whereas a state that simply ran on would approach 4 after 20 frames.
    float highest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {  // four passes of the 0.5 s clip
        Frame(0.1f);
        highest = std::max(highest, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    }
    EXPECT_TRUE(InState(view, "Show"));
    EXPECT_LT(highest, 1.3f) << "the state starts over at each end";
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(view->IsPlaying());

    Table queued = Params();
    queued->Set(AnimationParameters::Queue, true);
    // A waiting request is what breaks the loop: at the next end the callback and the end
    // notification come through, and Hide starts instead of another pass.
    view->Play("Hide", queued);
    EXPECT_EQ(view->QueuedCount(), 1) << "without automatic play the request waits for the end";
    RunUntil([&] { return !ended.empty(); });
    EXPECT_EQ(ended, (std::vector<std::string>{"Show"}));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Show", "ON_PLAY_ANIMATION:Hide"}));
}

TEST_F(TamselAnimatorTest, PingPongRunsBackwardsAfterTheEndAndForwardsAgainFromTheStart) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) { v.SetPlayAutomatically(false); });
    Table pingPong = Params();
    pingPong->Set(AnimationParameters::WrapMode, WrapMode::PingPong);
    // A speed other than 1 shows that the turn negates the table's value, 1.5 to -1.5 and back,
    // and does not fall back to plain 1 and -1.
    pingPong->Set(AnimationParameters::Speed, 1.5f);
    view->Play("Show", pingPong);
    Engine::Animator* animator = view->InternalAnimator();
    ASSERT_GT(RunUntil([&] { return view->Speed() < 0.0f; }), 0) << "the speed turns at the clip's end";
    EXPECT_FLOAT_EQ(view->Speed(), -1.5f);
    const float atTurn = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Frame(0.1f);
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, atTurn) << "the clip runs backwards";

    ASSERT_GT(RunUntil([&] { return view->Speed() > 0.0f; }), 0) << "the start event turns it again";
    EXPECT_FLOAT_EQ(view->Speed(), 1.5f) << "the table's speed";
    Frame(0.1f);
    EXPECT_TRUE(InState(view, "Show"));
    // A 0.1 s frame at speed 1.5 moves the 0.5 s clip by 0.3, so a value below 0.5 fits a pass
    // that began again at 0.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "restarted from its start";
    EXPECT_TRUE(view->IsPlaying());
    // Neither turn is an end or a new play for observers, so the log of the whole run holds just
    // the first request.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_PLAY_ANIMATION:Show"}));
}

// Unlike a loop, this mode does not hand over to a waiting request at the clip's end. The play
// finishes, the current name is cleared and the queue stays as it was.
TEST_F(TamselAnimatorTest, ClampForeverEndsOnceAndKeepsTheQueue) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) { v.SetPlayAutomatically(false); });
    int calls = 0;
    Table clamp = Params();
    clamp->Set(AnimationParameters::WrapMode, WrapMode::ClampForever);
    clamp->Set(AnimationParameters::ClipEndedCallback, ClipEndedCallback([&](const std::string&) { ++calls; }));
    view->Play("Show", clamp);
    Table queued = Params();
    queued->Set(AnimationParameters::Queue, true);
    view->Play("Hide", queued);
    ASSERT_GT(RunUntil([&] { return calls > 0; }), 0);
    EXPECT_EQ(view->CurrentAnimation(), "");
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(view->QueuedCount(), 1) << "nothing further plays";
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_PLAY_ANIMATION:Show", "ON_ANIMATION_ENDED:Show"}));
    // A second of further frames on the held last frame must not report the end again.
    Frames(10, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(InState(view, "Show")) << "the last frame holds";
}

TEST_F(TamselAnimatorTest, CallbacksOfInterruptedAnimationsStayAndThoseReachedAtTheEndGo) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) { v.SetPlayAutomatically(false); });
    std::vector<std::string> ended;
    // One callback object records the name it is given, so the list shows both how often it ran
    // and for which animation.
    const ClipEndedCallback record = [&](const std::string& name) { ended.push_back(name); };
    Table show = Params();
    show->Set(AnimationParameters::ClipEndedCallback, record);
    view->Play("Show", show);
    view->Play("Hide");  // interrupts Show
    EXPECT_EQ(ended, (std::vector<std::string>{"Show"}));
    view->Play("Show");  // Show's callback is still registered: Hide has none
    view->Play("Idle");
    EXPECT_EQ(ended, (std::vector<std::string>{"Show", "Show"}));

    // Reached at the clip's end, the callback is removed before it is called.
    ended.clear();
    // The callback from the first play is still registered under Show. Passing the same table
    // again does not add a second one: the final list has a single entry.
    view->Play("Show", show);
    ASSERT_GT(RunUntil([&] { return !ended.empty(); }), 0);
    // This replay carries no table and the natural end has already removed the callback, so the
    // interruption by Hide adds nothing to the list.
    view->Play("Show");
    view->Play("Hide");
    EXPECT_EQ(ended, (std::vector<std::string>{"Show"}));
}

TEST_F(TamselAnimatorTest, StopKeepsTheQueueAndCallbacksOnlyWhenAsked) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) { v.SetPlayAutomatically(false); });
    std::vector<std::string> ended;
    Table show = Params();
    show->Set(AnimationParameters::ClipEndedCallback,
              ClipEndedCallback([&](const std::string& n) { ended.push_back(n); }));
    Table queued = Params();
    queued->Set(AnimationParameters::Queue, true);

    view->Play("Show", show);
    view->Play("Hide", queued);
    Table keep = Params();
    // ClearQueue covers more than its name says: set to false, it preserves the registered
    // callbacks along with the waiting requests.
    keep->Set(AnimationParameters::ClearQueue, false);
    view->Stop(keep);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(view->QueuedCount(), 1);
    EXPECT_EQ(view->CurrentAnimation(), "Show") << "Stop leaves the current name";
    view->Play("Show", keep);  // not playing: the kept callback is not called by the interruption
    // Show is playing this time, so the interruption calls the kept callback once. Both plays
    // carry the keep table as well, and the Hide request is still waiting afterwards.
    view->Play("Idle", keep);
    EXPECT_EQ(ended, (std::vector<std::string>{"Show"})) << "the callback survived the Stop";
    EXPECT_EQ(view->QueuedCount(), 1);

    view->Stop();
    EXPECT_EQ(view->QueuedCount(), 0);
    view->Play("Show");
    view->Play("Idle");
    EXPECT_EQ(ended, (std::vector<std::string>{"Show"})) << "a plain Stop dropped the callbacks";
}

TEST_F(TamselAnimatorTest, ACrossfadeRequestBlendsIntoTheStateInsteadOfFiringItsTrigger) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) { v.SetPlayAutomatically(false); });
    Frame(0.1f);
    Table crossfade = Params();
    crossfade->Set(AnimationParameters::Crossfade, true);
    crossfade->Set(AnimationParameters::CrossfadeDuration, 0.3f);
    view->Play("Show", crossfade);
    Engine::Animator* animator = view->InternalAnimator();
    // Read before any frame has run, while a trigger that had been set could not yet have been
    // used up by a transition.
    EXPECT_FALSE(animator->GetBool("Show"));
    Frame(0.1f);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Show"));
    // One frame of 0.1 s into a blend of 0.3 s is a third of the way.
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).normalizedTime, 1.0f / 3.0f, 1e-4f);
}

TEST_F(TamselAnimatorTest, RuntimeClipsTakeTheLowestFreeSlotAndPlayThroughIt) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) { v.SetPlayAutomatically(false); });
    auto wave = std::make_shared<Engine::AnimationClip>("Wave", 0.4f);
    auto jump = std::make_shared<Engine::AnimationClip>("Jump", 0.4f);
    auto spin = std::make_shared<Engine::AnimationClip>("Spin", 0.4f);
    auto roll = std::make_shared<Engine::AnimationClip>("Roll", 0.4f);
    // Slots are numbered from 0, and this controller has three: Custom000 to Custom002. A clip is
    // registered under its own name but plays under the name of its slot.
    view->AddAnimationClip(wave);
    view->AddAnimationClip(jump);
    EXPECT_EQ(view->RuntimeSlots().at("Wave"), "Custom000");
    EXPECT_EQ(view->RuntimeSlots().at("Jump"), "Custom001");
    // Adding a clip also puts start and end events on it. The view learns of the clip's end
    // through them, which the last part of this test relies on.
    EXPECT_TRUE(wave->HasEvent("OnAnimationClipStart"));
    EXPECT_TRUE(wave->HasEvent("OnAnimationClipEnd"));
    EXPECT_THROW(view->AddAnimationClip(std::make_shared<Engine::AnimationClip>("Wave", 1.0f)),
                 Tamsel::ArgumentException);

    // A removal frees its slot; the next clip takes it instead of one still held.
    view->RemoveAnimationClip("Wave");
    // Wave held slot 0 and Jump holds 1. Counting the registered clips would give 1 and overwrite
    // Jump, so the search has to look for the lowest unused number, here 0.
    view->AddAnimationClip(spin);
    EXPECT_EQ(view->RuntimeSlots().at("Spin"), "Custom000");
    EXPECT_EQ(view->RuntimeSlots().at("Jump"), "Custom001");
    EXPECT_EQ(view->GetAnimationClip("Jump", false), jump);
    view->AddAnimationClip(roll);
    EXPECT_EQ(view->RuntimeSlots().at("Roll"), "Custom002");
    {
        Engine::ScopedLogCapture capture;
        // Spin, Jump and Roll fill slots 0 to 2, so a fourth clip is refused with a warning and
        // not an exception. It is not registered either, which is why removing it throws.
        view->AddAnimationClip(std::make_shared<Engine::AnimationClip>("Extra", 1.0f));
        EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "All runtime AnimationClip slots are full (>= 3)"));
    }
    EXPECT_THROW(view->RemoveAnimationClip("Extra"), Tamsel::KeyNotFoundException);

    // Playing a runtime clip plays its slot's state with the clip.
    view->PlayAnimationClip(jump, nullptr, false);
    EXPECT_EQ(view->CurrentAnimation(), "Custom001");
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_PLAY_ANIMATION:Custom001"}));
    Frames(2, 0.1f);
    Engine::Animator* animator = view->InternalAnimator();
    EXPECT_TRUE(InState(view, "Custom001"));
    // The state alone would not prove much, since its name belongs to the slot; the clip in it
    // must be the very object that was added.
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0).at(0).clip, jump);
    ASSERT_GT(RunUntil([&] { return !view->IsPlaying(); }, 20), 0) << "its own end event ends the play";
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Custom001"}));
}

TEST_F(TamselAnimatorTest, AControllerWithoutSlotsOnlyWarns) {
    // Just one clip and one state, none of them a runtime slot, so the capacity is 0 and the first
    // added clip already meets the limit.
    auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [ { "name": "Pose", "type": "Trigger" } ],
        "clips": [ { "name": "Pose", "length": 1 } ],
        "layers": [ { "name": "Base Layer", "stateMachine": { "states": [ { "name": "Pose", "motion": "Pose" } ] } } ] })"),
                                                           "test");
    Engine::GameObject* go = MakeAnimated(controller);
    auto* view = go->AddComponent<TamselAnimator>();
    go->SetActive(true);
    Engine::ScopedLogCapture capture;
    auto wave = std::make_shared<Engine::AnimationClip>("Wave", 0.4f);
    view->AddAnimationClip(wave);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "slots are full (>= 0)"));
    // A clip that got no slot has no state to play through, so the request leaves the view idle
    // without throwing.
    view->PlayAnimationClip(wave, nullptr, true);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_TRUE(view->HasAnimation("Pose"));
    EXPECT_FLOAT_EQ(view->GetAnimationClipLength("Pose"), 1.0f);
    // An unknown name gives a length of 0, so a caller cannot tell a missing clip from an empty
    // one by length; HasAnimation answers that.
    EXPECT_FLOAT_EQ(view->GetAnimationClipLength("Wave"), 0.0f);
}

TEST_F(TamselAnimatorTest, LookupsReachChildAnimatorsAndTheRoot) {
    Engine::GameObject* go = MakeAnimated(ViewController());
    // Built by hand instead of through MakeView because the root is looked up on waking, so the
    // hierarchy has to be in place before SetActive.
    Engine::GameObject* root = Engine::GameObject::Create("ROOT", go->transform());
    Engine::GameObject* child = MakeAnimated(ViewController(), "Child");
    child->transform()->SetParent(root->transform(), false);
    auto* inner = child->AddComponent<TamselAnimator>();
    auto* view = go->AddComponent<TamselAnimator>();
    go->SetActive(true);
    child->SetActive(true);
    auto extra = std::make_shared<Engine::AnimationClip>("Extra", 0.3f);
    inner->AddAnimationClip(extra);
    // Both views use the same kind of controller, yet a clip added to the inner one stays unknown
    // to the outer one unless the search includes children.
    EXPECT_EQ(view->GetAnimationClip("Extra", false), nullptr);
    EXPECT_EQ(view->GetAnimationClip("Extra", true), extra);

    EXPECT_TRUE(view->IsRootActive());
    view->ToggleRoot(false);
    EXPECT_FALSE(root->activeSelf()) << "the Root is found ignoring case";
    EXPECT_FALSE(view->IsRootActive());

    // Without a controller the clip queries report and answer nothing.
    auto* bare = MakeAnimated(nullptr, "Bare")->AddComponent<TamselAnimator>();
    // The capture must begin before the object is activated, since both warnings are raised on
    // waking.
    Engine::ScopedLogCapture capture;
    bare->gameObject()->SetActive(true);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "There are no AnimationControllers on Bare"));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Could not find root."));
    // With no root to ask, the answer is true, so an object without one counts as visible.
    EXPECT_TRUE(bare->IsRootActive());
    EXPECT_EQ(bare->GetAnimationClip("Idle", false), nullptr);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "RuntimeAnimatorController is null."));
    EXPECT_TRUE(bare->IsRuntimeControllerNull());
}

TEST_F(TamselAnimatorTest, DisablingEndsAndDestroyingReportsTheCurrentAnimation) {
    TamselAnimator* view = MakeView([](TamselAnimator& v) {
        v.SetPlayAutomatically(false);
        v.SetOnEnabledAnimation(Clip("Show"));
    });
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_PLAY_ANIMATION:Show"})) << "the on-enable animation";
    view->setEnabled(false);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Show"}));
    EXPECT_FALSE(view->IsPlaying());
    view->setEnabled(true);
    // Enabling starts the on-enable clip again. Show's end comes first in the log, a second time
    // after the one from disabling.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Show", "ON_PLAY_ANIMATION:Show"}));
    Engine::Object::DestroyImmediate(view);
    // The end is reported before the destruction. The view pointer must not be used from here on,
    // but the log belongs to the fixture and can still be read.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"ON_ANIMATION_ENDED:Show", "ON_ANIMATION_DESTROYED:Show"}));
}
