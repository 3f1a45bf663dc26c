// The snapshot of the edited car: for each capture anchor in order, its
// camera renders at the anchor's size times its capture resolution, the
// picture is scaled down to the anchor's size, read back and written as a
// PNG named after the capture (with the anchor's suffix). The quality level
// is switched to the first one named "Fantastic" for the capture only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/RenderEnums.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

class CarCapture : public Engine::Behaviour {
public:
    static constexpr std::string_view CAPTURE_QUALITY_LEVEL = "Fantastic";
    static constexpr std::string_view EXTENSION = ".png";

    struct sCameraAnchor {
        Engine::Ref<Engine::Camera> Camera;
        Engine::Vector2Int TextureSize{512, 512};  // the written picture's width and height
        int CaptureResolution = 1;                 // the render-size multiplier
        std::string Filename;                      // the file-name suffix; none when empty

        /// The defaults a scene's anchor starts from before its fields are read.
        sCameraAnchor() = default;
        /// An anchor for the camera, with no size yet: it is not taken until one is set.
        explicit sCameraAnchor(Engine::Ref<Engine::Camera> camera) : Camera(std::move(camera)), TextureSize{0, 0} {}

        static void DescribeFields(Engine::FieldTable<sCameraAnchor>& f);
    };

    /// What a capture wrote: the files in anchor order, and whether every anchor was written.
    struct CaptureResult {
        std::vector<std::filesystem::path> Files;
        bool Succeeded = false;
    };

    /// Writes one PNG per anchor into `savePath`, named `filename`
    /// (+ "_" + the anchor's suffix) + ".png". An anchor without a camera, or
    /// a file that cannot be written, is logged and fails the capture: the
    /// pictures it did write are removed again and no file is listed.
    CaptureResult Capture(const std::filesystem::path& savePath, std::string_view filename);
    void ApplySettings();
    void RestoreSettings();
    /// The file name of an anchor's picture.
    static std::string AnchorFileName(std::string_view filename, const sCameraAnchor& anchor);

    /// Renders the camera into a target of (width x resolution) by (height x
    /// resolution) and reads a width x height picture back into `destination`
    /// (a new texture when none). With no camera the destination comes back unchanged.
    static std::shared_ptr<Engine::Texture2D> RenderToTexture(
        Engine::Camera* camera, int width, int height, int captureResolution, Engine::TextureFormat textureFormat,
        Engine::RenderTextureFormat renderTextureFormat, std::shared_ptr<Engine::Texture2D> destination, bool apply,
        bool respectAspect, std::string_view renderTexturePath, int depthBuffer, bool clearColourBuffer);

    const std::vector<sCameraAnchor>& Anchors() const { return m_Anchors; }
    std::vector<sCameraAnchor>& Anchors() { return m_Anchors; }

    static void DescribeFields(Engine::FieldTable<CarCapture>& f);

    std::vector<sCameraAnchor> m_Anchors;
    int m_CurrentQualityLevel = 0;
};
