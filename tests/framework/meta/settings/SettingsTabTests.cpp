// The settings screen in a dashboard tab: the settings scene loaded beside
// the current screen, its screen and scroll view moved into the tab's
// content and taken away again when the tab unloads or goes.
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/logging/DisplayDebugButtons.h"
#include "framework/debugging/ProductionAvailability.h"
#include "framework/meta/settings/SettingsTab.h"
#include "framework/meta/settings/SettingsTypes.h"
#include "framework/meta/ui/controls/TUIAutoScroller.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Settings::SettingsTab;

// Runs a settings tab against a small settings scene built in code and checks where the scene's
// objects end up. SetUp registers the scene builder and makes the object that plays the tab's
// content. The tests start the flow on a view, hand that content to LoadElements and run three
// frames before they look. Objects are looked up by name, so the names given in the builder are
// what the checks rest on. The tab's three endings are an explicit unload, destruction without
// one, and a refusal to load.
constexpr const char* kGraph = R"(<flow>
  <action key="CLOSE"/>
  <view key="HOME" name="Home"/>
  <view key="SETTINGS" name="Settings"/>
</flow>)";

class SettingsTabTest : public FlowTest {
protected:
    // The base set-up comes first. The builder is only registered here, and its objects appear
    // when the scene is loaded.
    void SetUp() override {
        FlowTest::SetUp();
        Tamsel::Settings::RegisterSettingsTypes();
        WriteFlow(kGraph);
        AddViewScene("Home");
        // A settings screen as the tab meets it: a canvas, a debug-button
        // toggle and a scroll view with its viewport and auto-scroller.
        Engine::SceneManager::RegisterSceneBuilder("Settings", [](Engine::Scene scene) {
            // Only the root is created with the scene. The others are hung below it with
            // SetParent: Canvas holds DebugButtons and Rows, and Rows holds Viewport.
            Engine::GameObject* root = Engine::GameObject::Create("Settings", scene);
            root->AddComponent<RecordingView>();
            Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
            canvas->transform()->SetParent(root->transform(), false);
            canvas->AddComponent<Engine::Canvas>();
            Engine::GameObject* buttons = Engine::GameObject::Create("DebugButtons");
            buttons->transform()->SetParent(canvas->transform(), false);
            buttons->AddComponent<Tamsel::Debugging::DisplayDebugButtons>();
            Engine::GameObject* list = Engine::GameObject::Create("Rows");
            list->transform()->SetParent(canvas->transform(), false);
            list->AddComponent<Engine::RectTransform>();
            auto* scroll = list->AddComponent<Engine::ScrollRect>();
            Engine::GameObject* viewport = Engine::GameObject::Create("Viewport");
            viewport->transform()->SetParent(list->transform(), false);
            scroll->setViewport(viewport->AddComponent<Engine::RectTransform>());
            viewport->AddComponent<Tamsel::UI::TUIAutoScroller>();
        });
        // Made outside the builder, so it is no part of the settings screen and its children can
        // still be counted once the tab is gone.
        m_Content = Engine::GameObject::Create("TabContent");
        m_Content->AddComponent<Engine::RectTransform>();
    }

    static Engine::GameObject* Find(const char* name) { return Engine::GameObject::Find(name); }

    Engine::GameObject* m_Content = nullptr;
};

TEST_F(SettingsTabTest, TheScreenMovesIntoTheTabAndGoesWithItsUnloading) {
    StartFlow("HOME");
    SettingsTab tab;
    EXPECT_EQ(tab.ContentName(), "Settings");
    tab.LoadElements(m_Content->transform());
    Frames(3);

    Engine::GameObject* screen = Find("Settings");
    Engine::GameObject* rows = Find("Rows");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(screen->transform()->parent(), m_Content->transform());
    // The builder put Rows under Canvas. Finding it directly under the content shows that it was
    // taken out of the screen and now stands beside it.
    EXPECT_EQ(rows->transform()->parent(), m_Content->transform()) << "the scroll view stands in the tab itself";
    const auto* rect = rows->GetComponent<Engine::RectTransform>();
    // Anchors from (0, 0) to (1, 1) stretch the rows with the content, whatever its size.
    EXPECT_EQ(rect->anchorMin, Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax, Engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rows->GetComponent<Engine::ScrollRect>()->viewport()->anchorMax, Engine::Vector2(1.0f, 1.0f));
    // The search includes inactive objects, so a scroller that was only switched off would still
    // be found and fail this.
    EXPECT_EQ(rows->GetComponentInChildren<Tamsel::UI::TUIAutoScroller>(true), nullptr) << "its auto-scroller goes";
    EXPECT_NE(screen->GetComponent<Tamsel::Debugging::Dashboard::ProductionAvailability>(), nullptr);
    EXPECT_NE(rows->GetComponent<Tamsel::Debugging::Dashboard::ProductionAvailability>(), nullptr);
    EXPECT_FALSE(screen->GetComponentInChildren<Tamsel::Debugging::DisplayDebugButtons>(true)->enabled());
    // The canvas is inactive by now, so it is found only because the search includes inactive
    // objects. Rows had to leave it first, or it would be hidden along with it.
    EXPECT_FALSE(screen->GetComponentInChildren<Engine::Canvas>(true)->gameObject()->activeSelf())
        << "the screen's own canvas is put away";

    tab.UnloadElements();
    Frames(3);
    EXPECT_EQ(Find("Settings"), nullptr);
    EXPECT_EQ(Find("Rows"), nullptr);
    // Checked apart from the objects: the scene itself must be unloaded too, not just emptied.
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Settings").isLoaded());
}

TEST_F(SettingsTabTest, ATabLetGoWithItsDashboardTakesWhatItMovedWithIt) {
    StartFlow("HOME");
    auto tab = std::make_unique<SettingsTab>();
    tab->LoadElements(m_Content->transform());
    Frames(3);
    ASSERT_NE(Find("Rows"), nullptr);
    // No UnloadElements call here: the destructor alone has to clear up.
    tab.reset();
    Frames(3);
    EXPECT_EQ(Find("Rows"), nullptr) << "nothing moved into the dashboard stays behind";
    EXPECT_EQ(Find("Settings"), nullptr);
    // Counts children instead of names, so a leftover called anything else is caught as well.
    EXPECT_EQ(m_Content->transform()->childCount(), 0);
}

TEST_F(SettingsTabTest, OpenedWhileTheSettingsScreenIsCurrentItSaysSoAndLoadsNothing) {
    StartFlow("SETTINGS");
    // Taken after the flow has started, so the settings scene loaded as the current view is
    // already in the count and only a second load would change it.
    const int scenes = Engine::SceneManager::sceneCount();
    Engine::ScopedLogCapture log;
    SettingsTab tab;
    tab.LoadElements(m_Content->transform());
    Frames(3);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Warning, "You cannot open this tab while already in the Settings view."));
    EXPECT_EQ(Engine::SceneManager::sceneCount(), scenes);
    EXPECT_EQ(m_Content->transform()->childCount(), 0);
}

}  // namespace
