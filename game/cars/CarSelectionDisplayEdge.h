// One edge of the podium's nameplate in car selection: the icon and
// background of a trait of the chosen car; a tap plays the edge's
// voice-over and makes it pulse until the voice-over ends.
#pragma once

#include <map>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class CarSelectionUIManager;
class EliteUIButton;

class CarSelectionDisplayEdge : public Engine::Behaviour {
public:
    using Edge = Vehicles::eVehicleEdgeType;

    static constexpr float SCALE_UP_MODIFIER = 1.25f;
    /// A pulse grows for this long, then shrinks for as long.
    static constexpr float PULSE_HALF_DURATION = 1.0f;
    /// The voice-over of each edge.
    static const std::map<Edge, std::string_view>& DISPLAY_EDGE_TO_VOICEOVER();

    /// Shows the edge's icon and background (an edge missing from a table
    /// keeps its sprites) and connects the button to the tap.
    void Initialize(Edge edgeType, CarSelectionUIManager* uiManager);
    /// Kills the pulse and forgets the UI manager.
    void CleanUp();
    /// Pulses without end: to 1.25 times the resting scale in 1 s and back in 1 s.
    void PlayCarEdgeSequence();
    /// Stops the pulse and restores the resting scale.
    void StopCarEdgeSequence();
    /// The tap: every display edge stops pulsing; the edge's voice-over
    /// starts unless it is the one last asked for; this edge pulses.
    void OnEdgeTapped();

    bool IsPulsing() const;
    Edge EdgeType() const { return m_EdgeType; }

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CarSelectionDisplayEdge>& f);

    // Set in the scene.
    Engine::Ref<EliteUIButton> m_EdgeButton;
    Engine::Ref<Sprites::TamselSprite> m_EdgeSprite;
    Engine::Ref<Sprites::TamselSprite> m_EdgeSpriteBackground;

private:
    /// The resting scale, recorded once (on the first frame, or at the first pulse before it).
    void RecordOriginalScale();

    Edge m_EdgeType = Edge::NONE;
    Engine::Tweening::Sequence m_ScaleSequence;
    Engine::Vector3 m_OriginalScale{1, 1, 1};
    bool m_OriginalScaleRecorded = false;
    Engine::Ref<CarSelectionUIManager> m_CarSelectionUIManager;
};

}  // namespace Tamsel::Racing
