/*
 * Wraps one engine counter per recorder and looks recorder classes up by id in a table generated
 * from the header's macro list.
 */
#include "tools/dashboard/StatisticsRecorders.h"

#include <algorithm>

namespace Tamsel::Debugging::Dashboard::Statistics {

TamselProfilerRecorder::~TamselProfilerRecorder() { _profiler.Dispose(); }

void TamselProfilerRecorder::Initialize() {
    // Releases the previous engine recorder when Initialize is called again.
    _profiler.Dispose();
    _profiler = Engine::ProfilerRecorder(Category(), Key(), 1);
}

void TamselProfilerRecorder::Start() {
    if (_profiler.Valid()) _profiler.Start();
}

void TamselProfilerRecorder::Stop() {
    if (_profiler.Valid()) _profiler.Stop();
}

double TamselProfilerRecorder::GetAsAverage() const {
    if (!IsRunning() || _profiler.Count() == 0) return 0.0;
    const int capacity = _profiler.Capacity();
    // The newest samples sit at the highest indices. With capacity 1 and range 500, first is 0 and
    // the single sample is the average; a range of 0 makes first equal capacity, and the next line
    // avoids dividing by zero.
    const int first = std::max(0, capacity - _sampleRange);
    if (first >= capacity) return 0.0;
    double total = 0.0;
    for (int i = first; i < capacity; ++i) total += static_cast<double>(_profiler.GetSample(i));
    return total / static_cast<double>(capacity - first);
}

std::string RecorderId(std::string_view className) {
    return "Tamsel.Debugging.Dashboard.Statistics.Profilers." + std::string(className);
}

const std::vector<RecorderType>& RecorderTypes() {
#define RALLUX_STATISTICS_RECORDER_TYPE_(Name, CounterName, Kind) \
    {RecorderId(#Name), #Name, [] { return std::unique_ptr<TamselProfilerRecorder>(new Profilers::Name()); }},
    // Built once and never changed, so pointers from FindRecorderType stay valid.
    static const std::vector<RecorderType> s_Types = {RALLUX_STATISTICS_RECORDERS(RALLUX_STATISTICS_RECORDER_TYPE_)};
#undef RALLUX_STATISTICS_RECORDER_TYPE_
    return s_Types;
}

const RecorderType* FindRecorderType(std::string_view id) {
    for (const RecorderType& type : RecorderTypes())
        if (type.id == id) return &type;
    return nullptr;
}

}  // namespace Tamsel::Debugging::Dashboard::Statistics
