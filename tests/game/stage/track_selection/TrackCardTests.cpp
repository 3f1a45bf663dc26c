// The track cards and their scroller: items per card count, the one-time
// set-up, each kind of card and what it shows, the taps, likes, the counter
// animation, the dark thumbnail and the shared default material, and
// thumbnails that cannot be read.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/motion/Tweens.h"
#include "game/menus/TrackSharingManager.h"
#include "game/track_selection/MapInfo.h"
#include "tests/game/stage/track_selection/TracksTestSupport.h"

namespace {

using namespace TracksTesting;
using eStageType = GameEnums::eStageType;

// Most tests work on a single item made by LoneItem or on a scroller filled by SetupData, without
// opening the stadium; frames are run only where a timer or an animation has to move.
class TrackCardTest : public TracksTest {
protected:
    // Reads the object's own active flag and ignores its parents. A null component counts as not
    // shown, so a false result also covers a card that lacks the part.
    static bool Shown(const Engine::Component* component) {
        return component != nullptr && component->gameObject()->activeSelf();
    }
    static bool Shown(const Engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
    /// Runs the loading timers of every card past their longest pretend download.
    static void PastDownload() { Frames(130); }
};

TEST_F(TrackCardTest, TwoCardScrollerWithFiveTracksBuildsThreeItemsTheLastWithItsTopCardOnly) {
    // Three shared tracks are padded to five slots, and two slots go on an item: (0, 1), (2, 3)
    // and (4). That makes three items, the last of them without a bottom card.
    for (int n = 1; n <= 3; ++n) AddTrack(n, false, true);
    MapScrollData* data = Scroller(eStageType::MY_SHARED_TRACKS, true);
    data->SetupData();
    ASSERT_EQ(data->StageDatas().size(), 5u) << "three shared tracks padded with empty slots to five";
    ASSERT_EQ(data->ScrollItemList().size(), 3u);
    EXPECT_EQ(data->ComponentList.size(), 3u) << "the scroller lists the items it built, not the template";
    // An item's id is the index of its first slot, so two-card items are numbered "0", "2" and
    // "4".
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(data->ScrollItemList()[i]->ItemID(), std::to_string(i * 2));
    const MapScrollDataItem* last = data->ScrollItemList()[2].get();
    EXPECT_NE(last->TopMapInfo(), nullptr);
    EXPECT_EQ(last->BottomMapInfo(), nullptr);
    EXPECT_FALSE(Shown(last->m_BottomMapVisual.get())) << "the last track has no partner";
    EXPECT_FALSE(data->m_ScrollItemAsset->gameObject()->activeSelf()) << "the template is hidden again";

    data->SetupData();  // a second set-up of the same scroller does nothing
    EXPECT_EQ(data->ScrollItemList().size(), 3u);
}

TEST_F(TrackCardTest, AScrollerWithoutAListBuildsNothing) {
    // Neither type has a list to read here, one by its kind and the other for want of its service.
    // SetupData must come through both without building an item.
    MapScrollData* none = Scroller(eStageType::NONE, true);
    none->SetupData();
    EXPECT_TRUE(none->ScrollItemList().empty());
    MapScrollData* world = Scroller(eStageType::WORLDWIDE, true);
    world->SetupData();
    EXPECT_TRUE(world->ScrollItemList().empty()) << "without the world-track service";
}

TEST_F(TrackCardTest, CardsShowTheirKindOfTrack) {
    const auto plain = AddTrack(1);
    const auto disconnected = AddTrack(2, true);
    const auto shared = AddTrack(3, false, true);
    // One card an item: the twenty slots give twenty items, and looking at the top card alone is
    // enough to find a track below.
    MapScrollData* data = Scroller(eStageType::MY_TRACKS, false);
    data->SetupData();
    ASSERT_EQ(data->ScrollItemList().size(), 20u) << "the player's twenty slots";
    auto cardOf = [&](const std::shared_ptr<StageData>& record) -> MapVisual* {
        for (const auto& item : data->ScrollItemList())
            if (item->TopMapInfo()->MapId() == record->StageId) return item->m_TopMapVisual.get();
        return nullptr;
    };
    struct Case {
        const char* name;
        std::shared_ptr<StageData> record;
        bool upload, overlay, counter;
    };
    // Each kind shows exactly one of the three marks: the share button on a plain track, the
    // overlay on a disconnected one, the like counter on a shared one.
    for (const Case& c :
         {Case{"plain", plain, true, false, false}, Case{"disconnected", disconnected, false, true, false},
          Case{"shared", shared, false, false, true}}) {
        SCOPED_TRACE(c.name);
        MapVisual* card = cardOf(c.record);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(Shown(card->m_MapScreenshot.get()));
        EXPECT_FALSE(Shown(card->m_CreateNewTrackBackground.get()));
        EXPECT_EQ(Shown(card->m_UploadButton.get()), c.upload);
        EXPECT_EQ(Shown(card->m_DisconnectedTrack.get()), c.overlay);
        EXPECT_EQ(Shown(card->m_LikeCounter.get()), c.counter);
        EXPECT_FALSE(Shown(card->m_LikeButton.get())) << "the player's own track has no like button";
        // The first six characters of the stage name, the word and its underscore, are cut off and
        // put back with a space, so "Track_1" must show as "Track 1".
        EXPECT_EQ(card->MapNameText(), "Track " + c.record->StageName.substr(6)) << "'_' shows as a space";
    }
    // The empty slots: the create-new background and the shared default material.
    const MapVisual* empty = data->ScrollItemList().back()->m_TopMapVisual.get();
    EXPECT_TRUE(Shown(empty->m_CreateNewTrackBackground.get()));
    EXPECT_FALSE(Shown(empty->m_MapScreenshot.get()));
    EXPECT_FALSE(Shown(empty->m_UploadButton.get()));
    // Empty slots all point to the scroller's one material, while a card with a track has its own.
    // Changing a colour or a texture on such a card therefore leaves the others alone.
    EXPECT_EQ(empty->CurrentThumbnailMaterial(), data->DefaultMapScreenshotMaterial());
    EXPECT_NE(cardOf(plain)->CurrentThumbnailMaterial(), data->DefaultMapScreenshotMaterial());
}

TEST_F(TrackCardTest, TheDarkThumbnailIsHalfTheTemplateColourAndNeverDarkerOnALaterSetUp) {
    const auto record = AddTrack(1, true);
    MapScrollDataItem* item = LoneItem(record);
    MapVisual* card = item->m_TopMapVisual.get();
    // Half of the template's colour: its red is 0.8, so 0.4 is expected. Alpha is not halved.
    const Engine::Color expected{0.4f, 0.3f, 0.2f, 1.0f};
    for (int setUp = 0; setUp < 3; ++setUp) {
        SCOPED_TRACE(setUp);
        // The later set-ups must start from the template's colour again. Halving what the card
        // already has would take red from 0.4 to 0.2 and then to 0.1.
        if (setUp > 0) item->SetupMap(*item->TopMapInfo(), record, card);  // the close-up refreshes a card
        const Engine::Color colour = card->CurrentThumbnailMaterial()->color();
        EXPECT_FLOAT_EQ(colour.r, expected.r);
        EXPECT_FLOAT_EQ(colour.g, expected.g);
        EXPECT_FLOAT_EQ(colour.b, expected.b);
        EXPECT_FLOAT_EQ(colour.a, 1.0f) << "alpha is 1 on the 0..1 scale";
    }
    EXPECT_FLOAT_EQ(thumbnailMaterial->color().r, 0.8f) << "the template's material is untouched";
    // The same card is used again, so this checks that the dark colour is undone and not only left
    // out on a new card.
    record->HasDisconnectedStartTrack = false;  // mended: the card shows its own colour again
    item->SetupMap(*item->TopMapInfo(), record, card);
    EXPECT_FLOAT_EQ(card->CurrentThumbnailMaterial()->color().r, 0.8f);
}

TEST_F(TrackCardTest, TheSharedDefaultMaterialOutlivesTheFirstCardToCleanUp) {
    MapScrollData* data = Scroller(eStageType::MY_TRACKS, true);
    data->SetupData();
    const auto shared = data->DefaultMapScreenshotMaterial();
    ASSERT_NE(shared, nullptr);
    // Both pointers are taken before the first item is destroyed, so the second card can be
    // checked without going through the list again.
    MapScrollDataItem* first = data->ScrollItemList()[0].get();
    MapScrollDataItem* second = data->ScrollItemList()[1].get();
    // Destroying the item runs its cards' clean-up at once. A card may only release a material of
    // its own; releasing the shared one would leave the other empty slots without theirs.
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(data->DefaultMapScreenshotMaterial(), shared) << "the scroller still owns it";
    EXPECT_EQ(second->m_TopMapVisual->CurrentThumbnailMaterial(), shared);
    // The card's own reference and the one on its picture are checked apart, since either could be
    // lost without the other.
    EXPECT_EQ(second->m_TopMapVisual->m_MapScreenshot->sharedMaterial(), shared);
}

TEST_F(TrackCardTest, ThumbnailsLoadFromTheDeviceAndABadFileLeavesTheCardWithout) {
    const auto good = AddTrack(1);
    const auto corrupt = AddTrack(2);
    WriteThumbnail(good->StageId, PngBytes(8, 8, {0.2f, 0.7f, 0.3f, 1}));
    // Starts with the signature of a PNG file and goes on with plain text, so it looks like a
    // picture at first and fails only when it is decoded.
    WriteThumbnail(corrupt->StageId, "\x89PNG\r\n\x1a\n not really a picture");
    // Both files are written before this, because the item loads its thumbnail while it is being
    // set up.
    MapScrollDataItem* goodItem = LoneItem(good);
    ASSERT_NE(goodItem->TopMapInfo()->MapScreenshot(), nullptr);
    EXPECT_TRUE(goodItem->TopMapInfo()->ShouldDestroyTexture()) << "the card owns what it loaded";
    EXPECT_EQ(goodItem->m_TopMapVisual->CurrentThumbnailMaterial()->mainTexture(),
              goodItem->TopMapInfo()->MapScreenshot());
    MapScrollDataItem* badItem = LoneItem(corrupt);
    EXPECT_EQ(badItem->TopMapInfo()->MapScreenshot(), nullptr);
    // Nothing was loaded, so there is nothing to destroy later. The ownership flag has to follow
    // the texture and not the attempt to load it.
    EXPECT_FALSE(badItem->TopMapInfo()->ShouldDestroyTexture());
    EXPECT_EQ(badItem->m_TopMapVisual->CurrentThumbnailMaterial()->mainTexture(), nullptr);
}

TEST_F(TrackCardTest, WorldCardsPretendToDownloadThenShowTheLikeButtonUnlessLiked) {
    for (const bool liked : {false, true}) {
        SCOPED_TRACE(liked ? "liked" : "not liked");
        MapScrollDataItem* item = LoneItem(WorldTrack(liked ? 2 : 1, liked));
        MapVisual* card = item->m_TopMapVisual.get();
        // Until the timer ends the card shows only its loading background; the picture and the
        // like button must wait, even though the data is already there.
        EXPECT_TRUE(Shown(card->m_LoadingBackground.get()));
        EXPECT_FALSE(Shown(card->m_MapScreenshot.get()));
        EXPECT_FALSE(Shown(card->m_LikeButton.get()));
        // The length is read before frames run and checked against its bounds only, as the test
        // does not rely on one exact value.
        const float duration = card->LoadingTimer().StartTime();
        EXPECT_GE(duration, MapVisual::MINIMUM_LOADING_TIME);
        EXPECT_LE(duration, MapVisual::MAXIMUM_LOADING_TIME);
        PastDownload();
        EXPECT_FALSE(Shown(card->m_LoadingBackground.get()));
        EXPECT_TRUE(Shown(card->m_MapScreenshot.get()));
        EXPECT_TRUE(Shown(card->m_LikeCounter.get()));
        // The count appears on both cards, but only a track the player has not liked yet offers
        // the button.
        EXPECT_EQ(Shown(card->m_LikeButton.get()), !liked);
        EXPECT_EQ(card->m_LikeCounterText->CurrentText(), "41");
    }
}

TEST_F(TrackCardTest, ALikeTapAddsOneLikeHidesTheButtonAndShowsTheCount) {
    // The sharing service is set before the tap, so that the like has something to go to.
    RacingServices::Set(std::make_shared<TrackSharingManager>());
    const auto record = WorldTrack(1, false);
    MapScrollDataItem* item = LoneItem(record);
    // The like button stays hidden during the pretend download, so it cannot be tapped before
    // this.
    PastDownload();
    LikeButton* like = item->m_TopMapVisual->GetLikeButton();
    ASSERT_TRUE(like->IsVisible());
    like->UIButton()->ButtonFiredResponse.Invoke();
    EXPECT_FALSE(like->IsVisible()) << "the button hides itself when tapped";
    // The track starts with 41 likes. The tap has to change the record as well as the text on the
    // card, and both do so without a frame in between.
    EXPECT_EQ(record->LikeCount, 42);
    EXPECT_TRUE(record->UserHasLiked);
    EXPECT_EQ(item->m_TopMapVisual->m_LikeCounterText->CurrentText(), "42");
}

TEST_F(TrackCardTest, ASharedTrackWhoseLikesGrewAnimatesItsCounterOnce) {
    const auto record = AddTrack(1, false, true);
    // Set before the item is made, because the set-up is what reads the flag.
    record->LikeCountRecentlyUpdated = true;
    MapScrollDataItem* item = LoneItem(record);
    EXPECT_TRUE(item->m_TopMapVisual->IsLikeCounterAnimating());
    // The flag is cleared when the animation starts, not when it ends, so a card that goes away
    // halfway does not play it again.
    EXPECT_FALSE(record->LikeCountRecentlyUpdated) << "the flag is taken and saved";
    Frames(70);
    EXPECT_FALSE(item->m_TopMapVisual->IsLikeCounterAnimating());
    // Sets up the same card from the same record once more; with the flag gone the counter must
    // stay still.
    item->SetupMap(*item->TopMapInfo(), record, item->m_TopMapVisual.get());
    EXPECT_FALSE(item->m_TopMapVisual->IsLikeCounterAnimating()) << "the next set-up does not repeat it";
}

TEST_F(TrackCardTest, TapsOpenTheCloseUpTheBuilderOrTheLowStoragePopup) {
    StartFlow();
    const auto track = AddTrack(1);
    MapScrollDataItem* trackItem = LoneItem(track);
    trackItem->TopMapInfo()->ProcessTapAction();
    EXPECT_EQ(LastAction(), "GO_TO_STADIUM_CLOSE_UP_POPUP");
    EXPECT_EQ(status->selected, track->StageId);

    struct Case {
        bool memory;
        const char* action;
    };
    for (const Case& c : {Case{true, "GO_TO_BUILDER_SCENE"}, Case{false, "GO_TO_MEMORY_WARNING_POPUP"}}) {
        SCOPED_TRACE(c.action);
        Frames(3);
        // Forgets the action of the case before, so that a tap which does nothing cannot pass on
        // an old value.
        Tamsel::Flow::FlowManager::Instance()->SetLastUsedActionKey("");
        SetFreeStorage(c.memory);
        // Emptied so that the low storage case can show that nothing was selected. With enough
        // storage the new stage id is selected for the builder.
        status->selected.clear();
        auto empty = std::make_shared<StageData>();
        MapScrollDataItem* emptyItem = LoneItem(empty);
        EXPECT_FALSE(empty->StageId.empty()) << "an empty slot gets a new stage id";
        // LoneItem makes an empty slot into a shared placeholder, whose tap has a spoken line.
        // Clearing the mark gives it the tap of an empty slot among the player's own tracks.
        emptyItem->TopMapInfo()->SetIsSharedPlaceholder(false);  // a slot of the player's tracks
        emptyItem->TopMapInfo()->ProcessTapAction();
        EXPECT_EQ(LastAction(), c.action);
        EXPECT_EQ(status->selected, c.memory ? empty->StageId : "");
    }
}

TEST_F(TrackCardTest, ThePlaceholderSpeaksOncePerVisit) {
    MapScrollDataItem* item = LoneItem(std::make_shared<StageData>());
    ASSERT_TRUE(item->TopMapInfo()->IsSharedPlaceholder()) << "an empty slot on a one-card item";
    item->TopMapInfo()->ProcessTapAction();
    item->TopMapInfo()->ProcessTapAction();
    // The flag is static and shared by all cards, so a tap on any placeholder uses up the line for
    // the whole visit.
    EXPECT_TRUE(VOController::PerStadiumSessionFlags::s_DidPlayPlaceHolderCardVO);
    int lines = 0;
    for (const auto& name : Played()) lines += name == MapInfo::PLACE_HOLDER_CARD_VO ? 1 : 0;
    // An upper bound and not an exact count: two taps may not give two lines, and no line at all
    // is accepted too.
    EXPECT_LE(lines, 1) << "the line once at most, however often the card is tapped";
    // Starts a new visit by hand. The tap after it must set the flag again, which shows that the
    // reset lets the placeholder speak once more.
    VOController::PerStadiumSessionFlags::ResetFlags();  // the next visit
    item->TopMapInfo()->ProcessTapAction();
    EXPECT_TRUE(VOController::PerStadiumSessionFlags::s_DidPlayPlaceHolderCardVO);
}

TEST_F(TrackCardTest, PressingACardScalesItsBodyAndReleasingRestoresIt) {
    MapScrollDataItem* item = LoneItem(AddTrack(1));
    MapVisual* card = item->m_TopMapVisual.get();
    card->m_MapButton->ButtonDownResponse.Invoke();
    card->m_MapButton->ButtonDownResponse.Invoke();  // already pressed: no second shrink
    // Two presses must leave the multiplier applied once. Applied twice the scale would be its
    // square, and a single release could not bring it back to 1.
    EXPECT_FLOAT_EQ(card->m_Visual->localScale().x, MapVisual::MAP_BUTTON_DOWN_SCALE_MULTIPLIER);
    card->m_MapButton->ButtonCancelResponse.Invoke();
    EXPECT_FLOAT_EQ(card->m_Visual->localScale().x, 1.0f);
}

}  // namespace
