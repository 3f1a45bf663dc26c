// One frame of 1,000 animators, each playing a two-state controller whose
// looping states hand over to each other at their exit times, with a
// behaviour on every state and a clip event per loop: the animator step
// alone, and the whole engine frame around it. Neither may allocate once the
// animators are bound (allocs_per_frame stays 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/MessageTable.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace {

using namespace Engine;

// Counts loops the way game behaviours do: reading the state info each update
// and writing a parameter by its cached hash.
class LoopCounter : public StateMachineBehaviour {
public:
    int enters = 0;
    int loops = 0;
    float last = 0.0f;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        ++enters;
        last = info.normalizedTime;
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override {
        if (info.normalizedTime - static_cast<float>(static_cast<int>(info.normalizedTime)) < last) ++loops;
        last = info.normalizedTime - static_cast<float>(static_cast<int>(info.normalizedTime));
        animator.SetFloat(s_Phase, last);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { last = 0.0f; }
    static inline const int s_Phase = Animator::StringToHash("Phase");
};

// Receives the clips' events.
struct StepListener : Behaviour {
    int steps = 0;
    void Awake() override {
        MessageTable::Register(this, "OnStep", [this] { ++steps; });
    }
};

std::shared_ptr<AnimatorController> MakeController() {
    auto controller = std::make_shared<AnimatorController>("Bench");
    controller->AddParameter("Phase", AnimatorControllerParameterType::Float);
    controller->AddParameter("Hit", AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    AnimatorState* a = layer.stateMachine->AddState("A");
    AnimatorState* b = layer.stateMachine->AddState("B");
    for (AnimatorState* s : {a, b}) {
        s->motion = std::make_shared<AnimationClip>(s->name + "Clip", s == a ? 0.5f : 0.75f, true);
        AnimationEvent step;
        step.functionName = "OnStep";
        step.time = 0.25f;
        s->motion->AddEvent(step);
        s->AddStateMachineBehaviour<LoopCounter>();
    }
    auto& ab = a->AddTransition(b);
    ab.hasExitTime = true;
    ab.exitTime = 2.0f;
    ab.duration = 0.1f;
    auto& ba = b->AddTransition(a);
    ba.hasExitTime = true;
    ba.exitTime = 1.0f;
    ba.duration = 0.0f;
    auto& hit = layer.stateMachine->AddAnyStateTransition(a);
    hit.conditions.push_back(AnimatorCondition{AnimatorConditionMode::If, "Hit"});
    hit.duration = 0.05f;
    controller->Build();
    return controller;
}

std::vector<Animator*> MakeAnimators(int count) {
    Bench::StartApplication();
    auto controller = MakeController();
    std::vector<Animator*> animators;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Animated");
        go->AddComponent<StepListener>();
        auto* animator = go->AddComponent<Animator>();
        animator->setRuntimeAnimatorController(controller);
        animator->Play("A", 0, static_cast<float>(i % 97) / 97.0f);  // out of step with one another
        animators.push_back(animator);
    }
    // Bind, enter and let every path (transitions, events, triggers) run once.
    for (int frame = 0; frame < 240; ++frame) {
        if (frame % 50 == 0) animators[static_cast<std::size_t>(frame) % animators.size()]->SetTrigger("Hit");
        Application::Tick(1.0f / 60.0f);
    }
    return animators;
}

void BM_AnimatorStep(benchmark::State& state) {
    const auto animators = MakeAnimators(static_cast<int>(state.range(0)));
    std::int64_t frames = 0;
    Bench::MeasureAllocations(state, [&] {
        animators[static_cast<std::size_t>(frames++) % animators.size()]->SetTrigger("Hit");
        Animator::UpdateAll();
    });
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Application::Reset();
}
BENCHMARK(BM_AnimatorStep)->Arg(1000);

void BM_FrameWithAnimators(benchmark::State& state) {
    const auto animators = MakeAnimators(static_cast<int>(state.range(0)));
    std::int64_t frames = 0;
    Bench::MeasureAllocations(state, [&] {
        animators[static_cast<std::size_t>(frames++) % animators.size()]->SetTrigger("Hit");
        Application::Tick(1.0f / 60.0f);
    });
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Application::Reset();
}
BENCHMARK(BM_FrameWithAnimators)->Arg(1000);

}  // namespace
