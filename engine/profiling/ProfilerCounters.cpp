/*
 * Keeps a table of named counters, each with an optional function that measures it on demand.
 * Memory counters read live engine objects or the process status file, while the drawing counters
 * read per-frame differences that SampleFrame works out from the rasteriser's running totals.
 * SampleFrame then appends one value to each running recording, so those differences must be
 * stored before any counter is measured. The table is built on first use and rebuilt by an engine
 * reset, which also drops plugged-in sources and the list of recordings.
 */
#include "engine/profiling/ProfilerCounters.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

struct CounterEntry {
    std::string name;
    ProfilerCategory category;
    ProfilerCounters::Source source;
};

// Recordings are held weakly: the recorder handles own them, and an entry lapses once the last
// handle is gone.
struct CounterTable {
    std::vector<CounterEntry> counters;
    RenderPipeline::Stats lastStats;   // the rasteriser's totals at the last sample
    RenderPipeline::Stats frameStats;  // what the last sampled frame drew
    std::vector<std::weak_ptr<ProfilerRecording>> recorders;
};

CounterTable MakeCounterTable();

CounterTable& CounterStatics() {
    static CounterTable s_Table = MakeCounterTable();
    // Hooked once, on the first access. The reset replaces the whole table, so a recorder made
    // before it gets no further samples, even if it still counts as running.
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.ProfilerCounters", [] { CounterStatics() = MakeCounterTable(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Table;
}

// Growth of a running total. A total below the last one means that it was restarted, so all of it
// is new: 100 then 130 gives 30, but 100 then 20 gives 20 instead of wrapping around to a huge
// unsigned number.
std::uint64_t SinceLast(std::uint64_t now, std::uint64_t last) { return now >= last ? now - last : now; }

template <typename Predicate, typename Measure>
std::int64_t SumTextures(Predicate keep, Measure measure) {
    std::int64_t total = 0;
    for (const Texture* texture : Texture::FindAll())
        if (keep(texture)) total += measure(texture);
    return total;
}

bool IsRenderTarget(const Texture* texture) { return dynamic_cast<const RenderTexture*>(texture) != nullptr; }
std::int64_t TextureBytes(const Texture* texture) { return static_cast<std::int64_t>(texture->runtimeMemorySize()); }
std::int64_t One(const Texture*) { return 1; }

std::int64_t MeshBytes() {
    std::int64_t total = 0;
    for (const Mesh* mesh : Mesh::FindAll()) total += static_cast<std::int64_t>(mesh->runtimeMemorySize());
    return total;
}

std::int64_t AudioBytes() { return static_cast<std::int64_t>(AudioClip::TotalAudioDataBytes()); }

// Render targets are textures too, so their bytes are included here as well as in their own
// counter.
std::int64_t GraphicsBytes() {
    return SumTextures([](const Texture*) { return true; }, &TextureBytes) + MeshBytes();
}

// The frame counts of the rasteriser, as of the last sample.
template <std::uint64_t RenderPipeline::Stats::*Field>
std::int64_t FrameStat() {
    // Stays 0 until the first SampleFrame, and holds still between samples however much is drawn
    // meanwhile.
    return static_cast<std::int64_t>(CounterStatics().frameStats.*Field);
}

CounterTable MakeCounterTable() {
    using S = RenderPipeline::Stats;
    const auto memory = ProfilerCategory::Memory;
    const auto render = ProfilerCategory::Render;
    // The source keeps the bare pointer, so the key must outlive the table; string literals do.
    // The status file is read again on each measurement.
    const auto status = [](const char* key) { return [key] { return ProfilerCounters::ProcessStatusBytes(key); }; };
    CounterTable table;
    // An entry with {} has no source: its name exists and it reads 0 until SetSource gives it one.
    // Names() returns the counters in this order. Building the table must not call
    // CounterStatics(), whose static is still being initialised at that point; the sources do so
    // later, when they run.
    table.counters = {
        {"Audio Reserved Memory", memory, &AudioBytes},  // decoded and compressed clip data held
        {"Audio Used Memory", memory, &AudioBytes},
        {"GC Reserved Memory", memory, {}},
        {"GC Used Memory", memory, {}},
        {"Gfx Reserved Memory", memory, &GraphicsBytes},  // nothing is reserved beyond what is used
        {"Gfx Used Memory", memory, &GraphicsBytes},
        {"Profiler Reserved Memory", memory, {}},
        {"Profiler Used Memory", memory, {}},
        {"System Used Memory", memory, status("VmRSS")},
        {"Total Reserved Memory", memory, status("VmData")},
        {"Total Used Memory", memory, status("RssAnon")},
        {"Video Reserved Memory", memory, {}},
        {"Video Used Memory", memory, {}},
        {"Draw Calls Count", render, &FrameStat<&S::drawCalls>},
        {"Index Buffer Upload In Frame Bytes", render, {}},
        {"Index Buffer Upload In Frame Count", render, {}},
        {"Render Textures Bytes", render, [] { return SumTextures(&IsRenderTarget, &TextureBytes); }},
        {"Render Textures Changes Count", render, &FrameStat<&S::renderTextureChanges>},
        {"Render Textures Count", render, [] { return SumTextures(&IsRenderTarget, &One); }},
        {"SetPass Calls Count", render, &FrameStat<&S::setPassCalls>},
        {"Shadow Casters Count", render, {}},
        {"Total Batches Count", render, &FrameStat<&S::batches>},
        {"Triangles Count", render, &FrameStat<&S::triangles>},
        {"Used Buffers Bytes", render, &MeshBytes},
        {"Used Buffers Count", render, [] { return static_cast<std::int64_t>(Mesh::FindAll().size()); }},
        {"Used Textures Bytes", render,
         [] { return SumTextures([](const Texture* t) { return !IsRenderTarget(t); }, &TextureBytes); }},
        {"Used Textures Count", render,
         [] { return SumTextures([](const Texture* t) { return !IsRenderTarget(t); }, &One); }},
        {"Vertex Buffer Upload In Frame Bytes", render, {}},
        {"Vertex Buffer Upload In Frame Count", render, {}},
        {"Vertices Count", render, &FrameStat<&S::vertices>},
    };
    // Starts from the totals as they stand, so the first sample leaves out what was drawn before
    // the table existed.
    table.lastStats = RenderPipeline::stats();
    return table;
}

// The pointer goes into the vector, so it must not be kept across a SetSource that adds a counter,
// or across a reset.
const CounterEntry* FindCounter(std::string_view name) {
    for (const CounterEntry& entry : CounterStatics().counters)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace

std::vector<std::string> ProfilerCounters::Names() {
    std::vector<std::string> names;
    for (const CounterEntry& entry : CounterStatics().counters) names.push_back(entry.name);
    return names;
}

bool ProfilerCounters::Exists(std::string_view name) { return FindCounter(name) != nullptr; }

ProfilerCategory ProfilerCounters::CategoryOf(std::string_view name) {
    const CounterEntry* entry = FindCounter(name);
    // An unknown name answers Render as well; Exists() tells the two cases apart.
    return entry ? entry->category : ProfilerCategory::Render;
}

// A known name keeps its place and takes the new category and source; an unknown one is appended.
void ProfilerCounters::SetSource(std::string_view name, ProfilerCategory category, Source source) {
    for (CounterEntry& entry : CounterStatics().counters)
        if (entry.name == name) {
            entry.category = category;
            entry.source = std::move(source);
            return;
        }
    CounterStatics().counters.push_back({std::string(name), category, std::move(source)});
}

std::int64_t ProfilerCounters::Current(std::string_view name) {
    const CounterEntry* entry = FindCounter(name);
    return entry && entry->source ? entry->source() : 0;
}

void ProfilerCounters::SampleFrame() {
    CounterTable& table = CounterStatics();
    const RenderPipeline::Stats& now = RenderPipeline::stats();
    RenderPipeline::Stats& last = table.lastStats;
    RenderPipeline::Stats& frame = table.frameStats;
    frame.cameraRenders = SinceLast(now.cameraRenders, last.cameraRenders);
    frame.drawCalls = SinceLast(now.drawCalls, last.drawCalls);
    frame.triangles = SinceLast(now.triangles, last.triangles);
    frame.vertices = SinceLast(now.vertices, last.vertices);
    frame.batches = SinceLast(now.batches, last.batches);
    frame.setPassCalls = SinceLast(now.setPassCalls, last.setPassCalls);
    frame.renderTextureChanges = SinceLast(now.renderTextureChanges, last.renderTextureChanges);
    // Moves the baseline once all the differences are taken, and ahead of the early return below,
    // so that the frame counts stay right while nobody is recording.
    last = now;
    std::erase_if(table.recorders, [](const auto& weak) { return weak.expired(); });
    if (table.recorders.empty()) return;
    // One measurement per counter and frame, however many recorders read it.
    std::map<std::string, std::int64_t, std::less<>> measured;
    for (const auto& weak : table.recorders) {
        // The lock keeps the recording alive while it is sampled, even if its last handle goes
        // away meanwhile.
        const auto state = weak.lock();
        if (!state || !state->running) continue;
        auto it = measured.find(state->name);
        if (it == measured.end()) it = measured.emplace(state->name, Current(state->name)).first;
        // Appends, then drops from the front down to the capacity: with a capacity of 3, samples 1
        // 2 3 followed by 4 become 2 3 4.
        state->samples.push_back(it->second);
        while (state->samples.size() > state->capacity) state->samples.pop_front();
    }
}

void ProfilerCounters::AddRecorder(std::weak_ptr<ProfilerRecording> recorder) {
    CounterStatics().recorders.push_back(std::move(recorder));
}

std::vector<TextureMemoryInfo> ProfilerCounters::Textures() {
    std::vector<TextureMemoryInfo> textures;
    for (const Texture* texture : Texture::FindAll())
        textures.push_back({texture->name(), texture->hideFlags(), TextureBytes(texture), IsRenderTarget(texture)});
    return textures;
}

std::int64_t ProfilerCounters::ProcessStatusBytes(std::string_view key) {
    // Where the file cannot be opened the loop does not run, and the answer is 0.
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        // The colon must follow the key directly, so a key that is merely the beginning of a
        // longer field name does not match.
        if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != ':') continue;
        std::istringstream fields(line.substr(key.size() + 1));
        std::int64_t value = 0;
        std::string unit;
        if (!(fields >> value)) return 0;
        fields >> unit;
        // The file's kB are units of 1024 bytes: "VmRSS: 2048 kB" gives 2097152. A figure without
        // that unit is returned as it stands.
        return unit == "kB" ? value * 1024 : value;
    }
    return 0;
}

}  // namespace Engine
