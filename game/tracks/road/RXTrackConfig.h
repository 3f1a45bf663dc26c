// The game's values for the track package's tunables. Initialize subscribes
// twelve setters to the package's on-set events, so that every read gets the
// game's value: anchors snap within 0.01 units, the segment display is off,
// and the display values come from the authoring settings asset when there
// is one. CleanUp removes the same setters and leaves the last values.
#pragma once

#include "framework/tracks/config/TrackConfig.h"

class RXTrackConfig : public Tamsel::Gameplay::Tracks::Config::TrackConfig {
public:
    static constexpr bool DEFAULT_DRAW_SEGMENT_HANDLER_GIZMOS = false;
    static constexpr float MIN_TRACK_PIECE_SNAP_DISTANCE = 0.01f;

    RXTrackConfig() = delete;

    static void Initialize();
    static void CleanUp();

private:
    static void SetMinTrackPieceSnapDistance();
    static void SetDrawSegmentHandlerGizmos();
    static void SetNormalHandleSize();
    static void SetNormalLabelColour();
    static void SetNormalLabelFontSize();
    static void SetBezierLabelColour();
    static void SetBezierLabelFontSize();
    static void SetPathFollowerTargetOffset();
    static void SetPathFollowerLookAt();
    static void SetPathFollowerSpeed();
    static void SetPathFollowerStartEndDistance();
    static void SetPathFollowerFOV();
};
