/*
 * Draws a picture into a render target's pixels on the CPU. Fit turns the aspect rule into a size,
 * and DrawPicture centres that size in the given rectangle, picks the nearest picture pixel for
 * each target pixel and blends it in. The background hook draws straight into the camera's target,
 * while the image hook draws into the source and then copies that to the destination.
 */
#include "engine/video/VideoCameraOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

/// The picture's size in the image, by the aspect ratio's rule.
void Fit(VideoAspectRatio ratio, float w, float h, float W, float H, float& outW, float& outH) {
    // A 1920 x 1080 picture in a 1000 x 1000 rectangle has sx 0.52 and sy 0.93: FitInside gives
    // 1000 x 562.5, FitOutside 1777.8 x 1000.
    const float sx = W / w;
    const float sy = H / h;
    switch (ratio) {
        case VideoAspectRatio::NoScaling:
            outW = w, outH = h;
            return;
        case VideoAspectRatio::FitVertically:
            outW = w * sy, outH = H;
            return;
        case VideoAspectRatio::FitHorizontally:
            outW = W, outH = h * sx;
            return;
        case VideoAspectRatio::FitInside:
            outW = w * std::min(sx, sy), outH = h * std::min(sx, sy);
            return;
        case VideoAspectRatio::FitOutside:
            outW = w * std::max(sx, sy), outH = h * std::max(sx, sy);
            return;
        case VideoAspectRatio::Stretch:
            outW = W, outH = H;
            return;
    }
    // Only a value outside the listed rules gets here; it stretches, so the outputs are set in
    // every case.
    outW = W, outH = H;
}

// The difference is taken as int, so it may be negative: under 200, over 100 and a 0.25 give 175.
std::uint8_t Mix(std::uint8_t under, std::uint8_t over, float a) {
    return static_cast<std::uint8_t>(std::lround(under + (over - under) * a));
}

}  // namespace

void VideoCameraOverlay::DrawPicture(RenderTexture& target, int x, int y, int width, int height) const {
    if (picture == nullptr || width <= 0 || height <= 0) return;
    const int W = target.width();
    const int H = target.height();
    float fw = 0.0f;
    float fh = 0.0f;
    Fit(aspectRatio, static_cast<float>(picture->width()), static_cast<float>(picture->height()),
        static_cast<float>(width), static_cast<float>(height), fw, fh);
    // Written as negations so that NaN, as from an empty picture's zero times infinity, is refused
    // too.
    if (!(fw > 0.0f) || !(fh > 0.0f)) return;
    const float x0 = x + (width - fw) / 2.0f;
    const float y0 = y + (height - fh) / 2.0f;
    // Only the rectangle (inside the target) is drawn, however large the fitted picture.
    const int left = std::max({0, x, static_cast<int>(std::floor(x0))});
    const int right = std::min({W, x + width, static_cast<int>(std::ceil(x0 + fw))});
    const int bottom = std::max({0, y, static_cast<int>(std::floor(y0))});
    const int top = std::min({H, y + height, static_cast<int>(std::ceil(y0 + fh))});
    Color32* colors = target.ColorBuffer();
    if (colors == nullptr) return;
    const auto& pixels = picture->PixelData();
    const int pw = picture->width();
    const int ph = picture->height();
    if (pw <= 0 || ph <= 0 || pixels.size() < static_cast<std::size_t>(pw) * ph) return;
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    for (int row = bottom; row < top; ++row) {
        // The half samples at the pixel's centre. The clamp is needed because floor and ceil take
        // in partly covered edge rows: with fh 562.5, y0 218.75 and ph 1080, row 781 comes to 1080
        // and is held at 1079.
        const int py = std::clamp(static_cast<int>((row + 0.5f - y0) / fh * ph), 0, ph - 1);
        for (int col = left; col < right; ++col) {
            const int px = std::clamp(static_cast<int>((col + 0.5f - x0) / fw * pw), 0, pw - 1);
            const Color32 v = pixels[static_cast<std::size_t>(py) * pw + px];
            Color32& c = colors[static_cast<std::size_t>(row) * W + col];
            // The target keeps its own alpha; the picture's alpha plays no part in the blend.
            c = Color32(Mix(c.r, v.r, a), Mix(c.g, v.g, a), Mix(c.b, v.b, a), c.a);
        }
    }
}

void VideoCameraOverlay::OnRenderBackground(RenderTexture& target, int x, int y, int width, int height) {
    DrawPicture(target, x, y, width, height);
}

void VideoCameraOverlay::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    // Must come before the blit, which carries the blended pixels on to the destination.
    if (source != nullptr) DrawPicture(*source, 0, 0, source->width(), source->height());
    Graphics::Blit(source, destination);
}

}  // namespace Engine
