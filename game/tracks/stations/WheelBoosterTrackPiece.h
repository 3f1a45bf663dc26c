// The wheel booster piece: its arrows, on their own copy of the material,
// point the way the race runs over it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshRenderer.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

/// The wheel booster: only its arrows, turned to the driving direction.
class WheelBoosterTrackPiece : public TrackPieceComponent {
public:
    static constexpr std::string_view WHEEL_BOOSTER_ARROWS = "PR_WheelsBoost_Arrows";
    static constexpr std::string_view MAIN_TEX = "_MainTex";
    static constexpr Engine::Vector2 CONNECTED_FOWARD_ARROW_TILING{1.0f, 1.0f};
    static constexpr Engine::Vector2 CONNECTED_BACKWARD_ARROW_TILING{-1.0f, 1.0f};

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnRaceValidated() override;

    Engine::MeshRenderer* ArrowsRenderer() const { return m_ArrowsMeshRenderer.get(); }
    const std::string& GroupID() const { return m_GroupID; }

    static void DescribeFields(Engine::FieldTable<WheelBoosterTrackPiece>&) {}

private:
    Engine::Ref<Engine::MeshRenderer> m_ArrowsMeshRenderer;
    std::string m_GroupID;
};

}  // namespace Tamsel::Racing
