/*
 * Keeps the loaded configuration in one static shared pointer: Initialize creates and loads it,
 * Clear drops it, and Overrides reads it.
 */
#include "game/endless/TileObjectOverrides.h"

namespace Tamsel::Racing {

void TileObjectOverrides::Initialize() {
    m_OverridesConfigurations = Configurations::DynamicConfiguration::Create<TileObjectOverridesConfiguration>();
    m_OverridesConfigurations->Load();
}

void TileObjectOverrides::Clear() {
    m_OverridesConfigurations.reset();
    Singleton::Clear();
}

const std::vector<TileObjectOverridesConfiguration::TrackPieceOverrideData>& TileObjectOverrides::Overrides() const {
    // Static, so the returned reference stays valid when there is no configuration, before
    // Initialize or after Clear.
    static const std::vector<TileObjectOverridesConfiguration::TrackPieceOverrideData> s_None;
    return m_OverridesConfigurations != nullptr ? m_OverridesConfigurations->m_OverrideList : s_None;
}

}  // namespace Tamsel::Racing
