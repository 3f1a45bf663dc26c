// The stadium's pieces: the back rule by onboarding step (button and device
// key), the character icon turning at each visit, the screen picture's crop,
// and the states: the onboarding once with the skip configuration, the
// post-race hold, the rating prompt or the advertisement, the idle line.
#include <gtest/gtest.h>

#include "framework/core/saving/SaveManager.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/marketing/MarketingUtilities.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumScreen.h"
#include "game/track_selection/StadiumStates.h"
#include "game/track_selection/StadiumUIManager.h"
#include "game/track_selection/StadiumUploadState.h"
#include "tests/game/stage/track_selection/TracksTestSupport.h"
#include "tests/support/AdMoments.h"

namespace {

using namespace TracksTesting;
using Tamsel::Flow::FlowManager;
using Tamsel::Meta::RateThisAppManager;

// Builds the stadium's machine by hand, without the scene, so that each test can set the
// onboarding step, the saves and the last view before the states run.
class StadiumTest : public TracksTest {
protected:
    void SetUp() override {
        TracksTest::SetUp();
        // The flag is static and outlives a test. It is reset on both sides, so neither an earlier
        // test nor this one can make a later visit look like the return from a race.
        StadiumMarketingState::HasTriggeredRacePayoff = false;
    }
    void TearDown() override {
        StadiumMarketingState::HasTriggeredRacePayoff = false;
        TracksTest::TearDown();
    }

    /// A stadium context with one state of each kind, chained in order, and its UI manager.
    StadiumContext* Stadium() {
        Engine::GameObject* root = Engine::GameObject::Create("Stadium");
        ui = root->AddComponent<StadiumUIManager>();
        Engine::GameObject* backObject = Child(root, "Back");
        backObject->AddComponent<Engine::BoxCollider>();
        ui->m_BackButton = backObject->AddComponent<Tamsel::UI::UIButton>();
        auto* context = root->AddComponent<StadiumContext>();
        context->m_StadiumUIManager = ui;
        MachineState* previous = nullptr;
        // Gives the state its id, registers it and links the one before it to it. The order of the
        // calls below is therefore the order in which the machine passes through the states, and
        // the last one added has no successor.
        auto add = [&](StadiumState* state, const eStadiumStateID& id) {
            state->m_StadiumStateID = id.Value();
            context->AddState(state);
            if (previous != nullptr) previous->SetNextStateReference(state);
            previous = state;
        };
        Engine::GameObject* states = Child(root, "States");
        add(Child(states, "Init")->AddComponent<StadiumInitializationState>(), eStadiumStateID::INITIALIZATION);
        // Has to follow the first add, because the list of states is empty until then and front()
        // would have nothing to return.
        context->SetInitialState(context->States().front().get());
        add(ftux = Child(states, "Ftux")->AddComponent<StadiumFtuxState>(), eStadiumStateID::FTUX);
        add(Child(states, "PostRace")->AddComponent<StadiumPostRaceFtuxState>(), eStadiumStateID::POST_RACE_FTUX);
        add(Child(states, "Marketing")->AddComponent<StadiumMarketingState>(), eStadiumStateID::MARKETING);
        // Idle comes last: a visit on which no earlier state has a reason to hold ends here.
        add(idle = Child(states, "Idle")->AddComponent<StadiumIdleState>(), eStadiumStateID::IDLE);
        return context;
    }
    // Returns an empty string while the machine has no state, so that the comparisons in the tests
    // fail cleanly.
    std::string CurrentState(const StadiumContext* context) const {
        return context->CurrentState() != nullptr ? context->CurrentState()->StateID() : std::string();
    }

    // These are filled by Stadium() and replaced at each call. The objects belong to the context's
    // root, so the pointers are of no use once that root is destroyed.
    StadiumUIManager* ui = nullptr;
    StadiumFtuxState* ftux = nullptr;
    StadiumIdleState* idle = nullptr;
};

TEST_F(StadiumTest, TheBackRuleFollowsTheOnboardingStep) {
    StartFlow();
    StadiumContext* context = Stadium();
    context->Initialize();
    struct Case {
        int step;
        bool closes;
    };
    // The device's back key answers through the same handler as the button.
    const Tamsel::Delegate<void()> handler(ui, &StadiumUIManager::OnBackButtonFired);
    // Both sources must hold the very same handler, the same object and the same method, or the
    // button and the device key could follow different rules.
    EXPECT_TRUE(FlowManager::Instance()->BackButtonReleased().Contains(handler));
    EXPECT_TRUE(ui->m_BackButton->ButtonFiredResponse.Contains(handler));
    // Back is held only at steps 80 and 90. At 70 and at 99990 it closes the stadium.
    for (const Case& c : {Case{70, true}, Case{80, false}, Case{90, false}, Case{99990, true}}) {
        SCOPED_TRACE(testing::Message() << "step " << c.step);
        Frames(3);
        // The key keeps its last value. Without this the "CLOSE" from step 70 would still be there
        // at step 80 and look like a wrong answer.
        FlowManager::Instance()->SetLastUsedActionKey("");
        onboarding->step = c.step;
        ui->m_BackButton->ButtonFiredResponse.Invoke();
        EXPECT_EQ(LastAction(), c.closes ? "CLOSE" : "");
    }
    Frames(3);
    FlowManager::Instance()->SetLastUsedActionKey("");
    // Takes the onboarding service away altogether, a different case from a step that allows
    // closing.
    RacingServices::Set<IFtuxProgress>(nullptr);
    ui->OnBackButtonFired();
    EXPECT_EQ(LastAction(), "CLOSE") << "without an onboarding controller the back button closes";
    context->Cleanup();
    // The flow manager outlives the stadium. A handler left behind would be called on a UI manager
    // that no longer exists.
    EXPECT_FALSE(FlowManager::Instance()->BackButtonReleased().Contains(handler)) << "clean-up stops listening";
}

TEST_F(StadiumTest, SevenVisitsTurnTheCharacterIconThroughTheNamesAndBack) {
    // There are six names, so the seventh visit has to come round to the first one.
    const std::vector<std::string> names{"Dorvo", "Wembi", "Ozzo", "Pellow", "Rindo", "Jantz", "Dorvo"};
    Engine::GameObject* root = Engine::GameObject::Create("Stadium");
    auto* manager = root->AddComponent<StadiumUIManager>();
    std::vector<std::string> shown;
    for (int visit = 0; visit < 7; ++visit) {
        // The icon moves on with each Init through the saved index, not through a counter in the
        // object, so it also turns when the stadium is built anew.
        manager->Init();
        shown.push_back(manager->m_CharacterNames[static_cast<std::size_t>(manager->CurrentCharacterIndex())]);
        manager->CleanUp();
    }
    EXPECT_EQ(shown, names);
    // The saved index is the one to show next and may be too large for the current list. Here 40 %
    // 2 = 0 is shown and 0 + 1 = 1 is saved, so the stored number is brought back into range and
    // does not grow to 41.
    Saves().Save(StadiumUIManager::CHARACTER_ICON_INDEX_SAVE, 40);
    manager->m_CharacterNames = {"Dorvo", "Wembi"};  // a shorter list set in the scene
    manager->UpdateCharactersVisuals();
    EXPECT_EQ(manager->CurrentCharacterIndex(), 0) << "40 modulo two names";
    EXPECT_EQ(Saves().Load(StadiumUIManager::CHARACTER_ICON_INDEX_SAVE, -1), 1);
}

TEST_F(StadiumTest, TheScreenPictureIsCroppedToTheQuadAroundItsCentre) {
    struct Case {
        float screen, quad;
        Engine::Vector2 scale, offset;
    };
    // The longer side of the picture is cut and the rest is centred. A 16:9 screen on a square
    // quad keeps 1 / (16/9) = 0.5625 of its width, with an offset of (1 - 0.5625) / 2 = 0.21875. A
    // square screen on a 2:1 quad keeps half its height, offset by 0.25. Equal ratios keep the
    // whole picture.
    for (const Case& c :
         {Case{16.0f / 9.0f, 1.0f, {0.5625f, 1.0f}, {0.21875f, 0.0f}}, Case{1.0f, 2.0f, {1.0f, 0.5f}, {0.0f, 0.25f}},
          Case{1.5f, 1.5f, {1.0f, 1.0f}, {0.0f, 0.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.screen << " on " << c.quad);
        const auto [scale, offset] = StadiumScreen::ScreenshotCrop(c.screen, c.quad);
        EXPECT_NEAR(scale.x, c.scale.x, 1e-6f);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-6f);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-6f);
        EXPECT_NEAR(offset.y, c.offset.y, 1e-6f);
    }
}

TEST_F(StadiumTest, WithTheSkipConfigurationTheOnboardingRunsOnce) {
    onboarding->skip = true;
    onboarding->step = 40;  // the step plays no part with the skip flag
    // The saves last from one visit to the next while the context is built anew. The second visit
    // goes to IDLE because the first one saved its step as done.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        StadiumContext* context = Stadium();
        context->Initialize();
        context->StartContext();
        EXPECT_EQ(CurrentState(context), visit == 0 ? "FTUX" : "IDLE");
        context->Cleanup();
        // Clean-up comes first, so that the context lets go of its listeners while its objects
        // still exist. The next Stadium() then starts with no old one beside it.
        Engine::Object::DestroyImmediate(context->gameObject());
    }
    EXPECT_TRUE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::DID_FIRST_STADIUM_KEY));
}

TEST_F(StadiumTest, TheOnboardingIsDueAtStepSeventyWithoutTheSkipConfiguration) {
    for (const int step : {70, 80}) {
        SCOPED_TRACE(step);
        onboarding->step = step;
        StadiumContext* context = Stadium();
        context->Initialize();
        context->StartContext();
        // Compares two truth values: at 70 the state must be FTUX, at 80 it may be any other. The
        // test does not fix which state follows.
        EXPECT_EQ(CurrentState(context) == "FTUX", step == 70);
        context->Cleanup();
        Engine::Object::DestroyImmediate(context->gameObject());
    }
}

TEST_F(StadiumTest, PostRaceOnboardingHoldsAtStepNinety) {
    // At 90 the first onboarding is not due, so the machine passes it by and stops at the state
    // after it.
    onboarding->step = 90;
    StadiumContext* context = Stadium();
    context->Initialize();
    context->StartContext();
    EXPECT_EQ(CurrentState(context), "POST_RACE_FTUX") << "the state holds the screen";
    context->Cleanup();
}

TEST_F(StadiumTest, TheAdvertisementIsAskedOnlyWhenNotEnteredFromTheMainMenu) {
    StartFlow();
    struct Case {
        const char* from;
        bool held;
    };
    AdTesting::AdMoments ads;
    for (const Case& c : {Case{"RX_MAIN_MENU", false}, Case{"CHALLENGE_ZONE", true}}) {
        SCOPED_TRACE(c.from);
        // The view the player came from decides the case. The advertisement is ready both times,
        // so an IDLE after the main menu means that it was not asked for, not that none was there.
        FlowManager::Instance()->SetLastActiveViewKey(c.from);
        // Must come before StartContext, which runs through the states at once and stops at the
        // first one that holds.
        ads.Stage(true);
        StadiumContext* context = Stadium();
        context->Initialize();
        context->StartContext();
        EXPECT_EQ(CurrentState(context), c.held ? "MARKETING" : "IDLE");
        if (c.held) ads.End();
        // No frame runs after End: the state moves on within the advertisement's own callback. In
        // the main menu case this only repeats the check above.
        EXPECT_EQ(CurrentState(context), "IDLE") << "the advertisement's end ends the state";
        ads.Stage(false);
        context->Cleanup();
        Engine::Object::DestroyImmediate(context->gameObject());
    }
}

TEST_F(StadiumTest, AfterARaceTheRatingPromptComesFirstAndTakesTheFlag) {
    StartFlow();
    FlowManager::Instance()->SetLastActiveViewKey("RACE_PAYOFF_SCENE");
    StadiumMarketingState::HasTriggeredRacePayoff = true;
    // A player four loops in, online: the race just won is the fifth.
    Tamsel::Saving::SaveManager::Instance()->Save(RateThisAppManager::SaveKeys::LoopsComplete, 4);
    auto* reachability = Tamsel::Networking::TamselInternetReachability::Instance();
    reachability->SetNetworkReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    reachability->InternetIsReachableCallback("true");
    // The saved loops and the connection are in place before the manager is prepared, so it starts
    // with the conditions this case needs.
    RateThisAppManager::PrewarmInstance();
    AdTesting::AdMoments ads;
    // An advertisement is ready on purpose. It would hold the machine in MARKETING, so reaching
    // IDLE shows that the rating prompt took its place.
    ads.Stage(true);
    StadiumContext* context = Stadium();
    context->Initialize();
    context->StartContext();
    EXPECT_EQ(RateThisAppManager::Instance()->GameLoopsCompletedThisSession(), 1);
    EXPECT_EQ(RateThisAppManager::Instance()->TriggersThisSession(), 1) << "the store's rating was asked";
    EXPECT_EQ(CurrentState(context), "IDLE") << "the prompt showed: no advertisement";
    // The flag is used up by this visit; otherwise the next one would count the same race again.
    EXPECT_FALSE(StadiumMarketingState::HasTriggeredRacePayoff);
    context->Cleanup();
}

TEST_F(StadiumTest, TheIdleLinePlaysEveryFifteenSecondsOnceTheOnboardingIsDone) {
    StadiumContext* context = Stadium();
    // With the engine's update switched off, time passes only through UpdateContext, and the test
    // alone decides how many seconds go by.
    context->SetUseEngineUpdate(false);
    context->Initialize();
    context->StartContext();
    ASSERT_EQ(CurrentState(context), "IDLE");
    ASSERT_NE(idle->IdlePlayer(), nullptr);
    // Fourteen steps of one second stay just under the interval. The next step makes fifteen and
    // must play exactly one line.
    for (int i = 0; i < 14; ++i) context->UpdateContext(1.0f);
    EXPECT_TRUE(Played().empty());
    context->UpdateContext(1.0f);
    EXPECT_EQ(Played().size(), 1u);
    context->Cleanup();
}

}  // namespace
