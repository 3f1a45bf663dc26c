// A filter beside an audio source that turns a single-channel sound into a
// simple stereo one: the second channel of each block is the second channel
// of the block before, so it lags one block behind the first. The first
// block of a run, and the first block after the block's length or channel
// count changed, pass unchanged (the buffers are made again for the new
// shape, never overrun). A block of one channel passes unchanged.
#pragma once

#include <span>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/IAudioFilter.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Audio {

class SimulatedStereoAudio : public Engine::Behaviour, public Engine::IAudioFilter {
public:
    std::vector<float> Buffer;      // the previous block
    std::vector<float> TempBuffer;  // the block being filtered

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) { _isEnabled = value; }

    void OnAudioFilterRead(std::span<float> data, int channels) override;

    static void DescribeFields(Engine::FieldTable<SimulatedStereoAudio>& f);

private:
    bool _isEnabled = true;
    int m_Channels = 0;  // channel count of the blocks in Buffer (0: no block yet)
};

}  // namespace Tamsel::Audio
