// The turnkicker's boost arrow: hidden until the piece is part of a valid race
// path, then shown on its own copy of the material, pointing the way the race
// runs.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class TrackPieceComponent;

/// The turnkicker's boost arrow: shown only on a piece of the valid race path,
/// pointing the race's way.
class TurnkickerBoostComponent : public GridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void InitializeMaterial();
    void CleanUp() override;
    void CleanUpMaterial();
    void OnRaceValidated() override;
    void RefreshArrowMaterial();

    const std::string& GroupID() const { return m_GroupID; }
    void SetArrow(TrackPieceComponent* piece, Engine::MeshRenderer* arrowRenderer);

    static void DescribeFields(Engine::FieldTable<TurnkickerBoostComponent>& fields);

private:
    Engine::Ref<TrackPieceComponent> m_TrackPiece;
    Engine::Ref<Engine::MeshRenderer> m_ArrowRenderer;
    std::string m_GroupID;
};

}  // namespace Tamsel::Racing
