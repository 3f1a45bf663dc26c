// The game's values for the track package's tunables.
// Stand-in: hooking into the track package's own setters.
// It holds what the game relies on so far: installed by the game status at
// start-up and removed when it is cleared. While installed, anchors snap
// within 0.01 units and the segment display is off; otherwise the package's
// defaults (1.0 and off) hold.
#pragma once

class RXTrackConfig {
public:
    static constexpr bool DEFAULT_DRAW_SEGMENT_HANDLER_GIZMOS = false;
    static constexpr float MIN_TRACK_PIECE_SNAP_DISTANCE = 0.01f;
    /// The package's default snap distance, without the game's values.
    static constexpr float PACKAGE_TRACK_PIECE_SNAP_DISTANCE = 1.0f;

    RXTrackConfig() = delete;

    static void Initialize();
    static void CleanUp();
    static bool IsInstalled();

    /// The snap distance between anchors in force.
    static float GetTrackPieceSnapDistance();
    /// Whether segment handles are drawn.
    static bool GetDrawSegmentHandlerGizmos() { return DEFAULT_DRAW_SEGMENT_HANDLER_GIZMOS; }
};
