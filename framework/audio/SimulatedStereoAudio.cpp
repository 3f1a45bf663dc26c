/*
 * Delays the second channel by one block, working in place on the samples it is given.
 */
#include "framework/audio/SimulatedStereoAudio.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Audio {

void SimulatedStereoAudio::DescribeFields(Engine::FieldTable<SimulatedStereoAudio>& f) {
    f.Field("_isEnabled", &SimulatedStereoAudio::_isEnabled);
}

void SimulatedStereoAudio::OnAudioFilterRead(std::span<float> data, int channels) {
    if (!_isEnabled) return;
    if (channels != m_Channels || Buffer.size() != data.size()) {
        // A new run: remember this block as it is.
        m_Channels = channels;
        Buffer.assign(data.begin(), data.end());
        TempBuffer.assign(data.size(), 0.0f);
        return;
    }
    // Saved before the overwrite below, since Buffer must receive the unfiltered block; otherwise
    // the first block's second channel would repeat forever.
    std::copy(data.begin(), data.end(), TempBuffer.begin());
    // With two channels, a previous block 1 2 3 4 and a current block 5 6 7 8 give 5 2 7 4.
    if (channels >= 2)
        for (std::size_t i = 1; i < data.size(); i += static_cast<std::size_t>(channels)) data[i] = Buffer[i];
    std::copy(TempBuffer.begin(), TempBuffer.end(), Buffer.begin());
}

}  // namespace Tamsel::Audio
