// One frame of the animation layer's state behaviours on 1,000 animators.
// Each animator plays a two-state controller whose looping states hand over
// to each other at their exit times; every state carries an event invoker
// (with a listener on its delegate events), a moment gated by a parameter,
// parameter randomizers, a trigger reset and a random event invoker,
// so that a frame runs their enter, update, exit, transition and loop paths.
// A frame may not allocate once the animators are bound (allocs_per_frame
// stays 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvoker.h"
#include "framework/flow_ui/animations/events/AnimatorStateEventArgs.h"

namespace {

using namespace Engine;
using namespace Tamsel::Animations;
using nlohmann::json;

json StateBehaviours(const char* id) {
    const auto make = [](const char* type, json fields) {
        return json{{"type", std::string("Tamsel.Animations.Behaviours.") + type}, {"fields", std::move(fields)}};
    };
    const json parameter = [](const char* name) {
        return json{{"_name", name}, {"_hash", Animator::StringToHash(name)}};
    }("Mood");
    return json::array({
        make("AnimatorStateEventInvoker", {{"_id", id}, {"_flags", 2 | 4 | 32 | 256 | 512}}),
        make("AnimatorMoment", {{"_normalizedTime", 0.5},
                                {"_useParameter", true},
                                {"_parameterName", "Mood"},
                                {"_parameterMinValue", 0.0},
                                {"_parameterMaxValue", 2.0}}),
        make("FloatParameterRandomizer",
             {{"_parameter", parameter}, {"_minValue", 0.0}, {"_maxValue", 1.0}, {"_flags", 32}}),
        make("IntParameterRandomizer",
             {{"_parameter", {{"_name", "Count"}, {"_hash", Animator::StringToHash("Count")}}},
              {"_minValue", 0},
              {"_maxValue", 3},
              {"_isConsecutiveRepeatValid", false},
              {"_flags", 2 | 32}}),
        make("ResetTriggerModifier", {{"_resetAllTriggers", true}, {"_flags", 4}}),
        make("RandomScriptableEventInvoker", {{"_flags", 2}}),
    });
}

json ControllerJson() {
    json doc = json::parse(R"({
      "name": "BehaviourBench",
      "parameters": [ { "name": "Mood", "type": "Float" }, { "name": "Count", "type": "Int" },
                      { "name": "Hit", "type": "Trigger" } ],
      "clips": [ { "name": "A", "length": 0.5, "isLooping": true }, { "name": "B", "length": 0.75, "isLooping": true } ],
      "layers": [ { "name": "Base Layer", "stateMachine": { "states": [
        { "name": "A", "motion": "A",
          "transitions": [ { "destinationState": "B", "hasExitTime": true, "exitTime": 2, "duration": 0.1 } ] },
        { "name": "B", "motion": "B",
          "transitions": [ { "destinationState": "A", "hasExitTime": true, "exitTime": 1, "duration": 0 } ] } ] } } ] })");
    doc["layers"][0]["stateMachine"]["states"][0]["behaviours"] = StateBehaviours("A");
    doc["layers"][0]["stateMachine"]["states"][1]["behaviours"] = StateBehaviours("B");
    return doc;
}

// Counts the events it hears, as scene listeners do.
struct Listener {
    int heard = 0;
    void OnEvent(IAnimatorBehaviour*, const Events::IAnimatorStateEventArgs*) { ++heard; }
};

struct Scene {
    std::vector<Animator*> animators;
    Listener listener;
};

std::unique_ptr<Scene> MakeScene(int count) {
    Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes);
    auto scene = std::make_unique<Scene>();
    auto controller = AnimatorController::FromJson(ControllerJson(), "bench");
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Animated");
        auto* animator = go->AddComponent<Animator>();
        animator->setRuntimeAnimatorController(controller);
        animator->Play("A", 0, static_cast<float>(i % 97) / 97.0f);  // out of step with one another
        for (auto* invoker : animator->GetBehaviours<Behaviours::AnimatorStateEventInvoker>()) {
            const Events::AnimatorStateEvent handler(&scene->listener, &Listener::OnEvent);
            invoker->StateEntered.Add(handler);
            invoker->StateExited.Add(handler);
            invoker->StateUpdated.Add(handler);
            invoker->StateTransitionInEnded.Add(handler);
            invoker->StateTransitionOutStarted.Add(handler);
        }
        scene->animators.push_back(animator);
    }
    // Bind, enter and let every path (transitions, loops, refills) run once.
    for (int frame = 0; frame < 240; ++frame) Application::Tick(1.0f / 60.0f);
    return scene;
}

void BM_AnimatorBehaviourFrame(benchmark::State& state) {
    const auto scene = MakeScene(static_cast<int>(state.range(0)));
    Bench::MeasureAllocations(state, [] { Animator::UpdateAll(); });
    state.counters["events_heard"] = static_cast<double>(scene->listener.heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Application::Reset();
}
BENCHMARK(BM_AnimatorBehaviourFrame)->Arg(1000);

}  // namespace
