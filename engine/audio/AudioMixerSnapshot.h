// A stored state of an audio mixer: a volume in decibels for each of its
// groups. Transitioning to a snapshot moves every group's volume from where
// it stands to the snapshot's, linearly in decibels, over the given time
// (0: at once), on the mixer's clock.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class AudioMixer;

class AudioMixerSnapshot final : public Object {
public:
    AudioMixerSnapshot(std::string name, AudioMixer* mixer, std::vector<float> volumesDecibels);

    AudioMixer* audioMixer() const { return m_Mixer; }
    /// The volume of each group of the mixer (tree order), in decibels.
    const std::vector<float>& volumesDecibels() const { return m_Volumes; }
    /// Makes this the mixer's snapshot, reached after `timeToReach` seconds
    /// (negative or NaN: at once).
    void TransitionTo(float timeToReach);

private:
    AudioMixer* m_Mixer;
    std::vector<float> m_Volumes;
};

}  // namespace Engine
