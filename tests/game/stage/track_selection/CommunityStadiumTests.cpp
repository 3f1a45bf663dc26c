// The world-track stadium opened through the flow ("COMMUNITY_STADIUM"): its
// rows and touch collider by the tracks there are, the seasonal show's
// falling card, the share sequence from a card of the own-track stadium
// (the first share against later ones, the entry line held back) with the
// touches always given back (a dropped screen change, a burn that never
// reports), and the track-is-online popup's auto-close under the pause.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/menus/SeasonalService.h"
#include "game/track_selection/CommunityStadiumContext.h"
#include "game/track_selection/CommunityStadiumStates.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumUploadState.h"
#include "game/track_selection/StadiumView.h"
#include "game/track_selection/TrackIsOnlinePopupView.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/game/stage/track_selection/TracksTestSupport.h"

namespace {

using namespace TracksTesting;
using Tamsel::Flow::FlowManager;
using Tamsel::Input::TouchManager;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;

// Each test opens a stadium by its view key and then steps frames by hand, since the share
// sequence and the popup's timer only move on when frames run. The helpers find the context again
// through FlowManager's current view, because a share replaces the own-track stadium with the
// world-track one halfway through a test.
class CommunityStadiumTest : public TracksTest {
protected:
    void TearDown() override {
        // The trusted time is static state that StartSeasons sets. It is cleared here for every
        // test, so a season date cannot reach the next one.
        ValidatedTime::ClearTrustedReference();
        TracksTest::TearDown();
    }
    // Puts the seasonal service in place for a chosen day, and must run before Open so that the
    // stadium finds it. The time reference is set before Initialize, so the service never starts
    // on another date. Noon UTC keeps the calendar day the same in time zones from UTC-12 to just
    // under UTC+12.
    static void StartSeasons(int year, int month, int day) {
        ValidatedTime::SetTrustedReference(
            DateTime(year, month, day, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
        auto service = std::make_shared<SeasonalService>();
        RacingServices::Set(service);
        service->Initialize();
    }
    static Tamsel::Flow::View* Open(const char* view) {
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", view);
        flow.Launch();
        // Launch alone does not give the view to test: the flow gets five frames before
        // CurrentView is read. The result may be null or another view, so callers cast and check
        // it.
        Frames(5);
        return flow.CurrentView();
    }
    // Both stadiums are a StadiumView; only the type of the context tells them apart. The result
    // is null for no view, for another kind of view and for the own-track stadium, which lets the
    // tests use it to ask which of the two is open.
    static CommunityStadiumContext* Community(Tamsel::Flow::View* view) {
        auto* stadium = dynamic_cast<StadiumView*>(view);
        return stadium != nullptr ? dynamic_cast<CommunityStadiumContext*>(stadium->GetStadiumContext()) : nullptr;
    }
    // With no touch manager nothing holds the touches back, so that counts as handling. The null
    // check comes first and keeps Instance from being called in that case.
    static bool Handling() { return TouchManager::IsInstanceNull() || TouchManager::Instance()->IsHandlingTouches(); }
    // Looks through everything played so far for the exact name. It tells whether a line was
    // played, not when or how often.
    static bool PlayedLine(std::string_view name) {
        const auto lines = Played();
        return std::find(lines.begin(), lines.end(), name) != lines.end();
    }
    static MapVisual* ShareButtonCard(StadiumContext& context, const std::string& stageId) {
        for (const auto& item : context.CardScrollData()->ScrollItemList()) {
            // An item carries a top and a bottom card and either info can be null, so each is
            // tested before its id is read. The first card with the id wins, and the pointer
            // returned still belongs to the item.
            if (item->TopMapInfo() != nullptr && item->TopMapInfo()->MapId() == stageId)
                return item->m_TopMapVisual.get();
            if (item->BottomMapInfo() != nullptr && item->BottomMapInfo()->MapId() == stageId)
                return item->m_BottomMapVisual.get();
        }
        return nullptr;
    }
    /// From the own-track stadium: the track's share button tapped.
    StadiumContext* ShareFromStadium(int n) {
        // The track is saved before the stadium opens, because the cards are built from the saved
        // tracks on opening. Failures come back as null, as ASSERT macros cannot be used in a
        // function that returns a value; each caller asserts on the result.
        const auto track = AddTrack(n);
        auto* stadium = dynamic_cast<StadiumView*>(Open("STADIUM"));
        if (stadium == nullptr) return nullptr;
        MapVisual* card = ShareButtonCard(*stadium->GetStadiumContext(), track->StageId);
        if (card == nullptr) return nullptr;
        // Invoke calls the listeners directly, without a touch or a frame. The context returned is
        // therefore already in its UPLOAD state, and the sequence has not advanced yet.
        card->GetUploadButton()->UIButton()->ButtonFiredResponse.Invoke();
        return stadium->GetStadiumContext();
    }
    // Gives an empty string for a null context or a machine without a state, so a comparison with
    // a state name fails instead of crashing the test.
    static std::string StateOf(const StadiumContext* context) {
        return context != nullptr && context->CurrentState() != nullptr ? context->CurrentState()->StateID() : "";
    }
};

TEST_F(CommunityStadiumTest, TheWorldRowAloneTakesTheWholeColliderAndAnExtraRowHalvesIt) {
    // Nothing here saves a track or calls StartSeasons, which leaves the shared and the seasonal
    // scroller hidden and the world row alone in the vertical list.
    CommunityStadiumContext* alone = Community(Open("COMMUNITY_STADIUM"));
    ASSERT_NE(alone, nullptr) << "the flow opened the world-track stadium";
    EXPECT_EQ(alone->m_CommunityScrollerTouchCollider->size(), CommunityStadiumContext::SINGLE_ROW_TOUCH_COLLIDER_SIZE);
    EXPECT_TRUE(alone->m_HideSharedTracksContainer->activeSelf());
    EXPECT_FALSE(alone->SharedTracksScroller()->gameObject()->activeSelf());
    EXPECT_FALSE(alone->SeasonalScroller()->gameObject()->activeSelf());
    EXPECT_EQ(alone->VerticalScroller()->GetScrollData()->ComponentList.size(), 1u) << "the world row only";
}

TEST_F(CommunityStadiumTest, ASharedTrackAddsItsRowAfterTheWorldRow) {
    // The second argument marks a track as disconnected and the third as shared. Only a shared one
    // brings up the second row.
    AddTrack(1, false, true);
    CommunityStadiumContext* context = Community(Open("COMMUNITY_STADIUM"));
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->m_CommunityScrollerTouchCollider->size(), CommunityStadiumContext::DUAL_ROW_TOUCH_COLLIDER_SIZE);
    EXPECT_FALSE(context->m_HideSharedTracksContainer->activeSelf());
    EXPECT_TRUE(context->SharedTracksScroller()->gameObject()->activeSelf());
    const auto& rows = context->VerticalScroller()->GetScrollData()->ComponentList;
    ASSERT_EQ(rows.size(), 2u);
    // The rows are compared by address, so this checks which row stands where and not only that
    // there are two.
    EXPECT_EQ(rows[0].get(), context->m_StadiumTracksScrollDataItem.get());
    EXPECT_EQ(rows[1].get(), context->m_MySharedTracksScrollDataItem.get());
    const auto* shared = dynamic_cast<MapScrollData*>(context->SharedTracksScroller()->GetScrollData());
    ASSERT_NE(shared, nullptr);
    // The shared list is padded to five slots and this scroller puts one card on an item: one
    // track and four placeholders make five items. The real track has to come first.
    EXPECT_EQ(shared->ScrollItemList().size(), 5u) << "the shared track and four placeholders";
    EXPECT_EQ(shared->ScrollItemList().front()->TopMapInfo()->MapId(), StageId(1));
}

TEST_F(CommunityStadiumTest, WithNoActiveSeasonTheBrandLinesTracksStillMakeASeasonalRow) {
    StartSeasons(2026, 7, 1);
    // The test depends on this day lying outside every season. If the calendar changes, it stops
    // here instead of failing later for a reason that is hard to read.
    ASSERT_EQ(RacingServices::Get<SeasonalService>()->ActiveSeasonalIDValue(), RXMainMenu::SeasonalID::NONE);
    CommunityStadiumContext* context = Community(Open("COMMUNITY_STADIUM"));
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->SeasonalScroller()->gameObject()->activeSelf());
    EXPECT_EQ(context->m_CommunityScrollerTouchCollider->size(), CommunityStadiumContext::DUAL_ROW_TOUCH_COLLIDER_SIZE);
    const auto& rows = context->VerticalScroller()->GetScrollData()->ComponentList;
    // The seasonal row goes before the world row, while a shared row goes after it. With no shared
    // track there are two rows, enough for the dual collider size.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].get(), context->m_SeasonalScrollDataItem.get()) << "the seasonal row comes first";
}

TEST_F(CommunityStadiumTest, TheSeasonalShowDropsTheCardHalfTheMatchesFromTheEnd) {
    struct Case {
        int items, matching, index;
    };
    // The index is the item count less half the matches, halved as an integer: 10 - 2/2 = 9, 10 -
    // 4/2 = 8 and 3 - 6/2 = 0. A single match halves to 0, so the result is 10, the item count
    // itself. No match at all gives -1.
    for (const Case c : {Case{10, 2, 9}, Case{10, 4, 8}, Case{10, 1, 10}, Case{10, 0, -1}, Case{3, 6, 0}})
        EXPECT_EQ(StadiumSeasonalState::FallingIndex(c.items, c.matching), c.index)
            << c.matching << " matching of " << c.items;
}

TEST_F(CommunityStadiumTest, TheFirstShareBurnsTheCardInAndSpeaksTheOnboardingLineOnly) {
    StadiumContext* own = ShareFromStadium(1);
    ASSERT_NE(own, nullptr);
    // Read before any frame runs, while the own-track stadium is still the current view. Later
    // checks look up the world stadium's context afresh.
    EXPECT_EQ(StateOf(own), "UPLOAD");
    EXPECT_FALSE(Handling()) << "no touches while the card flies";
    // Enough frames for the whole chain: the card flying off, the screen change, the burn and the
    // card settling in its row.
    Frames(480);
    CommunityStadiumContext* world = Community(FlowManager::Instance()->CurrentView());
    ASSERT_NE(world, nullptr) << "the world-track stadium opened";
    EXPECT_EQ(StateOf(world), "IDLE");
    EXPECT_TRUE(Handling()) << "the touches are back once the card has settled";
    EXPECT_TRUE(PlayedLine(StadiumUploadMapState::FIRST_SHARE_VO));
    EXPECT_FALSE(PlayedLine(StadiumUploadMapState::LATER_SHARE_VO));
    EXPECT_FALSE(PlayedLine(CommunityStadiumIdleState::ENTRY_VO)) << "no entry line after the share's";
    // The default is false, so a true result can only come from a value the share saved. That
    // value is what makes the next share count as a later one.
    EXPECT_TRUE(
        Tamsel::Saving::SaveManager::Instance()->Load(StadiumUploadMapState::FIRST_TIME_TRACK_SHARED_KEY, false));
    const auto* shared = dynamic_cast<MapScrollData*>(world->SharedTracksScroller()->GetScrollData());
    ASSERT_NE(shared, nullptr);
    MapScrollDataItem* item = shared->ScrollItemList().front().get();
    EXPECT_EQ(item->TopMapInfo()->MapId(), StageId(1));
    // The card leaves its row for the show. Its parent has to be the item's own container again,
    // or it would not scroll with the row.
    EXPECT_EQ(item->m_TopMapVisual->transform()->parent(), item->ToBeDisplayed->transform())
        << "the card went back to its row";
}

TEST_F(CommunityStadiumTest, ALaterShareSpeaksTheLaterLine) {
    // The saved flag stands for an earlier share and must be there before the tap. Without it this
    // would be a first share and speak the other line.
    Tamsel::Saving::SaveManager::Instance()->Save(StadiumUploadMapState::FIRST_TIME_TRACK_SHARED_KEY, true);
    ASSERT_NE(ShareFromStadium(2), nullptr);
    Frames(480);
    EXPECT_TRUE(PlayedLine(StadiumUploadMapState::LATER_SHARE_VO));
    EXPECT_FALSE(PlayedLine(StadiumUploadMapState::FIRST_SHARE_VO));
    EXPECT_TRUE(Handling());
}

TEST_F(CommunityStadiumTest, ADroppedScreenChangeGivesTheTouchesBack) {
    StadiumContext* own = ShareFromStadium(3);
    ASSERT_NE(own, nullptr);
    // The action is removed after the tap and before any frame, so the sequence has started and
    // its later request for the screen change leads nowhere.
    FlowManager::Instance()->FlowActions.Remove(std::string("GO_TO_COMMUNITY_TRACKS"));
    Frames(60);
    EXPECT_NE(dynamic_cast<StadiumView*>(FlowManager::Instance()->CurrentView()), nullptr) << "still the own stadium";
    // The cast above would succeed for the world-track stadium too. Only this null result shows
    // that the own-track stadium stayed open, which is also why its context can still be read
    // below.
    EXPECT_EQ(Community(FlowManager::Instance()->CurrentView()), nullptr);
    EXPECT_TRUE(Handling());
    EXPECT_EQ(StateOf(own), "IDLE");
}

TEST_F(CommunityStadiumTest, ABurnThatNeverReportsStillGivesTheTouchesBack) {
    ASSERT_NE(ShareFromStadium(4), nullptr);
    CommunityStadiumContext* world = nullptr;
    // Steps one frame at a time and stops on the first one that shows the world stadium, at most
    // 120 frames on. A fixed longer wait could run past the burn this test has to interrupt.
    for (int i = 0; i < 120 && world == nullptr; ++i) {
        Frames(1);
        world = Community(FlowManager::Instance()->CurrentView());
    }
    ASSERT_NE(world, nullptr);
    Frames(2);
    auto* upload = world->GetComponentInChildren<StadiumUploadMapState>(true);
    // Guards the test's premise: if the sequence were not running yet, or were already over,
    // stopping the animator would prove nothing.
    ASSERT_TRUE(upload->IsRunningSequence());
    upload->m_CardTransitionAnimator->gameObject()->SetActive(false);  // the burn stands still
    Frames(60);
    EXPECT_FALSE(Handling()) << "still waiting for the burn";
    // The touches are still held 60 frames after the animator stopped and must be back by frame
    // 360, which brackets the watchdog without tying the test to its exact limit.
    Frames(300);
    EXPECT_TRUE(Handling()) << "the watchdog went on without the animator";
    EXPECT_EQ(StateOf(world), "IDLE");
    // The line belongs to the sequence and not to the animation, so it is spoken even when the
    // burn never ends.
    EXPECT_TRUE(PlayedLine(StadiumUploadMapState::FIRST_SHARE_VO));
}

TEST_F(CommunityStadiumTest, TheOnlinePopupClosesItselfFiveSecondsAfterItsIconUnlessPaused) {
    AddTrack(1);
    ASSERT_NE(Open("STADIUM"), nullptr);
    ASSERT_TRUE(FlowManager::Instance()->TriggerAction("GO_TO_TRACK_IS_ONLINE_POPUP"));
    Frames(5);
    auto* popup = dynamic_cast<TrackIsOnlinePopupView*>(FlowManager::Instance()->CurrentView());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PlayedLine(TrackIsOnlinePopupView::ONLINE_VO));
    Frames(30);  // the icon's 0.5 s
    // The auto-close timer starts only after the icon's time has passed. The five seconds are
    // counted from here, not from the opening of the popup.
    ASSERT_TRUE(popup->UIManager()->AutoCloseTimer().IsStarted());
    Tamsel::Pausing::PauseManager::Instance().Pause();
    // Thirty frames are half a second, so 600 are ten seconds, twice the timer's length. A timer
    // that ignored the pause would have closed the popup by now. The check that follows is an
    // EXPECT, so Resume is reached even when it fails.
    Frames(600);
    EXPECT_EQ(FlowManager::Instance()->CurrentView(), popup) << "the timer stands still while paused";
    Tamsel::Pausing::PauseManager::Instance().Resume();
    // After the pause the timer goes on from where it stood. At 240 frames, four seconds, the
    // popup is still open; 90 more make 5.5 seconds, past the limit.
    Frames(240);
    EXPECT_EQ(FlowManager::Instance()->CurrentView(), popup);
    Frames(90);
    EXPECT_NE(FlowManager::Instance()->CurrentView(), popup) << "closed 5 s after the icon";
}

TEST_F(CommunityStadiumTest, TheOnlinePopupsConfirmClosesItAtOnce) {
    ASSERT_NE(Open("STADIUM"), nullptr);
    ASSERT_TRUE(FlowManager::Instance()->TriggerAction("GO_TO_TRACK_IS_ONLINE_POPUP"));
    Frames(5);
    auto* popup = dynamic_cast<TrackIsOnlinePopupView*>(FlowManager::Instance()->CurrentView());
    ASSERT_NE(popup, nullptr);
    popup->UIManager()->m_ConfirmButton->ButtonFiredResponse.Invoke();
    // Only five frames pass after the tap, far fewer than the auto-close needs, so it must be the
    // button that closed the popup.
    Frames(5);
    EXPECT_NE(FlowManager::Instance()->CurrentView(), popup);
}

TEST_F(CommunityStadiumTest, LeavingTheWorldTracksReportsTheVisitAndThePlayersSharedTracks) {
    // The test keeps its own shared pointer to the back end and reads the recorded events from it
    // after the stadium has closed.
    auto backEnd = std::make_shared<TelemetryTesting::RecordingTelemetryService>();
    backEnd->started = true;
    Tamsel::Analytics::TelemetryServiceManager::Add(backEnd);
    // One shared track and one that is not: the event must count the shared one alone, giving "1"
    // and not "2".
    AddTrack(1, false, true);
    AddTrack(2);
    ASSERT_NE(Community(Open("COMMUNITY_STADIUM")), nullptr);
    ASSERT_TRUE(FlowManager::Instance()->TriggerAction("CLOSE"));
    Frames(10);
    // Other events may be recorded as well, so the one wanted is found by name and not by its
    // position.
    const auto sent = std::find_if(backEnd->sent.begin(), backEnd->sent.end(),
                                   [](const auto& event) { return event.Name == "CloseWorldTracks"; });
    // Has to stop the test when the event is absent, because the lines below dereference the
    // iterator.
    ASSERT_NE(sent, backEnd->sent.end());
    EXPECT_EQ(sent->Parameters.at("exit_reason"), "return");
    EXPECT_EQ(sent->Parameters.at("exit_reason_detail"), "none");
    EXPECT_EQ(sent->Parameters.at("showed_tracks_user"), "1") << "one of the two saved tracks is shared";
}

}  // namespace
