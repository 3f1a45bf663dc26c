// Picture decoding. Any bytes decode to a picture inside the size limits,
// with exactly its pixels, or to nothing, and Texture2D.LoadImage takes the
// same bytes exactly when the picture decoder does (PNG, JPEG, GIF or TGA);
// a decoded PNG encodes and decodes again to the same pixels.
#include "engine/render/ImageCodec.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    const std::span<const std::uint8_t> bytes(data, size);
    const auto picture = Engine::ImageCodec::Decode(bytes);
    Engine::Texture2D texture(2, 2);
    const bool loaded = texture.LoadImage(bytes);
    FUZZ_CHECK(loaded == picture.has_value());
    if (!picture) {
        FUZZ_CHECK(texture.width() == 2 && texture.height() == 2);  // a refused image leaves the texture as it was
        return 0;
    }
    FUZZ_CHECK(picture->width > 0 && picture->height > 0);
    FUZZ_CHECK(picture->width <= Engine::Png::kMaxDimension && picture->height <= Engine::Png::kMaxDimension);
    FUZZ_CHECK(static_cast<std::uint64_t>(picture->width) * picture->height <= Engine::Png::kMaxPixels);
    FUZZ_CHECK(picture->pixels.size() ==
               static_cast<std::size_t>(picture->width) * picture->height * picture->channels);
    FUZZ_CHECK(texture.width() == picture->width && texture.height() == picture->height);
    const std::optional<Engine::Png::Image> image = Engine::Png::Decode(bytes);
    if (!image) return 0;
    const std::vector<std::uint8_t> encoded = Engine::Png::Encode(*image);
    FUZZ_CHECK(!encoded.empty());
    const std::optional<Engine::Png::Image> again = Engine::Png::Decode(encoded);
    FUZZ_CHECK(again && again->width == image->width && again->height == image->height);
    FUZZ_CHECK(again->hasAlpha == image->hasAlpha && again->pixels == image->pixels);
    return 0;
}
