// How the physics world and the simulation call behaviours (the trigger and
// contact calls): each live, enabled behaviour of an object in component
// order, an exception logged against its behaviour, and the walk stopped as
// soon as either collider of the pair or the object is gone. Engine
// internals of engine/physics.
#pragma once

#include <exception>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine {

class Collider;

template <typename Send>
void SendToBehaviours(GameObject* object, const Ref<Collider>& self, const Ref<Collider>& other, Send&& send) {
    const Ref<GameObject> target(object);
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(target->components()[i].get());
        if (behaviour == nullptr || behaviour->IsDestroyed() || !behaviour->isActiveAndEnabled()) continue;
        try {
            send(*behaviour);
        } catch (const std::exception& e) {
            Debug::LogException(e, behaviour);
        }
        if (!self || !other) return;
    }
}

}  // namespace Engine
