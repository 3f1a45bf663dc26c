/*
 * Raises a randomly drawn channel for each call its flags select. The engine callbacks pass
 * through InvokeIf to InvokeRandom, which works on two lists kept between calls: a drawn channel
 * moves from the options to the discards, and an emptied options list takes the discards back.
 */
#include "framework/flow_ui/animations/behaviours/RandomScriptableEventInvoker.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/IListExtensions.h"
#include "framework/core/extensions/RandomSource.h"

namespace Tamsel::Animations::Behaviours {

RandomScriptableEventInvoker::RandomScriptableEventInvoker() : _random(Extensions::RandomDraw::NewGenerator()) {}

void RandomScriptableEventInvoker::InvokeRandom(Engine::RandomGenerator* random, std::vector<Channel>* options,
                                                std::vector<Channel>* discards) {
    if (random == nullptr) throw ArgumentNullException("random");
    if (options == nullptr) throw ArgumentNullException("options");
    if (discards == nullptr) throw ArgumentNullException("discards");
    Channel drawn = Extensions::IListExtensions::GetRandom(*options);
    // One entry is removed per draw, so a channel listed twice comes up twice in a round.
    if (auto it = std::find(options->begin(), options->end(), drawn); it != options->end()) options->erase(it);
    discards->push_back(drawn);
    // With options A and B, drawing B leaves A; drawing A then empties the list, and both return
    // shuffled for the next round. The channel drawn last can therefore come first again.
    if (options->empty()) {
        options->insert(options->end(), discards->begin(), discards->end());
        Extensions::IListExtensions::Shuffle(*options, *random);
        discards->clear();
    }
    // Raised last, when both lists are already settled, so a listener that causes another draw
    // finds them consistent. An unset or destroyed channel still uses up its turn, and that call
    // raises nothing.
    if (drawn && !drawn->IsDestroyed()) drawn->Invoke();
}

void RandomScriptableEventInvoker::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                                int layerIndex) {
    AnimatorBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    InvokeIf(StateBehaviourFlags::OnStateEnter);
}

void RandomScriptableEventInvoker::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                                 int layerIndex) {
    AnimatorBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    InvokeIf(StateBehaviourFlags::OnStateUpdate);
}

void RandomScriptableEventInvoker::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    InvokeIf(StateBehaviourFlags::OnStateExit);
}

void RandomScriptableEventInvoker::OnStateMove(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    InvokeIf(StateBehaviourFlags::OnStateMove);
}

void RandomScriptableEventInvoker::OnStateIK(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    InvokeIf(StateBehaviourFlags::OnStateIK);
}

void RandomScriptableEventInvoker::OnStateMachineEnter(Engine::Animator&, int) {
    InvokeIf(StateBehaviourFlags::OnStateMachineEnter);
}

void RandomScriptableEventInvoker::OnStateMachineExit(Engine::Animator&, int) {
    InvokeIf(StateBehaviourFlags::OnStateMachineExit);
}

void RandomScriptableEventInvoker::DescribeFields(Engine::FieldTable<RandomScriptableEventInvoker>& f) {
    // The discards are working state of the current round and are not described here.
    f.Field("_events", &RandomScriptableEventInvoker::_events);
    f.Field("_flags", &RandomScriptableEventInvoker::_flags);
}

}  // namespace Tamsel::Animations::Behaviours
