#include "game/tracks/events/TrackEventTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/tracks/events/CarTrackEventComponents.h"
#include "game/tracks/events/LauncherEventComponent.h"
#include "game/tracks/events/TRTrackAttachedEvent.h"
#include "game/tracks/events/TrackEventRatioComponent.h"
#include "game/vehicles/StatsModifiers.h"

namespace Tamsel::Racing {

void RegisterTrackEventTypes() {
    using Engine::TypeRegistry;
    using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
    using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
    TypeRegistry::Register<TRTrackAttachedEvent, TrackAttachedEvent>("Tamsel.Racing.TRTrackAttachedEvent");
    TypeRegistry::Register<TrackEventRatioComponent, GridObjectComponent>("Tamsel.Racing.TrackEventRatioComponent");
    TypeRegistry::Register<StatModifierTrackAttachedEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.StatModifierTrackAttachedEventComponent");
    TypeRegistry::Register<SpeedBumpEventComponent, StatModifierTrackAttachedEventComponent>(
        "Tamsel.Racing.SpeedBumpEventComponent");
    TypeRegistry::Register<BoostTrackEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.BoostTrackEventComponent");
    TypeRegistry::Register<LauncherEventComponent, TrackAttachedEventComponent>("Tamsel.Racing.LauncherEventComponent");
    TypeRegistry::Register<DriftZoneAttachedEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.DriftZoneAttachedEventComponent");
    TypeRegistry::Register<AutopilotEventComponent, TrackAttachedEventComponent>(
        "Tamsel.Racing.AutopilotEventComponent");
    TypeRegistry::Register<RXN::ForceLateralMovementEventComponent, TrackAttachedEventComponent>(
        "RXN.ForceLateralMovementEventComponent");
    TypeRegistry::Register<StatsModifiers, Engine::DataAsset>("Tamsel.Racing.StatsModifiers");
}

}  // namespace Tamsel::Racing
