/*
 * Ties the small piece behaviours to the names that content documents use for them, so that a
 * document naming one can be turned into the matching class. Each type is registered with
 * GridObjectComponent as its base, whichever namespace the class itself lives in. The same call
 * also installs the road's scene answers for the race cameras, so the cameras depend on it as well
 * as the documents.
 */
#include "game/tracks/utility/PieceUtilityTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/utility/AccessibilityComponent.h"
#include "game/tracks/utility/BoosterVisualComponent.h"
#include "game/tracks/utility/ContextComponent.h"
#include "game/tracks/utility/DirectionObjectEnablerComponent.h"
#include "game/tracks/utility/ForceDirectionRotateComponent.h"
#include "game/tracks/utility/GridPainterComponent.h"
#include "game/tracks/utility/IdleLoopingAudioComponent.h"
#include "game/tracks/utility/IgnoreDisconnectedRenderersComponent.h"
#include "game/tracks/utility/RotationComponent.h"
#include "game/tracks/utility/TrackRaceCameraScene.h"
#include "game/tracks/utility/VirtualCameraComponent.h"

namespace Tamsel::Racing {

// Call this before content that names these components is read.
void RegisterPieceUtilityTypes() {
    using Engine::TypeRegistry;
    // The string is the key stored in documents, not derived from the class, so renaming a class
    // must leave its string as it is.
    TypeRegistry::Register<IdleLoopingAudioComponent, GridObjectComponent>("Tamsel.Racing.IdleLoopingAudioComponent");
    TypeRegistry::Register<AccessibilityComponent, GridObjectComponent>("Tamsel.Racing.AccessibilityComponent");
    TypeRegistry::Register<BoosterVisualComponent, GridObjectComponent>("Tamsel.Racing.BoosterVisualComponent");
    TypeRegistry::Register<ContextComponent, GridObjectComponent>("Tamsel.Racing.ContextComponent");
    TypeRegistry::Register<DirectionObjectEnablerComponent, GridObjectComponent>(
        "Tamsel.Racing.DirectionObjectEnablerComponent");
    TypeRegistry::Register<GridPainterComponent, GridObjectComponent>("Tamsel.Racing.GridPainterComponent");
    TypeRegistry::Register<RotationComponent, GridObjectComponent>("Tamsel.Racing.RotationComponent");
    TypeRegistry::Register<VirtualCameraComponent, GridObjectComponent>("Tamsel.Racing.VirtualCameraComponent");
    // The race's special cameras read the grid and the pieces through the road.
    SetRaceCameraScene(&TrackRaceCameraScene::Instance());
    // These two keep the RXN prefix in their key although they are registered from within
    // Tamsel::Racing.
    TypeRegistry::Register<RXN::ForceDirectionRotateComponent, GridObjectComponent>(
        "RXN.ForceDirectionRotateComponent");
    TypeRegistry::Register<RXN::IgnoreDisconnectedRenderersComponent, GridObjectComponent>(
        "RXN.IgnoreDisconnectedRenderersComponent");
}

}  // namespace Tamsel::Racing
