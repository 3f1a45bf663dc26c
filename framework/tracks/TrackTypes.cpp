#include "framework/tracks/TrackTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/tracks/curves/BezierPath.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "framework/tracks/navigation/AutoPilotZone.h"
#include "framework/tracks/navigation/NavigationManager.h"
#include "framework/tracks/rendering/MeshExtrusionRenderer.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/PlayerManager.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Gameplay::Tracks {

void RegisterTrackTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<Curves::BezierPath, Engine::Behaviour>("Tamsel.Curves.BezierPath");
    TypeRegistry::Register<Track::TrackPath, Curves::BezierPath>("Tamsel.Gameplay.Tracks.Track.TrackPath");
    TypeRegistry::Register<Track::TrackAnchor, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Track.TrackAnchor");
    TypeRegistry::Register<Track::TrackPiece, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Track.TrackPiece");
    TypeRegistry::Register<Track::TrackController, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Track.TrackController");
    TypeRegistry::Register<TrackRendering::BasePathRenderer, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.TrackRendering.BasePathRenderer");
    TypeRegistry::Register<Track::TrackPathRenderer, TrackRendering::BasePathRenderer>(
        "Tamsel.Gameplay.Tracks.Track.TrackPathRenderer");
    TypeRegistry::Register<Track::MeshExtrusionRenderer, Track::TrackPathRenderer>(
        "Tamsel.Gameplay.Tracks.Track.MeshExtrusionRenderer");
    TypeRegistry::Register<Vehicle::VehicleBase, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Vehicle.VehicleBase");
    TypeRegistry::Register<Navigation::Probe, Vehicle::VehicleBase>("Tamsel.Gameplay.Tracks.Navigation.Probe");
    TypeRegistry::Register<Navigation::NavigationProbe, Navigation::Probe>(
        "Tamsel.Gameplay.Tracks.Navigation.NavigationProbe");
    TypeRegistry::Register<Navigation::DistanceProbe, Navigation::Probe>(
        "Tamsel.Gameplay.Tracks.Navigation.DistanceProbe");
    TypeRegistry::Register<Navigation::NavigationManager, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Navigation.NavigationManager");
    TypeRegistry::Register<Navigation::AutoPilot::AutoPilotZone, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Navigation.AutoPilot.AutoPilotZone");
    TypeRegistry::Register<Navigation::PointOfInterest, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Navigation.PointOfInterest");
    TypeRegistry::Register<Vehicle::Player, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Vehicle.Player");
    namespace AE = Track::AttachedEvents;
    TypeRegistry::Register<AE::TrackAttachedAnchor, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedAnchor");
    TypeRegistry::Register<AE::TrackAttachedAnchorReverseApplyer, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedAnchorReverseApplyer");
    TypeRegistry::Register<AE::TrackAttachedEvent, AE::TrackAttachedAnchor>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEvent");
    TypeRegistry::Register<AE::TrackAttachedEventAlternator, AE::TrackAttachedEvent>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEventAlternator");
    TypeRegistry::Register<AE::TrackAttachedEventComponent, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEventComponent");
    TypeRegistry::Register<AE::TrackAttachedEventController, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEventController");
    TypeRegistry::Register<Vehicle::PlayerManager, Engine::Behaviour>("Tamsel.Gameplay.Tracks.Vehicle.PlayerManager");
}

}  // namespace Tamsel::Gameplay::Tracks
