// The drawer's telemetry: what the tray opening, a store page from an icon and
// the landing page's closing send, their defaults, the owned-app counts and
// the rating prompt's settings.
#include <string>

#include <gtest/gtest.h>

#include "engine/net/InternetReachability.h"
#include "framework/crosspromo/drawer/DrawerUserActivity.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "tests/framework/crosspromo/drawer/DrawerTestSupport.h"

namespace {

using Tamsel::CrossPromo::DrawerUserActivity;

// DrawerUserActivity is used through static calls and keeps what it is told between them, so the
// order of calls within a test matters.
class DrawerUserActivityTest : public DrawerTesting::DrawerTest {
protected:
    // Runs for all the tests here, though only the first sets the override, so that no later test
    // starts offline.
    void TearDown() override {
        Engine::InternetReachability::SetOverride(std::nullopt);
        DrawerTest::TearDown();
    }
    /// The network's record with the installed apps given.
    static void Installed(const std::string& list) {
        // The service has to be started before its telemetry record can be filled. The list is one
        // comma-separated text, as the owned-app counts expect.
        StartNetwork();
        Tamsel::Network::TamselNetworkService::UserTelemetry()->ListOfInstalledApps = list;
    }
    // Missing data comes back as a marker text, so a default that was sent can be told apart from
    // a key that was left out.
    std::string Param(const std::string& event, const std::string& key, std::size_t index = 0) const {
        const auto events = Events(event);
        if (events.size() <= index) return "(no event)";
        const auto& parameters = events[index].Parameters;
        return parameters.contains(key) ? parameters.at(key) : "(absent)";
    }
};

TEST_F(DrawerUserActivityTest, APageClosedWithoutTheTraySendsItsDefaultsAndForgetsEverything) {
    // Being offline decides the last two expected values, "offline" and "No Connection".
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::EntryPoint, "LandingPage");
    // Two icons are recorded, but DrawerDisplayed never is. The close therefore reports "NoApps"
    // and 0 icons: without an opened tray, the recorded icons do not count as seen.
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ListIconsDisplayed, "AAA,BBB");
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::NbIconsDisplayed, "2");
    DrawerUserActivity::CloseTNLandingPage();
    ASSERT_EQ(Events("CloseLandingPage").size(), 1u);
    // The entry point is the one value sent as recorded; the others are defaults or come from the
    // network state.
    const std::pair<const char*, const char*> expected[] = {{"entry_point", "LandingPage"},
                                                            {"drawer_displayed", "false"},
                                                            {"list_icons_displayed", "NoApps"},
                                                            {"nb_icons_displayed", "0"},
                                                            {"duration", "0"},
                                                            {"close_reason", "Play"},
                                                            {"early_concept_response", "N/A"},
                                                            {"position_game_tapped", "NoTap"},
                                                            {"list_icons_tapped", "NoTap"},
                                                            {"list_icons_tapped_details", "NoTap"},
                                                            {"campaign_name", "NoTap"},
                                                            {"nb_icons_tapped", "0"},
                                                            {"nb_apps_owned", "0"},
                                                            {"list_apps_owned", "NoApps"},
                                                            {"nb_icons_tapped_owned", "0"},
                                                            {"connection_status", "offline"},
                                                            {"connection_type", "No Connection"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Param("CloseLandingPage", key), value) << key;
    EXPECT_EQ(Param("CloseLandingPage", "rta_maxpersession"), "(absent)") << "no rating prompt manager";

    // The first close emptied the records, and the entry point has no default, so the second event
    // lacks the key instead of repeating "LandingPage".
    DrawerUserActivity::CloseTNLandingPage();
    EXPECT_EQ(Param("CloseLandingPage", "entry_point", 1), "(absent)") << "the stores were emptied";
}

TEST_F(DrawerUserActivityTest, TwoTapsListBothPositionsButOnlyTheLastIconAndCountOwnedAppsByEntry) {
    // "CCCX" contains "CCC", so this list shows whether ownership is matched by whole entry or by
    // part of the text.
    Installed("BBB,CCCX");
    // Marks the tray as opened, without which the close event would replace the icon list with its
    // default.
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::DrawerDisplayed, "true");
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ListIconsDisplayed, "AAA,CCC,BBB");
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::NbIconsDisplayed, "3");
    const std::pair<const char*, const char*> taps[] = {{"CCC", "CCC_icon.png"}, {"BBB", "BBB_icon.png"}};
    // Starts at 2 because CCC is second in the displayed list; BBB follows at 3.
    int position = 2;
    for (const auto& [app, path] : taps) {
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppName, app);
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppNameDetails, path);
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppPosition, std::to_string(position));
        // The increment comes after both uses, so the single position and the position list get
        // the same number in a round.
        DrawerUserActivity::AddDrawerAppTappedPosition(std::to_string(position++));
        DrawerUserActivity::IconTapped(app, path);
        DrawerUserActivity::PromptStore(std::string("TN_T1_Ico_Dra_LandingPage_") + app);
        // Sent last in the round, because the event reports the values recorded above it.
        DrawerUserActivity::OpenTNPromptDrawer();
    }
    EXPECT_EQ(Param("OpenTNPromptDrawer", "app_currently_installed", 0), "false")
        << "\"CCC\" is only part of the entry \"CCCX\"";
    // BBB is a whole entry of the installed list. Index 1 is the second tap, whose position
    // replaced the first one's.
    EXPECT_EQ(Param("OpenTNPromptDrawer", "app_currently_installed", 1), "true");
    EXPECT_EQ(Param("OpenTNPromptDrawer", "app_position", 1), "3");
    EXPECT_EQ(Param("OpenTNPromptDrawer", "nb_icons_displayed", 1), "3");

    DrawerUserActivity::CloseTNLandingPage();
    // The records differ in how they take a second tap: positions and campaign names are appended
    // with commas, while the tapped icon is overwritten. So two taps give "2,3" and two campaigns,
    // but one icon, BBB.
    EXPECT_EQ(Param("CloseLandingPage", "position_game_tapped"), "2,3");
    EXPECT_EQ(Param("CloseLandingPage", "nb_icons_tapped"), "1");
    EXPECT_EQ(Param("CloseLandingPage", "list_icons_tapped"), "BBB");
    EXPECT_EQ(Param("CloseLandingPage", "list_icons_tapped_details"), "BBB_icon.png");
    EXPECT_EQ(Param("CloseLandingPage", "campaign_name"),
              "TN_T1_Ico_Dra_LandingPage_CCC,TN_T1_Ico_Dra_LandingPage_BBB");
    // Counts the entries of the installed list, whether or not the tray shows them: BBB and CCCX
    // make 2.
    EXPECT_EQ(Param("CloseLandingPage", "nb_apps_owned"), "2");
    EXPECT_EQ(Param("CloseLandingPage", "list_apps_owned"), "BBB,CCCX");
    // BBB, the icon that remained recorded, is installed, which gives 1.
    EXPECT_EQ(Param("CloseLandingPage", "nb_icons_tapped_owned"), "1");
    EXPECT_EQ(Param("CloseLandingPage", "list_icons_displayed"), "AAA,CCC,BBB") << "the tray opened";
}

// An opening sends the records as they are and does not empty them: the first event falls back to
// "NoApps" and 0, the second has the icon added in between and still carries the entry point.
TEST_F(DrawerUserActivityTest, EachTrayOpeningSendsWhatWasRecordedSoFar) {
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::EntryPoint, "LandingPage");
    DrawerUserActivity::OpenTNDrawer();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ListIconsDisplayed, "AAA");
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::NbIconsDisplayed, "1");
    DrawerUserActivity::OpenTNDrawer();
    ASSERT_EQ(Events("OpenTNDrawer").size(), 2u);
    EXPECT_EQ(Param("OpenTNDrawer", "list_icons_displayed", 0), "NoApps");
    EXPECT_EQ(Param("OpenTNDrawer", "nb_icons_displayed", 0), "0");
    EXPECT_EQ(Param("OpenTNDrawer", "list_icons_displayed", 1), "AAA");
    EXPECT_EQ(Param("OpenTNDrawer", "entry_point", 1), "LandingPage");
    // No installed list was given in this test, so the owned apps take their default.
    EXPECT_EQ(Param("OpenTNDrawer", "list_apps_owned", 1), "NoApps");
    EXPECT_EQ(Param("OpenTNDrawer", "duration", 1), "(absent)") << "only the event's own keys";
}

TEST_F(DrawerUserActivityTest, RatingSettingsNeedBothArguments) {
    Tamsel::Analytics::EventParameters parameters;
    EXPECT_THROW(DrawerUserActivity::AddUserProperties(nullptr, nullptr), Tamsel::ArgumentNullException);
    // The first call would throw even if just one argument were checked; passing valid parameters
    // here shows that the second argument is checked as well.
    EXPECT_THROW(DrawerUserActivity::AddUserProperties(&parameters, nullptr), Tamsel::ArgumentNullException);
    // Together with "No Connection" in the offline test, these two names cover the reachability
    // values used in these tests.
    EXPECT_EQ(DrawerUserActivity::GetConnectionTypeName(Engine::NetworkReachability::ReachableViaLocalAreaNetwork),
              "wifi");
    EXPECT_EQ(DrawerUserActivity::GetConnectionTypeName(Engine::NetworkReachability::ReachableViaCarrierDataNetwork),
              "cellular");
}

}  // namespace
