// Listener selection: of the marked listeners whose objects are active, the
// highest priority is the only one enabled, across scene loads, unloads,
// deactivation and reactivation, decided at the end of each frame.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioListener.h"
#include "framework/core/utilities/UpdateRunner.h"
#include "game/audio/RXAudioListener.h"
#include "game/audio/RXAudioListenerManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::Audio::RXAudioListener;

class RXAudioListenerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Utilities::UpdateRunner::CreateInstance();
    }
    /// A scene holding one marked listener of that priority.
    static void RegisterListenerScene(const char* name, int priority) {
        // The builder runs when the scene is loaded, not here, and keeps the name as a bare
        // pointer, so the caller's string has to live until then; the literals used below do. The
        // object is created in the scene it is given, so unloading that scene takes the listener
        // with it.
        Engine::SceneManager::RegisterSceneBuilder(name, [name, priority](Engine::Scene scene) {
            Engine::GameObject* object = Engine::GameObject::Create(std::string(name) + "Listener", scene);
            object->AddComponent<Engine::AudioListener>();
            object->AddComponent<RXAudioListener>()->SetPriority(priority);
        });
    }
    // Looks the object up by the name the builder gave it, and returns null if there is none.
    static Engine::AudioListener* ListenerOf(const char* scene) {
        Engine::GameObject* object = Engine::GameObject::Find(std::string(scene) + "Listener");
        return object ? object->GetComponent<Engine::AudioListener>() : nullptr;
    }
};

TEST_F(RXAudioListenerTest, TheHighestActivePriorityHearsAcrossScenesAndDeactivation) {
    RegisterListenerScene("Low", 1);
    RegisterListenerScene("High", 5);
    Engine::SceneManager::LoadScene("Low", Engine::LoadSceneMode::Additive);
    Engine::SceneManager::LoadScene("High", Engine::LoadSceneMode::Additive);
    // Loading and the choice at the end of the frame both need frames to take effect.
    Frames(2);
    Engine::AudioListener* low = ListenerOf("Low");
    Engine::AudioListener* high = ListenerOf("High");
    ASSERT_TRUE(low && high);
    EXPECT_TRUE(high->enabled());
    EXPECT_FALSE(low->enabled());

    // Only the object goes inactive; its priority of 5 stays, so it wins again over 1 as soon as
    // it returns.
    high->gameObject()->SetActive(false);
    Frame();
    EXPECT_TRUE(low->enabled()) << "the next candidate at the end of the frame of the deactivation";
    high->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(high->enabled());
    EXPECT_FALSE(low->enabled());

    // The pointer to the high listener must not be used from here on, since its scene is going
    // away.
    Engine::SceneManager::UnloadSceneAsync("High");
    Frames(2);
    EXPECT_TRUE(low->enabled()) << "unloading the winner's scene hands over";
    EXPECT_EQ(Tamsel::Racing::Audio::RXAudioListenerManager::RegisteredAudioListeners().size(), 1u);
}

TEST_F(RXAudioListenerTest, AnInactiveMarkerNeverWinsAndTheLastOneLeavesTheListenerAsItWas) {
    Engine::GameObject* idle = Engine::GameObject::Create("Idle");
    idle->AddComponent<Engine::AudioListener>();
    idle->AddComponent<RXAudioListener>()->SetPriority(9);
    // The priority 9 marker is active for a frame first, so it has been a candidate before it is
    // switched off.
    Frame();
    idle->SetActive(false);
    Frame();
    Engine::GameObject* active = Engine::GameObject::Create("Active");
    auto* listener = active->AddComponent<Engine::AudioListener>();
    // Priority 1 can win only if the inactive 9 is left out of the choice.
    active->AddComponent<RXAudioListener>()->SetPriority(1);
    Frame();
    EXPECT_TRUE(listener->enabled());
    EXPECT_EQ(Engine::AudioListener::active(), listener) << "the inactive one does not hear";

    Engine::Object::DestroyImmediate(idle);
    // Only the marker is destroyed and the listener component stays. With no marker left,
    // switching it off would leave the game with nothing to hear through.
    Engine::Object::DestroyImmediate(active->GetComponent<RXAudioListener>());
    Frame();
    EXPECT_TRUE(listener->enabled()) << "no candidate left: the listener stays as it was";
}

}  // namespace
