// The arrow under a finger holding an edge-tap zone: shown with the hold,
// placed at the finger and kept inside its zone, its looping sequence
// advanced by the zone's update.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class BoxCollider;
class Director;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class TamselSpriteTimeline;

class EdgeTapDirectionHint : public Engine::Behaviour {
public:
    // --- Set with the scene
    Engine::Ref<Engine::GameObject> m_ArrowHint;                       // the arrow
    std::vector<Engine::Ref<TamselSpriteTimeline>> m_TimelineSprites;  // sprites its sequence colours
    Engine::Ref<Engine::Director> m_ArrowTimeline;                     // the arrow's looping sequence
    Engine::Ref<Engine::BoxCollider> m_HintCollider;                   // the arrow's extent
    Engine::Ref<Engine::BoxCollider> m_EdgeZoneCollider;               // the zone's extent

    /// Hides the arrow.
    void Initialize();
    /// Shows the arrow with its sequence rewound.
    void ShowHint();
    void HideHint();
    /// The arrow at the touch's world point (keeping its z), moved back inside the zone.
    void RefreshPosition(const Input::TouchEvent& touch);
    /// While shown: the sequence advanced by dt, looping, without signals.
    void UpdateHint(float deltaTime);
    void CleanUp() {}

    static void DescribeFields(Engine::FieldTable<EdgeTapDirectionHint>& f);
};

}  // namespace Tamsel::Racing
