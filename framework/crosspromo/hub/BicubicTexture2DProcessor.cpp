/*
 * Resizes a texture on the processor, pixel by pixel, and returns the result as a new texture.
 * Process passes the stored size to SampleBicubic, which settles the target's whole-pixel sides,
 * reads the source, works out the taps for the columns and then walks the rows. The four cubic
 * weights of an axis are folded into two lookups, so two axes need four bilinear lookups instead
 * of sixteen single taps. Sizes out of range are logged and adjusted, and unreadable pixels are
 * logged too; a null texture throws.
 */
#include "framework/crosspromo/hub/BicubicTexture2DProcessor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/BilinearSample.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::CrossPromo {

namespace {

/// The two bilinear lookups that stand for the four cubic taps along one
/// axis: their weights and their positions, in target pixels.
struct BicubicAxisTaps {
    float weight0;
    float weight1;
    float offset0;
    float offset1;
};

// Pixel centres lie at halves, so the cell is the last centre at or before the position. Two
// neighbouring taps with weights a and b equal one bilinear lookup b / (a + b) of the way between
// them, weighted a + b. Position 3 gives cell 2.5, fraction 0.5 and weights -0.0625, 0.5625,
// 0.5625, -0.0625: two lookups at 2.625 and 3.375, each weighing 0.5.
BicubicAxisTaps BicubicTapsAt(float position) {
    const float cell = std::floor(position - 0.5f) + 0.5f;
    const auto w = BicubicTexture2DProcessor::CatmullRomWeights(position - cell);
    const float g0 = w[0] + w[1];
    const float g1 = w[2] + w[3];
    // On a tap (fraction 0) the far pair weighs nothing and its offset would
    // be 0 / 0: it is looked up at its first tap, where it adds nothing.
    return {g0, g1, g0 != 0.0f ? cell - 1.0f + w[1] / g0 : cell - 1.0f,
            g1 != 0.0f ? cell + 1.0f + w[3] / g1 : cell + 1.0f};
}

/// The largest target side, that of the largest textures devices take.
constexpr float kBicubicLargestSide = 16384.0f;

// A side that is not a number fails both comparisons and so counts as unusable.
bool BicubicUsableSide(float side) { return side >= 1.0f && side <= kBicubicLargestSide; }

/// The target side in whole pixels: the size truncated, kept to 1..16384.
int BicubicTargetSide(float side) {
    // The negated test also catches a side that is not a number, which must not reach the cast
    // below.
    if (!(side >= 1.0f)) return 1;
    // The limit is applied before the cast, because converting a float beyond the range of int is
    // undefined.
    return static_cast<int>(std::min(side, kBicubicLargestSide));
}

}  // namespace

std::shared_ptr<Engine::Texture2D> BicubicTexture2DProcessor::Process(
    const std::shared_ptr<const Engine::Texture2D>& texture) {
    if (!texture) throw ArgumentNullException("texture");
    return SampleBicubic(texture, Size);
}

// The third weight is what the others leave of 1, so the four always sum to 1 up to rounding and a
// flat area keeps its colour. Fraction 0 gives {0, 1, 0, 0}: the second tap alone.
std::array<float, 4> BicubicTexture2DProcessor::CatmullRomWeights(float f) {
    const float f2 = f * f;
    const float f3 = f2 * f;
    const float w0 = f2 - 0.5f * (f + f3);
    const float w1 = 1.5f * f3 - 2.5f * f2 + 1.0f;
    const float w3 = 0.5f * (f3 - f2);
    return {w0, w1, 1.0f - w0 - w1 - w3, w3};
}

std::shared_ptr<Engine::Texture2D> BicubicTexture2DProcessor::SampleBicubic(
    const std::shared_ptr<const Engine::Texture2D>& texture, Engine::Vector2 size) {
    if (!texture) throw ArgumentNullException("texture");
    const int tw = BicubicTargetSide(size.x);
    const int th = BicubicTargetSide(size.y);
    if (!BicubicUsableSide(size.x) || !BicubicUsableSide(size.y)) {
        Engine::Debug::LogErrorFormat("BicubicTexture2DProcessor: target size ({0}, {1}) is taken as {2} x {3}.",
                                      size.x, size.y, tw, th);
        // Only an unusable side is replaced. A usable 64.5 gives a texture 64 pixels wide, but the
        // sampling below still reckons with 64.5.
        if (!BicubicUsableSide(size.x)) size.x = static_cast<float>(tw);
        if (!BicubicUsableSide(size.y)) size.y = static_cast<float>(th);
    }

    const int sw = texture->width();
    const int sh = texture->height();
    const std::vector<Engine::Color32> source = texture->GetPixels32();
    // The loops index the source by width and height, so the counts have to agree first. On a
    // mismatch the caller still gets a texture of the target size, with no pixels written to it.
    if (source.size() != static_cast<std::size_t>(sw) * sh) {
        Engine::Debug::LogError("BicubicTexture2DProcessor: the source texture's pixels cannot be read.");
        return std::make_shared<Engine::Texture2D>(tw, th, Engine::TextureFormat::ARGB32, false);
    }
    const Engine::TextureWrapMode wrapU = texture->wrapModeU();
    const Engine::TextureWrapMode wrapV = texture->wrapModeV();
    // Turns target pixels into 0..1 texture coordinates. Near the borders the taps fall outside
    // that range, and the source's wrap modes decide what they read.
    auto lookup = [&](float x, float y) {
        return Engine::SampleBilinear(source, sw, sh, x / size.x, y / size.y, wrapU, wrapV);
    };

    // The horizontal taps depend on the column only: worked out once.
    std::vector<BicubicAxisTaps> columns(static_cast<std::size_t>(tw));
    std::vector<int> nearestColumns(static_cast<std::size_t>(tw));
    for (int j = 0; j < tw; ++j) {
        const float u = static_cast<float>(j) / static_cast<float>(tw);
        columns[static_cast<std::size_t>(j)] = BicubicTapsAt(size.x * u);
        // The nearest source column: 4 target columns over 8 source columns read 0, 2, 4 and 6.
        // The upper limit guards against rounding up to a column past the last.
        nearestColumns[static_cast<std::size_t>(j)] = std::min(static_cast<int>(u * static_cast<float>(sw)), sw - 1);
    }

    std::vector<Engine::Color32> target(static_cast<std::size_t>(tw) * th);
    for (int i = 0; i < th; ++i) {
        const float v = static_cast<float>(i) / static_cast<float>(th);
        const BicubicAxisTaps row = BicubicTapsAt(size.y * v);
        const int sy = std::min(static_cast<int>(v * static_cast<float>(sh)), sh - 1);
        for (int j = 0; j < tw; ++j) {
            const BicubicAxisTaps& column = columns[static_cast<std::size_t>(j)];
            // The factor is the sum of all the weights, which is 1 apart from rounding, so this is
            // the plain source pixel on the same footing as the cubic sum.
            const Engine::Color nearest =
                static_cast<Engine::Color>(
                    source[static_cast<std::size_t>(sy) * sw + nearestColumns[static_cast<std::size_t>(j)]]) *
                ((column.weight0 + column.weight1) * (row.weight0 + row.weight1));
            // Passing through Color32 rounds the nearest pixel to 8 bits a channel before the
            // blend; the cubic sum keeps its precision until the final conversion.
            const Engine::Color nearest8 = static_cast<Engine::Color>(Engine::Color32(nearest));
            const Engine::Color cubic = lookup(column.offset0, row.offset0) * (column.weight0 * row.weight0) +
                                        lookup(column.offset1, row.offset0) * (column.weight1 * row.weight0) +
                                        lookup(column.offset0, row.offset1) * (column.weight0 * row.weight1) +
                                        lookup(column.offset1, row.offset1) * (column.weight1 * row.weight1);
            // Half of each: a channel with nearest 0.2 and cubic 0.6 becomes 0.4.
            target[static_cast<std::size_t>(i) * tw + j] = Engine::Color32(nearest8 + (cubic - nearest8) * 0.5f);
        }
    }

    auto result = std::make_shared<Engine::Texture2D>(tw, th, Engine::TextureFormat::ARGB32, false);
    result->SetPixels32(target);
    result->Apply(false);
    return result;
}

}  // namespace Tamsel::CrossPromo
