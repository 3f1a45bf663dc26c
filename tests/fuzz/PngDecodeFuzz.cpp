// PNG decoding. Any bytes decode to an image inside the size limits, with
// exactly its pixels, or to nothing; a decoded image encodes and decodes
// again to the same pixels. Texture2D.LoadImage takes the same bytes.
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<Engine::Png::Image> image = Engine::Png::Decode(bytes);
    Engine::Texture2D texture(2, 2);
    const bool loaded = texture.LoadImage(bytes);
    FUZZ_CHECK(loaded == image.has_value());
    if (!image) {
        FUZZ_CHECK(texture.width() == 2 && texture.height() == 2);  // a refused image leaves the texture as it was
        return 0;
    }
    FUZZ_CHECK(image->width > 0 && image->height > 0);
    FUZZ_CHECK(image->width <= Engine::Png::kMaxDimension && image->height <= Engine::Png::kMaxDimension);
    FUZZ_CHECK(static_cast<std::uint64_t>(image->width) * image->height <= Engine::Png::kMaxPixels);
    FUZZ_CHECK(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height * image->channels());
    FUZZ_CHECK(texture.width() == image->width && texture.height() == image->height);
    const std::vector<std::uint8_t> encoded = Engine::Png::Encode(*image);
    FUZZ_CHECK(!encoded.empty());
    const std::optional<Engine::Png::Image> again = Engine::Png::Decode(encoded);
    FUZZ_CHECK(again && again->width == image->width && again->height == image->height);
    FUZZ_CHECK(again->hasAlpha == image->hasAlpha && again->pixels == image->pixels);
    return 0;
}
