/*
 * Moves the object along its path by one frame's time on each update, through Step, which can also
 * be called with a chosen time.
 */
#include "game/animation/BezierPathObjectLoop.h"

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel {

void BezierPathObjectLoop::Update() { Step(Engine::Time::deltaTime()); }

void BezierPathObjectLoop::DescribeFields(Engine::FieldTable<BezierPathObjectLoop>& f) {
    f.Field("Velocity", &BezierPathObjectLoop::Velocity);
    f.Field("LookAtDistance", &BezierPathObjectLoop::LookAtDistance);
    f.Field("Path", &BezierPathObjectLoop::Path);
}

}  // namespace Tamsel
