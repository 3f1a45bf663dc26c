// Registers the colliders with the content type registry, with their
// serialized fields (named as the engine's properties), so scene and
// template documents can carry them: BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider, the simulation's Rigidbody and
// PhysicMaterial, BoxCollider2D, CircleCollider2D and
// PolygonCollider2D.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace Engine
