/*
 * Moves an object along a path by adding up travelled distance and turning it into a ratio of the
 * path's length. The per-frame update does not wrap, so the ratio stays clamped at the end.
 */
#include "framework/tracks/track/BezierPathObject.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"

namespace Tamsel::Gameplay::Tracks::Track {

void BezierPathObject::DescribeFields(Engine::FieldTable<BezierPathObject>& f) {
    f.Field("Velocity", &BezierPathObject::Velocity);
    f.Field("LookAtDistance", &BezierPathObject::LookAtDistance);
    f.Field("Path", &BezierPathObject::Path);
}

void BezierPathObject::Update() { Follow(Engine::Time::deltaTime(), false); }

void BezierPathObject::Follow(float deltaTime, bool wrap) {
    TrackPath* path = Path.get();
    if (path == nullptr) return;
    const float length = path->Length();
    if (!(length > 0.0f)) return;
    CurrentDistance += Velocity * deltaTime;
    const float distance = CurrentDistance;
    const float ratio = Engine::Mathf::Clamp01(distance / length);
    transform()->setPosition(path->GetPointOnPath(ratio));
    // The position above used the distance before wrapping. With length 10 and distance 10.4 the
    // object sits at the end this frame, and 0.4 is kept for the next.
    if (wrap && ratio >= 1.0f) CurrentDistance -= length;
    const float ahead = (distance + LookAtDistance) / length;
    // Past the end there is nothing to look at: distance 8 plus 3 ahead on length 10 gives 1.1, so
    // the facing stays.
    if (ahead < 1.0f && LookAtDistance > 0.0f) {
        // Normalising gives zero for an up shorter than 1e-5.
        transform()->LookAt(path->GetPointOnPath(ahead), path->GetWorldUp(ratio).normalized());
    }
}

}  // namespace Tamsel::Gameplay::Tracks::Track
