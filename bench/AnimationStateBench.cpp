// One frame of 1,000 animators, each of whose states carries an
// AnimationStateBehaviour with two progression points and a subscriber:
// loop tracking, the threshold checks and the raised events allocate nothing.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/animation/AnimationStateBehaviour.h"

namespace {

// Two JSON builders describe a controller with states A and B, each carrying one behaviour, and
// the benchmark turns that into a single controller shared by its animators. One listener is
// subscribed to the behaviours' events, then warm-up frames run before the allocation count is
// first read. The timed loop calls only the animator update, and the counters are worked out
// before the application is reset.
nlohmann::json AnimationStateBenchBehaviour(const char* id) {
    // json::array forces a list even around the single behaviour, while the braced pairs inside,
    // each led by a string, become objects.
    return nlohmann::json::array(
        {{{"type", "KOVA.Animation.AnimationStateBehaviour"},
          {"fields",
           {{"m_StateID", id},
            {"m_ProgressionCallbackDatas",
             nlohmann::json::array(
                 {{{"m_CallBackID", "Early"}, {"m_ThresholdRatio", 0.25}},
                  {{"m_CallBackID", "Late"}, {"m_ThresholdRatio", 0.75}, {"m_TriggerOnce", false}}})}}}}});
}

nlohmann::json AnimationStateBenchController() {
    nlohmann::json doc = nlohmann::json::parse(R"({
      "name": "StateBench",
      "clips": [ { "name": "A", "length": 0.5, "isLooping": true }, { "name": "B", "length": 0.75 } ],
      "layers": [ { "name": "Base Layer", "stateMachine": { "states": [
        { "name": "A", "motion": "A",
          "transitions": [ { "destinationState": "B", "hasExitTime": true, "exitTime": 3, "duration": 0.1 } ] },
        { "name": "B", "motion": "B",
          "transitions": [ { "destinationState": "A", "hasExitTime": true, "exitTime": 1, "duration": 0 } ] } ] } } ] })");
    // The parsed text has no behaviours; indices 0 and 1 follow the order in which it lists A and
    // B.
    doc["layers"][0]["stateMachine"]["states"][0]["behaviours"] = AnimationStateBenchBehaviour("Looping");
    doc["layers"][0]["stateMachine"]["states"][1]["behaviours"] = AnimationStateBenchBehaviour("Once");
    return doc;
}

// Counts what it hears, as gameplay listeners do.
struct AnimationStateBenchListener {
    std::int64_t heard = 0;
    void OnProgression(const std::string&, const std::string&, float) { ++heard; }
    void OnState(const std::string&) { ++heard; }
};

void BM_AnimationStateBehaviourFrame(benchmark::State& state) {
    // The behaviour is named by a string in the JSON, so its type is registered before the
    // controller is built.
    Bench::StartApplication(Tamsel::Racing::RegisterGameFrameworkTypes);
    // The handlers point at this local object, so it has to outlive every update; it is still
    // alive when the application is reset.
    AnimationStateBenchListener listener;
    auto controller = Engine::AnimatorController::FromJson(AnimationStateBenchController(), "bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Animated");
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(controller);
        // The offset stays below one: animators 0 and 97 start at 0, animator 96 at about 0.99.
        animator->Play("A", 0, static_cast<float>(i % 97) / 97.0f);  // out of step with one another
        for (auto* behaviour : animator->GetBehaviours<KOVA::Animation::AnimationStateBehaviour>()) {
            behaviour->OnProgressionReached.Add({&listener, &AnimationStateBenchListener::OnProgression});
            behaviour->OnStateExited.Add({&listener, &AnimationStateBenchListener::OnState});
        }
    }
    // Bind, enter and let every path (points, loops, exits) run once.
    for (int frame = 0; frame < 240; ++frame) Engine::Application::Tick(1.0f / 60.0f);
    std::int64_t frames = 0;
    // Read after setup and warm-up, so their allocations stay out of the result.
    const auto before = Bench::AllocationCount();
    for (auto _ : state) {
        Engine::Animator::UpdateAll();
        ++frames;
    }
    // The divisor is at least 1, which avoids dividing by zero if no iteration ran; 500
    // allocations in 1,000 frames would give 0.5.
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    // Warm-up events are included, because the listener subscribed before those frames.
    state.counters["events_heard"] = static_cast<double>(listener.heard);
    // One item is one animator in one frame, so 500 iterations with 1,000 animators make 500,000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Application::Reset();
}
BENCHMARK(BM_AnimationStateBehaviourFrame)->Arg(1000);

}  // namespace
