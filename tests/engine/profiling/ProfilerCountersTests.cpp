// The engine's named counters and their recorders: counters without a
// source, the rasteriser's counts of a known frame, memory figures, a source
// plugged in by another layer, the recorders' sample ring, and the list of
// every texture the engine holds.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/profiling/ProfilerCounters.h"
#include "engine/profiling/ProfilerRecorder.h"
#include "engine/render/RenderPipeline.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

class ProfilerCountersTest : public EngineTesting::EngineTest {};

TEST_F(ProfilerCountersTest, EveryStatisticsCounterExistsAndThoseWithoutASourceReadZero) {
    for (const char* name : {"Audio Reserved Memory", "Draw Calls Count", "GC Used Memory", "Gfx Used Memory",
                             "Render Textures Changes Count", "SetPass Calls Count", "System Used Memory",
                             "Total Batches Count", "Total Used Memory", "Triangles Count", "Used Textures Bytes",
                             "Vertex Buffer Upload In Frame Count", "Vertices Count", "Video Used Memory"})
        EXPECT_TRUE(ProfilerCounters::Exists(name)) << name;
    // The whole list must hold exactly 30 names, of which the loop above spells out only some. A
    // counter added to the engine's list or removed from it changes this number.
    EXPECT_EQ(ProfilerCounters::Names().size(), 30u);
    EXPECT_EQ(ProfilerCounters::CategoryOf("GC Used Memory"), ProfilerCategory::Memory);
    EXPECT_EQ(ProfilerCounters::CategoryOf("Vertices Count"), ProfilerCategory::Render);

    ProfilerRecorder gc = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "GC Used Memory");
    ProfilerRecorder shadows = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Shadow Casters Count");
    // An unknown name still gives a working recorder: it takes its sample each frame and reads 0,
    // just like a known counter without a source.
    ProfilerRecorder unknown = ProfilerRecorder::StartNew(ProfilerCategory::Render, "No Such Counter");
    // Two frames against a default capacity of one: the second sample replaces the first, so the
    // count stays at 1.
    Frames(2);
    // Pointers, because a braced list of recorders would copy them.
    for (const ProfilerRecorder* recorder : {&gc, &shadows, &unknown}) {
        SCOPED_TRACE(recorder->name());
        EXPECT_EQ(recorder->Count(), 1) << "room for one sample";
        EXPECT_EQ(recorder->LastValue(), 0);
    }
}

TEST_F(ProfilerCountersTest, TheAudioCountersReadTheClipDataHeld) {
    ProfilerRecorder audio = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "Audio Used Memory");
    Frame();
    // The figure is a total over the clips held, so this zero also shows that no clip data is left
    // over before the test makes its own.
    EXPECT_EQ(audio.LastValue(), 0);
    const auto clip = AudioClip::Create("Tone", 4800, 2, 48000);
    ASSERT_NE(clip, nullptr);
    // 4800 sample frames of 2 channels make 9600 interleaved floats, the full length of the clip.
    const std::vector<float> samples(4800 * 2, 0.25f);
    ASSERT_TRUE(clip->SetData(samples, 0));
    Frame();
    // Compared with the engine's own total, not a fixed byte count, so the test does not depend on
    // how samples are stored. The check below rules out both figures being zero.
    EXPECT_EQ(audio.LastValue(), static_cast<std::int64_t>(AudioClip::TotalAudioDataBytes()));
    EXPECT_GT(audio.LastValue(), 0);
}

TEST_F(ProfilerCountersTest, TheRenderCountersShowWhatTheLastFrameDrew) {
    auto target = std::make_shared<RenderTexture>(64, 64, 24);
    RenderTesting::MakeCamera(true, target);
    RenderTesting::AddDrawable("Quad", RenderTesting::MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f),
                               RenderTesting::MakeMaterial(Color::red));
    ProfilerRecorder triangles = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Triangles Count");
    // Room for three samples, one for each Frame() below, so that the history can be read back at
    // the end. The other recorders keep only the latest.
    ProfilerRecorder draws = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Draw Calls Count", 3);
    ProfilerRecorder vertices = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Vertices Count");
    ProfilerRecorder changes = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Render Textures Changes Count");
    Frame();
    EXPECT_EQ(triangles.LastValue(), 0) << "headless frames draw nothing";
    // The request covers one frame only: the Frame() right after it draws, the one after that
    // counts nothing again.
    RenderPipeline::RequestFrame();
    Frame();
    // One quad is two triangles over four shared vertices, sent in one draw call to one render
    // target.
    EXPECT_EQ(triangles.LastValue(), 2);
    EXPECT_EQ(draws.LastValue(), 1);
    EXPECT_EQ(vertices.LastValue(), 4);
    EXPECT_EQ(changes.LastValue(), 1);
    Frame();
    EXPECT_EQ(triangles.LastValue(), 0) << "the next frame drew nothing";
    // The three frames fill the ring: nothing drawn, one draw, nothing drawn. Valid indices are 0
    // to 2, and index 3 answers 0 instead of failing.
    ASSERT_EQ(draws.Count(), 3);
    EXPECT_EQ(draws.GetSample(0), 0);
    EXPECT_EQ(draws.GetSample(1), 1);
    EXPECT_EQ(draws.GetSample(2), 0);
    EXPECT_EQ(draws.GetSample(3), 0) << "outside the ring";
}

TEST_F(ProfilerCountersTest, MemoryComesFromTheProcessAndFromOurOwnAccounting) {
    EXPECT_GT(ProfilerCounters::Current("System Used Memory"), 0) << "VmRSS";
    EXPECT_GT(ProfilerCounters::Current("Total Used Memory"), 0) << "RssAnon";
    // Other textures may already be held, so the test measures the growth: 32 * 16 pixels of 4
    // bytes is 2048 bytes.
    const std::int64_t before = ProfilerCounters::Current("Gfx Used Memory");
    auto texture = std::make_shared<Texture2D>(32, 16, TextureFormat::RGBA32, false);
    EXPECT_EQ(ProfilerCounters::Current("Gfx Used Memory") - before, 32 * 16 * 4);

    // Another layer plugs its figure in by name.
    ProfilerCounters::SetSource("Audio Used Memory", ProfilerCategory::Memory, [] { return std::int64_t{4096}; });
    // In the audio test this name reads the bytes of clip data. With the source set above it reads
    // that source's constant instead.
    ProfilerRecorder audio = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "Audio Used Memory");
    Frame();
    EXPECT_EQ(audio.LastValue(), 4096);
    audio.Stop();
    Frame();
    // Stopping keeps what was recorded, so the count is 1 and not 0.
    EXPECT_EQ(audio.Count(), 1) << "a stopped recorder takes no samples";
}

TEST_F(ProfilerCountersTest, TheTextureListHoldsHiddenTexturesWithTheirFlagsAndSizes) {
    auto hidden = std::make_shared<Texture2D>(8, 4, TextureFormat::RGBA32, false);
    hidden->setName("Hidden Lookup");
    hidden->setHideFlags(HideFlags::HideAndDontSave);
    // Kept in a local so that both iterators of the search come from the same list.
    const auto textures = ProfilerCounters::Textures();
    const auto it = std::find_if(textures.begin(), textures.end(),
                                 [](const TextureMemoryInfo& info) { return info.name == "Hidden Lookup"; });
    ASSERT_NE(it, textures.end());
    // The numeric value of HideAndDontSave is pinned here, so renumbering the flags breaks this
    // line.
    EXPECT_EQ(static_cast<int>(it->hideFlags), 61);
    // 8 * 4 pixels of 4 bytes: 128.
    EXPECT_EQ(it->bytes, 8 * 4 * 4);
    EXPECT_FALSE(it->isRenderTexture);
}

}  // namespace
