// The track package's tunables: static values with built-in defaults that a
// game installs lazily. Every value has an on-set event and every getter
// raises it first, so a subscriber writes the value it wants just before it
// is read. Only the snap distance between anchors, the segment length and
// the segment box padding matter at run time; the rest drive authoring
// displays. The values and events go back to their defaults when the engine
// is reset.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Config {

class TrackConfig {
public:
    TrackConfig() = default;

    // The three values with properties, read and written without events.
    static float MinTrackPieceSnapDistance() { return Values().minTrackPieceSnapDistance; }
    static void SetMinTrackPieceSnapDistance(float value) { Values().minTrackPieceSnapDistance = value; }
    static float BezierHandleSize() { return Values().bezierHandleSize; }
    static void SetBezierHandleSize(float value) { Values().bezierHandleSize = value; }
    static float NormalHandleSize() { return Values().normalHandleSize; }
    static void SetNormalHandleSize(float value) { Values().normalHandleSize = value; }

    // The getters: each raises its event, then returns the value as it now is.
    static float GetMinTileDistance();
    static float GetSegmentDistancePerUnit();
    static float GetSegmentBoundsPadding();
    static bool GetDrawSegmentHandlerGizmos();
    static Engine::Vector3 GetPathFollowerTargetOffset();
    static Engine::Vector3 GetPathFollowerLookAt();
    static float GetPathFollowerSpeed();
    static float GetPathFollowerStartEndDistance();
    static float GetPathFollowerFov();
    /// The snap distance between anchors (1.0 without a game's configuration).
    static float GetTrackPieceSnapDistance();
    static float GetBezierHandleSize();
    static float GetNormalHandleSize();
    /// The label styles of the authoring displays: copies of the debug GUI
    /// skin's label made on first use, the same object on every call, with
    /// colour and size refreshed from the values each time.
    static const Engine::GUIStyle& GetNormalLabelStyle();
    static const Engine::GUIStyle& GetBezierLabelStyle();

    // The events, one per value.
    static Tamsel::Event<>& OnSetBezierHandleSize() { return Events().bezierHandleSize; }
    static Tamsel::Event<>& OnSetBezierLabelColour() { return Events().bezierLabelColour; }
    static Tamsel::Event<>& OnSetBezierLabelFontSize() { return Events().bezierLabelFontSize; }
    static Tamsel::Event<>& OnSetDrawSegmentHandlerGizmos() { return Events().drawSegmentHandlerGizmos; }
    static Tamsel::Event<>& OnSetMinTileDistance() { return Events().minTileDistance; }
    static Tamsel::Event<>& OnSetMinTrackPieceSnapDistance() { return Events().minTrackPieceSnapDistance; }
    static Tamsel::Event<>& OnSetNormalHandleSize() { return Events().normalHandleSize; }
    static Tamsel::Event<>& OnSetNormalLabelColour() { return Events().normalLabelColour; }
    static Tamsel::Event<>& OnSetPathFollowerFov() { return Events().pathFollowerFov; }
    static Tamsel::Event<>& OnSetPathFollowerLookAt() { return Events().pathFollowerLookAt; }
    static Tamsel::Event<>& OnSetPathFollowerSpeed() { return Events().pathFollowerSpeed; }
    static Tamsel::Event<>& OnSetPathFollowerStateEndDistance() { return Events().pathFollowerStartEndDistance; }
    static Tamsel::Event<>& OnSetPathFollowerTargetOffset() { return Events().pathFollowerTargetOffset; }
    static Tamsel::Event<>& OnSetSegmentBoundsPadding() { return Events().segmentBoundsPadding; }
    static Tamsel::Event<>& OnSetSegmentDistancePerUnit() { return Events().segmentDistancePerUnit; }
    static Tamsel::Event<>& OnSetNormalLabelFontSize() { return Events().normalLabelFontSize; }

protected:
    /// The static values, with their defaults.
    struct StaticValues {
        float minTileDistance = 155.0f;
        float segmentDistancePerUnit = 0.25f;                // SSegmentDistancePerUnit
        float segmentBoundsPadding = 0.05f;                  // SSegmentBoundsPadding
        bool drawSegmentHandlerGizmos = false;               // SDrawSegmentHandlerGizmos
        std::unique_ptr<Engine::GUIStyle> normalLabelStyle;  // none until first use
        Engine::Color normalLabelColour{0.0f, 1.0f, 0.0f, 1.0f};
        int normalLabelFontSize = 16;
        std::unique_ptr<Engine::GUIStyle> bezierLabelStyle;
        Engine::Color bezierLabelColour{1.0f, 1.0f, 1.0f, 1.0f};
        int bezierLabelFontSize = 16;
        Engine::Vector3 pathFollowerTargetOffset = Engine::Vector3::zero;
        Engine::Vector3 pathFollowerLookAt = Engine::Vector3::zero;
        float pathFollowerSpeed = 1.0f;
        float pathFollowerStartEndDistance = 1.0f;
        float pathFollowerFov = 60.0f;
        float minTrackPieceSnapDistance = 1.0f;
        float bezierHandleSize = 0.1f;
        float normalHandleSize = 1.0f;
    };
    /// The values a game's configuration writes from its event handlers.
    static StaticValues& Values();

private:
    struct StaticEvents {
        Tamsel::Event<> bezierHandleSize, bezierLabelColour, bezierLabelFontSize, drawSegmentHandlerGizmos,
            minTileDistance, minTrackPieceSnapDistance, normalHandleSize, normalLabelColour, pathFollowerFov,
            pathFollowerLookAt, pathFollowerSpeed, pathFollowerStartEndDistance, pathFollowerTargetOffset,
            segmentBoundsPadding, segmentDistancePerUnit, normalLabelFontSize;
    };
    static StaticEvents& Events();
    static const Engine::GUIStyle& RefreshLabelStyle(std::unique_ptr<Engine::GUIStyle>& style, Engine::Color colour,
                                                     int fontSize);
};

}  // namespace Tamsel::Gameplay::Tracks::Config
