// The effects pool of a scene: hands out particle effects by name.
// Stand-in: the particle pools, their templates and their playback.
// It only keeps a record of what was asked to play, at which position, so
// that a headless scene and its tests can see which effects a frame started.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class ParticleProvider {
public:
    struct PlayedParticle {
        std::string m_Name;
        Engine::Vector3 m_Position;
    };

    /// Plays the named effect with its children at the position; true when
    /// the pool has such an effect (every name, in this stand-in).
    bool PlayParticle(std::string_view name, Engine::Vector3 position) {
        m_Played.push_back({std::string(name), position});
        return true;
    }

    const std::vector<PlayedParticle>& PlayedParticles() const { return m_Played; }

private:
    std::vector<PlayedParticle> m_Played;
};

}  // namespace Tamsel::Racing
