// The new-week callout: a refreshed world-track list shows the marker on the
// community button (none during a season) and chooses the season's callout
// voice-over, else the generic one; tapping the button clears the marker;
// before the onboarding's post-race step, or while a new theme is unseen,
// the marker stays off.

#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/builder/ThemesAsset.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/mainmenu/NewWeekCalloutManager.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/menus/SeasonalService.h"
#include "game/menus/TrackSharingManager.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using ID = RXMainMenu::SeasonalID;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;
using Tamsel::Saving::SaveManager;

class CalloutOnboarding : public IFtuxProgress {
public:
    // The completion check compares for equality with this value, so a fresh fixture counts as
    // onboarded. Writing 80 makes IsFtuxCompleted return false and CurrentFtuxStepNumber return
    // 80.
    int step = 99990;
    bool IsFtuxCompleted() const override { return step == 99990; }
    bool IsChallengeFTUXCompleted() const override { return true; }
    int CurrentFtuxStepNumber() const override { return step; }
};

// Builds a small menu by hand: one community button, a marker, a theme icon and two season lines.
// It does not initialize the callout, because each test first has to set the date, the refresh
// flag and sometimes the onboarding step or the theme flag.
class NewWeekCalloutTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterMainMenuTypes();
        onboarding = std::make_shared<CalloutOnboarding>();
        RacingServices::Set<IFtuxProgress>(onboarding);
        tracks = std::make_shared<TrackSharingManager>();
        RacingServices::Set(tracks);
        Engine::GameObject* root = Engine::GameObject::Create("Menu");
        ui = root->AddComponent<RXUIManager>();
        RXUIManager::UIButtonData community;
        community.m_ButtonType = MainMenu::eMainMenuUIButtonType::COMMUNITY;
        community.m_UIButton =
            Engine::GameObject::Create("Community", root->transform())->AddComponent<Tamsel::UI::UIButton>();
        ui->m_ButtonDatas.push_back(community);
        callout = root->AddComponent<NewWeekCalloutManager>();
        marker = Engine::GameObject::Create("NewWeek", root->transform());
        themeIcon = Engine::GameObject::Create("ThemeIcon", root->transform());
        callout->m_NewWeekVisuals = {marker};
        callout->m_ThemeNewIcon = themeIcon;
        callout->m_SeasonToVO = {{ID::HALLOWEEN, "VO_NEW_WORLDTRACKS_HALLOWEEN_01"},
                                 {ID::WINTER, "VO_NEW_WORLDTRACKS_WINTER_01"}};
        // True stands for a theme already seen. Without it the theme icon could take precedence
        // and hide the marker in tests that are not about themes.
        SaveManager::Instance()->Save(ThemesAsset::GetThemeSaveKey(), true);
    }
    void TearDown() override {
        // The reference is set through a static call and would outlast this fixture, so a later
        // test could otherwise start with this test's date.
        ValidatedTime::ClearTrustedReference();
        StatusTest::TearDown();
    }
    // Call this before initializing the callout. The date has to be in place before the season
    // service initializes, since the active season follows from it: 15 December 2026 gives WINTER,
    // while 10 March 2026 gives no season.
    void StartSeasons(const DateTime& utc) {
        ValidatedTime::SetTrustedReference(utc);
        auto seasons = std::make_shared<SeasonalService>();
        RacingServices::Set(seasons);
        seasons->Initialize();
    }

    std::shared_ptr<CalloutOnboarding> onboarding;
    std::shared_ptr<TrackSharingManager> tracks;
    RXUIManager* ui = nullptr;
    NewWeekCalloutManager* callout = nullptr;
    Engine::GameObject* marker = nullptr;
    Engine::GameObject* themeIcon = nullptr;
};

TEST_F(NewWeekCalloutTest, ARefreshedListShowsTheMarkerUntilTheCommunityButtonIsTapped) {
    StartSeasons(DateTime(2026, 3, 10, 12, 0, 0, 0, eDateTimeKind::Utc));
    tracks->SetSetupNewWeekThisSession(true);
    callout->Initialize(ui);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(themeIcon->activeSelf());
    EXPECT_EQ(callout->VOToPlay(), NewWeekCalloutManager::DEFAULT_CALLOUT_VO) << "no season: the generic line";
    EXPECT_FALSE(tracks->SetupNewWeekThisSession()) << "the refresh is consumed";
    // The saved value is true while the marker still waits for a tap and false after it, the
    // reverse of what the key's name suggests. Each Load passes the opposite of the expected value
    // as its default, so a key that was not written fails the check.
    EXPECT_TRUE(SaveManager::Instance()->Load(NewWeekCalloutManager::SAVE_TAPPED_NEW_WEEK, false));

    // The session's refresh flag is already consumed here, so the marker can come back on through
    // the saved value alone.
    callout->Initialize(ui);  // the menu opened again the same day
    EXPECT_TRUE(marker->activeSelf()) << "kept until tapped";
    ui->GetUIButton(MainMenu::eMainMenuUIButtonType::COMMUNITY)->ButtonFiredResponse.Invoke();
    EXPECT_FALSE(SaveManager::Instance()->Load(NewWeekCalloutManager::SAVE_TAPPED_NEW_WEEK, true));
    callout->Initialize(ui);
    EXPECT_FALSE(marker->activeSelf());
    callout->CleanUp();
}

TEST_F(NewWeekCalloutTest, DuringASeasonTheMarkerStaysOffButTheSeasonsVoiceOverIsChosen) {
    StartSeasons(DateTime(2026, 12, 15, 12, 0, 0, 0, eDateTimeKind::Utc));
    // Stops the test if the date does not give winter, since the marker and voice-over checks
    // below would then say nothing about seasons.
    ASSERT_EQ(RacingServices::Get<SeasonalService>()->ActiveSeasonalIDValue(), ID::WINTER);
    tracks->SetSetupNewWeekThisSession(true);
    callout->Initialize(ui);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(callout->VOToPlay(), "VO_NEW_WORLDTRACKS_WINTER_01");
    callout->TryPlayVO();
    EXPECT_TRUE(callout->VOToPlay().empty()) << "played once";
}

TEST_F(NewWeekCalloutTest, BeforeThePostRaceStepOrWithANewThemeTheMarkerStaysOff) {
    StartSeasons(DateTime(2026, 3, 10, 12, 0, 0, 0, eDateTimeKind::Utc));
    tracks->SetSetupNewWeekThisSession(true);
    // An unfinished onboarding at step 80 holds back both the marker and the theme icon, and
    // leaves the refresh flag unconsumed.
    onboarding->step = 80;
    callout->Initialize(ui);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(themeIcon->activeSelf());
    EXPECT_TRUE(tracks->SetupNewWeekThisSession()) << "kept for later";

    // With onboarding complete and the refresh flag still set from above, the unseen theme is the
    // one thing left that can keep the marker off.
    onboarding->step = 99990;
    SaveManager::Instance()->Save(ThemesAsset::GetThemeSaveKey(), false);
    callout->Initialize(ui);
    EXPECT_TRUE(themeIcon->activeSelf()) << "the new theme first";
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
