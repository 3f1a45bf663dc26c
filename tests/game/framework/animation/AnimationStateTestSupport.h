// What the tests of the game's animator state behaviours share: a fresh
// engine with the behaviour types registered, animators made from small
// controller documents, state records for direct calls, and behaviours made
// from their fields as a controller makes them.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "game/framework/GameFrameworkTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace AnimationStateTesting {

inline Engine::AnimatorStateInfo StateInfo(float normalizedTime, bool loop = true, float length = 1.0f) {
    Engine::AnimatorStateInfo info;
    info.shortNameHash = Engine::Animator::StringToHash("S");
    info.fullPathHash = Engine::Animator::StringToHash("Base Layer.S");
    info.normalizedTime = normalizedTime;
    info.length = length;
    info.loop = loop;
    return info;
}

inline nlohmann::json StateBehaviourJson(const std::string& type, nlohmann::json fields) {
    return {{"type", "KOVA.Animation." + type}, {"fields", std::move(fields)}};
}

class AnimationStateTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
    }

    /// An active animator playing a controller of two layers: "Base Layer"
    /// with states "Open" (looping, state id "Open", point "Mid" at 0.5;
    /// trigger "Go" leaves it for "Idle") and "Idle" (state id "Idle";
    /// "Wave" goes back), and "Face". Parameters: the triggers, an int
    /// "Pick", floats "PickF" and "RunSpeed".
    static Engine::Animator* MakeAnimator(const char* name = "Actor") {
        const nlohmann::json doc = nlohmann::json::parse(R"({
          "name": "Actor",
          "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Wave", "type": "Trigger" },
                          { "name": "Pick", "type": "Int" }, { "name": "PickF", "type": "Float" },
                          { "name": "RunSpeed", "type": "Float" } ],
          "clips": [ { "name": "Open", "length": 1, "isLooping": true }, { "name": "Idle", "length": 1 } ],
          "layers": [
            { "name": "Base Layer", "stateMachine": { "states": [
              { "name": "Open", "motion": "Open",
                "transitions": [ { "destinationState": "Idle", "duration": 0,
                                   "conditions": [ { "mode": "If", "parameter": "Go" } ] } ],
                "behaviours": [
                { "type": "KOVA.Animation.AnimationStateBehaviour", "fields": { "m_StateID": "Open",
                  "m_ProgressionCallbackDatas": [ { "m_CallBackID": "Mid", "m_ThresholdRatio": 0.5 } ] } } ] },
              { "name": "Idle", "motion": "Idle",
                "transitions": [ { "destinationState": "Open", "duration": 0,
                                   "conditions": [ { "mode": "If", "parameter": "Wave" } ] } ],
                "behaviours": [
                { "type": "KOVA.Animation.AnimationStateBehaviour", "fields": { "m_StateID": "Idle" } } ] } ] } },
            { "name": "Face", "stateMachine": { "states": [ { "name": "Blank" } ] } } ] })");
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(Engine::AnimatorController::FromJson(doc, "test"));
        go->SetActive(true);
        return animator;
    }

    /// A behaviour of the type with its fields read, as a controller makes it.
    template <typename T>
    static std::unique_ptr<T> Make(const std::string& type, nlohmann::json fields = nlohmann::json::object()) {
        Engine::StateMachineBehaviourData data;
        data.typeName = "KOVA.Animation." + type;
        data.fields = std::make_shared<const nlohmann::json>(std::move(fields));
        auto made = Engine::StateMachineBehaviourFactory::Create(data, "test");
        EXPECT_TRUE(made) << type;
        return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
    }
};

}  // namespace AnimationStateTesting
