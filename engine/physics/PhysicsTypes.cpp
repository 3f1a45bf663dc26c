#include "engine/physics/PhysicsTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/KinematicMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

namespace {

void DescribeCollider(FieldTable<Collider>& f) {
    f.Property("enabled", &Collider::enabled, &Collider::setEnabled);
    f.Property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
    f.Property("sharedMaterial", &Collider::sharedMaterial, &Collider::setSharedMaterial);
}

void DescribeRigidbody(FieldTable<Rigidbody>& f) {
    f.Property("mass", &Rigidbody::mass, &Rigidbody::setMass);
    f.Property("drag", &Rigidbody::drag, &Rigidbody::setDrag);
    f.Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag);
    f.Property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity);
    f.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic);
    f.Property("constraints", &Rigidbody::constraintBits, &Rigidbody::setConstraintBits);
}

void DescribeKinematicMover(FieldTable<KinematicMover>& f) {
    f.Field("m_Velocity", &KinematicMover::m_Velocity);
    f.Field("m_Duration", &KinematicMover::m_Duration);
}

void DescribePhysicMaterial(FieldTable<PhysicMaterial>& f) {
    f.Field("dynamicFriction", &PhysicMaterial::dynamicFriction);
    f.Field("staticFriction", &PhysicMaterial::staticFriction);
    f.Field("bounciness", &PhysicMaterial::bounciness);
    f.Field("frictionCombine", &PhysicMaterial::frictionCombine);
    f.Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

void DescribeBox(FieldTable<BoxCollider>& f) {
    f.Property("center", &BoxCollider::center, &BoxCollider::setCenter);
    f.Property("size", &BoxCollider::size, &BoxCollider::setSize);
}

void DescribeSphere(FieldTable<SphereCollider>& f) {
    f.Property("center", &SphereCollider::center, &SphereCollider::setCenter);
    f.Property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void DescribeCapsule(FieldTable<CapsuleCollider>& f) {
    f.Property("center", &CapsuleCollider::center, &CapsuleCollider::setCenter);
    f.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
    f.Property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
    f.Property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

void DescribeMesh(FieldTable<MeshCollider>& f) {
    f.Property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::setSharedMesh);
}

void DescribeCollider2D(FieldTable<Collider2D>& f) {
    f.Property("enabled", &Collider2D::enabled, &Collider2D::setEnabled);
    f.Property("isTrigger", &Collider2D::isTrigger, &Collider2D::setIsTrigger);
    f.Property("offset", &Collider2D::offset, &Collider2D::setOffset);
}

void DescribeBox2D(FieldTable<BoxCollider2D>& f) { f.Property("size", &BoxCollider2D::size, &BoxCollider2D::setSize); }

void DescribeCircle2D(FieldTable<CircleCollider2D>& f) {
    f.Property("radius", &CircleCollider2D::radius, &CircleCollider2D::setRadius);
}

void DescribePolygon2D(FieldTable<PolygonCollider2D>& f) {
    f.Property("points", &PolygonCollider2D::points, &PolygonCollider2D::setPoints);
}

}  // namespace

void RegisterPhysicsTypes() {
    if (!Engine::FirstRegistration(&RegisterPhysicsTypes)) return;  // reached from every library above
    RegisterRenderTypes();
    TypeRegistry::Register<PhysicMaterial, DataAsset>("PhysicMaterial", &DescribePhysicMaterial);
    TypeRegistry::Register<Rigidbody, Component>("Rigidbody", &DescribeRigidbody);
    TypeRegistry::Register<KinematicMover, Behaviour>("KinematicMover", &DescribeKinematicMover);
    TypeRegistry::Register<Collider, Component>("Collider", &DescribeCollider, eTypeFlags::NoFactory);
    TypeRegistry::Register<BoxCollider, Collider>("BoxCollider", &DescribeBox);
    TypeRegistry::Register<SphereCollider, Collider>("SphereCollider", &DescribeSphere);
    TypeRegistry::Register<CapsuleCollider, Collider>("CapsuleCollider", &DescribeCapsule);
    TypeRegistry::Register<MeshCollider, Collider>("MeshCollider", &DescribeMesh);
    TypeRegistry::Register<Collider2D, Component>("Collider2D", &DescribeCollider2D, eTypeFlags::NoFactory);
    TypeRegistry::Register<BoxCollider2D, Collider2D>("BoxCollider2D", &DescribeBox2D);
    TypeRegistry::Register<CircleCollider2D, Collider2D>("CircleCollider2D", &DescribeCircle2D);
    TypeRegistry::Register<PolygonCollider2D, Collider2D>("PolygonCollider2D", &DescribePolygon2D);
}

}  // namespace Engine
