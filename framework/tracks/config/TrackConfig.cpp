/*
 * Holds the track settings in two function-local statics, one for values and one for events, each
 * built on first use and registered once for the engine's reset. A getter raises its event and
 * then reads the value, so a handler can write the setting just in time. A handler must not call
 * the getter of its own event, as that would raise the event again without end.
 */
#include "framework/tracks/config/TrackConfig.h"

#include "engine/Application.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"

namespace Tamsel::Gameplay::Tracks::Config {

// The second static exists only to add the reset hook once. A reset assigns a fresh set, which
// also destroys the label styles, so references from the label getters must not be kept across it.
TrackConfig::StaticValues& TrackConfig::Values() {
    static StaticValues s_Values;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("TrackConfig.Values", [] { s_Values = StaticValues{}; });
        return true;
    }();
    (void)s_HookAdded;
    return s_Values;
}

// A reset drops the subscribers, who then have to subscribe again. The list is written by hand, so
// a new event has to be added to it as well as to StaticEvents.
TrackConfig::StaticEvents& TrackConfig::Events() {
    static StaticEvents s_Events;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("TrackConfig.Events", [] {
            for (Tamsel::Event<>* e :
                 {&s_Events.bezierHandleSize, &s_Events.bezierLabelColour, &s_Events.bezierLabelFontSize,
                  &s_Events.drawSegmentHandlerGizmos, &s_Events.minTileDistance, &s_Events.minTrackPieceSnapDistance,
                  &s_Events.normalHandleSize, &s_Events.normalLabelColour, &s_Events.pathFollowerFov,
                  &s_Events.pathFollowerLookAt, &s_Events.pathFollowerSpeed, &s_Events.pathFollowerStartEndDistance,
                  &s_Events.pathFollowerTargetOffset, &s_Events.segmentBoundsPadding, &s_Events.segmentDistancePerUnit,
                  &s_Events.normalLabelFontSize})
                e->Clear();
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_Events;
}

// The event must come before the read, or a value written by a handler would show up one call
// late. With no subscriber the result is the default of 155.
float TrackConfig::GetMinTileDistance() {
    Events().minTileDistance.Invoke();
    return Values().minTileDistance;
}

float TrackConfig::GetSegmentDistancePerUnit() {
    Events().segmentDistancePerUnit.Invoke();
    return Values().segmentDistancePerUnit;
}

float TrackConfig::GetSegmentBoundsPadding() {
    Events().segmentBoundsPadding.Invoke();
    return Values().segmentBoundsPadding;
}

bool TrackConfig::GetDrawSegmentHandlerGizmos() {
    Events().drawSegmentHandlerGizmos.Invoke();
    return Values().drawSegmentHandlerGizmos;
}

Engine::Vector3 TrackConfig::GetPathFollowerTargetOffset() {
    Events().pathFollowerTargetOffset.Invoke();
    return Values().pathFollowerTargetOffset;
}

Engine::Vector3 TrackConfig::GetPathFollowerLookAt() {
    Events().pathFollowerLookAt.Invoke();
    return Values().pathFollowerLookAt;
}

float TrackConfig::GetPathFollowerSpeed() {
    Events().pathFollowerSpeed.Invoke();
    return Values().pathFollowerSpeed;
}

float TrackConfig::GetPathFollowerStartEndDistance() {
    Events().pathFollowerStartEndDistance.Invoke();
    return Values().pathFollowerStartEndDistance;
}

float TrackConfig::GetPathFollowerFov() {
    Events().pathFollowerFov.Invoke();
    return Values().pathFollowerFov;
}

// Unlike MinTrackPieceSnapDistance(), this gives handlers a chance to write first, so the two can
// differ until the event has been raised.
float TrackConfig::GetTrackPieceSnapDistance() {
    Events().minTrackPieceSnapDistance.Invoke();
    return Values().minTrackPieceSnapDistance;
}

float TrackConfig::GetBezierHandleSize() {
    Events().bezierHandleSize.Invoke();
    return Values().bezierHandleSize;
}

float TrackConfig::GetNormalHandleSize() {
    Events().normalHandleSize.Invoke();
    return Values().normalHandleSize;
}

// Takes the owning pointer by reference so the style is created in place and keeps its address.
// The skin is read only on that first call; colour and size are overwritten on every call.
const Engine::GUIStyle& TrackConfig::RefreshLabelStyle(std::unique_ptr<Engine::GUIStyle>& style, Engine::Color colour,
                                                       int fontSize) {
    if (!style) style = std::make_unique<Engine::GUIStyle>(Engine::GUI::skin().label);
    style->normal.textColor = colour;
    style->fontSize = fontSize;
    return *style;
}

// Both events go before the refresh, since each handler may write its own part of the style.
const Engine::GUIStyle& TrackConfig::GetNormalLabelStyle() {
    Events().normalLabelColour.Invoke();
    Events().normalLabelFontSize.Invoke();
    StaticValues& v = Values();
    return RefreshLabelStyle(v.normalLabelStyle, v.normalLabelColour, v.normalLabelFontSize);
}

// Uses its own style object, so refreshing it does not change a normal label style a caller still
// holds.
const Engine::GUIStyle& TrackConfig::GetBezierLabelStyle() {
    Events().bezierLabelColour.Invoke();
    Events().bezierLabelFontSize.Invoke();
    StaticValues& v = Values();
    return RefreshLabelStyle(v.bezierLabelStyle, v.bezierLabelColour, v.bezierLabelFontSize);
}

}  // namespace Tamsel::Gameplay::Tracks::Config
