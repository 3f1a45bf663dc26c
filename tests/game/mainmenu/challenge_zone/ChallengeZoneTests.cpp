// The challenge zone: where the player came from and went (analytics), the
// mode buttons and their refusal, the cards' shine and the states.

#include <gtest/gtest.h>

#include <optional>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/meta/ratings/RateThisAppConfiguration.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenge_zone/ChallengeZoneCard.h"
#include "game/challenge_zone/ChallengeZoneContext.h"
#include "game/challenge_zone/ChallengeZoneTypes.h"
#include "game/challenge_zone/ChallengeZoneUIManager.h"
#include "game/challenge_zone/ChallengeZoneView.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/marketing/MarketingUtilities.h"
#include "game/racing/mode/CarsRenderSetup.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"
#include "tests/support/AdMoments.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using Tamsel::UI::UIButton;

// Every answer is worked out from the one step field, so a test moves the player through the
// onboarding by writing a number and nothing else can fall out of line with it.
class TestZoneOnboarding : public IFtuxProgress {
public:
    // With this default both completion questions answer true, so a test that never sets a step
    // runs as a player who is past the onboarding.
    int step = 99990;
    bool IsFtuxCompleted() const override { return step == 99990; }
    // Step 60 counts as still inside the challenge onboarding and step 70 as past it, although at
    // 70 IsFtuxCompleted still answers false.
    bool IsChallengeFTUXCompleted() const override { return step > 69; }
    int CurrentFtuxStepNumber() const override { return step; }
};

// Gives each test a launched flow, a recording of the analytics events and a hand-wired zone made
// of a view, a UI manager, four mode buttons, a back button and a puzzle card. Tests call the view
// and UI manager directly, or use MakeChain to run one state in a small context of its own. The
// test that opens the zone through the flow works on the zone found there, not on view and ui.
class ChallengeZoneTest : public StatusTesting::StatusTest {
protected:
    // The order matters: the base set-up comes first, the types and the onboarding service are in
    // place before the flow launches, and the zone's objects are built once the flow has run a few
    // frames.
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeZoneTypes();
        Tamsel::Racing::RegisterMainMenuTypes();  // the home screen the flow opens
        onboarding = std::make_shared<TestZoneOnboarding>();
        // The service registry and the fixture share this object, so a later write to
        // onboarding->step is what the zone code reads through IFtuxProgress.
        RacingServices::Set<IFtuxProgress>(onboarding);
        events = Tamsel::Analytics::RecordingEventHandler::Install();
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        // Both car selection actions are pointed at the home screen, so firing a mode button
        // leaves its key in LastUsedActionKey without needing a car selection scene. A key that
        // the flow data already defines is kept as it is.
        for (const char* key : {"GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE", "GO_TO_MONSTER_TRUCK_CAR_SELECTION"}) {
            if (!flow.FlowActions.ContainsKey(key))
                flow.FlowActions.Add(key, std::make_shared<Tamsel::Flow::ActionNode>(key, "RX_MAIN_MENU"));
        }
        flow.Launch();
        Frames(3);

        root = Engine::GameObject::Create("ChallengeZone");
        view = root->AddComponent<ChallengeZoneView>();
        ui = root->AddComponent<ChallengeZoneUIManager>();
        // The view and the UI manager refer to each other, so both links are set here: ui reports
        // the exit point to view, and the tests read it back from there.
        view->m_UIManager = ui;
        ui->m_View = view;
        auto button = [&](const char* name) {
            return Engine::GameObject::Create(name, root->transform())->AddComponent<UIButton>();
        };
        ui->m_ChallengeButtonRace = button("Race");
        ui->m_ChallengeButtonPuzzle = button("Puzzle");
        ui->m_EndlessRunnerButton = button("Endless");
        ui->m_MonsterTruckButton = button("MonsterTruck");
        ui->m_BackButton = button("Back");
        // Only the puzzle card gets a manager here. The race card's manager is checked on the zone
        // that the flow opens.
        ui->m_PuzzleChallengeManager =
            Engine::GameObject::Create("PuzzleCard", root->transform())->AddComponent<ChallengeManager>();
        ui->m_PuzzleChallengeManager->m_ChallengeType = GameEnums::eChallengeType::PUZZLE;
    }
    // The recorder is taken off both the plain and the timed event handlers before the base tears
    // down, so it does not go on recording into the next test.
    void TearDown() override {
        Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(events);
        Tamsel::Analytics::TamselTelemetry::RemoveTimedEventHandler(events);
        StatusTest::TearDown();
    }

    // Returns a copy of the first close event recorded, or nothing if the screen has not reported
    // one. Callers must check has_value before they read the parameters.
    std::optional<Tamsel::Analytics::TelemetryRecord> Closed() const {
        for (const auto& record : events->Events())
            if (record.Name == ChallengeZoneView::CLOSE_CHALLENGE_SCREEN_EVENT) return record;
        return std::nullopt;
    }

    /// A context on the zone's buttons whose first state is a TState, followed by idle; not started.
    template <class TState>
    struct Chain {
        // The tests unpack this struct by position, as in [context, marketing, idle], so changing
        // the order of the members changes what those names mean.
        ChallengeZoneContext* context;
        TState* first;
        ChallengeZoneIdleState* idle;
    };
    // The context is handed back unstarted so that a test can fill in the state's fields first and
    // then call Initialize and StartContext. TState must be a component that has the state ID and
    // next-state setters used below.
    template <class TState>
    Chain<TState> MakeChain() {
        // Each call makes a new holder, so a test that loops over cases gets a fresh context and
        // fresh states on every pass, while the buttons in ui stay the same ones.
        auto* holder = Engine::GameObject::Create("Zone", root->transform());
        auto* context = holder->AddComponent<ChallengeZoneContext>();
        context->m_UIManager = ui;
        auto* first = Engine::GameObject::Create("First", holder->transform())->AddComponent<TState>();
        auto* idle = Engine::GameObject::Create("Idle", holder->transform())->AddComponent<ChallengeZoneIdleState>();
        first->SetStateID("First");
        idle->SetStateID("Idle");
        // Idle is where the first state leads, so a test reads CurrentState() == idle as the first
        // state having finished, and CurrentState() == first as it still waiting.
        first->SetNextStateReference(idle);
        context->AddState(first);
        context->AddState(idle);
        context->SetInitialState(first);
        return {context, first, idle};
    }

    std::shared_ptr<TestZoneOnboarding> onboarding;
    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> events;
    Engine::GameObject* root = nullptr;
    ChallengeZoneView* view = nullptr;
    ChallengeZoneUIManager* ui = nullptr;
};

TEST_F(ChallengeZoneTest, EntryPointIsTheModeLeftOnceThenTheMainMenuAndTheOnboardingDuringIt) {
    Saves().Save(ChallengeZoneView::LAST_CHALLENGE_TYPE_KEY, "return_challenge_er");
    view->OnViewLoading({});
    EXPECT_EQ(view->EntryPoint(), "return_challenge_er");
    // The fallback "unset" differs from any value the zone stores, so a missing key cannot pass
    // for a stored one here.
    EXPECT_EQ(Saves().Load(ChallengeZoneView::LAST_CHALLENGE_TYPE_KEY, "unset"), "");
    // The first load used up the saved mode, so a second load with nothing saved in between falls
    // back to the main menu.
    view->OnViewLoading({});
    EXPECT_EQ(view->EntryPoint(), "main_menu");

    // During the onboarding the entry point is "ftux" whatever was saved, and the saved mode is
    // not used up: it is still there after the load.
    onboarding->step = 40;
    Saves().Save(ChallengeZoneView::LAST_CHALLENGE_TYPE_KEY, "return_challenge_puzzle");
    view->OnViewLoading({});
    EXPECT_EQ(view->EntryPoint(), "ftux");
    EXPECT_EQ(Saves().Load(ChallengeZoneView::LAST_CHALLENGE_TYPE_KEY, "unset"), "return_challenge_puzzle");
}

TEST_F(ChallengeZoneTest, LeavingByBackReportsTheWholeSecondsStayed) {
    view->OnViewLoading({});
    ui->Init();
    // 127 frames of 0.1 s make 12.7 s. The report must say 12, so the seconds are cut off and not
    // rounded, which would give 13.
    Frames(127, 0.1f);
    ui->OnBackButtonFired();
    EXPECT_EQ(FlowManager::Instance()->LastUsedActionKey(), "CLOSE");
    // This view was not opened by the flow, so the CLOSE action does not reach it and the test
    // closes it by hand to get the event sent.
    view->CloseView({});
    const auto record = Closed();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Parameters.at("duration"), "12");
    EXPECT_EQ(record->Parameters.at("entry_point"), "main_menu");
    EXPECT_EQ(record->Parameters.at("exit_point"), "main_menu");
    EXPECT_EQ(record->Parameters.at("nb_locked_challenges"), "0");
    EXPECT_EQ(record->Parameters.at("custom"), "True");
}

TEST_F(ChallengeZoneTest, RefusedCardTapAfterTheFirstCarPayoffRefusesEveryModeButtonUntilFocusReturns) {
    // Step 60 is below the 70 from which the challenge onboarding counts as completed, and it is
    // the step at which the puzzle card turns the tap down.
    onboarding->step = 60;
    ui->Init();
    ui->OnChallengeFiredPuzzle();
    EXPECT_TRUE(ui->TapsRefused());
    EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches()) << "the card gives touches back";
    // Neither button is refused for its own sake at step 60: the same endless tap goes through
    // further down, once the refusal is lifted. What stops them here is the state left by the
    // puzzle card.
    ui->OnEndlessFired();
    ui->OnMonsterTruckFired();
    EXPECT_NE(FlowManager::Instance()->LastUsedActionKey(), "GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE");
    EXPECT_NE(FlowManager::Instance()->LastUsedActionKey(), "GO_TO_MONSTER_TRUCK_CAR_SELECTION");
    // The refused puzzle tap still saved its own mode, and the two taps after it did not overwrite
    // it, so they stopped before saving anything.
    EXPECT_EQ(Saves().Load(ChallengeZoneView::LAST_CHALLENGE_TYPE_KEY, "unset"), "return_challenge_puzzle");

    // Show is what lifts the refusal. The step is still 60, so the change in behaviour comes from
    // this call alone.
    ui->Show();
    EXPECT_FALSE(ui->TapsRefused());
    ui->OnEndlessFired();
    EXPECT_EQ(FlowManager::Instance()->LastUsedActionKey(), "GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE");
    EXPECT_EQ(view->ExitPoint(), "ChallengeER");
    EXPECT_EQ(Saves().Load(ChallengeZoneView::LAST_CHALLENGE_TYPE_KEY, "unset"), "return_challenge_er");
}

TEST_F(ChallengeZoneTest, CardsShineEveryThreeSecondsAfterTheLastShineExceptDuringTheChallengeSteps) {
    // The four steps below 70 must give no shine at all, and 70 is the first one past the
    // challenge onboarding, so it must give the full rhythm.
    for (int step : {40, 50, 56, 60, 70}) {
        SCOPED_TRACE(step);
        onboarding->step = step;
        auto* card = Engine::GameObject::Create("Card", root->transform())->AddComponent<ChallengeZoneCard>();
        card->m_PermaShineEffect =
            Engine::GameObject::Create("Shine", card->transform())->AddComponent<Engine::MeshRenderer>();
        card->Initialize();
        const bool shines = step == 70;
        // The first shine starts within Initialize, before any frame has run, so the count is
        // already 1 here.
        EXPECT_EQ(card->ShineCount(), shines ? 1 : 0);
        Frames(39, 0.1f);  // the shine (1 s) and almost the whole pause (3 s)
        EXPECT_EQ(card->ShineCount(), shines ? 1 : 0);
        // 39 frames reach 3.9 s and these two reach 4.1 s, just past the 4 s that one shine and
        // its pause take together, so the second shine has begun.
        Frames(2, 0.1f);
        EXPECT_EQ(card->ShineCount(), shines ? 2 : 0);
        card->CleanUp();
        // Five seconds is longer than the whole 4 s cycle, so a timer that survived CleanUp would
        // have raised the count by now.
        Frames(50, 0.1f);
        EXPECT_EQ(card->ShineCount(), shines ? 2 : 0) << "cleaned up";
    }
    // The step is still 70 from the last pass of the loop, so the onboarding does not hold this
    // card back. It stays at 0 because it has no shine effect.
    auto* plain = Engine::GameObject::Create("Plain", root->transform())->AddComponent<ChallengeZoneCard>();
    plain->Initialize();
    EXPECT_EQ(plain->ShineCount(), 0) << "no shine effect";
}

TEST_F(ChallengeZoneTest, ShineSweepsTheMaterialFlashesThePunchAndRestsBetweenShines) {
    auto* card = Engine::GameObject::Create("Card", root->transform())->AddComponent<ChallengeZoneCard>();
    auto* shine = Engine::GameObject::Create("Shine", card->transform())->AddComponent<Engine::MeshRenderer>();
    // The shared material starts fully transparent. That gives the later check something to
    // compare with: if the card animated this material and not a copy, its alpha would change
    // during the shine.
    auto shared = std::make_shared<Engine::Material>("Unlit/Transparent");
    shared->setColor(Engine::Color(1, 1, 1, 0));
    shine->setSharedMaterial(shared);
    auto* punch = Engine::GameObject::Create("Punch", card->transform())->AddComponent<Tamsel::Sprites::TamselSprite>();
    // The punch starts invisible, so the alpha above 0.5 half-way through can only come from the
    // shine.
    punch->SetAlpha(0.0f);
    card->m_PermaShineEffect = shine;
    card->m_ForegroundPunch = punch;
    card->Initialize();
    Engine::Material* material = card->ShineMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, shared.get()) << "the card animates its own copy";

    Frames(5, 0.1f);  // half-way
    // The bounds are wide on purpose of the check: half-way through the 1 s sweep the offset must
    // be well clear of both ends, without tying the test to the exact curve.
    EXPECT_GT(material->mainTextureOffset().x, 0.2f);
    EXPECT_LT(material->mainTextureOffset().x, 0.8f);
    EXPECT_NEAR(material->color().a, 1.0f, 0.01f) << "opaque between 0.4 s and 0.6 s";
    EXPECT_GT(punch->Alpha(), 0.5f) << "the punch rises from 0.25 s";
    EXPECT_TRUE(card->IsShining());

    // Eleven frames make 1.1 s, so the 1 s shine is over and the material and the punch must both
    // be back in their resting state.
    Frames(6, 0.1f);  // past the end
    EXPECT_FALSE(card->IsShining());
    EXPECT_EQ(material->mainTextureOffset(), ChallengeZoneCard::SHINE_REST_OFFSET);
    EXPECT_FLOAT_EQ(material->color().a, 0.0f);
    EXPECT_FLOAT_EQ(punch->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(shared->color().a, 0.0f) << "the shared material is left alone";

    // 43 frames in all make 4.3 s. The second shine starts at about 4 s, so it is some 0.3 s in
    // and the offset is moving again.
    Frames(32, 0.1f);  // the next shine is under way
    EXPECT_EQ(card->ShineCount(), 2);
    EXPECT_GT(material->mainTextureOffset().x, -1.0f);
    card->CleanUp();
    Frames(20, 0.1f);
    EXPECT_FALSE(card->IsShining()) << "stopped by the clean-up";
}

TEST_F(ChallengeZoneTest, LastOnboardingRunsOnceAndLeavesTouchesOnWhenItsVoiceOverCannotPlay) {
    onboarding->step = 60;
    auto [context, last, idle] = MakeChain<ChallengeZoneLastFtuxState>();
    auto* face = Engine::GameObject::Create("Face", ui->m_EndlessRunnerButton->transform())
                     ->AddComponent<Tamsel::Sprites::TamselSprite>();
    auto* backHint = ui->m_BackButton->gameObject()->AddComponent<HintUIButtonEffect>();
    // The state's fields must be filled before Initialize and StartContext below, because the
    // state acts on them within the next two frames.
    last->m_ButtonsToDisable = {ui->m_EndlessRunnerButton};
    last->m_SpritesToGrayOut = {face};
    last->m_GrayOutColor = Engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
    last->m_BackButtonHintEffect = backHint;
    context->Initialize({});
    context->StartContext();
    Frames(2);
    // With no voice-over to wait for, the state passes on to idle within two frames, yet the
    // disabled button, the gray face and the back hint it set up all outlast it.
    EXPECT_EQ(context->CurrentState(), idle);
    EXPECT_TRUE(Saves().Load(ChallengeZoneLastFtuxState::CHALLENGE_ZONE_SHOWN_LAST_STEP, false));
    EXPECT_FALSE(ui->m_EndlessRunnerButton->IsEnabled);
    EXPECT_EQ(face->Color(), Engine::Color(0.3f, 0.3f, 0.3f, 1.0f)) << "grayed out";
    // The hint alternates between a running sequence and a timer for the next one, so either of
    // the two counts as the hint being on.
    EXPECT_TRUE(backHint->IdleHintSequence().IsActive() || backHint->IdleHintTimer().IsStarted())
        << "the way out is hinted";
    EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches());

    // The button is enabled again first; otherwise the second run would prove nothing, as the
    // button would still be disabled from the first.
    ui->m_EndlessRunnerButton->SetEnabled(true);
    // This second state is not part of the context's chain. It is started by hand, finds the saved
    // flag from the first run and must leave the button alone.
    auto* again = Engine::GameObject::Create("Again", root->transform())->AddComponent<ChallengeZoneLastFtuxState>();
    again->m_ButtonsToDisable = {ui->m_EndlessRunnerButton};
    again->Initialize(context);
    again->StartState();
    EXPECT_TRUE(ui->m_EndlessRunnerButton->IsEnabled) << "already shown once";
}

TEST_F(ChallengeZoneTest, BackFromAGameTheRatingPromptTakesTheAdsPlace) {
    // The network is reported as reachable, both as a kind of connection and through the callback,
    // before the rating manager is first created.
    auto* reachability = Tamsel::Networking::TamselInternetReachability::Instance();
    reachability->SetNetworkReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    reachability->InternetIsReachableCallback("true");
    Tamsel::Meta::RateThisAppManager::PrewarmInstance();
    auto* rating = Tamsel::Meta::RateThisAppManager::Instance();
    // One loop is enough for the prompt and one prompt is the limit for the session, so the prompt
    // is due on the first return from a game and not on the second.
    rating->Config()->LoadFromJsonString(R"({"MinLoopsLifetime": 1, "MinLoopsSession": 1, "MaxPerSession": 1})");
    struct Case {
        const char* lastView;
        int loops;     // the session's loops after the zone opened
        bool adWaits;  // the challenge-exit ad is waited for
    };
    AdTesting::AdMoments ads;
    // The order of the cases matters, as the rating manager keeps its counts between them. From
    // the main menu no loop is counted. The race brings the count to 1, which shows the prompt and
    // skips the ad. The puzzle brings it to 2, but the one prompt is spent, so the state waits for
    // the ad.
    for (const Case c :
         {Case{"RX_MAIN_MENU", 0, false}, Case{"RACE_CHALLENGE_SCENE", 1, false}, Case{"PUZZLE_SCENE", 2, true}}) {
        SCOPED_TRACE(c.lastView);
        FlowManager::Instance()->SetLastActiveViewKey(c.lastView);
        // The ad is staged in every case, so where the state does not wait, the reason is not a
        // missing ad.
        ads.Stage(true);
        auto [context, marketing, idle] = MakeChain<ChallengeZoneMarketing>();
        context->Initialize({});
        context->StartContext();
        Frames(2);
        EXPECT_EQ(rating->GameLoopsCompletedThisSession(), c.loops);
        // The cast gives both branches of the conditional a common type, since the two state
        // pointers are of different classes.
        EXPECT_EQ(context->CurrentState(), c.adWaits ? static_cast<MachineState*>(marketing) : idle)
            << "the first loop back shows the prompt in place of the ad; the session's one prompt is then spent";
        if (c.adWaits) ads.End();
        ads.Stage(false);
        Frames(2);
        context->Cleanup();
    }
    EXPECT_EQ(rating->TriggersThisSession(), 1);
}

}  // namespace

namespace {

TEST_F(ChallengeZoneTest, ZoneOpensFromTheFlowRunsItsStatesToIdleAndBackClosesIt) {
    FlowManager& flow = *FlowManager::Instance();
    ASSERT_TRUE(flow.TriggerAction("GO_TO_CHALLENGE_ZONE"));
    ChallengeZoneView* zone = nullptr;
    // The flow changes views over several frames, so the test polls. The cast gives null for any
    // other view, and the limit of 60 frames turns a zone that never opens into a failed assertion
    // and not an endless loop.
    for (int i = 0; i < 60 && zone == nullptr; ++i) {
        Frame();
        zone = dynamic_cast<ChallengeZoneView*>(flow.CurrentView());
    }
    ASSERT_NE(zone, nullptr);
    // The zone's states need a few frames to hand over to each other before the context rests in
    // Idle.
    Frames(3);
    ChallengeZoneContext* context = zone->m_Context.get();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "Idle");
    ChallengeZoneUIManager* zoneUI = zone->m_UIManager.get();
    ASSERT_NE(zoneUI, nullptr);
    ASSERT_NE(zoneUI->PuzzleChallengeManager(), nullptr);
    EXPECT_EQ(zoneUI->PuzzleChallengeManager()->ChallengeType(), GameEnums::eChallengeType::PUZZLE);
    EXPECT_EQ(zoneUI->RaceChallengeManager()->ChallengeType(), GameEnums::eChallengeType::RACE_CHALLENGE);
    EXPECT_NE(zoneUI->RaceChallengeManager()->m_CarsRenderSetup.get(), nullptr) << "the race card's portrait rig";
    EXPECT_NE(zoneUI->RaceChallengeManager()->m_PlayerVehicleAnchor.get(), nullptr);

    // The button's own response is invoked, not OnBackButtonFired, so this also covers the link
    // between the button and its handler in the loaded zone.
    zoneUI->m_BackButton->ButtonFiredResponse.Invoke();
    for (int i = 0; i < 60 && flow.CurrentView() == zone; ++i) Frame();
    EXPECT_EQ(zone->ExitPoint(), "main_menu");
    const auto record = Closed();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Parameters.at("entry_point"), "main_menu");
}

}  // namespace

namespace {

TEST_F(ChallengeZoneTest, MarketingWaitsForTheChallengeExitAdOnlyAfterAChallenge) {
    struct Case {
        const char* lastView;
        bool staged;
        bool waits;
    };
    AdTesting::AdMoments ads;
    // The three cases change one condition at a time: a challenge with an ad staged waits, the
    // same challenge without an ad goes straight on, and a staged ad is not waited for when the
    // player came from the main menu.
    for (const Case c : {Case{"RACE_CHALLENGE_SCENE", true, true}, Case{"RACE_CHALLENGE_SCENE", false, false},
                         Case{"RX_MAIN_MENU", true, false}}) {
        SCOPED_TRACE(c.lastView);
        FlowManager::Instance()->SetLastActiveViewKey(c.lastView);
        ads.Stage(c.staged);
        auto [context, marketing, idle] = MakeChain<ChallengeZoneMarketing>();
        context->Initialize({});
        context->StartContext();
        Frames(2);
        EXPECT_EQ(context->CurrentState(), c.waits ? static_cast<MachineState*>(marketing) : idle);
        // Ending the ad is what releases the marketing state, so from here all three cases must
        // come to rest in idle.
        if (c.waits) ads.End();
        Frames(2);
        EXPECT_EQ(context->CurrentState(), idle);
        ads.Stage(false);
        context->Cleanup();
    }
}

}  // namespace

namespace {

TEST_F(ChallengeZoneTest, FirstOnboardingHintsTheFirstPuzzleEveryFiveSecondsUntilAChoiceAndEndsAtOtherSteps) {
    struct Case {
        int step;
        bool stays;
    };
    for (const Case c : {Case{40, true}, Case{50, true}, Case{70, false}}) {
        SCOPED_TRACE(c.step);
        onboarding->step = c.step;
        // The buttons belong to the fixture and keep what the previous case did to them, so both
        // are enabled again before each case.
        ui->m_EndlessRunnerButton->SetEnabled(true);
        ui->m_ChallengeButtonPuzzle->SetEnabled(true);
        auto [context, first, idle] = MakeChain<ChallengeZoneFirstFTUXState>();
        // Step 40 is the puzzle step and shuts the endless button; step 50 is the race step and
        // shuts the puzzle button. At 70 neither list is applied.
        first->m_PuzzleStepButtonsToDisable = {ui->m_EndlessRunnerButton};
        first->m_RaceStepButtonsToDisable = {ui->m_ChallengeButtonPuzzle};
        auto sprite = [&](const char* name) {
            auto* face =
                Engine::GameObject::Create(name, root->transform())->AddComponent<Tamsel::Sprites::TamselSprite>();
            // White has a red part of 1, so the checks below can tell an untouched face (1.0) from
            // a grayed one (0.3) by that part alone.
            face->SetColor(Engine::Color::white);
            return face;
        };
        auto* endlessFace = sprite("EndlessFace");
        auto* puzzleFace = sprite("PuzzleFace");
        first->m_PuzzleStepSpritesToGrayOut = {endlessFace};
        first->m_RaceStepSpritesToGrayOut = {puzzleFace};
        first->m_GrayOutColor = Engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
        context->Initialize({});
        context->StartContext();
        Frames(2);
        EXPECT_EQ(context->CurrentState(), c.stays ? static_cast<MachineState*>(first) : idle);
        EXPECT_EQ(ui->m_EndlessRunnerButton->IsEnabled, c.step != 40);
        EXPECT_EQ(ui->m_ChallengeButtonPuzzle->IsEnabled, c.step != 50);
        EXPECT_EQ(endlessFace->Color().r, c.step == 40 ? 0.3f : 1.0f) << "the puzzle step grays the others";
        EXPECT_EQ(puzzleFace->Color().r, c.step == 50 ? 0.3f : 1.0f) << "the race step grays the others";
        // 10.1 s hold two intervals of five seconds, so step 40 has hinted twice. Step 50 stays in
        // the state too, but does not hint.
        Frames(101, 0.1f);
        EXPECT_EQ(first->HintCount(), c.step == 40 ? 2 : 0);
        ui->m_ChallengeButtonPuzzle->ButtonFiredResponse.Invoke();
        // Six more seconds go past the 15 s mark where a third hint would fall, so a count still
        // at 2 shows that the choice stopped the hints.
        Frames(60, 0.1f);
        EXPECT_EQ(first->HintCount(), c.step == 40 ? 2 : 0) << "no hint after the choice";
        context->Cleanup();
    }
}

}  // namespace
