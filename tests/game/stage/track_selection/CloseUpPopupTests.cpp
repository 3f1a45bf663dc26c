// The track close-up popup built in code: an own track and a world track set
// up, a track whose start is not connected, the lap button wrapping with the
// best time of each lap count, the hold-to-delete bomb let go early and late,
// the explosion emptying the slot with its files, and a stage id the track
// files refuse.
#include <any>
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/menus/StadiumCloseUpPopupView.h"
#include "game/racing/RaceResults.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/StadiumCloseUpPopupUIManager.h"
#include "game/track_selection/TrackDeletion.h"
#include "tests/game/stage/track_selection/TracksTestSupport.h"

namespace {

using namespace TracksTesting;
using Tamsel::Racing::EliteUIPanel;
using Tamsel::Racing::RaceResults;
using Tamsel::Racing::StadiumCloseUpPopupSceneSetup;
using Tamsel::Racing::StadiumCloseUpPopupUIManager;
using Tamsel::Racing::StadiumCloseUpPopupView;
using Tamsel::Racing::TrackDeletion;
using Tamsel::Racing::UnsupportedLanguagesSwapper;

// How far a hidden panel sits from its shown place. Hidden() takes half of it, 250, as the border,
// so a shown panel near 0 and a hidden one near 500 are told apart without exact floats.
constexpr float kHiddenY = 500.0f;

// The fixture wires the whole popup by hand, since no scene is loaded. The flow is started before
// the popup is built, because the popup sends its actions to the flow and the running bomb hangs
// itself under the flow manager.
class CloseUpPopupTest : public TracksTest {
protected:
    void SetUp() override {
        TracksTest::SetUp();
        StartFlow();
        BuildPopup();
    }

    EliteUIPanel* Panel(Engine::GameObject* parent, const std::string& name) {
        auto* panel = Child(parent, name)->AddComponent<EliteUIPanel>();
        panel->SetHiddenPositionDiff({0.0f, kHiddenY, 0.0f});
        // With no animation time a panel reaches its place at once, so Hidden() can be asked right
        // after Open without running frames.
        panel->SetAnimationDuration(0.0f);
        return panel;
    }
    static bool Hidden(const EliteUIPanel* panel) { return panel->transform()->localPosition().y > kHiddenY / 2; }
    // The tests invoke the button's responses directly instead of simulating touches, so a button
    // on a hidden panel can be fired as well.
    Tamsel::UI::UIButton* PlainButton(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Child(parent, name);
        go->AddComponent<Engine::BoxCollider>()->setSize({10, 10, 1});
        return go->AddComponent<Tamsel::UI::UIButton>();
    }
    static UnsupportedLanguagesSwapper* Swapper(Engine::GameObject* parent, const std::string& name) {
        auto* text = Label(parent, name);
        auto* swapper = text->gameObject()->AddComponent<UnsupportedLanguagesSwapper>();
        swapper->m_TextMesh = text;
        return swapper;
    }
    /// A bomb animator whose four clips last 0.5, 1, 0.25 and 2 s.
    static Engine::Animator* BombAnimator(Engine::GameObject* parent, const std::string& name) {
        // The controller is built from this text, so no asset is needed. The names must match the
        // phases TrackDeletion goes through, and the lengths set the timing of the bomb tests: In
        // ends at 0.5 s, CountDown at 1.5, Releasing at 1.75 and Explosion at 3.75. All four
        // differ, so a duration tells which clip it came from.
        const nlohmann::json doc = nlohmann::json::parse(R"({
          "name": "Bomb",
          "clips": [ { "name": "In", "length": 0.5 }, { "name": "CountDown", "length": 1 },
                     { "name": "Releasing", "length": 0.25 }, { "name": "Explosion", "length": 2 } ],
          "layers": [ { "name": "Base Layer", "stateMachine": { "states": [
            { "name": "In", "motion": "In" }, { "name": "CountDown", "motion": "CountDown" },
            { "name": "Releasing", "motion": "Releasing" }, { "name": "Explosion", "motion": "Explosion" } ] } } ] })");
        auto* animator = Child(parent, name)->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(Engine::AnimatorController::FromJson(doc, "test"));
        return animator;
    }

    void BuildPopup() {
        Engine::GameObject* root = Engine::GameObject::Create("CloseUp");
        view = root->AddComponent<StadiumCloseUpPopupView>();
        Engine::GameObject* banner = Child(root, "TimeBanner");
        // The x and z values are there to be kept: the popup moves the banner up and down, and a
        // test checks that x is still 7 afterwards.
        banner->transform()->setLocalPosition({7.0f, 0.0f, 3.0f});
        view->m_TimeBanner = banner->transform();
        // The time text sits under its own object because the popup switches that parent on and
        // off, not the text. The tests therefore look at the text's parent.
        Engine::GameObject* bestTime = Child(banner, "BestTime");
        view->m_BestTimeText = Child(bestTime, "Text")->AddComponent<Engine::TextMesh>();
        // The laps group is hung under one of these two anchors, depending on whether there is a
        // best time. It starts directly under the banner, so finding it under an anchor shows that
        // the popup moved it.
        view->m_WithBestTimeAnchor = Child(banner, "WithBestTime")->transform();
        view->m_WithoutBestTimeAnchor = Child(banner, "WithoutBestTime")->transform();
        Engine::GameObject* laps = Child(banner, "Laps");
        view->m_LapsTransform = laps->transform();
        view->m_LapCountText = Child(laps, "Count")->AddComponent<Engine::TextMesh>();
        view->m_LapsButton = PlainButton(laps, "LapsButton");

        ui = Child(root, "UI")->AddComponent<StadiumCloseUpPopupUIManager>();
        view->m_UIManager = ui;
        Engine::GameObject* panels = ui->gameObject();
        // The play and edit panels are kept in fields because the bomb gets the same two further
        // down. The popup and the bomb thus show and hide the same objects.
        ui->m_PlayButtonsPanel = play = Panel(panels, "Play");
        ui->m_BestTimeBannerPanel = Panel(panels, "Banner");
        ui->m_DeleteButtonPanel = del = Panel(panels, "Delete");
        ui->m_EditButtonPanel = edit = Panel(panels, "Edit");
        ui->m_BackButtonPanel = Panel(panels, "Back");
        ui->m_ScreenPanel = Panel(panels, "Screen");
        ui->m_EditButton = PlainButton(edit->gameObject(), "EditButton");
        ui->m_SinglePlayerRaceButton = onePlayer = PlainButton(play->gameObject(), "OnePlayer");
        ui->m_MultiplayerRaceButton = twoPlayers = PlainButton(play->gameObject(), "TwoPlayers");
        ui->m_BackButton = back = PlainButton(panels, "BackButton");
        ui->m_MultiplayerButtonHint = twoPlayers->gameObject()->AddComponent<HintUIButtonEffect>();
        auto* shot = Child(panels, "Screenshot")->AddComponent<Engine::MeshRenderer>();
        shot->setSharedMaterial(thumbnailMaterial);
        ui->m_ScreenshotRenderer = shot;
        auto* background = Child(panels, "Background")->AddComponent<Engine::MeshRenderer>();
        // The background has a material of its own. Sharing the thumbnail's would let a colour
        // change on one show up on the other.
        background->setSharedMaterial(std::make_shared<Engine::Material>("Legacy Shaders/Diffuse"));
        ui->m_BackgroundRenderer = background;
        ui->m_DisconnectedTrackObject = disconnectedSign = Child(panels, "Disconnected");
        ui->m_FirstNameText = Swapper(panels, "First");
        ui->m_MiddleNameText = Swapper(panels, "Middle");
        ui->m_LastNameText = Swapper(panels, "Last");
        ui->m_LikeCounterText = Swapper(panels, "Likes");
        auto* setup = Child(panels, "Setup")->AddComponent<StadiumCloseUpPopupSceneSetup>();
        setup->m_ScreenFrontSprite = front = Child(panels, "Front")->AddComponent<Tamsel::Sprites::TamselSprite>();
        setup->m_CornerSprite = corner = Child(panels, "Corner")->AddComponent<Tamsel::Sprites::TamselSprite>();
        // The same object that holds the view's time text, so the scene setup and the view act on
        // one object here.
        setup->m_BestTimeObject = bestTime;
        setup->m_LikesObject = likes = Child(panels, "LikesObject");
        ui->m_SceneSetup = setup;

        deletion = Child(panels, "Bomb")->AddComponent<TrackDeletion>();
        Engine::GameObject* bomb = deletion->gameObject();
        deletion->m_DeleteButton = deleteButton = PlainButton(bomb, "DeleteButton");
        deletion->m_FrontAnimator = BombAnimator(bomb, "Front");
        deletion->m_BackAnimator = BombAnimator(bomb, "Back");
        // The deletion visual hangs under the bomb and moves with it when the bomb changes parent.
        // The scene visual hangs under the popup's root and stays behind.
        deletion->m_DeletionVisual = Child(bomb, "DeletionVisual")->transform();
        deletion->m_SceneVisual = Child(root, "SceneVisual")->transform();
        auto* underlay = Child(bomb, "Underlay")->AddComponent<Engine::MeshRenderer>();
        underlay->setSharedMaterial(std::make_shared<Engine::Material>("Legacy Shaders/Diffuse"));
        deletion->m_Underlay = underlay;
        deletion->m_PlayButtonsPanel = play;
        deletion->m_EditButtonPanel = edit;
        ui->m_TrackDeletion = deletion;
        Frames(1);  // the texts pick their kind of text when they start
    }

    /// Opens the popup on `record` as a card tap does, with `card` as the card's info.
    void Open(const std::shared_ptr<StageData>& record, MapInfo* card = nullptr) {
        Tamsel::Flow::ParameterDictionary parameters;
        // std::any gives a value back only as the exact type put in, so the record is stored as a
        // shared pointer to StageData and the card as a plain MapInfo pointer. A changed type here
        // would make the view's cast fail although the key is present.
        parameters.insert_or_assign(std::string(StadiumCloseUpPopupView::STAGE_DATA_PARAMETER), std::any(record));
        // Without a card the three card keys are left out entirely instead of being set to null,
        // so the popup also has to open when they are missing.
        if (card != nullptr) {
            parameters.insert_or_assign(std::string(StadiumCloseUpPopupView::ASSIGNED_INFO_PARAMETER), std::any(card));
            parameters.insert_or_assign(std::string(StadiumCloseUpPopupView::ASSIGNED_ITEM_PARAMETER),
                                        std::any(card->AssignedMapScrollDataItem()));
            parameters.insert_or_assign(std::string(StadiumCloseUpPopupView::ASSIGNED_VISUAL_PARAMETER),
                                        std::any(card->MapVisual()));
        }
        view->SetupCloseUpPopup(parameters);
    }
    // To be called before Open, which reads the counter and, for a connected track, stores it one
    // higher.
    static void SetEnterCount(int count) { Saves().Save(StadiumCloseUpPopupView::ENTER_COUNTER_SAVE, count); }
    static void RecordBestTimes(const std::string& stageId, std::initializer_list<std::pair<int, float>> times) {
        auto record = std::make_shared<RaceResults>();
        // The pairs are written as lap count and time, while UpdateBestTimes takes the time first,
        // hence the swapped order.
        for (const auto& [laps, time] : times) record->UpdateBestTimes(time, laps);
        RaceResults::SaveRecord(stageId, record);
    }
    // 1 for a usable track and 0.5 for a dimmed one.
    float ScreenshotAlpha() const { return ui->ScreenshotMaterial()->GetColor("_Color").a; }

    StadiumCloseUpPopupView* view = nullptr;
    StadiumCloseUpPopupUIManager* ui = nullptr;
    // Freed once the explosion has played out, so a test that runs that far must watch it through
    // an Engine::Ref instead of this pointer.
    TrackDeletion* deletion = nullptr;
    EliteUIPanel* play = nullptr;
    EliteUIPanel* del = nullptr;
    EliteUIPanel* edit = nullptr;
    Tamsel::UI::UIButton* onePlayer = nullptr;
    Tamsel::UI::UIButton* twoPlayers = nullptr;
    Tamsel::UI::UIButton* back = nullptr;
    Tamsel::UI::UIButton* deleteButton = nullptr;
    Engine::GameObject* disconnectedSign = nullptr;
    Engine::GameObject* likes = nullptr;
    Tamsel::Sprites::TamselSprite* front = nullptr;
    Tamsel::Sprites::TamselSprite* corner = nullptr;
};

TEST_F(CloseUpPopupTest, AnOwnTrackShowsItsNameLapsAndRaceButtonsAndCountsTheVisit) {
    auto track = AddTrack(1);
    track->StageName = "Big_Red_Loop";
    track->LapsCount = 3;
    // Starting from 4 keeps clear of a count of exactly 1, which has a rule of its own, and the
    // visit makes it 5 both in the view and in the save.
    SetEnterCount(4);
    Saves().Save(StadiumCloseUpPopupUIManager::RED_GARBAGE_INTRO_SAVE, true);
    Open(track);
    EXPECT_EQ(view->StadiumCloseUpEnterCounter(), 5);
    EXPECT_EQ(Saves().Load(StadiumCloseUpPopupView::ENTER_COUNTER_SAVE, 0), 5);
    EXPECT_FALSE(view->IsWorldwideMap());
    // The stage name is split at its underscores, one part for each of the three texts.
    EXPECT_EQ(ui->m_FirstNameText->m_TextMesh->CurrentText(), "Big");
    EXPECT_EQ(ui->m_MiddleNameText->m_TextMesh->CurrentText(), "Red");
    EXPECT_EQ(ui->m_LastNameText->m_TextMesh->CurrentText(), "Loop");
    EXPECT_EQ(view->m_LapCountText->text(), "3");
    EXPECT_EQ(corner->Color(), StadiumCloseUpPopupSceneSetup::DEFAULT_CORNER_COLOR);
    EXPECT_FALSE(likes->activeSelf());
    EXPECT_FLOAT_EQ(ScreenshotAlpha(), 1.0f);
    EXPECT_FALSE(Hidden(del));
    EXPECT_FALSE(Hidden(edit));

    // The tap has to do two things: hand the stage id to the game status and send the flow action.
    // Without the first, car selection would open for whichever track was chosen before.
    onePlayer->ButtonFiredResponse.Invoke();
    EXPECT_EQ(status->selected, track->StageId);
    EXPECT_EQ(LastAction(), "GO_TO_CAR_SELECTION");
    twoPlayers->ButtonFiredResponse.Invoke();
    EXPECT_EQ(LastAction(), "GO_TO_CAR_SELECTION_MULTIPLAYER");
    EXPECT_TRUE(Saves().Load(StadiumCloseUpPopupUIManager::MULTIPLAYER_TAPPED_SAVE, false));
}

TEST_F(CloseUpPopupTest, ADisconnectedTrackIsDimmedWithoutRaceButtonsAndIsNotCounted) {
    // The second argument makes the track one whose start is not connected.
    auto track = AddTrack(1, true);
    SetEnterCount(1);
    Open(track);
    EXPECT_TRUE(view->IsDisconnected());
    EXPECT_EQ(Saves().Load(StadiumCloseUpPopupView::ENTER_COUNTER_SAVE, 0), 1) << "not counted";
    EXPECT_FLOAT_EQ(ScreenshotAlpha(), 0.5f);
    EXPECT_TRUE(disconnectedSign->activeSelf());
    EXPECT_FALSE(Hidden(play)) << "an entry count of exactly 1 shows the race buttons for the first visit's line";
    onePlayer->ButtonFiredResponse.Invoke();
    twoPlayers->ButtonFiredResponse.Invoke();
    // The action is still empty because opening the popup sends none itself. The buttons are
    // visible here but have no handler, so firing them changes nothing.
    EXPECT_EQ(LastAction(), "") << "no race handlers";
}

TEST_F(CloseUpPopupTest, AWorldTrackShowsLikesWithoutLapsEditOrDelete) {
    auto world = WorldTrack(7, false);
    Open(world);
    EXPECT_TRUE(view->IsWorldwideMap());
    EXPECT_EQ(corner->Color(), StadiumCloseUpPopupSceneSetup::COMMUNITY_CORNER_COLOR);
    EXPECT_TRUE(likes->activeSelf());
    EXPECT_EQ(ui->m_LikeCounterText->m_TextMesh->CurrentText(), "41");
    // The lap button is switched off as a whole object, while delete and edit are panels moved to
    // their hidden place. The two need different checks.
    EXPECT_FALSE(view->m_LapsButton->gameObject()->activeSelf());
    EXPECT_TRUE(Hidden(del));
    EXPECT_TRUE(Hidden(edit));
    // An own track without a best time has its banner at 228. A world track shows no laps and gets
    // 145 even without a time, the height an own track has with one.
    EXPECT_FLOAT_EQ(view->m_TimeBanner->localPosition().y, 145.0f) << "the banner's high place without a best time";
    EXPECT_FLOAT_EQ(view->m_TimeBanner->localPosition().x, 7.0f);
}

TEST_F(CloseUpPopupTest, TheLapButtonWrapsFromNineToOneWithThatCountsBestTime) {
    auto track = AddTrack(1);
    track->LapsCount = 9;
    // Times exist for one and three laps but not for nine, so the popup opens without a time and a
    // single tap leads to a count that has one.
    RecordBestTimes(track->StageId, {{1, 61.25f}, {3, 150.0f}});
    MapScrollDataItem* item = LoneItem(track);
    Open(track, item->TopMapInfo());
    // 0 stands for no time. It must switch the time object off, not be shown as a time of zero.
    EXPECT_FLOAT_EQ(view->BestTime(), 0.0f) << "no time for nine laps";
    EXPECT_FALSE(view->m_BestTimeText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->m_TimeBanner->localPosition().y, 228.0f);
    EXPECT_EQ(view->m_LapsTransform->parent(), view->m_WithoutBestTimeAnchor.get());

    view->m_LapsButton->ButtonFiredResponse.Invoke();
    // The count goes from 9 to 1, skipping 0 and 10. It is written to the track record itself, so
    // the choice outlasts the popup's text.
    EXPECT_EQ(track->LapsCount, 1);
    EXPECT_EQ(view->m_LapCountText->text(), "1");
    EXPECT_FLOAT_EQ(view->BestTime(), 61.25f);
    // 61.25 s is one minute and 1.25 s, with the seconds padded to two digits before the point.
    EXPECT_EQ(view->m_BestTimeText->text(), "1:01.25");
    EXPECT_TRUE(view->m_BestTimeText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->m_TimeBanner->localPosition().y, 145.0f);
    EXPECT_EQ(view->m_LapsTransform->parent(), view->m_WithBestTimeAnchor.get());
    EXPECT_FLOAT_EQ(item->TopMapInfo()->MapBestTime(), 61.25f) << "the card keeps the time shown";
}

TEST_F(CloseUpPopupTest, TheBombLetGoDuringCountDownPutsThePopupBack) {
    auto track = AddTrack(1);
    Open(track);
    deleteButton->ButtonDownResponse.Invoke();
    EXPECT_EQ(deletion->transform()->parent(), Tamsel::Flow::FlowManager::Instance()->transform())
        << "the bomb outlives the popup while it runs";
    EXPECT_FLOAT_EQ(deletion->PhaseDuration(), 0.5f) << "the In clip's length";
    // At 60 frames a second this is about 0.67 s, between the end of In at 0.5 and the end of
    // CountDown at 1.5.
    Frames(40);  // past In (0.5 s), into CountDown (1 s)
    // CurrentPhase() names the phase that comes next, not the clip being played: Releasing during
    // CountDown, and Explosion during Releasing.
    EXPECT_EQ(deletion->CurrentPhase(), "Releasing") << "the CountDown clip runs";
    deleteButton->ButtonUpResponse.Invoke();
    EXPECT_EQ(deletion->CurrentPhase(), "In");
    EXPECT_FALSE(deletion->CountdownStarted());
    EXPECT_EQ(deletion->transform()->parent(), view->transform());
    // More than 3 s at 60 frames a second, well past the 1.75 s at which an uninterrupted bomb
    // would explode. A countdown still running after the release would have emptied the slot by
    // now.
    Frames(200);
    EXPECT_NE(records->GetDataById(track->StageId), nullptr) << "the track stays";
    EXPECT_FALSE(Hidden(play));
}

// A tap on the bomb (down and up within its first clip) asks with the
// delete-track popup; its yes, heard as the popup closes, deletes the track.
TEST_F(CloseUpPopupTest, ATapOnTheBombAsksWithTheDeleteTrackPopupWhoseYesDeletesTheTrack) {
    auto track = AddTrack(1);
    MapScrollDataItem* item = LoneItem(track);
    Open(track, item->TopMapInfo());
    deleteButton->ButtonDownResponse.Invoke();
    // About 0.08 s at 60 frames a second, well inside the In clip of 0.5 s, so the press counts as
    // a tap.
    Frames(5);
    // The up response comes before the fired one and already sets the phase back to In, after a
    // tap and after a hold alike. Whether it was a tap must therefore be settled at the release;
    // the phase no longer tells when the button fires.
    deleteButton->ButtonUpResponse.Invoke();
    deleteButton->ButtonFiredResponse.Invoke();
    EXPECT_EQ(LastAction(), "GO_TO_DELETE_TRACK_POPUP");
    EXPECT_EQ(deletion->CurrentPhase(), "In") << "the bomb is put back";
    EXPECT_NE(records->GetDataById(track->StageId), nullptr) << "nothing is deleted before the answer";

    Tamsel::Flow::ParameterDictionary no;
    no.insert_or_assign("DeleteConfirmed", std::any(false));
    // The answer comes back as a parameter when the popup regains focus. The no is tried first, to
    // show that it leaves the popup ready to take a later yes.
    view->GainFocus(no);
    EXPECT_NE(records->GetDataById(track->StageId), nullptr) << "a no keeps the track";

    Tamsel::Flow::ParameterDictionary yes;
    yes.insert_or_assign("DeleteConfirmed", std::any(true));
    view->GainFocus(yes);
    // No frames run between the answer and this check, so the deletion happens within GainFocus
    // and does not wait for an explosion.
    EXPECT_EQ(records->GetDataById(track->StageId), nullptr) << "the slot is empty";
    EXPECT_TRUE(item->TopMapInfo()->IsEmpty()) << "the card shows the emptied slot";
}

// A hold let go after the first clip is no tap: the bomb is put back and
// nothing asks.
TEST_F(CloseUpPopupTest, AHoldLetGoInTheCountDownAsksNothing) {
    auto track = AddTrack(1);
    Open(track);
    deleteButton->ButtonDownResponse.Invoke();
    Frames(40);
    // The same release and fired responses as for a tap, and only the time held differs. It is
    // what keeps a cancelled hold from opening the question.
    deleteButton->ButtonUpResponse.Invoke();
    deleteButton->ButtonFiredResponse.Invoke();
    EXPECT_NE(LastAction(), "GO_TO_DELETE_TRACK_POPUP");
}

TEST_F(CloseUpPopupTest, TheBombLetGoWhileReleasingExplodesAndEmptiesTheSlotWithItsFiles) {
    auto track = AddTrack(1);
    auto other = AddTrack(2);
    // Both tracks get a thumbnail and a record, so the checks at the end can show that deletion
    // goes by stage id and does not clear whole folders or saves.
    WriteThumbnail(track->StageId, PngBytes(4, 4, {1, 0, 0, 1}));
    WriteThumbnail(other->StageId, PngBytes(4, 4, {0, 1, 0, 1}));
    const auto trackFile = Tamsel::Racing::Utilities::FileSaveLoadHandler::GetDeviceFilePath(track->StageId);
    ASSERT_TRUE(trackFile.has_value());
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete and no longer open when the deletion removes it.
    std::ofstream(*trackFile) << "{}";
    RecordBestTimes(track->StageId, {{1, 30.0f}});
    RecordBestTimes(other->StageId, {{1, 40.0f}});
    MapScrollDataItem* item = LoneItem(track);
    Open(track, item->TopMapInfo());

    deleteButton->ButtonDownResponse.Invoke();
    // 100 frames must fall between 1.5 and 1.75 s, inside the short Releasing clip, which needs
    // frames of 0.015 to 0.0175 s. At 60 a second it is 1.67 s. Changing a clip length or the
    // frame step means counting again.
    Frames(100);  // In and CountDown (1.5 s): Releasing has started
    EXPECT_EQ(deletion->CurrentPhase(), "Explosion");
    deleteButton->ButtonUpResponse.Invoke();  // too late to cancel
    // Now at about 2 s, just into the explosion. The slot, files and record are gone when it
    // starts, not when it ends.
    Frames(20);
    EXPECT_EQ(records->GetDataById(track->StageId), nullptr) << "the slot is empty";
    EXPECT_FALSE(std::filesystem::exists(*trackFile));
    EXPECT_FALSE(std::filesystem::exists(Grids::StageScreenshotHandler::DefaultFolder() / (track->StageId + ".png")));
    EXPECT_FALSE(RaceResults::HasRecord(track->StageId));
    EXPECT_TRUE(item->TopMapInfo()->IsEmpty()) << "the card shows the emptied slot";
    // The popup closes while the explosion still plays. The bomb can outlive it because it was
    // moved under the flow manager when the button went down.
    EXPECT_EQ(LastAction(), "CLOSE");
    EXPECT_NE(records->GetDataById(other->StageId), nullptr) << "the other slots stay";
    EXPECT_TRUE(std::filesystem::exists(Grids::StageScreenshotHandler::DefaultFolder() / (other->StageId + ".png")));
    EXPECT_TRUE(RaceResults::HasRecord(other->StageId));
    // Watched through a handle: the bomb's component is freed when it goes.
    const Engine::Ref<TrackDeletion> bomb(deletion);
    EXPECT_NE(bomb.get(), nullptr) << "the explosion still plays";
    // Brings the total to 250 frames, about 4.17 s and past the explosion's end at 3.75. The plain
    // deletion pointer is dangling from here on.
    Frames(130);
    EXPECT_EQ(bomb.get(), nullptr) << "and then the bomb is gone";
}

TEST_F(CloseUpPopupTest, AStageIdTheTrackFilesRefuseDeletesNothing) {
    auto odd = std::make_shared<StageData>();
    odd->StageId = "../SaveFiles/StageDataManagerSaveFile";
    // Marked as filled, so that the refusal can come from the stage id alone and not from the slot
    // being empty.
    odd->IsEmpty = false;
    records->AddOrReplaceData(odd);
    auto track = AddTrack(1);
    Open(odd);
    // The id climbs out of its folder, so no track file path is given for it. Deletion reports
    // false and leaves the slot too, so a refused id does not end in a track that is half removed.
    EXPECT_FALSE(view->DeleteSelectedMap());
    EXPECT_NE(records->GetDataById(odd->StageId), nullptr) << "the slot stays";
    EXPECT_NE(records->GetDataById(track->StageId), nullptr);
}

}  // namespace
