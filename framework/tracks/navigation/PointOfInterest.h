// A named place on a track path that a route search can aim at. Its name is
// its scene object's name.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Navigation {

class PointOfInterestType final : public Types::TypeSafeEnumOf<PointOfInterestType> {
public:
    TAMSEL_ENUM_VALUE(Default);

private:
    TAMSEL_ENUM_CLASS(PointOfInterestType);
};

class PointOfInterest : public Engine::Behaviour {
public:
    /// The scene tag that start-up collection looks for.
    static constexpr const char* Tag = "PointOfInterest";

    Engine::Ref<Track::TrackPath> Path;
    std::string Type = "Default";

    const std::string& Name() const;
};

}  // namespace Tamsel::Gameplay::Tracks::Navigation
