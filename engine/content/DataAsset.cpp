/*
 * Runs an asset's enable and disable hooks in pairs, logging standard exceptions so that neither
 * hook can interrupt loading or destruction with one.
 */
#include "engine/content/DataAsset.h"

#include <exception>

#include "engine/Debug.h"

namespace Engine {

void DataAsset::Enable() {
    if (m_Enabled || IsDestroyed()) return;
    // Set before the hook, so an OnEnable that throws is still followed by OnDisable.
    m_Enabled = true;
    try {
        OnEnable();
    } catch (const std::exception& e) {
        Debug::LogException(e, this);
    }
}

void DataAsset::Disable() {
    if (!m_Enabled) return;
    m_Enabled = false;
    try {
        OnDisable();
    } catch (const std::exception& e) {
        Debug::LogException(e, this);
    }
}

void DataAsset::DestroyNow() {
    if (IsDestroyed()) return;
    Disable();
    MarkDestroyed();
}

}  // namespace Engine
