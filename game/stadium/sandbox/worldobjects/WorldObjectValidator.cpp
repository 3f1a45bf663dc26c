/*
 * Walks a world object's tags, then its context's states and their behaviours, and turns each
 * broken rule into a line of text. Problems gathers the messages without logging or stopping at
 * the first one, and Validate logs that same list and reduces it to a yes or no. Both take the
 * object as const and only report what they find.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"

#include <algorithm>
#include <set>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

std::vector<std::string> WorldObjectValidator::Problems(const WorldObject& worldObject) {
    std::vector<std::string> problems;
    const std::string& name = worldObject.gameObject()->name();
    // The object's name fills {0} and the text at fault fills {1}, so each format passed in refers
    // to its own value as {1}.
    auto add = [&](std::string_view format, const std::string& id) {
        problems.push_back(Tamsel::Format("[WorldObject] {0}: " + std::string(format), name, id));
    };
    for (const std::string& tag : worldObject.WorldObjectTags()) {
        const eWorldObjectTag* value = nullptr;
        // An empty tag is accepted as no tag; only a text that fails the cast is reported.
        if (!tag.empty() && !eWorldObjectTag::TryCast(tag, value)) add("the tag \"{1}\" names no tag.", tag);
    }
    const WorldObjectContext* context = worldObject.Context();
    // Without a context there are no states to check, but the tag problems found so far are still
    // returned.
    if (context == nullptr) return problems;

    // The set is filled before the main loop so that a state may name a later one as its next. It
    // holds addresses, not ids, so a state of another object with the same id still counts as
    // foreign.
    std::set<const StateMachine::KOVAState*> own;
    for (const auto& state : context->States())
        if (state) own.insert(state.get());
    std::set<std::string, std::less<>> ids;
    for (std::size_t i = 0; i < context->States().size(); ++i) {
        const auto* state = dynamic_cast<const WorldObjectState*>(context->States()[i].get());
        // The cast gives null both for an empty entry and for a state of another type, so one test
        // covers both. Entries are numbered from 0.
        if (state == nullptr) {
            add("the state entry {1} is empty or no world-object state.", std::to_string(i));
            continue;
        }
        const std::string& id = state->MachineStateID();
        // An empty id is not put in the set, so two states without ids give two "no id" messages
        // and no duplicate.
        if (id.empty())
            add("a state has no id (entry {1}).", std::to_string(i));
        else if (!ids.insert(id).second)
            add("the state id \"{1}\" is used twice.", id);
        if (const StateMachine::MachineState* next = state->NextState(); next != nullptr && own.count(next) == 0)
            add("the next state of \"{1}\" is not a state of this object.", id);
        // A fresh list for each state, since its messages are copied out below and would otherwise
        // be repeated for the next state.
        std::vector<std::string> behaviourProblems;
        for (std::size_t b = 0; b < state->AllBehaviours().size(); ++b) {
            if (const WorldObjectBehavior* behaviour = state->AllBehaviours()[b].get())
                behaviour->AuthoringProblems(behaviourProblems);
            else
                add("the state \"{1}\" has an empty behaviour entry.", id);
        }
        for (const std::string& problem : behaviourProblems)
            problems.push_back("[WorldObject] " + name + ": " + problem);
    }
    // A missing initial state is not a problem here; only one from outside the context is.
    if (const StateMachine::MachineState* initial = context->InitialState();
        initial != nullptr && own.count(initial) == 0)
        add("the initial state \"{1}\" is not a state of this object.", initial->MachineStateID());
    return problems;
}

bool WorldObjectValidator::Validate(const WorldObject& worldObject) {
    const std::vector<std::string> problems = Problems(worldObject);
    for (const std::string& problem : problems) Tamsel::Debugging::Detamsel::LogError(LOG_TAG, problem, &worldObject);
    return problems.empty();
}

}  // namespace KOVA::WorldObjects
