// The challenge zone's debug buttons: straight into the current puzzle or
// race challenge, the endless runner's car selection, the stadium's car
// selection and the monster-truck filter of the car selection.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/framework/enums/GameEnums.h"

namespace RXN::Debug {

class ChallengeZoneDebugButtons : public Tamsel::Racing::DebugButtonGrid {
public:
    /// Starts the current challenge of a type (puzzle or race challenge) as
    /// the zone would: the selected type, the challenge's id as the selected
    /// stage and the manager's current challenge, then the manager's flow
    /// action. False when the progression or the manager is missing.
    static bool StartChallenge(Tamsel::Racing::GameEnums::eChallengeType challengeType);

    void OnGUI() override;

    static void DescribeFields(Engine::FieldTable<ChallengeZoneDebugButtons>& fields);

protected:
    // The five buttons belong to every one of the three operations; a GUI
    // pass draws them once, from the first of the three that runs.
    void DrawProdDebug(const Engine::GUIStyle& style) override;
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;
    void DrawEditorDebug(const Engine::GUIStyle& style) override;

private:
    void DrawZoneButtons(const Engine::GUIStyle& style);

    bool m_ZoneButtonsDrawn = false;  // by an earlier operation of this GUI pass
};

}  // namespace RXN::Debug
