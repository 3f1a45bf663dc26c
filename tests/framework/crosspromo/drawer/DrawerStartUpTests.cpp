// The drawer as the app starts it: the start-up module loads the shipped tray
// template and document, and at the landing page of a second launch the tray
// opens with one icon per configured app, each hidden until its texture is
// in the media cache.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/net/InternetReachability.h"
#include "framework/crosspromo/drawer/CrossPromoController.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/CrossPromoInitializer.h"
#include "framework/crosspromo/drawer/CrossPromoItem.h"
#include "framework/crosspromo/drawer/CrossPromoUI.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/ViewNode.h"
#include "framework/flow_ui/views/View.h"
#include "tests/framework/crosspromo/drawer/DrawerTestSupport.h"

namespace {

using namespace Tamsel::CrossPromo;

// An empty page for the scene registered under the landing page, so the drawer finds a view it
// supports.
class StartUpPageView final : public Tamsel::Flow::View {};

class DrawerStartUpTest : public DrawerTesting::DrawerTest {
protected:
    void SetUp() override {
        DrawerTest::SetUp();
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Runs after the base set-up, which gives its own sample apps; these three keys are the
        // ones the tray is expected to show.
        Catalogue({"PDJ", "BKB", "MNM"});
    }
    void TearDown() override {
        // Clears the static override so later tests start without it.
        Engine::InternetReachability::SetOverride(std::nullopt);
        DrawerTest::TearDown();
    }
};

TEST_F(DrawerStartUpTest, TheSecondLaunchsLandingPageOpensTheShippedTrayWithAnIconPerApp) {
    // Saved before Initialize, which loads the drawer and raises the count to 2; with nothing
    // saved this would be a first run, and the tray would stay hidden.
    Saves().Save(CrossPromoDrawer::LaunchCountKey, 1);
    auto initializer = Engine::DataAsset::CreateInstance<Tamsel::TamselNetwork::Drawer::CrossPromoInitializer>();
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitialized());
    Frame();
    // Asked before Instance(), which makes an empty drawer when there is none and would hide a
    // start-up that created nothing.
    ASSERT_FALSE(CrossPromoDrawer::IsInstanceNull());
    CrossPromoDrawer* drawer = CrossPromoDrawer::Instance();
    ASSERT_NE(drawer->Controller(), nullptr) << "the template was instantiated";
    ASSERT_NE(drawer->Controller()->View(), nullptr);
    EXPECT_TRUE(CrossPromoDrawer::IsReady()) << "the built-in document was read";
    EXPECT_EQ(Saves().Load(CrossPromoDrawer::LaunchCountKey, 0), 2);

    using Tamsel::Flow::FlowManager;
    Engine::SceneManager::RegisterSceneBuilder("DrawerStartUpPage", [](Engine::Scene scene) {
        Engine::GameObject::Create("DrawerStartUpPage", scene)->AddComponent<StartUpPageView>();
    });
    FlowManager& flow = *FlowManager::Instance();
    flow.Initialize("XML/Flow", "", "LANDING_PAGE");
    flow.Views.Set("LANDING_PAGE", std::make_shared<Tamsel::Flow::ViewNode>("LANDING_PAGE", "DrawerStartUpPage"));
    // The page must be up before Enable, since the tray's state changes only under the drawer's
    // views.
    flow.Launch();
    Frames(3);

    EXPECT_FALSE(drawer->ShouldSkipLocation("LandingPage"));
    drawer->Enable("LandingPage");
    // Gives the tray time to open and the list time to create its icons before they are counted.
    Frames(30);
    EXPECT_TRUE(drawer->IsActive());
    EXPECT_EQ(drawer->CurrentState(), CrossPromoController::eState::SHOW);
    EXPECT_TRUE(drawer->Controller()->View()->IsTrayOpen());
    ASSERT_EQ(Events("DisplayCrossPromoDrawer").size(), 1u);
    EXPECT_EQ(Events("DisplayCrossPromoDrawer")[0].Parameters.at("open_reason"), "startOpen");
    ASSERT_EQ(Events("OpenTNDrawer").size(), 1u);
    const auto& items = drawer->Controller()->Items();
    ASSERT_EQ(items.size(), 3u);
    // All three icons exist, but none is active while its texture is missing from the cache. That
    // is why the event below reports 0 icons displayed, not 3.
    for (const auto& [app, item] : items) {
        ASSERT_NE(item.get(), nullptr) << app;
        EXPECT_FALSE(item->gameObject()->activeInHierarchy()) << app << ": no texture cached yet";
    }
    EXPECT_EQ(Events("OpenTNDrawer")[0].Parameters.at("nb_icons_displayed"), "0");
}

}  // namespace
