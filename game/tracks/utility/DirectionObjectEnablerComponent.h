// Parts of a piece that depend on the way the race runs over it (the
// switching road's signs, say): one set shows when the race goes forward
// through the piece, the other when it goes backward; in a race always, in the
// builder when asked.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class TrackPieceComponent;

/// Shows one set of objects when the race runs forwards through the piece and
/// another when it runs backwards; in the builder too when asked.
class DirectionObjectEnablerComponent : public GridObjectComponent {
public:
    void OnRaceValidated() override;
    void OnRaceModeInitialized() override;

    void SetTrackPieceComponent(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }
    std::vector<Engine::Ref<Engine::GameObject>>& ForwardObjects() { return m_ConnectedForwardGO; }
    std::vector<Engine::Ref<Engine::GameObject>>& BackwardObjects() { return m_ConnectedBackwardGO; }
    void SetDirectionInBuilder(bool value) { _setDirectionInBuilder = value; }

    static void DescribeFields(Engine::FieldTable<DirectionObjectEnablerComponent>& fields);

private:
    void ApplyDirection();

    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::vector<Engine::Ref<Engine::GameObject>> m_ConnectedForwardGO;
    std::vector<Engine::Ref<Engine::GameObject>> m_ConnectedBackwardGO;
    bool _setDirectionInBuilder = false;
};

}  // namespace Tamsel::Racing
