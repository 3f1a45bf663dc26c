// The free-play builder's button layer on a small grid: the selected piece's
// panel and its rotate, delete and deselect buttons, the ways out by the
// back and race buttons with the popups they open, the onboarding that holds
// the player in, the race button's ready panel, the undo button's slots, and
// the builder camera and the start billboard given back after the racing choice.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/rig/CameraBrain.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeRacingSelectionState.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/ManualRotationTutorialContext.h"
#include "game/builder/UndoButton.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/UndoRedoManager.h"
#include "game/grid/components/BillboardVisualComponent.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/game/grid/GridTestScene.h"
#include "tests/support/RecordingModeStage.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::BuilderMode::UndoRedo::ICommand;
using Tapped = BuilderModeUIManager::ePreviousTappedButton;

using UITestStage = ModeStageTesting::RecordingModeStage;

/// A builder state that only answers to its id.
class UITestBuilderState : public BuilderModeState {};

/// The free-play context with its camera controller and its onboarding flag settable.
class UITestBuilderContext : public FreePlayBuilderModeContext {
public:
    using BuilderModeContext::m_BuilderModeCameraController;
    using BuilderModeContext::m_OnboardingInitialized;
};

/// The parts whose clean-up order counts, each noting its clean-up in a shared log.
using CleanUpLog = std::shared_ptr<std::vector<std::string>>;
// Notes its name before it calls the base class, so the log gives the order in which the clean-ups
// begin. The log is null until a test sets it, and without one the class acts like its base. The
// two classes below work the same way.
class UITestLoggingUIManager final : public FreePlayBuilderModeUIManager {
public:
    void CleanUp() override {
        if (log) log->push_back("interface");
        FreePlayBuilderModeUIManager::CleanUp();
    }
    CleanUpLog log;
};
class UITestLoggingOnboarding final : public BuilderFtuxContext {
public:
    // Written with a small u, unlike the interface's CleanUp; the override keyword makes the
    // compiler reject a mix-up.
    void Cleanup() override {
        if (log) log->push_back("onboarding");
        BuilderFtuxContext::Cleanup();
    }
    CleanUpLog log;
};
class UITestLoggingTutorial final : public ManualRotationTutorialContext {
public:
    void Cleanup() override {
        if (log) log->push_back("tutorial");
        ManualRotationTutorialContext::Cleanup();
    }
    CleanUpLog log;
};

/// The race validation: validity as the test sets it, announced as the real one does.
class UITestRaceConfiguration final : public RaceConfigurationManager {
public:
    // Recomputes nothing, so a validation asked for by the code under test cannot overturn the
    // value a test has set with SetRaceValid.
    void ValidateRaceConfiguration() override { OnRaceConfigurationUpdated().Invoke(); }
};

/// A command that does nothing.
class UITestCommand final : public ICommand {
public:
    // The undo test needs only the number of commands in the history, so they have nothing to do
    // or revert.
    void DoAction() override {}
    void UndoAction() override {}
    void CleanAction() override {}
};

// Each test gets a free-play context with its interface manager, two plain states and the real
// racing choice, over a grid and a recording stage. What the buttons do is read from the stage's
// actions, the context's current state and the panels' status. SetUp and TearDown can also be
// called as a pair inside a test to start afresh.
class BuilderUIManagerTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        // Sixteen tiles; the tests place pieces on tiles 0, 1 and 5.
        MakeGrid(4, 4);
        objects = MakeObjectManager();
        race = std::make_shared<UITestRaceConfiguration>();
        RacingServices::Set<RaceConfigurationManager>(race);
        // A stage of its own each time: the records of the one before stay in the data folder.
        stage = std::make_shared<UITestStage>("ui-test-stage-" + std::to_string(++m_Round), true);
        RacingServices::Set<IModeStage>(stage);

        Engine::GameObject* root = Engine::GameObject::Create("Builder");
        context = root->AddComponent<UITestBuilderContext>();
        // These two states have nothing but their ids, so entering them shows which way a button
        // led and starts no work of its own.
        for (const char* id : {"PLAY", "SAVE_MAP"}) {
            auto* state = Engine::GameObject::Create(id, root->transform())->AddComponent<UITestBuilderState>();
            state->SetBuilderModeStateID(eBuilderModeStateID::Cast(id));
            context->AddState(state);
        }
        // The real state, since the last test checks what leaving it gives back.
        racing = Engine::GameObject::Create("RacingSelection", root->transform())
                     ->AddComponent<BuilderModeRacingSelectionState>();
        racing->SetBuilderModeStateID(eBuilderModeStateID::RACING_SELECTION);
        context->AddState(racing);

        Engine::GameObject* ui = Engine::GameObject::Create("UI", root->transform());
        manager = ui->AddComponent<FreePlayBuilderModeUIManager>();
        manager->m_RaceButtonPanel = Panel("Race", ui);
        manager->m_BackButtonPanel = Panel("Back", ui);
        manager->m_RaceUnconnectedPanel = Panel("Ready", ui);
        // The manager and its panels are handed over before Initialize, which sets them up
        // together with the context. Parts given to the manager later need a CleanUp and a new
        // Initialize.
        context->m_BuilderModeUIManager = manager;
        context->Initialize();
    }
    // The context goes first, while the services and pieces it may still use exist, and the base
    // scene goes last. The localization and onboarding services are set by some tests only and are
    // removed in every case, so that none reaches the next round.
    void TearDown() override {
        context->Cleanup();
        objects->DestroyAllRegisteredObjects();
        Tamsel::Core::CoreServices::Remove<Tamsel::Localization::ILocalizationService>();
        RacingServices::Remove<FTUXController>();
        RacingServices::Remove<IModeStage>();
        RacingServices::Remove<RaceConfigurationManager>();
        GridTest::TearDown();
    }

    static EliteUIPanel* Panel(const char* name, Engine::GameObject* parent) {
        return Engine::GameObject::Create(name, parent->transform())->AddComponent<EliteUIPanel>();
    }
    /// A saved record of the stage under that name.
    void SaveRecord(const std::string& name) {
        auto record = std::make_shared<Grids::StageData>();
        // The record has to carry the id of this round's stage, as every round has a stage of its
        // own.
        record->StageId = stage->ModeStageId();
        record->StageName = name;
        record->IsEmpty = false;
        stage->records->AddOrReplaceData(record);
    }
    /// A placed piece, so the map is not empty.
    void PlacePiece() {
        GridObject* piece = MakePiece("TestPiece", 1, 1);
        piece->Initialize(nullptr, true);
        piece->AttachToTile(TileAt(1), false);
    }
    void SetOnboardingStep(Ftux::eFtuxStepsType step) {
        auto ftux = std::make_shared<FTUXController>();
        // The controller is moved to its step before it is registered, so whoever finds the
        // service sees it there already.
        ftux->SkipToFtuxStep(step);
        RacingServices::Set(ftux);
    }

    // Plain pointers to scene objects. Each SetUp replaces them, so a test that runs SetUp again
    // must not hold on to the earlier ones.
    GridObjectManager* objects = nullptr;
    std::shared_ptr<UITestRaceConfiguration> race;
    std::shared_ptr<UITestStage> stage;
    UITestBuilderContext* context = nullptr;
    BuilderModeRacingSelectionState* racing = nullptr;
    FreePlayBuilderModeUIManager* manager = nullptr;

private:
    // Lives as long as the fixture object, so it goes on counting when a test repeats SetUp: the
    // second round gets "ui-test-stage-2".
    int m_Round = 0;
};

TEST_F(BuilderUIManagerTest, TheSelectedPiecesButtonsTurnDeleteAndDropIt) {
    using Audio::BuilderModeAudioEvents;
    using Utilities::GameEventDispatcher;
    Engine::GameObject* ui = manager->gameObject();
    EliteUIPanel* rotatePanel = Panel("Rotate", ui);
    manager->m_RotatePanel = rotatePanel;
    auto button = [ui](const char* name) {
        return Engine::GameObject::Create(name, ui->transform())->AddComponent<Tamsel::UI::UIButton>();
    };
    Tamsel::UI::UIButton* rotate = button("RotateButton");
    Tamsel::UI::UIButton* remove = button("DeleteButton");
    Tamsel::UI::UIButton* deselect = button("DeselectButton");
    manager->m_RotateButton = rotate;
    manager->m_DeleteGridObjectButton = remove;
    manager->m_DeselectGridObjectButton = deselect;
    // SetUp has already initialized the manager without these buttons; starting it again makes it
    // take them in.
    manager->CleanUp();
    manager->Initialize(context);
    // Hidden at once, with no slide, so that the panel's later movements start from a known state.
    rotatePanel->Hide(0.0f, false, false);

    std::vector<GridObject*> rotated;
    std::vector<std::pair<GridObject*, GridObjectManualDeletionEvent::eManualDeletionType>> deleted;
    std::vector<std::string> sounds;
    GameEventDispatcher::AddEventHandler<GridObjectRotatedGameEvent>(
        [&rotated](GridObjectRotatedGameEvent& e) { rotated.push_back(e.GetGridObject()); });
    GameEventDispatcher::AddEventHandler<GridObjectManualDeletionEvent>(
        [&deleted](GridObjectManualDeletionEvent& e) { deleted.emplace_back(e.GetGridObject(), e.DeletionType()); });
    // Writes each sound event as one string: the type, "+piece" if it carries a piece, then the
    // terrain. A deletion without a piece therefore reads "PIECE_DELETE:ASPHALT".
    GameEventDispatcher::AddEventHandler<BuilderModeAudioEvents>([&sounds](BuilderModeAudioEvents& e) {
        sounds.push_back(std::string(Engine::EnumName(e.EventType())) + (e.GetGridObject() ? "+piece" : "") + ":" +
                         std::string(Engine::EnumName(e.TerrainType())));
    });

    for (Tamsel::UI::UIButton* b : {rotate, remove, deselect}) b->OnButtonFire();
    EXPECT_TRUE(rotated.empty() && deleted.empty() && sounds.empty()) << "no selection: every button does nothing";

    GridObject* piece = MakePiece("TestPiece", 1, 1);
    piece->Initialize(nullptr, true);
    piece->AttachToTile(TileAt(5), false);
    objects->ForceSelectedGridObject(piece);
    objects->FireOnGridObjectTouchEndedCallback(piece);
    // No frames pass in this test, so the panel is seen at the start of its slide: SHOWING and
    // HIDING, not SHOWN and HIDDEN.
    EXPECT_EQ(rotatePanel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWING) << "a touch ends on the selection";
    objects->FireOnGridObjectTouchMovedCallback(piece);
    EXPECT_EQ(rotatePanel->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDING) << "a drag hides it";
    // Brings the panel back, so that the deselection below has something to hide.
    objects->FireOnGridObjectTouchEndedCallback(piece);

    const float yaw = piece->TargetRotation().y;
    rotate->OnButtonFire();
    // The added 360 and the remainder take care of the wrap: a turn from 270 to 0 gives -270 + 360
    // = 90. The target rotation is compared, so the test need not wait for the piece to turn.
    EXPECT_NEAR(std::fmod(piece->TargetRotation().y - yaw + 360.0f, 360.0f), 90.0f, 0.01f);
    EXPECT_EQ(rotated, std::vector<GridObject*>{piece});

    deselect->OnButtonFire();
    EXPECT_EQ(objects->SelectedGridObject(), nullptr);
    EXPECT_EQ(rotatePanel->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDING) << "a deselection hides it";

    // The deselect button has just cleared the selection, and without one the delete button would
    // do nothing.
    objects->ForceSelectedGridObject(piece);
    sounds.clear();  // the pick and the drop sound of their own
    remove->OnButtonFire();
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].first, piece);
    EXPECT_EQ(deleted[0].second, GridObjectManualDeletionEvent::eManualDeletionType::UI);
    // Either stage of the removal will do; what counts is that the piece is on its way out.
    EXPECT_TRUE(objects->IsQueuedForDestruction(piece) || objects->IsBeingDestroyed(piece));
    EXPECT_EQ(sounds, std::vector<std::string>{"PIECE_DELETE:ASPHALT"}) << "the sound names no piece";
}

TEST_F(BuilderUIManagerTest, TheBackAndRaceButtonsLeaveByTheirDecisionTree) {
    auto untitled = std::make_shared<Tamsel::Localization::TableLocalizationService>();
    // A text other than "NEW TRACK", so the row named "MY TRACK" can pass only if the name is also
    // compared with the localized one.
    untitled->Texts["TRACK_UNTITLED"] = "MY TRACK";
    Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(untitled);

    enum class Press { BACK, RACE, BACK_TWICE };
    // One row for each way through the buttons. For the back button, an empty map or saving turned
    // off closes at once. Otherwise a disconnected track opens its own popup, a valid one with a
    // real name is saved and closed, and a valid one without such a name asks first. The race
    // button needs a valid track and then goes to the saving state instead of asking the stage for
    // anything.
    struct Case {
        const char* what;
        Press press;
        bool emptyMap;
        bool valid;
        const char* name;  // the saved record's name; null: no record
        bool disableSaveMap;
        Ftux::eFtuxStepsType step;
        const char* action;  // the last flow action asked of the stage; "" for none
        bool isPopUp;
        Tapped tapped;      // "PreviousTappedButton" of the disconnected-track popup
        bool trackHasName;  // "Track_Has_Name" given to it
        const char* state;  // the builder's state afterwards
        const char* savedName;
    };
    using S = Ftux::eFtuxStepsType;
    // Rows with this step run without any onboarding controller, because the loop registers one
    // only for other steps.
    const S done = S::FTUX_COMPLETED;
    const Case cases[] = {
        {"an empty map leaves at once, even disconnected", Press::BACK, true, false, "Loop Town", false, done, "CLOSE",
         false, Tapped::NONE, false, "PLAY", ""},
        {"saving turned off leaves at once", Press::BACK, false, true, "Loop Town", true, done, "CLOSE", false,
         Tapped::NONE, false, "PLAY", ""},
        {"a valid named track is saved and left", Press::BACK, false, true, "Loop Town", false, done, "CLOSE", false,
         Tapped::NONE, false, "PLAY", "Loop Town"},
        {"a valid track named NEW TRACK asks to save and quit", Press::BACK, false, true, "NEW TRACK", false, done,
         "GO_TO_GENERIC_MESSAGE_POPUP", true, Tapped::NONE, false, "PLAY", ""},
        {"a valid track with the untitled text asks to save and quit", Press::BACK, false, true, "MY TRACK", false,
         done, "GO_TO_GENERIC_MESSAGE_POPUP", true, Tapped::NONE, false, "PLAY", ""},
        {"a valid track without a record asks to save and quit", Press::BACK, false, true, nullptr, false, done,
         "GO_TO_GENERIC_MESSAGE_POPUP", true, Tapped::NONE, false, "PLAY", ""},
        {"a disconnected named track", Press::BACK, false, false, "Loop Town", false, done,
         "GO_TO_DISCONNECTED_TRACK_POPUP", true, Tapped::BACK, true, "PLAY", ""},
        {"a disconnected unnamed track", Press::BACK, false, false, "NEW TRACK", false, done,
         "GO_TO_DISCONNECTED_TRACK_POPUP", true, Tapped::BACK, false, "PLAY", ""},
        {"the race button on a disconnected named track", Press::RACE, false, false, "Loop Town", false, done,
         "GO_TO_DISCONNECTED_TRACK_POPUP", true, Tapped::RACE, false, "PLAY", ""},
        {"the race button on a valid track saves it first", Press::RACE, false, true, "Loop Town", false, done, "",
         false, Tapped::NONE, false, "SAVE_MAP", ""},
        {"after a disconnected back press, a named track asks to save and quit", Press::BACK_TWICE, false, true,
         "Loop Town", false, done, "GO_TO_GENERIC_MESSAGE_POPUP", true, Tapped::NONE, false, "PLAY", ""},
        {"the basic-tracks onboarding holds the back button", Press::BACK, true, true, "Loop Town", false,
         S::BUILDER_MODE_BASIC_TRACKS_TAB, "", false, Tapped::NONE, false, "PLAY", ""},
        {"up to the stadium step the back button works", Press::BACK, true, true, "Loop Town", false, S::STADIUM_TIME,
         "CLOSE", false, Tapped::NONE, false, "PLAY", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row uses the fixture as SetUp left it and each later one rebuilds it, which
        // also gives the row a stage with no recorded actions. TearDown removes the localization
        // service, so it has to be set again.
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
            Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(untitled);
        }
        if (!c.emptyMap) PlacePiece();
        if (c.name != nullptr) SaveRecord(c.name);
        manager->SetDisableBackButtonSaveMap(c.disableSaveMap);
        if (c.step != done) SetOnboardingStep(c.step);
        // Every row starts in PLAY, so finding SAVE_MAP afterwards means that the button changed
        // the state.
        context->SetState(eBuilderModeStateID::PLAY);
        // The double press starts out disconnected whatever its row says, since the row gives the
        // validity at the second press.
        race->SetRaceValid(c.press != Press::BACK_TWICE && c.valid);
        // Loop Town is valid and named at the second press, which in an earlier row saves and
        // closes. Here the manager still remembers the first, disconnected back press, so it asks
        // to save and quit instead.
        if (c.press == Press::BACK_TWICE) {
            manager->TriggerBackButton();  // disconnected: the popup, which the player leaves to repair the track
            race->SetRaceValid(true);
        }
        if (c.press == Press::RACE)
            manager->TriggerRaceButton();
        else
            manager->TriggerBackButton();

        if (*c.action == '\0') {
            EXPECT_TRUE(stage->actions.empty() || c.press == Press::BACK_TWICE);
        } else {
            ASSERT_FALSE(stage->actions.empty());
            // The last action is the one to judge: the double press has recorded its first popup
            // before it.
            const UITestStage::Action& action = stage->actions.back();
            EXPECT_EQ(action.key, c.action);
            EXPECT_EQ(action.isPopUp, c.isPopUp);
            const std::string key = c.action;
            // A missing key makes at() throw and a value of another type makes any_cast throw, so
            // the popup's parameters must match in both. The context in particular has to be
            // stored as a pointer to the base class.
            if (key == "GO_TO_GENERIC_MESSAGE_POPUP") {
                EXPECT_EQ(std::any_cast<std::string>(action.parameters.at("GENERIC_MESSAGE_LOCALIZED_KEY")),
                          "SAVE_QUIT_POPUP");
                EXPECT_EQ(std::any_cast<std::string>(action.parameters.at("POPUP_ID_KEY")), "BuilderModeExitPopup");
            } else if (key == "GO_TO_DISCONNECTED_TRACK_POPUP") {
                EXPECT_EQ(std::any_cast<Tapped>(action.parameters.at("PreviousTappedButton")), c.tapped);
                EXPECT_EQ(std::any_cast<BuilderModeContext*>(action.parameters.at("BuilderModeContext")),
                          static_cast<BuilderModeContext*>(context));
                // The key is left out rather than set to false, so its presence is the answer. The
                // race button does not give it even for a named track.
                EXPECT_EQ(action.parameters.count("Track_Has_Name"), c.trackHasName ? 1u : 0u);
            } else {
                EXPECT_TRUE(action.parameters.empty());
            }
        }
        ASSERT_NE(context->CurrentState(), nullptr);
        EXPECT_EQ(context->CurrentState()->StateID(), c.state);
        EXPECT_EQ(context->MapName(), c.savedName);
        EXPECT_EQ(manager->PreviousTappedButton(), *c.action == '\0' ? Tapped::NONE : c.tapped)
            << "the closing action forgets the button; the disconnected popup keeps it";
    }
}

TEST_F(BuilderUIManagerTest, TheReadyPanelMovesOnlyWhenTheValidityChanges) {
    EliteUIPanel* ready = manager->m_RaceUnconnectedPanel.get();
    int slides = 0;
    // Counts finished slides, which tells one movement from two where the status alone would look
    // the same.
    ready->OnCompleteCallback.Add({&slides, [&slides](bool, EliteUIPanel*) { ++slides; }});
    Frames(1);
    // The starting status is read rather than assumed; the check is only that a valid track leaves
    // it as it is.
    const EliteUIPanel::ePanelStatus initial = ready->CurrentStatus();
    race->SetRaceValid(true);
    race->OnRaceConfigurationUpdated().Invoke();
    EXPECT_EQ(ready->CurrentStatus(), initial) << "valid from the start: nothing moves";

    race->SetRaceValid(false);
    race->OnRaceConfigurationUpdated().Invoke();
    race->OnRaceConfigurationUpdated().Invoke();
    EXPECT_EQ(ready->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDING) << "hidden once for two validations";
    // Half a second, enough for the slide to end.
    Frames(30);
    EXPECT_EQ(ready->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN);
    EXPECT_EQ(slides, 1);
    ready->Show(0.0f, false, false);  // shown by someone else (an onboarding step)
    // The manager reacts to a change of validity, not to the panel's status. If it compared the
    // two, it would hide the panel again here and undo what the onboarding step had shown.
    race->OnRaceConfigurationUpdated().Invoke();
    EXPECT_EQ(ready->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN) << "still invalid: the panel is left alone";
    ready->Hide(0.0f, false, false);

    race->SetRaceValid(true);
    race->OnRaceConfigurationUpdated().Invoke();
    race->OnRaceConfigurationUpdated().Invoke();
    Frames(30);
    EXPECT_EQ(ready->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN);
    // One hide and one show by the manager. The direct Show and Hide in between, without a
    // duration, are not counted.
    EXPECT_EQ(slides, 2);
}

TEST_F(BuilderUIManagerTest, TheUndoButtonLightsOneSlotPerActionUpToFive) {
    auto undo = std::make_shared<UndoRedoManager>();
    // Registered before the manager starts again below, because the button follows the history
    // held by this service.
    RacingServices::Set(undo);
    undo->Initialize();
    Engine::GameObject* node = Engine::GameObject::Create("Undo", manager->transform());
    auto* visual = node->AddComponent<UndoButtonVisual>();
    std::vector<Engine::GameObject*> slots;
    for (int i = 0; i < 5; ++i) {
        slots.push_back(Engine::GameObject::Create("Slot" + std::to_string(i), node->transform()));
        visual->m_SlotSceneNodes.emplace_back(slots.back());
    }
    auto* button = node->AddComponent<UndoButton>();
    button->m_UndoButtonVisual = visual;
    manager->m_UndoButton = button;
    // The button was added after SetUp, so the manager has to start again to take it in.
    manager->CleanUp();
    manager->Initialize(context);

    auto lit = [&] {
        int count = 0;
        for (Engine::GameObject* slot : slots) count += slot->activeSelf() ? 1 : 0;
        return count;
    };
    // The slots already match the empty history right after Initialize, without waiting for a
    // first action.
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(visual->IsEnabled);
    // The history holds five, so the sixth command pushes the first one out and the count stays at
    // 5.
    for (int i = 0; i < 6; ++i) undo->AddAction(std::make_shared<UITestCommand>());
    EXPECT_EQ(lit(), 5) << "a sixth action drops the oldest";
    EXPECT_TRUE(visual->IsEnabled);
    EXPECT_EQ(manager->UIElements().back().get(), node) << "the undo button is switched with the interface";

    visual->OnButtonFire();
    EXPECT_EQ(lit(), 4);
    visual->OnButtonFire();
    EXPECT_EQ(lit(), 3) << "an undo after an undo reverts the one before";
    // Three actions are left for four presses: the count goes 3, 2, 1, 0, and the last press finds
    // nothing and must do no harm.
    for (int i = 0; i < 4; ++i) visual->OnButtonFire();
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(visual->IsEnabled) << "nothing left to undo";

    manager->CleanUp();
    // The history now holds an action while the slots still show none, so the button has really
    // let go of it.
    undo->AddAction(std::make_shared<UITestCommand>());
    EXPECT_EQ(lit(), 0) << "a cleaned-up button no longer follows the history";
    // Started again so that TearDown cleans up a manager in its normal state.
    manager->Initialize(context);
    undo->CleanUp();
    // TearDown does not know this service, so the test removes it itself.
    RacingServices::Remove<UndoRedoManager>();
}

TEST_F(BuilderUIManagerTest, TheOnboardingAndItsTutorialAreCleanedUpAfterTheInterface) {
    // Shared by the three parts and the test, so the list outlives the test's body and a clean-up
    // during TearDown still has somewhere to write.
    const auto log = std::make_shared<std::vector<std::string>>();
    // The context cleans up only the manager it holds, so the one about to be replaced is cleaned
    // up by hand first.
    manager->CleanUp();
    auto* logged = Engine::GameObject::Create("LoggedUI", context->transform())->AddComponent<UITestLoggingUIManager>();
    logged->log = log;
    context->m_BuilderModeUIManager = logged;
    auto* tutorial =
        Engine::GameObject::Create("Tutorial", context->transform())->AddComponent<UITestLoggingTutorial>();
    tutorial->log = log;
    context->m_ManualRotationTutorial = tutorial;
    auto* onboarding =
        Engine::GameObject::Create("Onboarding", context->transform())->AddComponent<UITestLoggingOnboarding>();
    onboarding->log = log;
    context->m_BuilderFtuxContext = onboarding;
    context->m_OnboardingInitialized = true;  // the builder was entered through its menu entry
    context->Cleanup();
    EXPECT_EQ(*log, (std::vector<std::string>{"interface", "onboarding", "tutorial"}));
    // The order has been compared by now; TearDown then works with the fixture's own manager
    // again.
    context->m_BuilderModeUIManager = manager;
}

TEST_F(BuilderUIManagerTest, BackFromTheRacingChoiceAfterANamingGivesTheBuilderCameraAndBillboardsBack) {
    Engine::GameObject* rig = Engine::GameObject::Create("BuilderModeCamera");
    // The rig is put together by hand: the controller and handler on the root, the main camera
    // with its brain and the virtual camera below it. All links are made before the controller's
    // Initialize, and the check of the brain after it makes sure the rig is complete before
    // anything relies on it.
    auto* controller = rig->AddComponent<BuilderModeCameraController>();
    auto* handler = rig->AddComponent<DynamicCameraHandler>();
    Engine::GameObject* main = Engine::GameObject::Create("Main", rig->transform());
    handler->m_Camera = main->AddComponent<Engine::Camera>();
    main->AddComponent<Engine::Rig::CameraBrain>();
    Engine::GameObject* virtualNode = Engine::GameObject::Create("Virtual", rig->transform());
    handler->m_VirtualCamera = virtualNode->AddComponent<Engine::Rig::VirtualCamera>();
    virtualNode->AddComponent<Engine::Rig::FramingTransposer>();
    handler->m_CameraMovementFollowTarget = Engine::GameObject::Create("Target", rig->transform())->transform();
    controller->SetMainCamera(handler->m_Camera.get());
    controller->SetDynamicCameraHandler(handler);
    context->m_BuilderModeCameraController = controller;
    controller->Initialize({});
    ASSERT_NE(handler->CameraBrain(), nullptr) << "the main camera's brain";
    // The id and the unique mark make this the race's start piece. The billboard is reached
    // through that piece, so the test stops early if the manager does not find it.
    GridObject* start = MakePiece(std::string(GridObjectManager::RACE_START_ITEM_ID), 1, 1);
    start->Attributes().m_IsUnique = true;
    start->Initialize(nullptr, true);
    start->AttachToTile(TileAt(0), false);
    Engine::GameObject* billboardNode = Engine::GameObject::Create("Billboard", start->transform());
    start->AddGridObjectComponent(billboardNode->AddComponent<Grids::Component::BillboardVisualComponent>(), false,
                                  false);
    ASSERT_EQ(objects->GetStartPiece(), start);

    struct Case {
        const char* what;
        const char* before;  // the state before RACING_SELECTION
        bool restored;
    };
    // The state before the racing choice decides. Coming from SAVE_MAP, the camera, its brain, its
    // priority and the billboard are given back; coming from PLAY they stay as they were.
    const Case cases[] = {{"after the naming sequence", "SAVE_MAP", true},
                          {"after a save without naming", "PLAY", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is switched off again for each case, or the second would find what the first
        // had restored. The priority of 5 differs from the restored 15, so both outcomes can be
        // told apart.
        controller->DeactivateCamera();
        handler->CameraBrain()->setEnabled(false);
        handler->m_VirtualCamera->SetPriority(5);
        billboardNode->SetActive(false);
        context->SetState(c.before);
        context->SetState(eBuilderModeStateID::RACING_SELECTION);
        // Acts as the player coming back from the racing choice with 0, which leads to PLAY in
        // both cases.
        stage->OnFocusGainActionTriggered().Invoke({{"RACING_SELECTION_EXIT_CHOICE", 0}});
        ASSERT_NE(context->CurrentState(), nullptr);
        EXPECT_EQ(context->CurrentState()->StateID(), "PLAY");
        EXPECT_EQ(controller->IsCameraActive(), c.restored);
        EXPECT_EQ(handler->CameraBrain()->enabled(), c.restored);
        EXPECT_EQ(handler->m_VirtualCamera->Priority(), c.restored ? 15 : 5);
        EXPECT_EQ(billboardNode->activeSelf(), c.restored) << "the start piece's billboard";
    }
}

}  // namespace
