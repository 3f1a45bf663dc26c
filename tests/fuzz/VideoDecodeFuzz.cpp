// Video decoding: any bytes open (the container's boxes checked first) or
// are refused with a reason; what opens decodes frames forward, back and
// past the end, and its first sound track, each into a picture of the
// opened size or a failure with a reason. Nothing reads past the bytes
// (the sanitizers would say so).
#include "engine/video/VideoDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    std::string error;
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    auto decoder = Engine::VideoDecoder::Open(bytes, &error);
    if (!decoder) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(decoder->width() > 0 && decoder->height() > 0);
    const auto pixels = static_cast<std::size_t>(decoder->width()) * static_cast<std::size_t>(decoder->height());
    const auto last = static_cast<std::int64_t>(decoder->frameCount());
    for (const std::int64_t frame : {std::int64_t{0}, last / 2, std::int64_t{1}, last + 5}) {
        error.clear();
        const auto* picture = decoder->DecodeFrame(frame, &error);
        FUZZ_CHECK(picture ? picture->size() == pixels : !error.empty());
    }
    if (decoder->audioTrackCount() > 0) {
        Engine::VideoDecoder::Sound sound;
        error.clear();
        if (decoder->DecodeSound(0, sound, &error))
            FUZZ_CHECK(sound.channels > 0 && sound.samples.size() % static_cast<std::size_t>(sound.channels) == 0);
        else
            FUZZ_CHECK(!error.empty());
    }
    return 0;
}
