// Video clips from bytes: any bytes (an ISO media file's boxes or a JSON
// descriptor) make a clip with sane facts, or nothing with a reason; the
// box reader never reads past the bytes (the sanitizers would say so).
#include "engine/video/VideoClip.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    std::string error;
    const auto clip = Engine::VideoClip::FromBytes(std::span<const std::uint8_t>(data, size), "Fuzz", &error);
    if (!clip) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(clip->length() > 0.0 && clip->frameRate() > 0.0);
    FUZZ_CHECK(clip->width() > 0 && clip->height() > 0);
    for (std::uint16_t i = 0; i <= clip->audioTrackCount(); ++i) (void)clip->GetAudioLanguage(i);
    return 0;
}
