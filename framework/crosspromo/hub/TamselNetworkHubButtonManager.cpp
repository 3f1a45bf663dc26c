/*
 * Keeps the button's location and status, announcing each change through SetStatus.
 */
#include "framework/crosspromo/hub/TamselNetworkHubButtonManager.h"

namespace Tamsel::CrossPromo {

void TamselNetworkHubButtonManager::ShowHubButton(std::string_view location, Engine::Transform* /*parent*/) {
    m_Location = location;
    SetStatus(TamselNetworkHubButtonStatus::Displayed);
}

void TamselNetworkHubButtonManager::RemoveTamselNetworkHubButton(bool clearCache) {
    m_Location.clear();
    m_ClearedCache = clearCache;
    SetStatus(TamselNetworkHubButtonStatus::Hidden);
}

void TamselNetworkHubButtonManager::SetStatus(TamselNetworkHubButtonStatus status) {
    // Stored before the event is raised, so a subscriber calling Status() already reads the new
    // value, and Location() is up to date too.
    m_Status = status;
    TamselNetworkHubButtonStatusChanged.Invoke(status);
}

}  // namespace Tamsel::CrossPromo
