// The engine's named counters, as the statistics overlay reads them:
// memory (the process's own figures from /proc/self/status and our own
// accounting of textures, render textures, meshes and audio data) and
// rendering (the rasteriser's draws of the last frame, the live textures and
// meshes). Each counter has a source that measures it; a counter without one
// reads 0, and a layer that owns a figure can plug its source in by name
// (the audio counters read the clips' data held). Recorders (ProfilerRecorder.h) take
// one sample per frame at the end of the frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/HideFlags.h"
#include "engine/content/EnumNames.h"

namespace Engine {

#define ENGINE_PROFILER_CATEGORY(X) X(Memory, 0) X(Render, 1)
ENGINE_ENUM(ProfilerCategory, int, ENGINE_PROFILER_CATEGORY)

/// A texture the engine holds, hidden ones included.
struct TextureMemoryInfo {
    std::string name;
    HideFlags hideFlags = HideFlags::None;
    std::int64_t bytes = 0;  // its pixels in memory
    bool isRenderTexture = false;
};

/// What a recorder (ProfilerRecorder.h) has taken of one counter; its copies share it.
struct ProfilerRecording {
    std::string name;
    ProfilerCategory category = ProfilerCategory::Memory;
    std::size_t capacity = 1;
    std::deque<std::int64_t> samples;  // oldest first
    bool running = false;
};

class ProfilerCounters {
public:
    static constexpr std::string_view kSampleStepTag = "Engine.ProfilerCounters";
    using Source = std::function<std::int64_t()>;

    /// Every counter's name, memory counters first.
    static std::vector<std::string> Names();
    static bool Exists(std::string_view name);
    static ProfilerCategory CategoryOf(std::string_view name);
    /// Sets the source of a counter (a new name adds a counter); an empty
    /// function leaves it without one. Sources are cleared by an engine reset.
    static void SetSource(std::string_view name, ProfilerCategory category, Source source);
    /// The counter now: memory as it stands, rendering as the last frame drew; 0 without a source.
    static std::int64_t Current(std::string_view name);

    /// The frame step: the rasteriser's counts of this frame, then a sample for every running recorder.
    static void SampleFrame();
    /// Engine use: a recorder to sample while it lives.
    static void AddRecorder(std::weak_ptr<ProfilerRecording> recorder);

    /// Every texture the engine holds, oldest first.
    static std::vector<TextureMemoryInfo> Textures();
    /// The process's figures from /proc/self/status in bytes ("VmRSS", "RssAnon", "VmData", ...); 0 when unknown.
    static std::int64_t ProcessStatusBytes(std::string_view key);
};

}  // namespace Engine
