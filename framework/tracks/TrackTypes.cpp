/*
 * Enters the track package's types in the engine's type registry, all in one function that does
 * its work on the first call only. Each entry ties a C++ type and its parent to a dotted text
 * name. The entries run from parent to child: a parent that is itself a track type stands above
 * the types built on it, while the others hang directly from Engine::Behaviour. The flow UI types
 * come in through the same call, ahead of the track types.
 */
#include "framework/tracks/TrackTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/tracks/camera3d/Camera3DManager.h"
#include "framework/tracks/camera3d/CameraStates.h"
#include "framework/tracks/curves/BezierPath.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "framework/tracks/navigation/AutoPilotZone.h"
#include "framework/tracks/navigation/NavigationManager.h"
#include "framework/tracks/navigation/PlayerDetector.h"
#include "framework/tracks/rendering/DynamicMeshTrackPath.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "framework/tracks/rendering/MeshExtrusionRenderer.h"
#include "framework/tracks/track/BezierPathObject.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "framework/tracks/utilities/tools/TestControls.h"
#include "framework/tracks/utilities/tools/TrackHandlerButton.h"
#include "framework/tracks/utilities/tools/TrackPieceConfigurationHandler.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/PlayerManager.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Gameplay::Tracks {

// A new type needs its header included above and an entry below that of its parent. The text name
// is independent of the C++ name: renaming a class leaves it unchanged, and changing the text
// means that whatever looks the type up by the old name no longer finds it.
void RegisterTrackTypes() {
    // The function's own address is the key for the check. It stands before the first
    // registration, so a repeated call returns without touching the flow UI types or the entries
    // below.
    if (!Engine::FirstRegistration(&RegisterTrackTypes)) return;  // reached from every library above
    // Whoever registers the track types gets these as well and needs no separate call for them.
    Tamsel::Flow::RegisterFlowUiTypes();
    using Engine::TypeRegistry;
    // Root of the path types: TrackPath builds on it, and DynamicMeshTrackPath near the end builds
    // on TrackPath. Its text name has no "Gameplay.Tracks" part, unlike the other names here.
    TypeRegistry::Register<Curves::BezierPath, Engine::Behaviour>("Tamsel.Curves.BezierPath");
    TypeRegistry::Register<Track::TrackPath, Curves::BezierPath>("Tamsel.Gameplay.Tracks.Track.TrackPath");
    TypeRegistry::Register<Track::TrackAnchor, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Track.TrackAnchor");
    TypeRegistry::Register<Track::TrackPiece, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Track.TrackPiece");
    TypeRegistry::Register<Track::TrackController, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Track.TrackController");
    // Parent of two branches: TrackPathRenderer with MeshExtrusionRenderer just below, and
    // DynamicTrackMesh much further down. It has to stay above both to keep the parent-first
    // order.
    TypeRegistry::Register<TrackRendering::BasePathRenderer, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.TrackRendering.BasePathRenderer");
    TypeRegistry::Register<Track::TrackPathRenderer, TrackRendering::BasePathRenderer>(
        "Tamsel.Gameplay.Tracks.Track.TrackPathRenderer");
    // The header lies in the rendering folder, but the type and its text name belong to Track, not
    // to TrackRendering.
    TypeRegistry::Register<Track::MeshExtrusionRenderer, Track::TrackPathRenderer>(
        "Tamsel.Gameplay.Tracks.Track.MeshExtrusionRenderer");
    // The probes are vehicles too: Probe derives from this type, and NavigationProbe and
    // DistanceProbe are siblings under Probe.
    TypeRegistry::Register<Vehicle::VehicleBase, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Vehicle.VehicleBase");
    TypeRegistry::Register<Navigation::Probe, Vehicle::VehicleBase>("Tamsel.Gameplay.Tracks.Navigation.Probe");
    TypeRegistry::Register<Navigation::NavigationProbe, Navigation::Probe>(
        "Tamsel.Gameplay.Tracks.Navigation.NavigationProbe");
    TypeRegistry::Register<Navigation::DistanceProbe, Navigation::Probe>(
        "Tamsel.Gameplay.Tracks.Navigation.DistanceProbe");
    TypeRegistry::Register<Navigation::NavigationManager, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Navigation.NavigationManager");
    // The nested AutoPilot namespace is part of the text name; AutoPilotStop below follows the
    // same pattern.
    TypeRegistry::Register<Navigation::AutoPilot::AutoPilotZone, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Navigation.AutoPilot.AutoPilotZone");
    TypeRegistry::Register<Navigation::PointOfInterest, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Navigation.PointOfInterest");
    // Registered on Engine::Behaviour and not on VehicleBase, so a Player is not one of the
    // vehicle types above.
    TypeRegistry::Register<Vehicle::Player, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Vehicle.Player");
    namespace AE = Track::AttachedEvents;
    // Start of a chain of three: TrackAttachedEvent extends this anchor, and
    // TrackAttachedEventAlternator extends that event.
    TypeRegistry::Register<AE::TrackAttachedAnchor, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedAnchor");
    // Despite the shared prefix this is no anchor; its parent is Engine::Behaviour. The spelling
    // "Applyer" is part of the registered name.
    TypeRegistry::Register<AE::TrackAttachedAnchorReverseApplyer, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedAnchorReverseApplyer");
    TypeRegistry::Register<AE::TrackAttachedEvent, AE::TrackAttachedAnchor>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEvent");
    TypeRegistry::Register<AE::TrackAttachedEventAlternator, AE::TrackAttachedEvent>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEventAlternator");
    // This type and the controller after it stand outside the anchor chain, so code that handles a
    // TrackAttachedEvent does not receive them.
    TypeRegistry::Register<AE::TrackAttachedEventComponent, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEventComponent");
    TypeRegistry::Register<AE::TrackAttachedEventController, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEventController");
    TypeRegistry::Register<Vehicle::PlayerManager, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Vehicle.PlayerManager");
    // A Behaviour of its own, not a kind of BezierPath.
    TypeRegistry::Register<Track::BezierPathObject, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Track.BezierPathObject");
    TypeRegistry::Register<Navigation::PlayerDetector, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Navigation.PlayerDetector");
    TypeRegistry::Register<Navigation::AutoPilot::AutoPilotStop, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Navigation.AutoPilot.AutoPilotStop");
    {
        namespace Cam = Camera3D::Context;
        // The manager sits in Camera3D itself, so its text name lacks the "Context" part that the
        // camera types after it carry.
        TypeRegistry::Register<Camera3D::Camera3DManager, Engine::Behaviour>(
            "Tamsel.Gameplay.Tracks.Camera3D.Camera3DManager");
        TypeRegistry::Register<Cam::CameraContext, Engine::Behaviour>(
            "Tamsel.Gameplay.Tracks.Camera3D.Context.CameraContext");
        // Parent of five states directly (follow, zoom out, move to, piggyback and drag) and of
        // MoveToNoLerpState through MoveToState.
        TypeRegistry::Register<Cam::CameraState, Engine::Behaviour>(
            "Tamsel.Gameplay.Tracks.Camera3D.Context.CameraState");
        TypeRegistry::Register<Cam::FollowState, Cam::CameraState>(
            "Tamsel.Gameplay.Tracks.Camera3D.Context.FollowState");
        TypeRegistry::Register<Cam::ZoomOutState, Cam::CameraState>(
            "Tamsel.Gameplay.Tracks.Camera3D.Context.ZoomOutState");
        TypeRegistry::Register<Cam::MoveToState, Cam::CameraState>(
            "Tamsel.Gameplay.Tracks.Camera3D.Context.MoveToState");
        // As a child of MoveToState it also passes a cast to that type.
        // Camera3DManager::UpdateCamera casts to this type itself to pick a different treatment of
        // the view.
        TypeRegistry::Register<Cam::MoveToNoLerpState, Cam::MoveToState>(
            "Tamsel.Gameplay.Tracks.Camera3D.Context.MoveToNoLerpState");
        TypeRegistry::Register<Cam::PiggyBackState, Cam::CameraState>(
            "Tamsel.Gameplay.Tracks.Camera3D.Context.PiggyBackState");
        TypeRegistry::Register<Cam::DragState, Cam::CameraState>("Tamsel.Gameplay.Tracks.Camera3D.Context.DragState");
    }
    using namespace Utilities::Tools;  // NOLINT: the tools' names read better short
    // The using directive above shortens only the C++ names; the text names are still written out
    // in full.
    TypeRegistry::Register<TrackHandlerButton, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Utilities.Tools.TrackHandlerButton");
    TypeRegistry::Register<TrackPieceConfigurationHandler, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Utilities.Tools.TrackPieceConfigurationHandler");
    TypeRegistry::Register<TestControls, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Utilities.Tools.TestControls");
    // Second branch under BasePathRenderer, beside TrackPathRenderer and not below it.
    TypeRegistry::Register<TrackRendering::DynamicTrackMesh, TrackRendering::BasePathRenderer>(
        "Tamsel.Gameplay.Tracks.TrackRendering.DynamicTrackMesh");
    TypeRegistry::Register<TrackRendering::Data::TrackMeshData, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.TrackRendering.Data.TrackMeshData");
    TypeRegistry::Register<TrackRendering::Data::TrackPropsData, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.TrackRendering.Data.TrackPropsData");
    TypeRegistry::Register<TrackProps::TrackProp, Engine::Behaviour>("Tamsel.Gameplay.Tracks.TrackProps.TrackProp");
    // This and DynamicTrackPiece extend the plain path and piece registered at the top, so each
    // can stand where its parent is expected.
    TypeRegistry::Register<TrackRendering::DynamicMeshTrackPath, Track::TrackPath>(
        "Tamsel.Gameplay.Tracks.TrackRendering.DynamicMeshTrackPath");
    TypeRegistry::Register<TrackRendering::DynamicTrackPiece, Track::TrackPiece>(
        "Tamsel.Gameplay.Tracks.TrackRendering.DynamicTrackPiece");
    // Has no plain track type as its parent, unlike the dynamic path and piece before it.
    TypeRegistry::Register<TrackRendering::DynamicTrack, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.TrackRendering.DynamicTrack");
}

}  // namespace Tamsel::Gameplay::Tracks
