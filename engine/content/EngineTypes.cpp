// The engine's own registered types: the object bases, the transform's
// placement and the behaviour's enabled flag.
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/gui/GUISkin.h"
#include "engine/motion/MotionTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"

namespace Engine {

namespace {

// Placement is described through getter and setter pairs, in local space, so the values are
// relative to the parent.
void DescribeTransform(FieldTable<Transform>& f) {
    f.Property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    f.Property("localRotation", &Transform::localRotation, &Transform::setLocalRotation);
    f.Property("localScale", &Transform::localScale, &Transform::setLocalScale);
}

// Described once on the base, under the name "enabled", with the setter rather than the bare flag
// as the way in.
void DescribeBehaviour(FieldTable<Behaviour>& f) { f.Property("enabled", &Behaviour::enabled, &Behaviour::setEnabled); }

}  // namespace

// Registers the bases ahead of the types that name them as base: Object, then Component, then
// Behaviour and Transform. The modules' own functions follow, once these bases are in place.
void RegisterEngineTypes() {
    // The void base marks the root of the hierarchy.
    TypeRegistry::Register<Object, void>("Object", eTypeFlags::NoFactory);
    TypeRegistry::Register<Component, Object>("Component", eTypeFlags::NoFactory);
    TypeRegistry::Register<Behaviour, Component>("Behaviour", &DescribeBehaviour, eTypeFlags::NoFactory);
    // Every object has exactly one transform, set by the object's "transform" key.
    TypeRegistry::Register<Transform, Component>("Transform", &DescribeTransform, eTypeFlags::NoFactory);
    TypeRegistry::Register<DataAsset, Object>("DataAsset", eTypeFlags::NoFactory);
    // Its registered base is Component, not Transform, and it has neither a describe function nor
    // the NoFactory flag that the entries above carry.
    TypeRegistry::Register<RectTransform, Component>("RectTransform");
    RegisterRenderTypes();
    RegisterTextTypes();
    RegisterUITypes();
    RegisterAnimationTypes();
    RegisterMotionTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterGUITypes();
}

}  // namespace Engine
