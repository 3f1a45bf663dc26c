// The builder's debug read-outs: the length of the valid race path (a
// looping track without its start piece) and the grade the track would get.
#pragma once

#include <limits>

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/grid/files/StageData.h"

namespace Tamsel::Racing {

class RacePath;

class BuilderModeDebugButtons : public DebugButtonGrid {
public:
    static constexpr std::string_view RACE_START_ITEM_ID = "RaceStartX1_5";

    /// A path's length as the read-out shows it: for a looping track
    /// measured again without the start item's pieces (on a copy, so the
    /// path keeps its stored length), else the stored length.
    static float TrackLength(const RacePath& path, bool isLooping);

    float ShownTrackLength() const { return m_TrackLength; }
    Grids::eMapQuality ShownMapQuality() const { return m_MapQuality; }

    static void DescribeFields(Engine::FieldTable<BuilderModeDebugButtons>& fields);

protected:
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;

private:
    void Measure();

    float m_TrackLength = std::numeric_limits<float>::quiet_NaN();
    Grids::eMapQuality m_MapQuality = Grids::eMapQuality::NONE;
};

}  // namespace Tamsel::Racing
