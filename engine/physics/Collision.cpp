/*
 * Resolves the other side of a contact to its object, preferring the rigid body's object over the
 * collider's. Both lookups give null once neither reference resolves.
 */
#include "engine/physics/Collision.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

GameObject* Collision::gameObject() const {
    if (Rigidbody* body = rigidbody.get()) return body->gameObject();
    Collider* other = collider.get();
    return other ? other->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* object = gameObject();
    return object ? object->transform() : nullptr;
}

}  // namespace Engine
