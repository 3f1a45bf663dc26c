// The tray on screen and its icons: the scale to the screen's proportions,
// the edges it hides behind, the advertisement label's place, the close
// button's rule, and an icon's tap through the parental gate (or straight,
// once a gate has passed and the document allows it) to the store page.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/CrossPromoItem.h"
#include "framework/crosspromo/drawer/CrossPromoUI.h"
#include "framework/flow_ui/components/RepositionToResizeCam.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "tests/framework/crosspromo/drawer/DrawerTestSupport.h"

namespace {

using namespace Tamsel::CrossPromo;

// Keeps the test's values through a reload, as its empty Load reads nothing.
class HeldTrayConfiguration final : public CrossPromoConfiguration {
public:
    void Load(std::string_view) override {}
};

class DrawerTrayTest : public DrawerTesting::DrawerTest {
protected:
    /// A drawer reading the document, without controller.
    CrossPromoDrawer* Drawer(const std::string& document, bool verified = true) {
        auto held = Engine::DataAsset::CreateInstance<HeldTrayConfiguration>();
        held->SetAppChecks({});
        held->LoadFromValues(DrawerTesting::ParseObject(document), verified);
        CrossPromoDrawer* drawer = CrossPromoDrawer::Instance();
        drawer->SetConfiguration(held);
        return drawer;
    }

    /// An icon of the app in a list entry.
    CrossPromoItem* Icon(const std::string& app) {
        Engine::GameObject* entry = Engine::GameObject::Create("Entry" + app);
        // The app's key is set on the entry, not on the icon, which takes it from its parent.
        entry->AddComponent<Tamsel::UI::Scrollers::ScrollDataItem>()->SetItemID(app);
        Engine::GameObject* icon = Engine::GameObject::Create("Icon");
        // The icon is parented before its item component is added, so the component can find the
        // entry from the start.
        icon->transform()->SetParent(entry->transform(), false);
        auto* item = icon->AddComponent<CrossPromoItem>();
        Frame();
        return item;
    }

    /// The gate of the icon's last tap closes with the result, as its screen reports it.
    static void CloseGate(CrossPromoItem* item, Tamsel::AgeGates::AgeGateChallengeResult result) {
        ASSERT_NE(item->Gate(), nullptr);
        const auto gate = item->Gate();
        // The subscribers hear the result first, then the gate's own OnClosed runs.
        for (const auto& handler : gate->Closed.Handlers()) handler(result);
        gate->OnClosed(result);
    }
};

// The scale follows the longer side over the shorter, relative to 4:3: 2000 by 1000 gives 2 /
// 1.333 = 1.5, the same when turned, and 1024 by 768 gives 1.
TEST_F(DrawerTrayTest, TheTrayScalesByTheScreensProportionsWhicheverWayItIsHeld) {
    auto config = Engine::DataAsset::CreateInstance<CrossPromoConfiguration>();
    EXPECT_NEAR(CrossPromoUI::TrayScaleFor(*config, {2000.0f, 1000.0f}), 1.5f, 1e-4f);
    EXPECT_NEAR(CrossPromoUI::TrayScaleFor(*config, {1000.0f, 2000.0f}), 1.5f, 1e-4f);
    EXPECT_NEAR(CrossPromoUI::TrayScaleFor(*config, {1024.0f, 768.0f}), 1.0f, 1e-4f);
    // The document's scaler multiplies the result: 1.0 at 4:3 becomes 2.0.
    config->TrayScaler = 2.0f;
    EXPECT_NEAR(CrossPromoUI::TrayScaleFor(*config, {1024.0f, 768.0f}), 2.0f, 1e-4f);
}

TEST_F(DrawerTrayTest, TheTrayHidesBehindItsEdgeAndTheLabelTakesItsSide) {
    CrossPromoDrawer* drawer =
        Drawer(R"({"AdTextPosition": "RIGHT", "Locations": {"LandingPage": {"AllowTrayToClose": true}}})");
    Engine::GameObject* root = Engine::GameObject::Create("Tray");
    auto* ui = root->AddComponent<CrossPromoUI>();
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    panel->transform()->SetParent(root->transform(), false);
    // The tray is assembled by hand, so the panel and both label components are assigned here; the
    // last two sit on the same object.
    ui->m_Panel = panel->AddComponent<Tamsel::UI::UIPanel>();
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    label->transform()->SetParent(root->transform(), false);
    ui->m_AdvertisementText = label->AddComponent<Tamsel::UI::Components::Text::LocalizedText>();
    ui->m_AdvertisementTextResize = label->AddComponent<Tamsel::UI::Components::RepositionToResizeCam>();
    // Lets the new components start before the tray is anchored.
    Frame();

    // The offset points towards the edge: +160 hides the panel above the top and -160 below the
    // bottom. Anchoring also leaves the panel hidden.
    ui->SetToAnchor(eScreenPosition::TOP);
    EXPECT_FLOAT_EQ(ui->m_Panel->HiddenPositionDiff.y, 160.0f);
    EXPECT_TRUE(ui->m_Panel->IsHidden());
    ui->SetToAnchor(eScreenPosition::BOTTOM);
    EXPECT_FLOAT_EQ(ui->m_Panel->HiddenPositionDiff.y, -160.0f);

    // The document allows closing at LandingPage, but without a controller the drawer has no
    // current location, so that rule does not apply and the label needs no room for a button.
    ui->UpdateAdvertisementText(drawer->Configuration().get());
    EXPECT_FLOAT_EQ(ui->m_AdvertisementTextResize->StartPosition().x, 823.5f) << "no location: no close button";
    EXPECT_EQ(ui->m_AdvertisementText->LocalizedKey, "AD_WORD");
    EXPECT_EQ(ui->m_AdvertisementText->DefaultText, "AD");
    // Changed on the shared document itself; the next update reads it again and mirrors the
    // position from 823.5 to -823.5.
    drawer->Configuration()->AdTextPosition = CrossPromoConfiguration::eAdTextPosition::LEFT;
    ui->UpdateAdvertisementText(drawer->Configuration().get());
    EXPECT_FLOAT_EQ(ui->m_AdvertisementTextResize->StartPosition().x, -823.5f);
}

TEST_F(DrawerTrayTest, AnUngatedTapOpensTheStorePageWithTheDrawersCampaign) {
    // The network service must be running before a tap, as it supplies the store link's data.
    StartNetwork();
    // The document is verified, so its ShowAgeGate of false is honoured and the tap goes straight
    // to the store.
    Drawer(R"({"ShowAgeGate": false, "AppDetails": ["AAA", "BBB"]})");
    CrossPromoItem* item = Icon("BBB");
    item->SetStore("com.test.BBB");
    std::string tapped;
    item->ButtonFired.Add(
        Tamsel::Delegate<void(std::string_view)>(this, [&tapped](std::string_view app) { tapped = std::string(app); }));
    item->OnButtonFired();
    EXPECT_EQ(tapped, "BBB");
    // Opened addresses are recorded by the application, so the test can read the link it built.
    ASSERT_EQ(Engine::Application::openedURLs().size(), 1u);
    const std::string& url = Engine::Application::openedURLs()[0];
    EXPECT_NE(url.find("id=com.test.BBB"), std::string::npos) << url;
    EXPECT_NE(url.find("Ico_Dra"), std::string::npos) << url;
    EXPECT_NE(url.find("utm_source=Drawer"), std::string::npos) << url;
    ASSERT_EQ(Events("TapIconCrossPromoDrawer").size(), 1u);
    EXPECT_EQ(Events("TapIconCrossPromoDrawer")[0].Parameters.at("app"), "BBB");
    ASSERT_EQ(Events("OpenTNPromptDrawer").size(), 1u);
    // The catalogue gives this app the icon "BBB/BBB_icon.png"; cutting it at the underscore
    // leaves "BBB/BBB".
    EXPECT_EQ(Events("OpenTNPromptDrawer")[0].Parameters.at("app_name"), "BBB/BBB") << "the icon path up to its \"_\"";
}

TEST_F(DrawerTrayTest, AGatedTapWaitsForTheGateAndOnlyAPassedGateMaySkipTheNextOne) {
    StartNetwork();
    CrossPromoDrawer* drawer =
        Drawer(R"({"ShowAgeGate": true, "SuppressExitGateOnSuccess": true, "AppDetails": ["AAA"]})");
    CrossPromoItem* item = Icon("AAA");
    item->OnButtonFired();
    EXPECT_TRUE(Engine::Application::openedURLs().empty()) << "the gate comes first";
    // A cancelled gate opens nothing and grants nothing, so the tap below has to pass a gate
    // again.
    CloseGate(item, Tamsel::AgeGates::AgeGateChallengeResult::Cancelled);
    EXPECT_EQ(Tamsel::AgeGates::AgeGateTelemetry::Property("close_reason"), "CANCELLED");
    EXPECT_TRUE(Engine::Application::openedURLs().empty());

    item->OnButtonFired();
    // Success opens the page for the waiting tap and, because the document sets
    // SuppressExitGateOnSuccess, lets later taps through until Disable clears the permission.
    CloseGate(item, Tamsel::AgeGates::AgeGateChallengeResult::Success);
    EXPECT_EQ(Engine::Application::openedURLs().size(), 1u);
    EXPECT_TRUE(drawer->SuppressExitGate());
    item->OnButtonFired();
    EXPECT_EQ(Engine::Application::openedURLs().size(), 2u) << "the next tap of the visit skips the gate";
    drawer->Disable();
    EXPECT_FALSE(drawer->SuppressExitGate());

    // The permission is gone and the document is unverified, so its ShowAgeGate of false does not
    // count: the tap waits at a gate and the number of opened pages stays at 2.
    Drawer(R"({"ShowAgeGate": false, "AppDetails": ["AAA"]})", /*verified=*/false);
    item->OnButtonFired();
    EXPECT_EQ(Engine::Application::openedURLs().size(), 2u) << "an unverified document keeps the gate";
}

}  // namespace
