// What the animation layer's tests share: a fresh engine with the layer's
// types registered, the view controller from the built-in resources, an
// observer that records notifications, and frame helpers.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "framework/core/patterns/observer/Notification.h"
#include "framework/flow_ui/animations/AnimationLayerTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace AnimationTesting {

/// The convention controller the screens play.
inline constexpr const char* kViewController = "Animation/Controllers/AnimatedView";

/// Records "KEY:name" for every notification it gets.
class NotificationLog : public Tamsel::Patterns::Observer::IObserver {
public:
    std::vector<std::string> entries;

    void OnNotify(Tamsel::Patterns::Observer::ISubject*, const std::any& args) override {
        const auto* notification = std::any_cast<Tamsel::Patterns::Observer::Notification>(&args);
        if (notification == nullptr || notification->Args.size() != 2) {
            entries.push_back("?");
            return;
        }
        const auto* name = std::any_cast<std::string>(&notification->Args[1]);
        entries.push_back(notification->Key + ":" + (name ? *name : "?"));
    }
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

class AnimationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Animations::RegisterAnimationLayerTypes();
    }

    static std::shared_ptr<Engine::RuntimeAnimatorController> ViewController() {
        return Engine::LoadRuntimeAnimatorController(kViewController);
    }

    /// An inactive object with an animator playing the controller.
    static Engine::GameObject* MakeAnimated(std::shared_ptr<Engine::RuntimeAnimatorController> controller,
                                            const char* name = "View") {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<Engine::Animator>()->setRuntimeAnimatorController(std::move(controller));
        return go;
    }

    /// Runs frames until the condition holds (at most `limit`); the frames run.
    static int RunUntil(const std::function<bool()>& condition, int limit = 200, float seconds = 0.1f) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame(seconds);
            if (condition()) return frame;
        }
        return -1;
    }
};

}  // namespace AnimationTesting
