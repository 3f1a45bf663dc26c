// The start piece's mode-only scenery: some objects show only in the builder,
// others only in a race.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/racestart/StartPieceLookHandler.h"

namespace Tamsel::Racing {

/// Scenery that only one of the two modes shows.
class StartPieceOptionalMeshHandler : public StartPieceLookHandler {
public:
    void Initialize() { UpdateObjectsStatus(); }
    /// The builder objects active in the builder, the racing objects otherwise.
    void UpdateObjectsStatus();
    void CleanUp() {}

    static void DescribeFields(Engine::FieldTable<StartPieceOptionalMeshHandler>& fields);

    // Authored.
    std::vector<Engine::Ref<Engine::GameObject>> m_BuilderModeOptionalObjects;
    std::vector<Engine::Ref<Engine::GameObject>> m_RacingModeOptionalObjects;
};

}  // namespace Tamsel::Racing
