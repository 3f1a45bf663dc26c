// An object that moves along a track path at a constant speed, looking ahead along it.
// Stand-in: the track objects' spawning, their speed changes and their events.
// It holds only what the looping path follower builds on: the speed, the
// look-ahead distance, the path and the distance travelled, and one step
// of the follow (the follower that stops at the end).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel {

class BezierPathObject : public Engine::Behaviour {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;

    float Velocity = 0.5f;        // units per second along the path
    float LookAtDistance = 0.0f;  // how far ahead the object looks
    Engine::Ref<TrackPath> Path;

    float Distance() const { return CurrentDistance; }
    void Update() override { Follow(Engine::Time::deltaTime(), false); }

protected:
    /// One frame along the path: the node goes to the point at the distance
    /// travelled and looks ahead along the path. With `wrap`, reaching the
    /// end takes a length off the distance. A path of length 0 (or none)
    /// leaves the node where it is.
    void Follow(float deltaTime, bool wrap) {
        TrackPath* path = Path.get();
        if (path == nullptr) return;
        const float length = path->Length();
        if (!(length > 0.0f)) return;
        CurrentDistance += Velocity * deltaTime;
        const float distance = CurrentDistance;
        const float ratio = Engine::Mathf::Clamp01(distance / length);
        transform()->setPosition(path->GetPointOnPath(ratio));
        if (wrap && ratio >= 1.0f) CurrentDistance -= length;
        const float ahead = (distance + LookAtDistance) / length;
        if (ahead < 1.0f && LookAtDistance > 0.0f) {
            // Normalising gives zero for an up shorter than 1e-5.
            transform()->LookAt(path->GetPointOnPath(ahead), path->GetWorldUp(ratio).normalized());
        }
    }

    float CurrentDistance = 0.0f;
};

}  // namespace Tamsel
