/*
 * Makes the stadium props known to the content registry, each under its dotted name and with its
 * base class. The effects types go in first, and the guard makes a repeated call do nothing.
 */
#include "game/stadium/props/StadiumPropTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/stadium/effects/SandboxEffectsTypes.h"
#include "game/stadium/props/CraneRotationController.h"
#include "game/stadium/props/IndestructibleRigidbodyController.h"
#include "game/stadium/props/ModifyRigidbodyBehaviour.h"
#include "game/stadium/props/MovingPlatformParentController.h"
#include "game/stadium/props/MultiStepBreakableVisualsController.h"
#include "game/stadium/props/OtherWorldObjectStateTriggerBehaviour.h"
#include "game/stadium/props/StackableRigidbodyController.h"
#include "game/stadium/props/WreckingBallController.h"

namespace RXN {

void RegisterStadiumPropTypes() {
    if (!Engine::FirstRegistration(&RegisterStadiumPropTypes)) return;
    KOVA::RegisterSandboxEffectsTypes();  // the particle behaviour the breakables name
    using Engine::TypeRegistry;
    using KOVA::WorldObjects::WorldObjectBaseController;
    using KOVA::WorldObjects::WorldObjectBehavior;
    using namespace WorldObjects;
    // WorldObjects means RXN::WorldObjects here, so the two KOVA base classes are brought in by
    // name above. The first template argument is the class, the second its base; the string has to
    // match the name used in content.
    TypeRegistry::Register<MultiStepBreakableVisualsController, WorldObjectBaseController>(
        "RXN.WorldObjects.MultiStepBreakableVisualsController");
    TypeRegistry::Register<ModifyRigidbodyBehaviour, WorldObjectBehavior>("RXN.WorldObjects.ModifyRigidbodyBehaviour");
    TypeRegistry::Register<StackableRigidbodyController, WorldObjectBaseController>(
        "RXN.WorldObjects.StackableRigidbodyController");
    // This class, the crane and the moving platform are registered directly under
    // Engine::Behaviour, not under a world object base like their neighbours.
    TypeRegistry::Register<IndestructibleRigidbodyController, Engine::Behaviour>(
        "RXN.WorldObjects.IndestructibleRigidbodyController");
    TypeRegistry::Register<OtherWorldObjectStateTriggerBehaviour, WorldObjectBehavior>(
        "RXN.WorldObjects.OtherWorldObjectStateTriggerBehaviour");
    TypeRegistry::Register<CraneRotationController, Engine::Behaviour>("RXN.WorldObjects.CraneRotationController");
    TypeRegistry::Register<WreckingBallController, WorldObjectBehavior>("RXN.WorldObjects.WreckingBallController");
    TypeRegistry::Register<MovingPlatformParentController, Engine::Behaviour>(
        "RXN.WorldObjects.MovingPlatformParentController");
}

}  // namespace RXN
