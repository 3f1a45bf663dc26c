// The statistics' recorders: one class a counter of the engine
// (engine/profiling/ProfilerCounters.h), each taking the counter's value of
// the last frame. Memory counters read in megabytes, the others as the
// engine counts them. A recorder's id is its class's full name; the table of
// RecorderTypes() stands for the search of every recorder class.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/profiling/ProfilerRecorder.h"

namespace Tamsel::Debugging::Dashboard::Statistics {

class TamselProfilerRecorder {
public:
    static constexpr int DefaultSampleRange = 500;

    virtual ~TamselProfilerRecorder();

    /// The engine counter's name, also the overlay's label.
    virtual std::string Key() const = 0;
    virtual Engine::ProfilerCategory Category() const = 0;
    /// The mean of the newest samples within the sample range; 0 before
    /// Initialize, while stopped and before the first sample.
    virtual double GetAsAverage() const;

    /// Makes the engine recorder (room for one sample, stopped).
    void Initialize();
    void Start();
    void Stop();
    /// How many of the newest samples GetAsAverage averages.
    void SetSamplingSize(int sampleRange) { _sampleRange = sampleRange; }
    int SampleRange() const { return _sampleRange; }
    bool IsRunning() const { return _profiler.Valid() && _profiler.IsRunning(); }

    static double BytesToMb(double bytes) { return bytes / 1024.0 / 1024.0; }

private:
    Engine::ProfilerRecorder _profiler;
    int _sampleRange = DefaultSampleRange;
};

/// A memory counter, averaged in megabytes.
class TamselMemoryProfilerRecorder : public TamselProfilerRecorder {
public:
    Engine::ProfilerCategory Category() const override { return Engine::ProfilerCategory::Memory; }
    double GetAsAverage() const override { return BytesToMb(TamselProfilerRecorder::GetAsAverage()); }
};

/// A rendering counter, averaged as counted.
class TamselRenderProfilerRecorder : public TamselProfilerRecorder {
public:
    Engine::ProfilerCategory Category() const override { return Engine::ProfilerCategory::Render; }
};

// Every recorder class, in the order the Statistics tab lists them: its
// name, its counter and whether the counter is a memory one.
#define RALLUX_STATISTICS_RECORDERS(X)                                                       \
    X(AudioReservedMemoryRecorder, "Audio Reserved Memory", Memory)                          \
    X(AudioUsedMemoryRecorder, "Audio Used Memory", Memory)                                  \
    X(DrawCallsCountRecorder, "Draw Calls Count", Render)                                    \
    X(GcReservedMemoryRecorder, "GC Reserved Memory", Memory)                                \
    X(GcUsedMemoryRecorder, "GC Used Memory", Memory)                                        \
    X(GfxReservedMemoryRecorder, "Gfx Reserved Memory", Memory)                              \
    X(GfxUsedMemoryRecorder, "Gfx Used Memory", Memory)                                      \
    X(IndexBufferUploadInFrameBytesRecorder, "Index Buffer Upload In Frame Bytes", Render)   \
    X(IndexBufferUploadInFrameCountRecorder, "Index Buffer Upload In Frame Count", Render)   \
    X(ProfilerReservedMemoryRecorder, "Profiler Reserved Memory", Memory)                    \
    X(ProfilerUsedMemoryRecorder, "Profiler Used Memory", Memory)                            \
    X(RenderTexturesBytesRecorder, "Render Textures Bytes", Render)                          \
    X(RenderTexturesChangesCountRecorder, "Render Textures Changes Count", Render)           \
    X(RenderTexturesCountRecorder, "Render Textures Count", Render)                          \
    X(SetPassCallsCountRecorder, "SetPass Calls Count", Render)                              \
    X(ShadowCastersCountRecorder, "Shadow Casters Count", Render)                            \
    X(SystemUsedMemoryRecorder, "System Used Memory", Memory)                                \
    X(TotalBatchesCountRecorder, "Total Batches Count", Render)                              \
    X(TotalReservedMemoryRecorder, "Total Reserved Memory", Memory)                          \
    X(TotalUsedMemoryRecorder, "Total Used Memory", Memory)                                  \
    X(TrianglesCountRecorder, "Triangles Count", Render)                                     \
    X(UsedBuffersBytesRecorder, "Used Buffers Bytes", Render)                                \
    X(UsedBuffersCountRecorder, "Used Buffers Count", Render)                                \
    X(UsedTexturesBytesRecorder, "Used Textures Bytes", Render)                              \
    X(UsedTexturesCountRecorder, "Used Textures Count", Render)                              \
    X(VertexBufferUploadInFrameBytesRecorder, "Vertex Buffer Upload In Frame Bytes", Render) \
    X(VertexBufferUploadInFrameCountRecorder, "Vertex Buffer Upload In Frame Count", Render) \
    X(VerticesCountRecorder, "Vertices Count", Render)                                       \
    X(VideoReservedMemoryRecorder, "Video Reserved Memory", Memory)                          \
    X(VideoUsedMemoryRecorder, "Video Used Memory", Memory)

namespace Profilers {

#define RALLUX_STATISTICS_RECORDER_CLASS_(Name, CounterName, Kind) \
    class Name final : public Tamsel##Kind##ProfilerRecorder {     \
    public:                                                        \
        std::string Key() const override { return CounterName; }   \
    };
RALLUX_STATISTICS_RECORDERS(RALLUX_STATISTICS_RECORDER_CLASS_)
#undef RALLUX_STATISTICS_RECORDER_CLASS_

}  // namespace Profilers

/// One recorder class: its id (the class's full name), its own name and how to make one.
struct RecorderType {
    std::string id;
    std::string className;
    std::function<std::unique_ptr<TamselProfilerRecorder>()> create;
};

/// Every recorder class in the tab's order.
const std::vector<RecorderType>& RecorderTypes();
/// The recorder class of that id, or null.
const RecorderType* FindRecorderType(std::string_view id);
/// "Tamsel.Debugging.Dashboard.Statistics.Profilers." + the class name.
std::string RecorderId(std::string_view className);

}  // namespace Tamsel::Debugging::Dashboard::Statistics
