/*
 * Keeps one installed flag that decides which snap distance is in force: 0.01 when set, 1.0 when
 * not.
 */
#include "game/tracks/RXTrackConfig.h"

#include "engine/Application.h"

namespace {

bool& Installed() {
    static bool s_Installed = false;
    static bool s_HookAdded = false;
    // The hook is added on first use only, so repeated calls do not stack up resets.
    if (!s_HookAdded) {
        s_HookAdded = true;
        Engine::Application::AddResetHook("RXTrackConfig", [] { s_Installed = false; });
    }
    return s_Installed;
}

}  // namespace

void RXTrackConfig::Initialize() { Installed() = true; }

void RXTrackConfig::CleanUp() { Installed() = false; }

bool RXTrackConfig::IsInstalled() { return Installed(); }

float RXTrackConfig::GetTrackPieceSnapDistance() {
    return Installed() ? MIN_TRACK_PIECE_SNAP_DISTANCE : PACKAGE_TRACK_PIECE_SNAP_DISTANCE;
}
