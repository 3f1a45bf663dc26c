/*
 * Turns the screen buffer into textures or PNG files, at once or at the end of a frame.
 * CaptureScreenshot only checks the name, queues a request and asks for a frame; WritePending
 * later drains the queue through WriteScreenshot, which encodes the result of
 * CaptureScreenshotAsTexture. The queued image is therefore the buffer as it stands when
 * WritePending runs, not when the request was made. The queue is process-wide and is emptied by
 * the application's reset hook.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {
struct Pending {
    std::filesystem::path path;
    // Kept as requested; the range is applied when the image is made.
    int superSize = 1;
};

std::vector<Pending>& Queue() {
    static std::vector<Pending> s_Queue;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.ScreenCapture", [] { Queue().clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Queue;
}

// Upper limit of the scale: a 1920 x 1080 screen grows to at most 15360 x 8640.
constexpr int kMaxSuperSize = 8;
}  // namespace

bool ScreenCapture::CaptureScreenshot(std::string_view filename, int superSize) {
    auto path = FileUtil::JoinInside(Application::persistentDataPath(), filename);
    if (!path) {
        Debug::LogErrorFormat("ScreenCapture.CaptureScreenshot: '{0}' is not a safe file name inside the data folder.",
                              filename);
        return false;
    }
    // True is returned once the request is queued; a later write failure shows up only in the log.
    Queue().push_back({*path, superSize});
    RenderPipeline::RequestFrame();
    return true;
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
    RenderTexture& screen = RenderPipeline::ScreenBuffer();
    // Must come before the size and pixels are read, so that they belong to a drawn frame.
    RenderPipeline::PrepareForRead(&screen);
    const int w = screen.width();
    const int h = screen.height();
    auto texture = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
    const Color32* pixels = screen.ColorBuffer();
    // The pixels are copied because the alpha is overwritten below, and the screen buffer itself
    // must keep its own. Widening w before the multiplication keeps the product out of int range
    // limits.
    std::vector<Color32> shown(pixels, pixels + static_cast<std::size_t>(w) * h);
    // The display has no alpha: a clear colour or a blend that left the
    // buffer transparent shows as its colour, opaque.
    for (Color32& pixel : shown) pixel.a = 255;
    texture->SetPixels32(std::move(shown));
    // A factor of 0 or less counts as 1, and 20 counts as 8.
    const int scale = std::clamp(superSize, 1, kMaxSuperSize);
    if (scale > 1) texture->Rescale(w * scale, h * scale, FilterMode::Bilinear);
    texture->Apply(false);
    return texture;
}

void ScreenCapture::CaptureScreenshotIntoRenderTexture(RenderTexture* destination) {
    if (destination == nullptr) {
        Debug::LogError("ScreenCapture.CaptureScreenshotIntoRenderTexture: the destination is null.");
        return;
    }
    // The active target is remembered and put back, so the caller's choice holds whatever the blit
    // makes active.
    RenderTexture* previous = RenderTexture::active();
    Graphics::Blit(&RenderPipeline::ScreenBuffer(), destination);
    RenderTexture::setActive(previous);
}

int ScreenCapture::PendingCount() { return static_cast<int>(Queue().size()); }

void ScreenCapture::WritePending() {
    auto& queue = Queue();
    if (queue.empty()) return;
    std::vector<Pending> pending;
    // Swapping empties the queue before any work starts, so a request made during the writes waits
    // for the next call and does not disturb this loop. Failed captures are logged and not queued
    // again.
    pending.swap(queue);
    for (const auto& capture : pending) {
        // Checked when written: a link planted in the data folder since the
        // request may lead the file anywhere.
        if (!FileUtil::IsReallyInside(capture.path, Application::persistentDataPath())) {
            Debug::LogErrorFormat("ScreenCapture: '{0}' leads outside the data folder; the capture is not written.",
                                  capture.path.string());
            continue;
        }
        std::string error;
        if (!WriteScreenshot(capture.path, capture.superSize, &error))
            Debug::LogErrorFormat("ScreenCapture: could not write '{0}': {1}", capture.path.string(), error);
    }
}

bool ScreenCapture::WriteScreenshot(const std::filesystem::path& path, int superSize, std::string* error) {
    // `bytes` owns the encoded data and must outlive the view passed to the file writer below.
    const auto bytes = CaptureScreenshotAsTexture(superSize)->EncodeToPNG();
    if (bytes.empty()) {
        if (error != nullptr) *error = "the screen could not be encoded as PNG";
        return false;
    }
    return FileUtil::WriteAllAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                    error);
}

}  // namespace Engine
