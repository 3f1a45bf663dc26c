/*
 * Binds text names to the track event classes, one registry call per class. Each call gives the
 * class, the base it is registered under and the name as a literal. The calls fall into families
 * by base: events, zone, event components, plain behaviours and collider triggers. Where a class
 * serves as the base of others registered here, its own call comes first.
 */
#include "game/tracks/events/TrackEventTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/tracks/events/AudioLoopTrackEventComponent.h"
#include "game/tracks/events/AudioSFXTrackEventComponent.h"
#include "game/tracks/events/AutopilotEventComponent.h"
#include "game/tracks/events/BoostTrackEventComponent.h"
#include "game/tracks/events/CameraAdjustmentTrackEvent.h"
#include "game/tracks/events/CameraTrackEventComponent.h"
#include "game/tracks/events/CarImpactParticleAttachedEventComponent.h"
#include "game/tracks/events/ColliderTriggerEvent.h"
#include "game/tracks/events/DeathDomeWallTrackEventComponent.h"
#include "game/tracks/events/DoorImpactTrackEventComponent.h"
#include "game/tracks/events/DriftZoneAttachedEventComponent.h"
#include "game/tracks/events/FadeMaterialTrackAttachedComponent.h"
#include "game/tracks/events/ForceLateralMovementEventComponent.h"
#include "game/tracks/events/LauncherEventComponent.h"
#include "game/tracks/events/LowPassFilterRatioEvent.h"
#include "game/tracks/events/MultiplayerCameraLayerTrackAttachedEvent.h"
#include "game/tracks/events/ParticleAttachedEventComponent.h"
#include "game/tracks/events/PoliceSirensTrackEventComponent.h"
#include "game/tracks/events/ScreenEffectEventComponent.h"
#include "game/tracks/events/SharedParticleTriggerAttachedEventComponent.h"
#include "game/tracks/events/SpeedBumpEventComponent.h"
#include "game/tracks/events/StatModifierTrackAttachedEventComponent.h"
#include "game/tracks/events/TRTrackAttachedEvent.h"
#include "game/tracks/events/TimelineTrackEventComponent.h"
#include "game/tracks/events/TrackEventRatioComponent.h"
#include "game/tracks/events/VehicleParticleAttachedEventComponent.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

// Keeps no state of its own, so each call makes all the registrations again. The names are plain
// literals that the compiler does not compare with the classes: renaming a class leaves its text
// name as it was, and a misspelt name still builds.
void RegisterTrackEventTypes() {
    using Engine::TypeRegistry;
    using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
    using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
    // The only class here registered under TrackAttachedEvent, the thing that stands on a path and
    // fires; the effects it sets off go under TrackAttachedEventComponent.
    TypeRegistry::Register<TRTrackAttachedEvent, TrackAttachedEvent>("Tamsel.Racing.TRTrackAttachedEvent");
    // The zone is a grid object component, not an event component: it takes part in the grid
    // object's Initialize and CleanUp and holds event components in a list.
    TypeRegistry::Register<TrackEventRatioComponent, GridObjectComponent>("Tamsel.Racing.TrackEventRatioComponent");
    TypeRegistry::Register<StatModifierTrackAttachedEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.StatModifierTrackAttachedEventComponent");
    // Registered under the stat modifier component instead of the common base, so it has to follow
    // the call above that introduces that class.
    TypeRegistry::Register<SpeedBumpEventComponent, StatModifierTrackAttachedEventComponent>(
        "Tamsel.Racing.SpeedBumpEventComponent");
    // Although it concerns boosting, this class goes under the common component base and not under
    // the stat modifier component; code that looks for stat modifier components by base should not
    // count on finding it.
    TypeRegistry::Register<BoostTrackEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.BoostTrackEventComponent");
    TypeRegistry::Register<LauncherEventComponent, TrackAttachedEventComponent>("Tamsel.Racing.LauncherEventComponent");
    TypeRegistry::Register<DriftZoneAttachedEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.DriftZoneAttachedEventComponent");
    TypeRegistry::Register<AutopilotEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.AutopilotEventComponent");
    // RXN is a namespace outside Tamsel, so its classes need the qualifier here and their names
    // start with RXN. The same holds for the four RXN classes further down.
    TypeRegistry::Register<RXN::ForceLateralMovementEventComponent, TrackAttachedEventComponent>(
        "RXN.ForceLateralMovementEventComponent");
    // A plain behaviour among the event components: it is registered under Engine::Behaviour, so
    // it cannot be treated as a track event component.
    TypeRegistry::Register<PoliceSirensAnimation, Engine::Behaviour>("Tamsel.Racing.PoliceSirensAnimation");
    TypeRegistry::Register<DeathDomeWallTrackEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.DeathDomeWallTrackEventComponent");
    TypeRegistry::Register<PoliceSirensTrackEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.PoliceSirensTrackEventComponent");
    // The class is declared with TrackEffectComponent as its base, which is an alias of
    // TrackAttachedEventComponent, so the base named here is the same type.
    TypeRegistry::Register<TimelineTrackEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.TimelineTrackEventComponent");
    // Despite the ending of its name this is registered as a component, not as an event that
    // stands on a path. The multiplayer camera layer and low-pass filter ratio classes below are
    // the same case.
    TypeRegistry::Register<CameraAdjustmentTrackEvent, TrackAttachedEventComponent>(
        "Tamsel.Racing.CameraAdjustmentTrackEvent");
    TypeRegistry::Register<CameraTrackEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.CameraTrackEventComponent");
    TypeRegistry::Register<ScreenEffectEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.ScreenEffectEventComponent");
    TypeRegistry::Register<DoorImpactTrackEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.DoorImpactTrackEventComponent");
    TypeRegistry::Register<CarImpactParticleAttachedEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.CarImpactParticleAttachedEventComponent");
    TypeRegistry::Register<ParticleAttachedEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.ParticleAttachedEventComponent");
    TypeRegistry::Register<SharedParticleTriggerAttachedEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.SharedParticleTriggerAttachedEventComponent");
    TypeRegistry::Register<VehicleParticleAttachedEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.VehicleParticleAttachedEventComponent");
    TypeRegistry::Register<RXN::AudioLoopTrackEventComponent, TrackAttachedEventComponent>(
        "RXN.AudioLoopTrackEventComponent");
    TypeRegistry::Register<RXN::AudioSFXTrackEventComponent, TrackAttachedEventComponent>(
        "RXN.AudioSFXTrackEventComponent");
    TypeRegistry::Register<RXN::MultiplayerCameraLayerTrackAttachedEvent, TrackAttachedEventComponent>(
        "RXN.MultiplayerCameraLayerTrackAttachedEvent");
    TypeRegistry::Register<RXN::FadeMaterialTrackAttachedComponent, TrackAttachedEventComponent>(
        "RXN.FadeMaterialTrackAttachedComponent");
    // The text name has no Racing part, unlike those of its neighbours from the game's own
    // namespace, so it must not be brought into line with them: a lookup by the present name would
    // no longer match.
    TypeRegistry::Register<LowPassFilterRatioEvent, TrackAttachedEventComponent>("Tamsel.LowPassFilterRatioEvent");
    namespace AE = Gameplay::Tracks::Track::AttachedEvents;
    // Starts a separate family: collider triggers are behaviours and share no registered base with
    // the track event components above. This base comes before the four classes that name it. AE
    // only shortens the C++ side; the text names spell out the whole namespace.
    TypeRegistry::Register<AE::ColliderTriggerEvent, Engine::Behaviour>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.ColliderTriggerEvent");
    TypeRegistry::Register<AE::LowPassFilterPlayerTrigger, AE::ColliderTriggerEvent>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.LowPassFilterPlayerTrigger");
    TypeRegistry::Register<AE::AudioEventColliderTriggerEvent, AE::ColliderTriggerEvent>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.AudioEventColliderTriggerEvent");
    TypeRegistry::Register<AE::CarVFXColliderTriggerEvent, AE::ColliderTriggerEvent>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.CarVFXColliderTriggerEvent");
    // A different class from ScreenEffectEventComponent above, which is a track event component;
    // the two names are close, but their bases and namespaces differ.
    TypeRegistry::Register<AE::ScreenEffectColliderTriggerEvent, AE::ColliderTriggerEvent>(
        "Tamsel.Gameplay.Tracks.Track.AttachedEvents.ScreenEffectColliderTriggerEvent");
}

}  // namespace Tamsel::Racing
