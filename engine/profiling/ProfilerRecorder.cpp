/*
 * A handle on a shared recording that ProfilerCounters::SampleFrame fills. The methods here switch
 * the recording on or off and read its samples, and on a handle without a recording they do
 * nothing or answer 0, false or an empty name.
 */
#include "engine/profiling/ProfilerRecorder.h"

#include <algorithm>

namespace Engine {

ProfilerRecorder::ProfilerRecorder(ProfilerCategory category, std::string_view name, int capacity)
    : m_State(std::make_shared<State>()) {
    m_State->name = std::string(name);
    m_State->category = category;
    m_State->capacity = static_cast<std::size_t>(std::max(1, capacity));
    // The counter table gets a weak reference, so sampling lasts as long as some copy of this
    // handle does. The name is not checked; an unknown counter records zeros.
    ProfilerCounters::AddRecorder(m_State);
}

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory category, std::string_view name, int capacity) {
    ProfilerRecorder recorder(category, name, capacity);
    recorder.Start();
    return recorder;
}

void ProfilerRecorder::Start() {
    if (m_State) m_State->running = true;
}

void ProfilerRecorder::Stop() {
    if (m_State) m_State->running = false;
}

void ProfilerRecorder::Reset() {
    if (m_State) m_State->samples.clear();
}

// Lets go of this handle's share. Other copies keep the recording, and it goes on if it was
// running.
void ProfilerRecorder::Dispose() { m_State.reset(); }

bool ProfilerRecorder::IsRunning() const { return m_State && m_State->running; }
int ProfilerRecorder::Capacity() const { return m_State ? static_cast<int>(m_State->capacity) : 0; }
int ProfilerRecorder::Count() const { return m_State ? static_cast<int>(m_State->samples.size()) : 0; }

std::int64_t ProfilerRecorder::GetSample(int index) const {
    if (!m_State || index < 0 || index >= Count()) return 0;
    return m_State->samples[static_cast<std::size_t>(index)];
}

std::int64_t ProfilerRecorder::LastValue() const {
    return m_State && !m_State->samples.empty() ? m_State->samples.back() : 0;
}

std::int64_t ProfilerRecorder::CurrentValue() const { return m_State ? ProfilerCounters::Current(m_State->name) : 0; }

const std::string& ProfilerRecorder::name() const {
    // Static, so that the returned reference stays valid without a recording.
    static const std::string s_None;
    return m_State ? m_State->name : s_None;
}

}  // namespace Engine
