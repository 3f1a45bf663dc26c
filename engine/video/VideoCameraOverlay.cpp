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
    outW = W, outH = H;
}

std::uint8_t Mix(std::uint8_t under, std::uint8_t over, float a) {
    return static_cast<std::uint8_t>(std::lround(under + (over - under) * a));
}

}  // namespace

void VideoCameraOverlay::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    if (source != nullptr && picture != nullptr) {
        const int W = source->width();
        const int H = source->height();
        float fw = 0.0f;
        float fh = 0.0f;
        Fit(aspectRatio, static_cast<float>(picture->width()), static_cast<float>(picture->height()),
            static_cast<float>(W), static_cast<float>(H), fw, fh);
        const float x0 = (W - fw) / 2.0f;
        const float y0 = (H - fh) / 2.0f;
        Color32* colors = source->ColorBuffer();
        const float* depths = source->DepthBuffer();
        const auto& pixels = picture->PixelData();
        const int pw = picture->width();
        const int ph = picture->height();
        const float a = std::clamp(alpha, 0.0f, 1.0f);
        for (int y = std::max(0, static_cast<int>(y0)); y < std::min(H, static_cast<int>(std::ceil(y0 + fh))); ++y) {
            const int py = std::clamp(static_cast<int>((y + 0.5f - y0) / fh * ph), 0, ph - 1);
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(W, static_cast<int>(std::ceil(x0 + fw)));
                 ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * W + x;
                if (!nearPlane && depths != nullptr && depths[i] < 1.0f) continue;  // the scene is in front
                const int px = std::clamp(static_cast<int>((x + 0.5f - x0) / fw * pw), 0, pw - 1);
                const Color32 v = pixels[static_cast<std::size_t>(py) * pw + px];
                Color32& c = colors[i];
                c = Color32(Mix(c.r, v.r, a), Mix(c.g, v.g, a), Mix(c.b, v.b, a), c.a);
            }
        }
    }
    Graphics::Blit(source, destination);
}

}  // namespace Engine
