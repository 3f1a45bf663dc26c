// The endless runner's overrides of its pattern book. Its one instance is
// made early by the game initializer and loads
// "TileObjectOverridesConfiguration" once per run of the app (cached server
// copy, else the built-in default, then the server's answer); every endless
// scene's pattern generator applies the list it holds then.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/patterns/singleton/Singleton.h"
#include "game/endless/TileObjectOverridesConfiguration.h"

namespace Tamsel::Racing {

class TileObjectOverrides : public Patterns::Singleton::Singleton<TileObjectOverrides> {
public:
    TileObjectOverrides() = default;

    /// Makes, stores and loads the configuration.
    void Initialize() override;
    void Clear() override;

    /// The loaded override list (empty before anything loaded).
    const std::vector<TileObjectOverridesConfiguration::TrackPieceOverrideData>& Overrides() const;
    static TileObjectOverridesConfiguration* Configuration() { return m_OverridesConfigurations.get(); }

private:
    static inline std::shared_ptr<TileObjectOverridesConfiguration> m_OverridesConfigurations;
};

}  // namespace Tamsel::Racing
