// Records one engine counter (ProfilerCounters.h) frame by frame: while
// running it takes the counter's value at the end of every frame into a ring
// of `capacity` samples, oldest first. Copies share one recording.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/profiling/ProfilerCounters.h"

namespace Engine {

class ProfilerRecorder {
public:
    /// No recording (Valid() is false).
    ProfilerRecorder() = default;
    /// A stopped recorder of the counter; a capacity below 1 is taken as 1.
    ProfilerRecorder(ProfilerCategory category, std::string_view name, int capacity = 1);
    /// A recorder that is already running.
    static ProfilerRecorder StartNew(ProfilerCategory category, std::string_view name, int capacity = 1);

    void Start();
    void Stop();
    /// Forgets the samples.
    void Reset();
    /// Stops and forgets the counter; Valid() turns false.
    void Dispose();

    bool Valid() const { return m_State != nullptr; }
    bool IsRunning() const;
    int Capacity() const;
    int Count() const;
    /// The `index`-th sample, oldest first; 0 outside [0, Count()).
    std::int64_t GetSample(int index) const;
    /// The newest sample (0 without one).
    std::int64_t LastValue() const;
    /// The counter now, whether running or not.
    std::int64_t CurrentValue() const;
    const std::string& name() const;

    using State = ProfilerRecording;

private:
    std::shared_ptr<State> m_State;
};

}  // namespace Engine
