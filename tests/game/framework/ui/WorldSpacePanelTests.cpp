/*
 * Plays a panel's lists of anchor poses and checks where the animated transform stands after a
 * known number of frames and what the panel has reported by then. Show and Hide each work through
 * their own list one pose at a time, and the completion event carries true for hidden and false
 * for shown. The fixture builds the panel, a separate object for it to move and a record of the
 * events, while small helpers make poses that drive a single channel. Further tests cover
 * snapping, interrupted lists, clean-up and reading poses from JSON.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Vector3.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/ui/WorldSpacePanel.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Tamsel::Racing::PanelAnchorData;
using Tamsel::Racing::WorldSpacePanel;

// An eighth of a second: a pose of 0.5 s takes four frames and one of 0.25 s takes two. The frame
// counts in the tests follow from this and change with it.
constexpr float kFrame = 0.125f;  // exact in binary, so durations land on frames

void ExpectPositionNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Gives each test a panel with empty pose lists, so a test has to fill the lists before it calls
// Show or Hide.
class WorldSpacePanelTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = GameObject::Create("Panel")->AddComponent<WorldSpacePanel>();
        animated = GameObject::Create("Animated")->transform();
        // The panel moves this transform and not its own, so the tests read positions and scales
        // from here.
        panel->m_AnimationTransform = animated;
        panel->OnPanelAnimationCompleted.Add(
            Tamsel::Delegate<void(bool)>(this, [this](bool hidden) { events.push_back(hidden); }));
    }

    // The anchors are root objects, so the local scale set here is also their scale in the world.
    static Transform* Anchor(Vector3 position, Vector3 scale = Vector3(1, 1, 1)) {
        Transform* anchor = GameObject::Create("Anchor")->transform();
        anchor->setPosition(position);
        anchor->setLocalScale(scale);
        return anchor;
    }
    // Turns on the position channel alone and leaves the ease at its default, which is linear. The
    // anchor's rotation and scale must then have no effect.
    static PanelAnchorData Move(Transform* anchor, float duration) {
        PanelAnchorData data;
        data.m_AnimationAnchor = anchor;
        data.m_AnimatePosition = true;
        data.m_PositionAnimationDuration = duration;
        return data;
    }
    static PanelAnchorData Scale(Transform* anchor, float duration) {
        PanelAnchorData data;
        data.m_AnimationAnchor = anchor;
        data.m_AnimateScale = true;
        data.m_ScaleAnimationDuration = duration;
        return data;
    }

    WorldSpacePanel* panel = nullptr;
    Transform* animated = nullptr;
    std::vector<bool> events;
};

TEST_F(WorldSpacePanelTest, ShowPlaysPosesInTurnAndReportsOnlyAtTheEnd) {
    Transform* high = Anchor(Vector3(0, 4, 0));
    // Its position is far from the first anchor's on purpose: this pose only scales, so a jump to
    // (9, 9, 9) would give away a channel that ran without being asked.
    Transform* big = Anchor(Vector3(9, 9, 9), Vector3(2, 2, 2));
    panel->m_ShowAnimationDatas = {Move(high, 0.5f), Scale(big, 0.25f)};

    panel->Show();
    EXPECT_TRUE(panel->IsShowing());
    // Two frames are 0.25 s of the 0.5 s move, hence y 2 of 4.
    Frames(2, kFrame);
    ExpectPositionNear(animated->position(), Vector3(0, 2, 0));  // linear, half way
    Frames(2, kFrame);
    ExpectPositionNear(animated->position(), Vector3(0, 4, 0));
    // The index moves on in the very frame in which the first pose ends.
    EXPECT_EQ(panel->CurrentAnimationDataIndex(), 1);
    Frame(kFrame);
    EXPECT_TRUE(events.empty());  // between the poses: nothing
    // One frame is half of the 0.25 s pose, so the scale is half way from 1 to 2.
    ExpectPositionNear(animated->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    ExpectPositionNear(animated->position(), Vector3(0, 4, 0));  // the scale pose leaves the position alone
    Frame(kFrame);
    ASSERT_EQ(events, std::vector<bool>{false});
    ExpectPositionNear(animated->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(panel->GetCurrentAnimationData(), nullptr);
}

TEST_F(WorldSpacePanelTest, RotationAndZeroDurationChannelsReachTheAnchorPose) {
    // The scale of 3 is there to be ignored, since the pose below leaves its scale channel off.
    Transform* turned = Anchor(Vector3(1, 2, 3), Vector3(3, 3, 3));
    turned->setEulerAngles(Vector3(0, 90, 0));
    PanelAnchorData data = Move(turned, 0.0f);  // set at once
    data.m_AnimateRotation = true;
    data.m_RotationAnimationDuration = 0.25f;
    data.m_RotationAnimationEaseType = Engine::Tweening::Ease::InOutSine;
    panel->m_ShowAnimationDatas = {data};

    panel->Show();
    // No frame has run yet: a channel with no duration is applied by Show itself, while the
    // rotation takes its two frames.
    ExpectPositionNear(animated->position(), Vector3(1, 2, 3));
    Frames(2, kFrame);
    EXPECT_NEAR(animated->eulerAngles().y, 90.0f, 1e-2f);
    ExpectPositionNear(animated->localScale(), Vector3(1, 1, 1));  // scale channel off
    EXPECT_EQ(events, std::vector<bool>{false});
}

TEST_F(WorldSpacePanelTest, HideWithSnapStopsTheShowAndReportsHiddenAtOnce) {
    Transform* shown = Anchor(Vector3(0, 10, 0));
    Transform* hiddenFirst = Anchor(Vector3(5, 0, 0));
    Transform* hiddenLast = Anchor(Vector3(-5, 0, 0));
    panel->m_ShowAnimationDatas = {Move(shown, 1.0f)};
    panel->m_HideAnimationDatas = {Move(hiddenFirst, 1.0f), Move(hiddenLast, 1.0f)};

    panel->Show();
    Frames(2, kFrame);
    // The show has covered 0.25 s of its 1 s here, so a running tween is cut off. The snap goes
    // straight to the last pose of the hide list, x -5, without stopping at the first.
    panel->Hide(true);
    EXPECT_EQ(events, std::vector<bool>{true});
    ExpectPositionNear(animated->position(), Vector3(-5, 0, 0));
    EXPECT_FALSE(panel->AnimationSequence().IsActive());
    // 1.25 s, more than the 0.75 s the show had left, so a show that was still alive would have
    // moved the panel and raised its event.
    Frames(10, kFrame);  // the killed show never finishes or moves the panel
    EXPECT_EQ(events, std::vector<bool>{true});
    ExpectPositionNear(animated->position(), Vector3(-5, 0, 0));
}

TEST_F(WorldSpacePanelTest, ShowWhileShownSnapsAndRaisesNothing) {
    Transform* shown = Anchor(Vector3(0, 3, 0));
    panel->m_ShowAnimationDatas = {Move(shown, 0.25f)};
    panel->Show();
    Frames(2, kFrame);
    ASSERT_EQ(events.size(), 1u);

    // Moved away by hand, since a snap to the place where the panel already stands could not be
    // seen.
    animated->setPosition(Vector3(7, 7, 7));
    panel->Show();
    ExpectPositionNear(animated->position(), Vector3(0, 3, 0));
    Frames(4, kFrame);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(WorldSpacePanelTest, PoseWithEveryChannelOffIsPassedAfterOneUpdate) {
    Transform* target = Anchor(Vector3(0, 0, 8));
    // Has an anchor but no channel turned on, so there is nothing whose end the panel could wait
    // for.
    PanelAnchorData idle;
    idle.m_AnimationAnchor = target;
    panel->m_ShowAnimationDatas = {idle, Move(target, 0.25f)};

    panel->Show();
    Frame(kFrame);
    EXPECT_EQ(panel->CurrentAnimationDataIndex(), 1);
    // The idle pose took one frame and the 0.25 s move takes two more, so the list is done after
    // three.
    Frames(2, kFrame);
    EXPECT_EQ(events, std::vector<bool>{false});
    ExpectPositionNear(animated->position(), Vector3(0, 0, 8));
}

TEST_F(WorldSpacePanelTest, EmptyHideListRaisesOnlyWhenSnapped) {
    panel->m_ShowAnimationDatas = {Move(Anchor(Vector3(1, 0, 0)), 0.0f)};
    panel->Show();
    Frame(kFrame);
    // Drops the event of the show, so whatever is recorded from here on belongs to the hide.
    events.clear();

    panel->Hide();
    Frames(4, kFrame);
    EXPECT_TRUE(events.empty());
    // The shown state changes even though there was no pose to play and no event was raised.
    EXPECT_FALSE(panel->IsShowing());

    // The panel counts as hidden already, yet a snapped hide still raises its event.
    panel->Hide(true);
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(WorldSpacePanelTest, InitializeStartsHiddenAndCleanUpSilencesTheEvent) {
    panel->m_HideAnimationDatas = {Move(Anchor(Vector3(0, -6, 0)), 1.0f)};
    panel->m_ShowAnimationDatas = {Move(Anchor(Vector3(0, 6, 0)), 0.25f)};

    panel->Initialize();
    // The hide pose lasts 1 s, but Initialize snaps to its end and reports it before a frame has
    // passed.
    EXPECT_EQ(events, std::vector<bool>{true});
    ExpectPositionNear(animated->position(), Vector3(0, -6, 0));

    panel->Show();
    Frame(kFrame);
    // Called after one of the show's two frames, with the panel about half way between y -6 and 6.
    // The sequence dies there, so the one event left is that of Initialize.
    panel->CleanUp();
    Frames(4, kFrame);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(panel->AnimationSequence().IsActive());
    EXPECT_LT(animated->position().y, 6.0f);  // the sequence was stopped part way
}

TEST_F(WorldSpacePanelTest, ShowDuringAHideKillsTheHideAndEachListReportsOnce) {
    panel->m_ShowAnimationDatas = {Move(Anchor(Vector3(0, 4, 0)), 0.5f)};
    panel->m_HideAnimationDatas = {Move(Anchor(Vector3(0, -4, 0)), 0.5f), Move(Anchor(Vector3(-4, -4, 0)), 0.25f)};
    panel->Show();
    Frames(4, kFrame);
    ASSERT_EQ(events, std::vector<bool>{false});

    panel->Hide();
    // 0.625 s in all: 0.5 s for the first hide pose and 0.125 s of the second pose's 0.25 s.
    Frames(5, kFrame);  // through the first hide pose and half the second
    EXPECT_EQ(panel->CurrentAnimationDataIndex(), 1);
    EXPECT_EQ(events, std::vector<bool>{false}) << "nothing between the hide poses";
    panel->Show();  // while hiding: the show list starts over and the hide is gone
    EXPECT_TRUE(panel->IsShowing());
    // 1 s for a show of 0.5 s. The spare time would let a hide that was still running finish and
    // add a true to the events.
    Frames(8, kFrame);
    EXPECT_EQ(events, (std::vector<bool>{false, false}));
    ExpectPositionNear(animated->position(), Vector3(0, 4, 0));

    panel->Hide();
    // The two hide poses need 0.75 s together, six of these twelve frames, and must still give a
    // single event.
    Frames(12, kFrame);
    EXPECT_EQ(events, (std::vector<bool>{false, false, true}));
    ExpectPositionNear(animated->position(), Vector3(-4, -4, 0));
}

TEST_F(WorldSpacePanelTest, PosesAreReadFromATemplateDocument) {
    // The document names the component by its type, so the types have to be registered before the
    // template is built.
    Tamsel::Racing::RegisterGameFrameworkTypes();
    const auto document = nlohmann::json::parse(R"({
        "name": "Warning",
        "components": [{"type": "WorldSpacePanel", "fields": {
            "m_AnimationTransform": {"ref": "Sign", "component": "Transform"},
            "m_ShowAnimationDatas": [{"m_DataName": "In",
                "m_AnimationAnchor": {"ref": "Shown", "component": "Transform"},
                "m_AnimatePosition": true, "m_PositionAnimationDuration": 0.25,
                "m_PositionAnimationEaseType": "OutBack"}]}}],
        "children": [{"name": "Sign"}, {"name": "Shown", "transform": {"localPosition": [0, 2, 0]}}]})");
    std::vector<Engine::ContentIssue> issues;
    auto tree = Engine::Content::BuildTemplate(document, "Warning", &issues);
    ASSERT_TRUE(tree);
    EXPECT_TRUE(issues.empty());
    // The checks run on a copy of the template, to see that the references come along with it.
    auto* copy = Engine::Instantiate(tree.get())->GetComponent<WorldSpacePanel>();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->m_ShowAnimationDatas.size(), 1u);
    const PanelAnchorData& data = copy->m_ShowAnimationDatas[0];
    EXPECT_EQ(data.DataName(), "In");
    EXPECT_EQ(data.PositionAnimationEaseType(), Engine::Tweening::Ease::OutBack);
    // The document gives no ease for the rotation, so the default has to be there.
    EXPECT_EQ(data.RotationAnimationEaseType(), Engine::Tweening::Ease::Linear);
    ASSERT_NE(data.AnimationAnchor(), nullptr);
    // The anchor must be a child of the copy. A reference still pointing into the template would
    // have the template's transform as its parent.
    EXPECT_EQ(data.AnimationAnchor()->parent(), copy->transform());
    EXPECT_EQ(copy->m_AnimationTransform->parent(), copy->transform());

    auto bad = document;
    // No ease has this name, so the same document must now produce an issue, while the rest of the
    // template is still built.
    bad["components"][0]["fields"]["m_ShowAnimationDatas"][0]["m_PositionAnimationEaseType"] = "Wobbly";
    issues.clear();
    auto badTree = Engine::Content::BuildTemplate(bad, "Warning", &issues);
    ASSERT_TRUE(badTree);
    EXPECT_FALSE(issues.empty());  // reported, and the ease keeps its default
    EXPECT_EQ(badTree->GetComponent<WorldSpacePanel>()->m_ShowAnimationDatas[0].PositionAnimationEaseType(),
              Engine::Tweening::Ease::Linear);
}

}  // namespace
