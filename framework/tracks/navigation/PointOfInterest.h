// A named place on a track path that a route search can aim at. Its name is
// its scene object's name.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "framework/tracks/camera3d/Camera3DManager.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot {
class AutoPilotZone;
}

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
    /// Where a 3D camera looks from and at when it shows this point.
    Camera3D::CameraTarget CameraTarget;
    Engine::Ref<AutoPilot::AutoPilotZone> AutoPilotZone;

    const std::string& Name() const;

    static void DescribeFields(Engine::FieldTable<PointOfInterest>& f);
};

}  // namespace Tamsel::Gameplay::Tracks::Navigation
