// The scripted input file. Any text gives a source or none; the frames a
// source plays, written back as a script, play again as the same frames.
#include <nlohmann/json.hpp>

#include "engine/input/InputFrame.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Enough frames to cover every entry of a small script, few enough to stay fast.
constexpr long kMaxFramesPlayed = 4096;

std::vector<Engine::InputFrame> Play(Engine::ScriptedInputSource& source) {
    std::vector<Engine::InputFrame> frames;
    const long count = std::min(source.frameCount(), kMaxFramesPlayed);
    for (long i = 0; i < count; ++i) {
        Engine::InputFrame frame;
        source.ReadFrame(frame);
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    const std::shared_ptr<Engine::ScriptedInputSource> source =
        Engine::ScriptedInputSource::FromText(FuzzTesting::Text(data, size));
    if (!source) return 0;
    const std::vector<Engine::InputFrame> frames = Play(*source);
    const std::string script = Engine::ScriptedInputSource::ToJson(frames, source->IsDesktop()).dump();
    const std::shared_ptr<Engine::ScriptedInputSource> again = Engine::ScriptedInputSource::FromText(script);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(again->frameCount() == static_cast<long>(frames.size()));
    FUZZ_CHECK(Play(*again) == frames);
    FUZZ_CHECK(again->IsDesktop() == source->IsDesktop());
    return 0;
}
