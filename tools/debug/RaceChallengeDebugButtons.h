// The race challenge's debug read-outs: the challenge's name and, where the
// scene has the race screenshot tool, its lap count.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"

namespace Tamsel::Racing {

class RaceChallengeDebugButtons : public DebugButtonGrid {
public:
    static void DescribeFields(Engine::FieldTable<RaceChallengeDebugButtons>& fields);

protected:
    void OnAwake() override;
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;
    void DrawEditorDebug(const Engine::GUIStyle& style) override;
};

}  // namespace Tamsel::Racing
