// The download debug window, pressed by label through the debug GUI's
// recording: nothing in release builds, the opening button and its
// predicates, the tabs, adding and removing (confirmed within 3 seconds),
// the drawing scale, and the console's cap.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/gui/GUIRecording.h"
#include "engine/net/InternetReachability.h"
#include "engine/render/Screen.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/debug/DebugWindow.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"

namespace {

using namespace DownloadsTesting;
using Engine::GUIRecording;
using Engine::GUITestInput;
using Tamsel::Downloads::Debug::DebugWindow;
using Tamsel::Downloads::Debug::TabType;
using Tamsel::Downloads::Manifest::ManifestManager;
using Labels = DebugWindow::Labels;

// Drives the window through the recorded GUI: a click is queued by label, frames run to deliver
// it, and the next lookup reads what those frames drew. SetUp fixes the state the tests start
// from: a release build, a 1024 by 768 screen, two manifest entries on disk and no internet. Tests
// that need the window switch the development flag on before initialising the manifests or
// creating the window. The window is a singleton outliving a test body, so TearDown destroys it
// while the engine still runs.
class DebugWindowTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        Engine::Application::setIsDevelopmentBuild(false);
        Engine::Screen::SetResolution(1024, 768);
        // Both entries show up later in the Server tab, so their paths and hashes must stay in
        // step with the labels looked up there.
        WriteFile(Persistent("Manifest.json"),
                  R"({"texts/a.txt": {"hash": "aaa", "date": "d1"}, "texts/b.txt": {"hash": "bbb", "date": "d2"}})");
        // Must follow the base SetUp, which declares the network reachable.
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    }
    void TearDown() override {
        // Instance() creates a missing window, so the null check comes first to avoid building one
        // just to destroy it.
        if (!DebugWindow::IsInstanceNull()) Engine::Object::DestroyImmediate(DebugWindow::Instance()->gameObject());
        Engine::Application::setIsDevelopmentBuild(false);
        DownloadTest::TearDown();
    }
    /// Clicks the control with the label and runs the frames of the press and release.
    static bool Press(std::string_view label, int occurrence = 0) {
        // A label that cannot be clicked gives false, which ASSERT_TRUE at the call sites turns
        // into the end of the test. The default occurrence 0 takes the first control with that
        // label.
        if (!GUITestInput::Click(label, occurrence)) return false;
        Frames(3);
        return true;
    }
};

TEST_F(DebugWindowTest, AReleaseBuildDrawsNothingAndCollectsNoLog) {
    ManifestManager::InitializeManifest();
    EXPECT_TRUE(DebugWindow::IsInstanceNull()) << "only development builds create it";
    // Created by hand, so the empty screen and log below are owed to the build flag and not to a
    // missing window.
    DebugWindow::Instance();
    Engine::Debug::Log("a line");
    Frame();
    EXPECT_EQ(GUIRecording::Find(Labels::OpenButton), nullptr);
    DebugWindow::Show();
    Frame();
    EXPECT_FALSE(DebugWindow::IsShowing());
    EXPECT_TRUE(DebugWindow::ConsoleLog().empty());
}

TEST_F(DebugWindowTest, TheButtonOpensTheWindowWhoseTabsShowAndEditTheManifests) {
    // Has to be set before InitializeManifest, which creates the window in development builds
    // only.
    Engine::Application::setIsDevelopmentBuild(true);
    ManifestManager::InitializeManifest();
    ASSERT_FALSE(DebugWindow::IsInstanceNull());
    Frame();
    const auto* button = GUIRecording::Find(Labels::OpenButton);
    ASSERT_NE(button, nullptr) << "shown without a predicate";
    // Pinned to the top right, within the layout's margins.
    EXPECT_NEAR(button->rect.xMax(), 1024.0f, 8.0f);
    EXPECT_NEAR(button->rect.y, 0.0f, 8.0f);

    // Only the address matters: it identifies the predicate, and the same address must be given to
    // remove it.
    int key = 0;
    DebugWindow::AddShouldShowDebugButton(&key, [] { return false; });
    Frame();
    EXPECT_EQ(GUIRecording::Find(Labels::OpenButton), nullptr) << "a predicate answering false hides it";
    DebugWindow::RemoveShouldShowDebugButton(&key);
    Frame();

    ASSERT_TRUE(Press(Labels::OpenButton));
    EXPECT_TRUE(DebugWindow::IsShowing());
    EXPECT_NE(GUIRecording::Find(Labels::Title), nullptr);
    EXPECT_NE(GUIRecording::Find(Labels::Refresh), nullptr) << "the overview's buttons";

    ASSERT_TRUE(Press(Labels::Server));
    EXPECT_EQ(DebugWindow::ActiveTab(), TabType::Server);
    EXPECT_NE(GUIRecording::Find("<b>texts/a.txt</b>"), nullptr);
    EXPECT_NE(GUIRecording::Find("<b>Hash:</b> bbb"), nullptr);
    ASSERT_TRUE(Press(Labels::Add));  // the first entry, texts/a.txt
    EXPECT_TRUE(ManifestManager::LocalManifest()->Contains("texts/a.txt"));
    EXPECT_TRUE(fs::exists(Persistent("Local.json"))) << "saved at once";

    // Removing asks for a confirmation that lapses after 3 seconds.
    ASSERT_TRUE(Press(Labels::Remove));
    EXPECT_NE(GUIRecording::Find(Labels::ConfirmRemove), nullptr);
    // 12 frames of 0.3 s make 3.6 s, just past the 3 s limit.
    Frames(12, 0.3f);
    EXPECT_EQ(GUIRecording::Find(Labels::ConfirmRemove), nullptr) << "not confirmed in time";
    EXPECT_TRUE(ManifestManager::LocalManifest()->Contains("texts/a.txt"));
    // The lapsed confirmation left the entry alone, so removal starts again from the first press,
    // this time confirmed at once.
    ASSERT_TRUE(Press(Labels::Remove));
    ASSERT_TRUE(Press(Labels::ConfirmRemove));
    EXPECT_FALSE(ManifestManager::LocalManifest()->Contains("texts/a.txt"));

    // The entry was just removed, so it is added again to give the Local tab a row.
    ASSERT_TRUE(Press(Labels::Add));
    ASSERT_TRUE(Press(Labels::Local));
    EXPECT_NE(GUIRecording::Find("<b>Status:</b> Out of Date."), nullptr) << "listed, neither present nor downloading";
    EXPECT_NE(GUIRecording::Find(Labels::Update), nullptr);

    // Logged while another tab is active, which shows that lines are collected without the console
    // being open.
    Engine::Debug::Log("a line for the console");
    ASSERT_TRUE(Press(Labels::Console));
    bool found = false;
    // Searches for a substring, so the test does not depend on what else the console puts into the
    // same control.
    for (const auto& control : GUIRecording::Controls())
        if (control.text.find("a line for the console") != std::string::npos) found = true;
    EXPECT_TRUE(found);

    ASSERT_TRUE(Press(Labels::Hide));
    EXPECT_FALSE(DebugWindow::IsShowing());
    EXPECT_NE(GUIRecording::Find(Labels::OpenButton), nullptr);
}

TEST_F(DebugWindowTest, ALargerScreenDrawsAtItsScaleAndTheConsoleKeepsItsLastLines) {
    // Twice 1024 by 768 in both directions, hence the scale of 2 expected below.
    Engine::Screen::SetResolution(2048, 1536);
    Engine::Application::setIsDevelopmentBuild(true);
    DebugWindow::Instance();
    EXPECT_FLOAT_EQ(DebugWindow::GuiScale().x, 2.0f);
    DebugWindow::Show();
    Frame();
    const auto* hide = GUIRecording::Find(Labels::Hide);
    ASSERT_NE(hide, nullptr);
    EXPECT_NEAR(hide->rect.height, 2.0f * DebugWindow::ButtonHeight, 2.0f) << "twice the logical size";
    // 102.4 is a tenth of the logical width of 1024; drawn at scale 2 it is 204.8, and 202.8 to
    // 206.8 passes.
    EXPECT_NEAR(hide->rect.width, 2.0f * 102.4f, 2.0f);

    // Numbered 0 to 1004. No frame runs before the checks, so lines are collected and the cap
    // applied within the Log call; the newest line surviving shows that older ones are dropped.
    for (int i = 0; i < 1005; ++i) Engine::Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(DebugWindow::ConsoleLog().size(), DebugWindow::MaxConsoleLines);
    EXPECT_EQ(DebugWindow::ConsoleLog().back(), "line 1004");
}

}  // namespace
