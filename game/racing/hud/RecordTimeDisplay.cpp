/*
 * Looks up a track's saved result and writes its duration through RacingTimeDisplay's formatter,
 * so the record and the running time share one format.
 */
#include "game/racing/hud/RecordTimeDisplay.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/MeshText.h"
#include "game/racing/RaceResults.h"
#include "game/racing/hud/RacingTimeDisplay.h"

namespace Tamsel::Racing {

// The grid ID alone picks the record, and it is loaded anew on every call, so a record saved since
// the last call can appear. No record counts as 0 seconds.
void RecordTimeDisplay::DisplayRaceRecordTime(const RaceStatsHandler* /*raceStatsHandler*/, std::string_view gridID) {
    const std::shared_ptr<Races::RaceResults> record = Races::RaceResults::LoadRecord(gridID);
    if (Engine::MeshText* text = m_RaceRecordTimeTextMesh.get())
        text->setText(RacingTimeDisplay::ToRaceTimeText(record != nullptr ? record->Duration() : 0.0f));
}

void RecordTimeDisplay::ClearText() {
    if (Engine::MeshText* text = m_RaceRecordTimeTextMesh.get()) text->setText({});
}

void RecordTimeDisplay::SetRaceRecordTimeTextMesh(Engine::MeshText* text) { m_RaceRecordTimeTextMesh = text; }

void RecordTimeDisplay::DescribeFields(Engine::FieldTable<RecordTimeDisplay>& f) {
    f.Field("m_RaceRecordTimeTextMesh", &RecordTimeDisplay::m_RaceRecordTimeTextMesh);
}

}  // namespace Tamsel::Racing
