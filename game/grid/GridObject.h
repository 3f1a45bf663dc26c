// An object placed on the track grid (a piece, a prop, a car).
// Stand-in: the placement, the tiles and the visuals of grid objects.
// It holds what the stage relies on so far: it is initialised once with its
// scene's simulation settings, optionally registered with the scene's
// GridObjectManager, and from then on advanced only by that manager with the
// stage's frame time. Pieces, props and cars override the per-frame hooks.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

class GameContextProperties;

class GridObject : public Engine::Behaviour {
public:
    /// Keeps the scene's simulation settings and, when asked, registers the
    /// object with the scene's grid-object manager (nothing to register with
    /// when the scene has none).
    void Initialize(const std::shared_ptr<GameContextProperties>& gameContextProperties, bool registerToManager);

    bool IsInitialized() const { return m_IsInitialized; }
    /// The settings given at Initialize.
    const std::shared_ptr<GameContextProperties>& CurrentGameContextProperties() const {
        return m_GameContextProperties;
    }

    /// Free-form objects sit anywhere; the others snap to the grid's tiles.
    bool IsFreeForm() const { return m_IsFreeForm; }
    void SetIsFreeForm(bool value) { m_IsFreeForm = value; }

    /// The per-frame and late passes, with the stage's frame time.
    virtual void UpdateGridObject(float /*deltaTime*/) {}
    virtual void LateUpdateGridObject(float /*deltaTime*/) {}
    /// The race path of the track was validated again.
    virtual void OnRaceValidated() {}

    static void DescribeFields(Engine::FieldTable<GridObject>& fields);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<GameContextProperties> m_GameContextProperties;
    bool m_IsInitialized = false;
    bool m_IsFreeForm = false;  // placed freely instead of snapped to tiles
};

}  // namespace Tamsel::Racing
