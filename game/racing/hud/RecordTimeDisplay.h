// A text showing a track's saved race time in the race time format
// ("--:--:--" when the track has no record).
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class MeshText;
}

namespace Tamsel::Racing {

class RaceStatsHandler;

class RecordTimeDisplay : public Engine::Behaviour {
public:
    void Initialize() { ClearText(); }
    void ResetElements() { ClearText(); }
    void CleanUp() { ClearText(); }
    void DisplayRaceRecordTime(const RaceStatsHandler* raceStatsHandler, std::string_view gridID);

    void SetRaceRecordTimeTextMesh(Engine::MeshText* text);

    static void DescribeFields(Engine::FieldTable<RecordTimeDisplay>& f);

private:
    void ClearText();

    Engine::Ref<Engine::MeshText> m_RaceRecordTimeTextMesh;
};

}  // namespace Tamsel::Racing
