// The landing page: passing straight on when the drawer's document skips it,
// the second launch's event, the white fade-in, the app going to the
// background, and the telemetry sent when it closes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/CrossPromoView.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/ViewNode.h"
#include "tests/framework/crosspromo/drawer/DrawerTestSupport.h"

namespace {

using namespace Tamsel::CrossPromo;

// Opens a landing page inside a real flow and watches whether it stays or moves on. Document hands
// the drawer its settings, then OpenPage builds a one-page scene, launches the flow and returns
// the live view. The view counts its moves instead of leaving, so a test can go on to pause or
// close the same page. The saved launch count and the document must both be in place before
// OpenPage, because the page has already decided by the time it returns.
class HeldPageConfiguration final : public CrossPromoConfiguration {
public:
    // Does nothing, so a load request cannot replace the values that Document filled in.
    void Load(std::string_view) override {}
};

/// The page with its moves on kept instead of sent.
class RecordingLandingView final : public CrossPromoView {
public:
    // The base method is not called, so the flow stays on this page and the pointer from OpenPage
    // still serves for the later checks.
    void TriggerFlowAction() override { ++movedOn; }
    int movedOn = 0;
};

class LandingPageTest : public DrawerTesting::DrawerTest {
protected:
    void Document(const std::string& json) {
        auto held = Engine::DataAsset::CreateInstance<HeldPageConfiguration>();
        held->SetAppChecks({});
        held->LoadFromValues(DrawerTesting::ParseObject(json), true);
        CrossPromoDrawer::Instance()->SetConfiguration(held);
    }

    /// The flow opened on the page (a white overlay in front of it).
    RecordingLandingView* OpenPage() {
        using Tamsel::Flow::FlowManager;
        constexpr const char* kKey = "LANDING_PAGE";
        constexpr const char* kScene = "LandingPageUnderTest";
        Engine::SceneManager::RegisterSceneBuilder(kScene, [](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create(kScene, scene);
            Engine::GameObject* white = Engine::GameObject::Create("White", scene);
            white->transform()->SetParent(root->transform(), false);
            auto* renderer = white->AddComponent<Engine::MeshRenderer>();
            renderer->setSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Transparent")));
            auto* view = root->AddComponent<RecordingLandingView>();
            // Assigned inside the builder, so the page has its overlay by the time the scene is
            // handed back.
            view->m_WhiteScreenRenderer = renderer;
        });
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", kKey);
        // The node is stored under the same key that Initialize received, and before Launch needs
        // it.
        flow.Views.Set(kKey, std::make_shared<Tamsel::Flow::ViewNode>(kKey, kScene));
        flow.Launch();
        Frames(3);
        // Gives null when the current view is of another type, hence the null checks in the tests.
        return dynamic_cast<RecordingLandingView*>(flow.CurrentView());
    }
};

TEST_F(LandingPageTest, ASkippedPageMovesOnAtOnceAndStillReportsItsClosing) {
    Document(R"({"SkipLandingPage": true, "Locations": {"LandingPage": {}}})");
    RecordingLandingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->movedOn, 1);
    EXPECT_FALSE(page->IsFadeActive()) << "a skipped page does not fade in";
    EXPECT_TRUE(Events("CrossPromo.CrossPromoScene.Impressions").empty());
    // Called by hand, since the recorded move never closes the page.
    page->OnViewClosed();
    ASSERT_EQ(Events("CloseLandingPage").size(), 1u);
    EXPECT_EQ(Events("CloseLandingPage")[0].Parameters.at("entry_point"), "LandingPage");
}

TEST_F(LandingPageTest, TheFirstLaunchPassesOnThroughTheLocationsSessionRule) {
    Saves().Save(CrossPromoDrawer::LaunchCountKey, 1);
    Document(R"({"Locations": {"LandingPage": {"SkipUntilSessionCount": 2}}})");
    // A saved count of 1 is below the limit of 2, so the page is skipped.
    EXPECT_EQ(OpenPage()->movedOn, 1);
}

TEST_F(LandingPageTest, TheSecondLaunchIsCountedAndThePageFadesInFromWhite) {
    Saves().Save(CrossPromoDrawer::LaunchCountKey, 2);
    Document(R"({"CrossPromoSceneFadeInTime": 1, "Locations": {"LandingPage": {"SkipUntilSessionCount": 2}}})");
    RecordingLandingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // A count of 2 reaches the limit of 2, so the page stays.
    EXPECT_EQ(page->movedOn, 0);
    EXPECT_EQ(Events("LandingPageSession2").size(), 1u);
    EXPECT_EQ(Events("CrossPromo.CrossPromoScene.Impressions").size(), 1u);
    ASSERT_TRUE(page->IsFadeActive());
    // 30 frames of 1/60 s are half of the one-second fade. The wide bounds leave room for time
    // that the frames in OpenPage may have added.
    Frames(30, 1.0f / 60.0f);
    const float alpha = page->m_WhiteScreenRenderer->material()->color().a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    // 70 frames make about 1.17 s, past the end of the fade, so the alpha must be exactly zero.
    Frames(40, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(page->m_WhiteScreenRenderer->material()->color().a, 0.0f);
    EXPECT_FALSE(page->IsFadeActive());
}

TEST_F(LandingPageTest, AFadeTimeOfZeroClearsTheOverlayOnTheFirstFrameAndGoingAwayMovesOn) {
    Saves().Save(CrossPromoDrawer::LaunchCountKey, 3);
    Document(R"({"CrossPromoSceneFadeInTime": 0, "Locations": {"LandingPage": {}}})");
    RecordingLandingView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Frame();
    EXPECT_FLOAT_EQ(page->m_WhiteScreenRenderer->material()->color().a, 0.0f);
    // Going to the background counts as one move and also sets the reason reported at closing.
    page->OnApplicationPause(true);
    EXPECT_EQ(page->movedOn, 1);
    page->OnViewClosed();
    ASSERT_EQ(Events("CloseLandingPage").size(), 1u);
    EXPECT_EQ(Events("CloseLandingPage")[0].Parameters.at("close_reason"), "CloseApp");
}

}  // namespace
