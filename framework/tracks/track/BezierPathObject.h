// An object that rides a track path at a constant speed, looking ahead along
// it. It stops at the path's end and keeps its last facing.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Track {

class BezierPathObject : public Engine::Behaviour {
public:
    float Velocity = 0.5f;        // units per second along the path
    float LookAtDistance = 0.0f;  // how far ahead the object looks
    Engine::Ref<TrackPath> Path;

    float Distance() const { return CurrentDistance; }
    void Update() override;

    static void DescribeFields(Engine::FieldTable<BezierPathObject>& f);

protected:
    /// One frame along the path: the object goes to the point at the distance
    /// travelled and looks ahead along the path, with the path's up there. With
    /// `wrap`, reaching the end takes a length off the distance. A path of
    /// length 0 (or none) leaves the object where it is.
    void Follow(float deltaTime, bool wrap);

    float CurrentDistance = 0.0f;
};

}  // namespace Tamsel::Gameplay::Tracks::Track
