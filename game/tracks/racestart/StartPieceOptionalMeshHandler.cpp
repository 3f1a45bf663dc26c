/*
 * Gives the start piece its mode-only scenery by testing the mode once and applying the answer to
 * one list and its opposite to the other. Initialize runs the same update, so it can be repeated
 * whenever the mode changes.
 */
#include "game/tracks/racestart/StartPieceOptionalMeshHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/tracks/racestart/StartPieceLookHandlersSupport.h"

namespace Tamsel::Racing {

void StartPieceOptionalMeshHandler::DescribeFields(Engine::FieldTable<StartPieceOptionalMeshHandler>& f) {
    f.Field("m_BuilderModeOptionalObjects", &StartPieceOptionalMeshHandler::m_BuilderModeOptionalObjects);
    f.Field("m_RacingModeOptionalObjects", &StartPieceOptionalMeshHandler::m_RacingModeOptionalObjects);
}

void StartPieceOptionalMeshHandler::UpdateObjectsStatus() {
    const bool builder = InBuilderMode();
    for (const auto& object : m_BuilderModeOptionalObjects) StartPieceLookSetActive(object.get(), builder);
    // This loop runs second, so an object placed in both lists ends up following the racing rule.
    for (const auto& object : m_RacingModeOptionalObjects) StartPieceLookSetActive(object.get(), !builder);
}

}  // namespace Tamsel::Racing
