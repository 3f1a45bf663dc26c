// The day's progress widgets: the six-card bar before and after a payoff,
// the stamp of a card, the challenge card's daily card popping in and its
// timer panel, a wheel socket, and the comeback panel that reloads the zone
// on a new day.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenge_zone/ChallengeSelectionDailyProgressBar.h"
#include "game/challenge_zone/ChallengeZoneComebackPanel.h"
#include "game/challenge_zone/ChallengeZoneTypes.h"
#include "game/challenge_zone/DailyProgressSocket.h"
#include "game/challenge_zone/DailyProgressionCard.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "tests/game/challenges/ChallengeServiceTestSupport.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using eState = DailyProgressionCard::eDailyCardState;
using Tamsel::Sprites::TamselSprite;

// Builds cards and bars by hand on top of a challenge service whose record the tests write
// directly. A test sets ChallengesCompletedToday and then asks a widget to refresh, so no
// challenge has to be played. The flow is not launched here; the one test that needs it does so
// itself.
class DailyProgressTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeZoneTypes();
        Tamsel::Racing::RegisterMainMenuTypes();  // the home screen the flow opens
        service = ChallengeTesting::MakeShippedService();
    }

    // The parent may be null, which gives a card at the top level. The icon and the particles are
    // children of the card, so they follow its scale when it pops in.
    static DailyProgressionCard* MakeCard(Engine::Transform* parent) {
        auto* card = Engine::GameObject::Create("Card", parent)->AddComponent<DailyProgressionCard>();
        card->m_CardSprite = Engine::GameObject::Create("Icon", card->transform())->AddComponent<TamselSprite>();
        card->m_FtuxParticles =
            Engine::GameObject::Create("Particles", card->transform())->AddComponent<Engine::ParticleSystem>();
        return card;
    }

    // The bar comes back uninitialized, with as many cards as the widget's own constant asks for,
    // so each test chooses the flags for Initialize.
    ChallengeSelectionDailyProgressBar* MakeBar() {
        Engine::GameObject* root = Engine::GameObject::Create("Bar");
        auto* bar = root->AddComponent<ChallengeSelectionDailyProgressBar>();
        bar->m_CardPanel = Engine::GameObject::Create("Panel", root->transform());
        for (int i = 0; i < ChallengeSelectionDailyProgressBar::DAILY_CARD_COUNT; ++i)
            bar->m_DailyCards.emplace_back(MakeCard(bar->m_CardPanel->transform()));
        return bar;
    }

    // Draws the row as one letter for each card, in order, so a whole bar compares in one line:
    // two done out of six reads "GGRRRR". Any state other than COMPLETED, NONE included, reads as
    // R.
    static std::string States(const ChallengeSelectionDailyProgressBar* bar) {
        std::string text;
        for (const auto& card : bar->m_DailyCards) text += card->Status() == eState::COMPLETED ? 'G' : 'R';
        return text;
    }

    std::shared_ptr<ChallengeProgressionManager> service;
};

TEST_F(DailyProgressTest, TheBarShowsTheDaysCardsAndStampsTheOneJustDone) {
    service->Record().ChallengesCompletedToday = 2;
    ChallengeSelectionDailyProgressBar* bar = MakeBar();
    bar->Initialize(false, false);
    EXPECT_EQ(States(bar), "GGRRRR");
    EXPECT_TRUE(bar->m_CardPanel->activeSelf());

    // The second flag holds back the newest card: with 2 done today only the first is green, and
    // the second waits for PlayPayoffAnimation to stamp it.
    bar->Initialize(false, true);
    EXPECT_EQ(States(bar), "GRRRRR") << "set up for the payoff, the card just done is still open";
    bar->PlayPayoffAnimation();
    // Two challenges done means the card just earned is at index 1, the count less one.
    DailyProgressionCard* stamped = bar->m_DailyCards[1].get();
    EXPECT_TRUE(stamped->IsStamping());
    // 60 frames at 30 a second make 2 s, twice the real time the stamp needs.
    Frames(60, 1.0f / 30.0f);  // the stamp lasts 2.5 s of sequence time, 1 s of real time
    EXPECT_FALSE(stamped->IsStamping());
    EXPECT_EQ(States(bar), "GGRRRR");
    EXPECT_FLOAT_EQ(stamped->transform()->localScale().x, 1.0f) << "the slam ends at its own size";

    bar->Initialize(true, false);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "hidden during the onboarding";
}

TEST_F(DailyProgressTest, APayoffWithNoneOrMoreThanSixDoneStaysInsideTheCards) {
    ChallengeSelectionDailyProgressBar* bar = MakeBar();
    bar->Initialize(false, false);
    // The stamped card is found from the count less one, which for 0 would be -1, so with nothing
    // done no card at all may be stamped.
    service->Record().ChallengesCompletedToday = 0;
    bar->PlayPayoffAnimation();
    for (const auto& card : bar->m_DailyCards) EXPECT_FALSE(card->IsStamping());
    // Nine done would point at index 8, past the six cards, so the choice is held to the last one.
    service->Record().ChallengesCompletedToday = 9;
    bar->PlayPayoffAnimation();
    EXPECT_TRUE(bar->m_DailyCards.back()->IsStamping()) << "the last card stands for the rest";
}

TEST_F(DailyProgressTest, AnOpenCardShowsTheRedWheelAtOnceAndEveryOtherStateTheGreen) {
    DailyProgressionCard* card = MakeCard(nullptr);
    // With the second argument false the card takes its new state straight away, without a stamp
    // to wait for.
    card->SetStatus(eState::ACTIVE, false, 0.0f);
    EXPECT_FALSE(card->IsStamping());
    EXPECT_EQ(card->Status(), eState::ACTIVE);
    EXPECT_EQ(DailyProgressionCard::SpriteName(eState::ACTIVE), "ChallengeScreen_RedWheel_Icon");
    for (eState other : {eState::NONE, eState::COMPLETED})
        EXPECT_EQ(DailyProgressionCard::SpriteName(other), "ChallengeScreen_GreenWheel_Icon");
}

TEST_F(DailyProgressTest, TheChallengeCardsDailyCardPopsInThenPlaysItsParticles) {
    Engine::GameObject* root = Engine::GameObject::Create("ChallengeCard");
    auto* manager = root->AddComponent<ChallengeManager>();
    manager->m_CardsPanel = Engine::GameObject::Create("Panel", root->transform());
    // The panel is switched off first, so that finding it active later shows that
    // SetFtuxChallengeCardsActive turned it on.
    manager->m_CardsPanel->SetActive(false);
    DailyProgressionCard* card = MakeCard(manager->m_CardsPanel->transform());
    // A scale of 2 and not 1 lets the last check tell a return to the card's own scale from a
    // reset to the usual size.
    card->transform()->setLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
    manager->m_DailyProgressionCard = card;
    card->m_FtuxParticles->main().playOnAwake = false;  // only the pop-in plays them
    manager->SetFtuxChallengeCardsActive(nullptr);
    EXPECT_TRUE(manager->m_CardsPanel->activeSelf());
    EXPECT_EQ(card->Status(), eState::ACTIVE);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.0f);
    // 29 frames at 30 a second end at about 0.97 s, just short of the one-second wait, so the card
    // must still be at zero scale and the particles silent.
    Frames(29, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.0f) << "it waits a second";
    EXPECT_FALSE(card->m_FtuxParticles->isPlaying());
    // This brings the total to 63 frames, or 2.1 s, by which time the pop-in has ended and set off
    // the particles.
    Frames(34, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 2.0f) << "back to its own scale";
    EXPECT_TRUE(card->m_FtuxParticles->isPlaying());
}

TEST_F(DailyProgressTest, ASocketShowsAndHidesItsWheel) {
    Engine::GameObject* root = Engine::GameObject::Create("Socket");
    auto* rays = Engine::GameObject::Create("Rays", root->transform())->transform();
    auto* wheel = Engine::GameObject::Create("Wheel", root->transform())->transform();
    wheel->gameObject()->SetActive(false);
    auto* socket = root->AddComponent<DailyProgressSocket>();
    socket->m_WheelSprite = wheel;
    socket->m_LightRays = rays;
    EXPECT_FALSE(socket->IsWheelShown());
    socket->ShowWheelSprite(false);
    EXPECT_TRUE(socket->IsWheelShown());
    socket->HideWheelSprite();
    EXPECT_FALSE(socket->IsWheelShown());
    // The wheel itself is switched on while its root is off, so the two ways of asking whether it
    // is shown would give different answers here.
    root->SetActive(false);
    wheel->gameObject()->SetActive(true);
    EXPECT_FALSE(socket->IsWheelShown()) << "shown means active in the hierarchy";
}

TEST_F(DailyProgressTest, TheComebackPanelShowsOnceAndReloadsTheZoneOnANewDay) {
    auto time = std::make_shared<ValidatedTimeService>();
    RacingServices::Set(time);
    Tamsel::Flow::FlowManager& flow = *Tamsel::Flow::FlowManager::Instance();
    flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
    // Find gives access to the stored node, which is then replaced by one that leads to the home
    // screen. The reload still leaves its key behind, but does not open a real zone. This must be
    // done before Launch.
    auto* reload = flow.FlowActions.Find("RELOAD_CHALLENGE_SELECTION");
    ASSERT_NE(reload, nullptr);
    *reload = std::make_shared<Tamsel::Flow::ActionNode>("RELOAD_CHALLENGE_SELECTION", "RX_MAIN_MENU");
    flow.Launch();
    Frames(3);

    // The validated clock is set one second before midnight, so the day changes while the frames
    // below run.
    Tamsel::Ntp::ValidatedTime::SetTrustedReference(
        Tamsel::Platform::DateTime(2026, 3, 10, 23, 59, 59, 0, Tamsel::Platform::eDateTimeKind::Local));
    Engine::GameObject* root = Engine::GameObject::Create("Comeback");
    auto* panel = root->AddComponent<ChallengeZoneComebackPanel>();
    panel->m_VisualContainer = Engine::GameObject::Create("Visual", root->transform());
    panel->Initialize();
    EXPECT_FALSE(panel->m_VisualContainer->activeSelf()) << "hidden until shown";
    panel->Show();
    // The second Show must change nothing: the panel simply stays visible.
    panel->Show();
    EXPECT_TRUE(panel->m_VisualContainer->activeSelf());

    Frames(150);  // past midnight of the validated clock
    EXPECT_EQ(flow.LastUsedActionKey(), "RELOAD_CHALLENGE_SELECTION");
    Frames(3);
    panel->CleanUp();
    // The last key is wiped, since it still names the first reload and would hide whether a second
    // one happens.
    flow.SetLastUsedActionKey("");
    // A second midnight is set up one day later and the same number of frames is run, so the only
    // difference from the first round is that the panel has been cleaned up.
    Tamsel::Ntp::ValidatedTime::SetTrustedReference(
        Tamsel::Platform::DateTime(2026, 3, 11, 23, 59, 59, 0, Tamsel::Platform::eDateTimeKind::Local));
    Frames(150);
    EXPECT_EQ(flow.LastUsedActionKey(), "") << "no reload once cleaned up";
    // The reference is static and would outlive this test, so it is cleared to give later tests
    // the ordinary clock.
    Tamsel::Ntp::ValidatedTime::ClearTrustedReference();
}

TEST_F(DailyProgressTest, TheCardsTimerPanelCountsDownFromItsFirstRefreshAndShowsOnceTheDayIsDone) {
    Engine::GameObject* root = Engine::GameObject::Create("TimerPanel");
    auto* panel = root->AddComponent<ChallengeZoneComebackPanel>();
    panel->m_VisualContainer = Engine::GameObject::Create("Visual", root->transform());
    auto* card = Engine::GameObject::Create("Card")->AddComponent<ChallengeManager>();
    card->m_TimerPanel = panel;
    // Initializing the card leaves its timer panel alone; the panel is first set up by
    // UpdateTimerPanelVisual.
    card->Initialize();
    EXPECT_FALSE(panel->IsInitialized()) << "nothing before the first refresh";
    struct Case {
        int completedToday;
        bool shown;
    };
    // The panel appears from six done upwards: 5 hides it, 6 and 9 show it. The final 0 checks
    // that a panel already visible is hidden again when the count starts over.
    for (const Case c : {Case{5, false}, Case{6, true}, Case{9, true}, Case{0, false}}) {
        service->Record().ChallengesCompletedToday = c.completedToday;
        card->UpdateTimerPanelVisual();
        EXPECT_TRUE(panel->IsInitialized());
        EXPECT_EQ(panel->m_VisualContainer->activeSelf(), c.shown) << c.completedToday << " done today";
    }
    card->CleanUp();
    EXPECT_FALSE(panel->IsInitialized()) << "the countdown stops with the card";
    // CleanUp does not shut the panel down for good, as the next refresh initializes it again, so
    // the test has to clean the card up a second time at the end.
    card->UpdateTimerPanelVisual();
    EXPECT_TRUE(panel->IsInitialized()) << "a card set up again counts down again";
    card->CleanUp();
}

}  // namespace
