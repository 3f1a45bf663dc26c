// The stadium scene opened through the flow ("STADIUM") with the player's
// saved tracks: the machine started once the cards are built, a card's
// share button (the track shared, the stadium through UPLOAD), and a focus
// gain after a popup rebuilding the cards on the card they showed.
#include <gtest/gtest.h>

#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/menus/StadiumCloseUpPopupView.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/StadiumCloseUpPopupUIManager.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumView.h"
#include "game/track_selection/TrackDeletion.h"
#include "tests/game/stage/track_selection/TracksTestSupport.h"

namespace {

using namespace TracksTesting;
using Tamsel::Flow::FlowManager;

// Runs the real scene with its real cards, so what is checked here is the wiring between view,
// context, cards and flow.
class StadiumSceneTest : public TracksTest {
protected:
    // Tracks have to be added before this call, since the cards are built on opening. The result
    // is null when the flow shows some other view.
    StadiumView* OpenStadium() {
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "STADIUM");
        flow.Launch();
        Frames(5);
        return dynamic_cast<StadiumView*>(flow.CurrentView());
    }
    static MapVisual* CardOf(const MapScrollData& cards, const std::string& stageId) {
        for (const auto& item : cards.ScrollItemList()) {
            // The bottom card of an item may have no info, so each side is tested for null before
            // the ids are compared.
            if (item->TopMapInfo() != nullptr && item->TopMapInfo()->MapId() == stageId)
                return item->m_TopMapVisual.get();
            if (item->BottomMapInfo() != nullptr && item->BottomMapInfo()->MapId() == stageId)
                return item->m_BottomMapVisual.get();
        }
        return nullptr;
    }
};

TEST_F(StadiumSceneTest, TheStadiumOpensOnItsCardsAndAShareTapSharesTheTrack) {
    const auto track = AddTrack(1);
    AddTrack(2, true);
    StadiumView* view = OpenStadium();
    ASSERT_NE(view, nullptr) << "the flow opened the stadium scene";
    StadiumContext* context = view->GetStadiumContext();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->CurrentState(), nullptr) << "the machine started when the view opened";
    EXPECT_EQ(context->CurrentState()->StateID(), "IDLE");
    MapScrollData* cards = context->CardScrollData();
    ASSERT_NE(cards, nullptr);
    // The player's list always has twenty slots, whatever number is filled: 20 / 2 = 10 items,
    // although only two tracks were saved.
    EXPECT_EQ(cards->ScrollItemList().size(), 10u) << "twenty slots, two cards an item";

    MapVisual* card = CardOf(*cards, track->StageId);
    ASSERT_NE(card, nullptr);
    UploadButton* share = card->GetUploadButton();
    // A hidden button would make the check after the tap pass for nothing, so it has to be visible
    // first.
    ASSERT_TRUE(share->IsVisible());
    share->UIButton()->ButtonFiredResponse.Invoke();
    EXPECT_FALSE(share->IsVisible());
    // The record is fetched again by its id, which shows that the stored track changed. No frame
    // has run since the tap: sharing, selecting and the step to UPLOAD all happen inside the
    // button's response.
    EXPECT_TRUE(records->GetDataById(track->StageId)->IsWorldwideMap) << "the track is shared";
    EXPECT_EQ(status->selected, track->StageId);
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "UPLOAD") << "the card flies off to the world-track stadium";
}

TEST_F(StadiumSceneTest, AFocusGainRebuildsTheCardsAndKeepsTheCardShown) {
    // Nine tracks need five of the ten two-card items, so the item snapped to below is neither the
    // first one nor the only filled one.
    for (int n = 1; n <= 9; ++n) AddTrack(n);
    StadiumView* view = OpenStadium();
    ASSERT_NE(view, nullptr);
    StadiumContext* context = view->GetStadiumContext();
    auto* controller = context->ScrollItemController();
    ASSERT_NE(controller, nullptr);
    controller->SnapToItem(3);
    Frames(2);
    // The index is read back after the snap instead of taken as 3; the test is about keeping the
    // card, not about where the snap lands.
    const int shown = controller->CurrentDataItemIndex;
    // An instance id can still be compared once its object is gone. An address could not, as a new
    // item might be given the same one.
    const int before = context->CardScrollData()->ScrollItemList().front()->GetInstanceID();
    view->GainFocus({});  // a popup over the stadium closed
    // Checked before any frame, so the snap back must happen within GainFocus itself and the
    // player never sees the list jump to its start.
    EXPECT_EQ(controller->CurrentDataItemIndex, shown) << "snapped back to the card it showed";
    Frames(2);
    EXPECT_NE(context->CardScrollData()->ScrollItemList().front()->GetInstanceID(), before) << "the cards were rebuilt";
    EXPECT_EQ(context->CardScrollData()->ScrollItemList().size(), 10u);
}

TEST_F(StadiumSceneTest, ATrackCardOpensItsCloseUpOverTheStadiumAndBackClosesIt) {
    const auto track = AddTrack(1);
    // Set through the record before the scene opens. The popup later holds this same record, so
    // its lap text must read "2".
    track->LapsCount = 2;
    StadiumView* view = OpenStadium();
    ASSERT_NE(view, nullptr);
    MapVisual* card = CardOf(*view->GetStadiumContext()->CardScrollData(), track->StageId);
    ASSERT_NE(card, nullptr);
    card->MapButton()->ButtonFiredResponse.Invoke();
    Frames(5);
    auto* popup = dynamic_cast<StadiumCloseUpPopupView*>(FlowManager::Instance()->CurrentView());
    ASSERT_NE(popup, nullptr) << "the close-up scene opened over the stadium";
    EXPECT_EQ(popup->StageData(), track);
    EXPECT_EQ(popup->m_LapCountText->text(), "2");
    ASSERT_NE(popup->UIManager(), nullptr);
    ASSERT_NE(popup->UIManager()->m_TrackDeletion.get(), nullptr);
    Frames(40);  // the bomb's clip lengths come from its animator
    // Down and up follow each other with no frame between them. That is enough to read the length
    // of the first phase, but the hold never completes and the track is not deleted, as the last
    // check confirms.
    popup->UIManager()->m_TrackDeletion->m_DeleteButton->ButtonDownResponse.Invoke();
    EXPECT_FLOAT_EQ(popup->UIManager()->m_TrackDeletion->PhaseDuration(), 0.5f);
    popup->UIManager()->m_TrackDeletion->m_DeleteButton->ButtonUpResponse.Invoke();

    popup->UIManager()->m_BackButton->ButtonFiredResponse.Invoke();
    Frames(60);
    // Compares addresses: the stadium that was under the popup is current again, not a newly
    // opened one.
    EXPECT_EQ(dynamic_cast<StadiumView*>(FlowManager::Instance()->CurrentView()), view) << "back on the stadium";
    EXPECT_NE(records->GetDataById(track->StageId), nullptr);
}

}  // namespace
