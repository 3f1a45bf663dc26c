// Screenshots of the screen buffer. CaptureScreenshot asks for a rendered
// frame and writes it as a PNG at the end of that frame, under the persistent
// data folder (the name is a relative path inside it; anything that would
// leave the folder is refused, and so is a path that a link inside the
// folder leads outside it when the file is written). The other forms read the
// screen buffer at once, rendering it first when nothing drew it in this
// frame; WriteScreenshot writes it at once to any path (the app's --capture).
// A screenshot is the screen as the display shows it: opaque, whatever alpha
// the cameras' clear colours and the blends left in the buffer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class RenderTexture;
class Texture2D;

class ScreenCapture {
public:
    /// Queues a capture; `superSize` above 1 scales the image up that many times.
    /// False (with an error) for an unsafe name.
    static bool CaptureScreenshot(std::string_view filename, int superSize = 1);
    /// The screen as a new RGBA32 texture, opaque.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(int superSize = 1);
    static void CaptureScreenshotIntoRenderTexture(RenderTexture* destination);
    /// Writes the screen as a PNG file now, whole or not at all; false (with
    /// the reason in `error`) when it cannot be written.
    static bool WriteScreenshot(const std::filesystem::path& path, int superSize = 1, std::string* error = nullptr);

    /// Captures waiting for the end of the frame.
    static int PendingCount();
    /// Writes the pending captures (called by the frame step after rendering).
    static void WritePending();
};

}  // namespace Engine
