/*
 * Ties the track package's on-set events to static setters that write into the shared Values().
 * Initialize makes the subscriptions and CleanUp undoes them; the writing itself happens in the
 * setters, one field each. Two setters write constants, while the others ask TrackConfigValues for
 * the settings asset each time they run, so an asset put in place later counts from the next call.
 */
#include "game/tracks/road/RXTrackConfig.h"

#include "game/tracks/road/TrackConfigValues.h"

namespace {
using RXTrackConfigValues = Tamsel::Racing::TrackConfigValues;
}  // namespace

// Each line here needs its twin in CleanUp: a setter added only here would stay subscribed after
// CleanUp. The setters are static, so no object has to outlive the subscriptions.
void RXTrackConfig::Initialize() {
    OnSetMinTrackPieceSnapDistance().Add(&RXTrackConfig::SetMinTrackPieceSnapDistance);
    OnSetDrawSegmentHandlerGizmos().Add(&RXTrackConfig::SetDrawSegmentHandlerGizmos);
    OnSetNormalHandleSize().Add(&RXTrackConfig::SetNormalHandleSize);
    OnSetNormalLabelColour().Add(&RXTrackConfig::SetNormalLabelColour);
    OnSetNormalLabelFontSize().Add(&RXTrackConfig::SetNormalLabelFontSize);
    OnSetBezierLabelColour().Add(&RXTrackConfig::SetBezierLabelColour);
    OnSetBezierLabelFontSize().Add(&RXTrackConfig::SetBezierLabelFontSize);
    OnSetPathFollowerTargetOffset().Add(&RXTrackConfig::SetPathFollowerTargetOffset);
    OnSetPathFollowerLookAt().Add(&RXTrackConfig::SetPathFollowerLookAt);
    OnSetPathFollowerSpeed().Add(&RXTrackConfig::SetPathFollowerSpeed);
    // The event's name has StateEnd, but its setter fills pathFollowerStartEndDistance.
    OnSetPathFollowerStateEndDistance().Add(&RXTrackConfig::SetPathFollowerStartEndDistance);
    OnSetPathFollowerFov().Add(&RXTrackConfig::SetPathFollowerFOV);
}

// Removal names the same function on the same event as Initialize did.
void RXTrackConfig::CleanUp() {
    OnSetMinTrackPieceSnapDistance().Remove(&RXTrackConfig::SetMinTrackPieceSnapDistance);
    OnSetDrawSegmentHandlerGizmos().Remove(&RXTrackConfig::SetDrawSegmentHandlerGizmos);
    OnSetNormalHandleSize().Remove(&RXTrackConfig::SetNormalHandleSize);
    OnSetNormalLabelColour().Remove(&RXTrackConfig::SetNormalLabelColour);
    OnSetNormalLabelFontSize().Remove(&RXTrackConfig::SetNormalLabelFontSize);
    OnSetBezierLabelColour().Remove(&RXTrackConfig::SetBezierLabelColour);
    OnSetBezierLabelFontSize().Remove(&RXTrackConfig::SetBezierLabelFontSize);
    OnSetPathFollowerTargetOffset().Remove(&RXTrackConfig::SetPathFollowerTargetOffset);
    OnSetPathFollowerLookAt().Remove(&RXTrackConfig::SetPathFollowerLookAt);
    OnSetPathFollowerSpeed().Remove(&RXTrackConfig::SetPathFollowerSpeed);
    OnSetPathFollowerStateEndDistance().Remove(&RXTrackConfig::SetPathFollowerStartEndDistance);
    OnSetPathFollowerFov().Remove(&RXTrackConfig::SetPathFollowerFOV);
}

// Takes its value from a constant, so it writes with or without a settings asset, unlike the
// display setters.
void RXTrackConfig::SetMinTrackPieceSnapDistance() {
    Values().minTrackPieceSnapDistance = MIN_TRACK_PIECE_SNAP_DISTANCE;
}

// Writes false on every call, so a value put there by other code lasts only until this setter next
// runs.
void RXTrackConfig::SetDrawSegmentHandlerGizmos() {
    Values().drawSegmentHandlerGizmos = DEFAULT_DRAW_SEGMENT_HANDLER_GIZMOS;
}

// The display setters copy the authoring settings asset's value; the game
// has none, so they leave the package's values as they are.

void RXTrackConfig::SetNormalHandleSize() {
    // The shared pointer held by the condition keeps the asset alive while it is read, even if
    // SetInstance swaps it. With an unchanged default asset this writes 1.0; with none the
    // assignment is skipped.
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().normalHandleSize = asset->NormalHandleSize();
}

void RXTrackConfig::SetNormalLabelColour() {
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().normalLabelColour = asset->NormalLabelColour();
}

void RXTrackConfig::SetNormalLabelFontSize() {
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().normalLabelFontSize = asset->NormalLabelFontSize();
}

void RXTrackConfig::SetBezierLabelColour() {
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().bezierLabelColour = asset->BezierLabelColour();
}

void RXTrackConfig::SetBezierLabelFontSize() {
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().bezierLabelFontSize = asset->BezierLabelFontSize();
}

void RXTrackConfig::SetPathFollowerTargetOffset() {
    // An asset with its defaults gives (0, 0.5, 0), half a unit up.
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().pathFollowerTargetOffset = asset->PathTargetOffset();
}

void RXTrackConfig::SetPathFollowerLookAt() {
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().pathFollowerLookAt = asset->PathLookAt();
}

void RXTrackConfig::SetPathFollowerSpeed() {
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().pathFollowerSpeed = asset->PathSpeed();
}

void RXTrackConfig::SetPathFollowerStartEndDistance() {
    // Same null check as the other display setters: without an asset the old distance stays.
    if (auto asset = RXTrackConfigValues::GetInstance())
        Values().pathFollowerStartEndDistance = asset->PathStartEndDistance();
}

void RXTrackConfig::SetPathFollowerFOV() {
    if (auto asset = RXTrackConfigValues::GetInstance()) Values().pathFollowerFov = asset->PathFOV();
}
