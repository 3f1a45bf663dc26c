/*
 * Two early returns guard the start: the preference is read with a default of 0, so an unset value
 * leaves the manifest manager alone.
 */
#include "framework/device/downloads/DownloadsLaunchAction.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "framework/device/downloads/ManifestManager.h"

namespace Tamsel::Downloads {

void DownloadsLaunchAction::Invoke() {
    if (!Engine::Application::isDevelopmentBuild()) return;
    if (Engine::PlayerPrefs::GetInt(DebugWindowKey, 0) != 1) return;
    ManifestManager::InitializeManifest();
}

}  // namespace Tamsel::Downloads
