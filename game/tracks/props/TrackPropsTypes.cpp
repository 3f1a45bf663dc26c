/*
 * Ties the track props' components and one data asset to the dotted names they are looked up by,
 * giving each its direct base type.
 */
#include "game/tracks/props/TrackPropsTypes.h"
#include "game/tracks/props/DynamicNemesisBanner.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/tracks/markers/TrackMarkersData.h"
#include "game/tracks/props/FireworkAnimation.h"
#include "game/tracks/props/PropsAnimation.h"
#include "game/tracks/props/SponsorBannersAnimation.h"
#include "game/tracks/props/SpotlightAnimation.h"
#include "game/tracks/props/TrackPropsSpawner.h"

namespace Tamsel::Racing {

void RegisterTrackPropsTypes() {
    using Engine::TypeRegistry;
    // The string is the type's key: a renamed C++ class can keep it, while a changed string no
    // longer matches documents that use the old name.
    TypeRegistry::Register<TrackPropsSpawner, Engine::Behaviour>("Tamsel.Racing.TrackPropsSpawner");
    TypeRegistry::Register<DynamicNemesisBanner, Engine::Behaviour>("Tamsel.Racing.DynamicNemesisBanner");
    // The second template argument is the direct base, here TrackPropsSpawner, which is registered
    // just above.
    TypeRegistry::Register<DirectionArrowsTrackPropsSpawner, TrackPropsSpawner>(
        "Tamsel.Racing.DirectionArrowsTrackPropsSpawner");
    TypeRegistry::Register<PropsAnimation, Engine::Behaviour>("Tamsel.Racing.PropsAnimation");
    TypeRegistry::Register<FireworkAnimation, PropsAnimation>("Tamsel.Racing.FireworkAnimation");
    TypeRegistry::Register<SponsorBannersAnimation, PropsAnimation>("Tamsel.Racing.SponsorBannersAnimation");
    TypeRegistry::Register<SpotlightAnimation, PropsAnimation>("Tamsel.Racing.SpotlightAnimation");
    // This one is a data asset and not a component, hence the different base.
    TypeRegistry::Register<Vehicles::Track::TrackMarkersData, Engine::DataAsset>(
        "Tamsel.Racing.Vehicles.Track.TrackMarkersData");
}

}  // namespace Tamsel::Racing
