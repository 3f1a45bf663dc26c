/*
 * Enters each component class below in the type registry under a fixed string name, with
 * Engine::Behaviour given as its base. The names are literals, so renaming a class does not change
 * them, and anything that refers to a class by its string has to be kept in step by hand.
 */
#include "game/framework/animation/TransformAnimatorTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/animation/AlignToRenderer.h"
#include "game/framework/animation/BouncyScale.h"
#include "game/framework/animation/ObjectRotator.h"
#include "game/framework/animation/ParticleAngleSetter.h"
#include "game/framework/animation/ParticleAttractor.h"
#include "game/framework/animation/SinScaling.h"
#include "game/framework/animation/SpherizePosition.h"
#include "game/framework/animation/TransformSyncHandler.h"
#include "game/framework/ui/WorldSpacePanel.h"

namespace Tamsel::Racing {

// A new type needs its header included above and its own line here. RXTimedPulse shares this
// namespace and folder but is not registered by this function.
void RegisterTransformAnimatorTypes() {
    using Engine::TypeRegistry;
    // The string is the C++ name with dots for the scope marks:
    // Tamsel::Racing::TransformSyncHandler becomes Tamsel.Racing.TransformSyncHandler.
    TypeRegistry::Register<TransformSyncHandler, Engine::Behaviour>("Tamsel.Racing.TransformSyncHandler");
    TypeRegistry::Register<AlignToRenderer, Engine::Behaviour>("Tamsel.Racing.AlignToRenderer");
    TypeRegistry::Register<BouncyScale, Engine::Behaviour>("Tamsel.Racing.BouncyScale");
    TypeRegistry::Register<SinScaling, Engine::Behaviour>("Tamsel.Racing.SinScaling");
    TypeRegistry::Register<SpherizePosition, Engine::Behaviour>("Tamsel.Racing.SpherizePosition");
    TypeRegistry::Register<ObjectRotator, Engine::Behaviour>("Tamsel.Racing.ObjectRotator");
    TypeRegistry::Register<ParticleAttractor, Engine::Behaviour>("Tamsel.Racing.ParticleAttractor");
    TypeRegistry::Register<ParticleAngleSetter, Engine::Behaviour>("Tamsel.Racing.ParticleAngleSetter");
    TypeRegistry::Register<WorldSpacePanel, Engine::Behaviour>("Tamsel.Racing.WorldSpacePanel");
}

}  // namespace Tamsel::Racing
