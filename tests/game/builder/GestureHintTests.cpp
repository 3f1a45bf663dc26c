// The hand hints: a tap hint plays out, raises its hide-done once and turns
// back; a stop keeps the turn and raises nothing; the terrain painting
// demonstration hands the painter one touch-begin per segment with moves in
// between and a single touch-end a second after the last segment, then
// announces its end once; a stop cancels the touch-end and the announcement.
#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/hints/DragHint.h"
#include "game/builder/hints/FuriousTapHintHandler.h"
#include "game/builder/hints/HintManager.h"
#include "game/builder/hints/MultiTapHandHint.h"
#include "game/builder/hints/TapHint.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridPainter.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;

/// A painter that counts the touches a hint hands it.
class CountingHintPainter : public Grids::GridPainter {
public:
    // None of the overrides calls the base class, so a hint's touches change the counters and
    // paint nothing on the grid.
    bool OnTouchBegan(const Tamsel::Input::TouchEvent&) override {
        ++begins;
        return true;
    }
    void OnTouchMoved(const Tamsel::Input::TouchEvent&) override { ++moves; }
    void OnHintTouchEnded() override { ++ends; }
    void TryInterruptHint() override { ++interrupts; }

    int begins = 0, moves = 0, ends = 0, interrupts = 0;
};

/// A mode without a race to build that names where its inactivity hint points (as the stadium does).
class AnchoredModeContext final : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::MonsterTruckStadiumModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::MonsterTruckStadiumModeContext;
    }
    // Null until the test sets the anchor. The mode does not own the transform; it only names it.
    Engine::Transform* InactivityHintTransform() const override { return anchor; }
    Engine::Transform* anchor = nullptr;
};

// Counts the announced ends of drag hints through the event dispatcher and builds hints from small
// JSON documents, so that no scene files are needed. Time moves only when a test calls Frames,
// which makes every duration below a frame count times 0.05 s.
class GestureHintTest : public GridTesting::GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RegisterBuilderTypes();
        Utilities::GameEventDispatcher::AddEventHandler<DragHintEndedGameEvent>(
            {this, &GestureHintTest::OnDragHintEnded});
    }
    void TearDown() override {
        // The handler is named by the same object and method as at registration. Each test has its
        // own fixture object, so a handler left behind would point at a destroyed one when the
        // next test raises the event.
        Utilities::GameEventDispatcher::RemoveEventHandler<DragHintEndedGameEvent>(
            {this, &GestureHintTest::OnDragHintEnded});
        // The services a test has set are dropped before the base fixture takes the scene down.
        RacingServices::Clear();
        GridTest::TearDown();
    }
    void OnDragHintEnded(DragHintEndedGameEvent&) { ++dragHintsEnded; }

    /// A hand hint of the type on its own object, its hand a child.
    template <typename T>
    T* MakeHint(const char* type) {
        // The hand is given by name: the ref "Hand" is found among the children declared at the
        // end of the document, and the named component is taken from it.
        const nlohmann::json document = {
            {"name", "Hint"},
            {"components",
             {{{"type", type}, {"fields", {{"m_HandHintTransform", {{"ref", "Hand"}, {"component", "Transform"}}}}}}}},
            {"children", {{{"name", "Hand"}}}}};
        return Build<T>(document);
    }
    template <typename T>
    T* Build(const nlohmann::json& document) {
        // The fixture keeps the template alive for the whole test, not just for the Instantiate
        // call. The vector may grow and move its pointers, but the templates themselves stay where
        // they are.
        templates.push_back(Engine::Content::BuildTemplate(document, "GestureHintTest"));
        return Engine::Instantiate(templates.back().get())->GetComponent<T>();
    }

    /// A builder camera looking down at the grid and a GUI camera, both 100 x 100 pixels.
    void MakeCameras(HandHint* hint) {
        auto* builder = Engine::GameObject::Create("BuilderCamera")->AddComponent<Engine::Camera>();
        builder->transform()->setPosition({20, 50, 20});
        // The small z part keeps the view direction from being parallel to the world's up axis,
        // where the camera's roll would be undefined.
        builder->transform()->setForward(Vector3::down + Vector3(0, 0, 0.001f));
        auto* gui = Engine::GameObject::Create("GuiCamera")->AddComponent<Engine::Camera>();
        gui->transform()->setPosition({0, 0, -10});
        hint->SetCameras(builder, gui);
    }

    int dragHintsEnded = 0;
    std::vector<std::unique_ptr<Engine::GameObject>> templates;
};

TEST_F(GestureHintTest, ATapHintPlaysOutOnceAndTurnsBackWhileAStopKeepsTheTurnAndStaysSilent) {
    auto* tap = MakeHint<TapHint>("Tamsel.Racing.TapHint");
    ASSERT_NE(tap, nullptr);
    tap->Initialize(nullptr);
    int hidden = 0;
    tap->OnHideHintDone().Add({&hidden, [&hidden] { ++hidden; }});
    // The angle depends on the device the tests run on, so the expectation makes the same choice
    // as the hint and holds on both.
    const float turned =
        DeviceInfo::IsTablet() ? TapHint::IPAD_HAND_HINT_TAP_ROTATION : TapHint::IPHONE_HAND_HINT_TAP_ROTATION;

    tap->ShowHint({1, 2, 0}, {3, 4, 0}, nullptr);
    // No frame has run yet, so the turn has to be applied inside ShowHint itself and not by its
    // animation.
    EXPECT_NEAR(tap->HandHintTransform()->localEulerAngles().z, turned, 1e-3f);
    // 120 frames are 6 s. The three timed parts take 3 s, which leaves 3 s for the two taps, so
    // the hint has ended before the checks.
    Frames(120, 0.05f);  // scale in 1 s, move 1 s, two taps, scale out 1 s
    EXPECT_EQ(hidden, 1);
    EXPECT_NEAR(tap->HandHintTransform()->localEulerAngles().z, 0.0f, 1e-3f) << "the first rotation is back";
    EXPECT_EQ(tap->HandHintTransform()->localScale(), Vector3::zero);

    tap->ShowHint({1, 2, 0}, {3, 4, 0}, nullptr);
    // 30 frames are 1.5 s: the hand is scaled in and halfway through its move, so the stop hits a
    // running hint before its first tap.
    Frames(30, 0.05f);
    tap->StopHint();
    // Another 6 s, longer than the whole hint needs, so that an animation which survived the stop
    // would have raised hide-done by now.
    Frames(120, 0.05f);
    EXPECT_EQ(hidden, 1) << "a stop raises no hide-done";
    EXPECT_NEAR(tap->HandHintTransform()->localEulerAngles().z, turned, 1e-3f)
        << "the turn stays until the next hide completes";
    tap->CleanUp();
}

TEST_F(GestureHintTest, ThePaintingDemonstrationSendsSevenBeginsAndOneLateEndAndAStopCancelsTheEnd) {
    MakeGrid(6, 6);
    auto* painter = Engine::GameObject::Create("Painter")->AddComponent<CountingHintPainter>();
    auto* drag = MakeHint<DragHint>("Tamsel.Racing.DragHint");
    ASSERT_NE(drag, nullptr);
    drag->Initialize(painter);
    MakeCameras(drag);

    drag->PlayTerrainPaintingHint();
    // The queue of positions is filled by the call itself, before the hand has moved. The test
    // relies on this count for the seven touch-begins below.
    ASSERT_EQ(drag->PaintingPositionsToGo().size(), 7u);
    Frames(20, 0.05f);  // the hand scales in
    Frames(40, 0.05f);  // the 2 s swipe
    EXPECT_EQ(painter->begins, 7) << "one touch-begin per segment";
    // The swipe spreads 40 frames over seven segments, between five and six frames each, so there
    // must be more moves than one per segment.
    EXPECT_GT(painter->moves, 7);
    EXPECT_EQ(painter->ends, 0) << "the touch ends a second after the last segment";
    // 22 frames are 1.1 s, just past the one-second wait before the touch-end.
    Frames(22, 0.05f);
    EXPECT_EQ(painter->ends, 1);
    Frames(30, 0.05f);  // the hand scales out
    EXPECT_EQ(dragHintsEnded, 1);

    drag->PlayTerrainPaintingHint();
    // 40 frames are 2 s: one for scaling in and one for half of the swipe, so the stop falls in
    // the middle of a stroke.
    Frames(40, 0.05f);
    // Showing a hint may already have interrupted the painter, so only the difference made by the
    // stop is checked.
    const int interruptsBefore = painter->interrupts;
    drag->StopHint();
    EXPECT_EQ(painter->interrupts, interruptsBefore + 1) << "the painter wipes the hint's stroke";
    EXPECT_TRUE(drag->PaintingPositionsToGo().empty());
    // 5 s cover the remaining second of the swipe, the second before the touch-end and the scaling
    // out, so anything the stop failed to cancel would show up in the counts.
    Frames(100, 0.05f);
    EXPECT_EQ(painter->ends, 1) << "no touch-end after a stop";
    EXPECT_EQ(dragHintsEnded, 1) << "and no end announced";
    drag->CleanUp();
}

TEST_F(GestureHintTest, TappingHandsCountTheirPressesAndReleases) {
    // Both handlers below have a child named Visual, so they can share this reference.
    const nlohmann::json container = {{"ref", "Visual"}, {"component", "Transform"}};
    auto* furious = Build<FuriousTapHintHandler>(
        {{"name", "Furious"},
         {"components",
          {{{"type", "Tamsel.Racing.FuriousTapHintHandler"}, {"fields", {{"m_VisualContainer", container}}}}}},
         {"children", {{{"name", "Visual"}}}}});
    ASSERT_NE(furious, nullptr);
    int downs = 0, ups = 0;
    furious->OnHandDown().Add({&downs, [&downs] { ++downs; }});
    furious->OnHandUp().Add({&ups, [&ups] { ++ups; }});
    furious->Tap(0.1f, 3);
    // 2 s in all. The equal counts of downs and ups show that every press was followed by its
    // release, with no hand left down at the end.
    Frames(40, 0.05f);  // pop in, three taps, pop out
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(furious->transform()->Find("Visual")->localScale(), Vector3::zero) << "popped out once";
    furious->CleanUp();

    auto* multi = Build<MultiTapHandHint>(
        {{"name", "Multi"},
         {"components", {{{"type", "Tamsel.Racing.MultiTapHandHint"}, {"fields", {{"m_VisualContainer", container}}}}}},
         {"children", {{{"name", "Visual"}}}}});
    ASSERT_NE(multi, nullptr);
    int taps = 0;
    // Two taps of 0.2 s and a pause of 0.6 s make a round of 1.0 s, which is 20 frames. The hint
    // has no end of its own: it starts the next round until it is stopped.
    multi->PlayHint(
        2, 0.6f, [&taps] { ++taps; }, nullptr);
    Frames(20, 0.05f);  // one round: two taps of 0.2 s and the pause
    EXPECT_EQ(taps, 2);
    Frames(20, 0.05f);
    EXPECT_EQ(taps, 4) << "the taps repeat after the pause";
    multi->StopHint();
    // One more round's length: without the stop the count would have gone from 4 to 6.
    Frames(20, 0.05f);
    EXPECT_EQ(taps, 4);
}

TEST_F(GestureHintTest, WithoutARaceTheInactivityHintTapsTheModesAnchor) {
    auto wrapper = std::make_shared<GameSceneContextWrapperService>();
    RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    auto* stadium = Engine::GameObject::Create("Stadium")->AddComponent<AnchoredModeContext>();
    auto* anchor = Engine::GameObject::Create("HintAnchor")->transform();
    anchor->setPosition({7, 8, 9});
    stadium->anchor = anchor;
    // The mode reaches the hint manager only through this wrapper service, so it has to be set
    // before the countdown runs out.
    wrapper->SetGameSceneContext(stadium);
    // References are resolved from the root of the document, not from the object that holds them.
    // The tap hint's own hand is therefore written "Tap/Hand", although it is a direct child of
    // that object.
    auto* hints = Build<HintManager>(
        {{"name", "Hints"},
         {"components",
          {{{"type", "Tamsel.Racing.HintManager"},
            {"fields", {{"m_TapHint", {{"ref", "Tap"}, {"component", "Tamsel.Racing.TapHint"}}}}}}}},
         {"children",
          {{{"name", "Tap"},
            {"components",
             {{{"type", "Tamsel.Racing.TapHint"},
               {"fields", {{"m_HandHintTransform", {{"ref", "Tap/Hand"}, {"component", "Transform"}}}}}}}},
            {"children", {{{"name", "Hand"}}}}}}}});
    ASSERT_NE(hints, nullptr);
    hints->SetInactivityDuration(8.0f);  // as the puzzle tutorial has it
    hints->Initialize();
    hints->StartInactivityTimer();
    // 31 updates of 0.25 s make 7.75 s, one step short of the 8 s. A quarter has an exact binary
    // value, so the sum does not drift and the next update lands on 8.0.
    for (int i = 0; i < 31; ++i) hints->UpdateManager(0.25f);
    EXPECT_NE(hints->GetTapHint()->OriginPosition(), Vector3(7, 8, 9)) << "not before the countdown runs out";
    hints->UpdateManager(0.25f);
    EXPECT_EQ(hints->GetTapHint()->OriginPosition(), Vector3(7, 8, 9)) << "the tap hint points at the mode's anchor";
    // If the timer restarted at once, its time would run while the hint is still playing and the
    // next hint could come too early.
    EXPECT_FALSE(hints->InactivityTimer().IsStarted()) << "the countdown waits for the hint to play out";
    hints->CleanUp();
    // The mode is taken out of the wrapper only after the hints have been cleaned up, so they
    // still find it while they shut down.
    wrapper->SetGameSceneContext(nullptr);
}

}  // namespace
