// The network's debug menu: the C key opens it in development builds only,
// and its remove-id button takes the network's records with the id.
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/network/TNWDebug.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"

namespace {

using Tamsel::Network::TNWDebug;
using Tamsel::UserData::UserDataManager;

// The fixture builds the debug component with its menu, buttons and text by hand, and the tests
// drive it through scripted key presses and button clicks. A key press passes through the engine's
// input on a frame, opens the menu and sends an event, while the buttons act at once when invoked.
// Make() must come before the key press, and the build type has to be set before Make().
class TNWDebugTest : public CrossPromoTesting::CrossPromoTest {
protected:
    TNWDebug& Make() {
        Engine::GameObject* root = Engine::GameObject::Create("TNWDebug");
        // The root stays inactive while the component is added and its fields are filled, so that
        // it finds all of them set when it becomes active.
        root->SetActive(false);
        auto* debug = root->AddComponent<TNWDebug>();
        menu = Engine::GameObject::Create("Menu");
        debug->m_DebugMenu = menu;
        debug->m_RemoveUUIDKeyChain = Engine::GameObject::Create("Remove")->AddComponent<Engine::Button>();
        debug->m_CloseMenuButton = Engine::GameObject::Create("Close")->AddComponent<Engine::Button>();
        debug->m_UUIDKeyChain = Engine::GameObject::Create("Id")->AddComponent<Engine::Text>();
        root->SetActive(true);
        return *debug;
    }
    /// One frame with the C key down, then one without.
    static void PressC() {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        Engine::InputFrame down;
        down.keys = {Engine::KeyCode::C};
        source->AddFrame(down);
        // The empty frame releases the key, so the script amounts to one press and not a key held
        // down.
        source->AddFrame(Engine::InputFrame{});
        Engine::Input::SetSource(source);
        // One frame for each scripted input frame; the source has to be set before they run.
        Frames(2);
    }
    Engine::GameObject* menu = nullptr;
};

TEST_F(TNWDebugTest, TheKeyOpensTheMenuAndTheIdGoesWithTheNetworksRecords) {
    // Two records besides the private id are stored first, so their disappearance below can be put
    // down to the button.
    UserDataManager::SaveString("TamselNetwork", "{}");
    UserDataManager::SaveString("PlayTimeTrackingTelemetry", "{}");
    TNWDebug& debug = Make();
    Frames(1);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(debug.m_UUIDKeyChain->text(), Tamsel::UserData::TamselUserData::Instance().PrivateId());
    PressC();
    EXPECT_TRUE(menu->activeSelf());
    // One press, one event: the frame with the key released must not send another.
    EXPECT_EQ(Events("TNWDebug").size(), 1u);
    // The click takes effect within the call. The shown id turns to zeros, and both records and
    // the saved private id read back as empty text.
    debug.m_RemoveUUIDKeyChain->onClick.Invoke();
    EXPECT_EQ(debug.m_UUIDKeyChain->text(), "0000-0000-0000-0000");
    EXPECT_EQ(UserDataManager::LoadString("TamselNetwork"), "");
    EXPECT_EQ(UserDataManager::LoadString("PlayTimeTrackingTelemetry"), "");
    EXPECT_EQ(UserDataManager::LoadString(Tamsel::UserData::TamselUserData::PrivateSaveKey), "");
    debug.m_CloseMenuButton->onClick.Invoke();
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(TNWDebugTest, AReleaseBuildNeverOpensIt) {
    // Set before the component exists, so it runs as part of a release build from its first
    // moment.
    Engine::Application::setIsDevelopmentBuild(false);
    Make();
    PressC();
    EXPECT_FALSE(menu->activeSelf());
    // The key press must leave no event either, not merely keep the menu shut.
    EXPECT_TRUE(Events("TNWDebug").empty());
}

}  // namespace
