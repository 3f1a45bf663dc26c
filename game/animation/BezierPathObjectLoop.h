// A path follower that animation clips switch on: it follows its path and
// starts again from the beginning at the end.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/track/BezierPathObject.h"

namespace Tamsel {

/// Follows its path and starts again from the beginning at the end.
class BezierPathObjectLoop : public Gameplay::Tracks::Track::BezierPathObject {
public:
    void Update() override;
    /// One frame of the given length (the frame update uses the frame time).
    void Step(float deltaTime) { Follow(deltaTime, true); }

    static void DescribeFields(Engine::FieldTable<BezierPathObjectLoop>& f);
};

}  // namespace Tamsel
