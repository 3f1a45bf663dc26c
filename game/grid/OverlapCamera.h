// The builder's overlap camera: it renders small areas around a dragged
// decoration orthographically into 64 x 64 colour targets (several areas per
// target, one viewport cell each) through the overlap shader and reads the
// pixels back once per target. Track leaves red, a nearby decoration its
// identifier in green; a track hit ends the test at once. The builder's mode
// context holds it, brings it up and down with itself and hands it to the
// decorations' overlap test as its IOverlapCameraHolder.
#pragma once

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class RenderTexture;
class Texture2D;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing::BuilderMode {

/// One area a decoration checks under itself.
struct sCameraCapturePoint {
    Engine::Vector3 LocalPosition;  // centre of the area in the decoration's local space
    Engine::Vector3 Size;           // x = width, z = depth; y = depth of view (the far clip)
    Engine::Vector3 EulerAngles;    // viewing direction relative to the decoration; zero looks straight down

    static void DescribeFields(Engine::FieldTable<sCameraCapturePoint>& f);
};

/// What one overlap test found: track (which ends the test), or the green
/// values of the decorations it saw.
struct OverlapHits {
    bool TrackHit = false;
    std::set<float> DecorationValues;

    void Clear() {
        TrackHit = false;
        DecorationValues.clear();
    }
};

class OverlapCamera : public Engine::Behaviour {
public:
    static constexpr int RENDER_TARGET_SIZE = 64;
    /// The shader the overlap render draws with, and the tag that marks what it draws.
    static constexpr std::string_view OVERLAP_SHADER_NAME = "Hidden/Rallux/OverlapDetection";
    static constexpr std::string_view OVERLAP_TAG = "OverlapType";
    static constexpr std::string_view OVERLAP_TRACK = "Track";
    static constexpr std::string_view OVERLAP_DECORATION = "Decoration";
    static constexpr std::string_view DECORATION_ID_PROPERTY = "_DecorationID";
    static constexpr std::string_view HEIGHT_OFFSET_PROPERTY = "_HeightOffset";
    static constexpr std::string_view GRAY_SCALE_PROPERTY = "_GrayScaleOn";
    /// The shaders of the game's decorations and track pieces (both tagged).
    static constexpr std::string_view DECORATION_SHADER_NAME = "Rallux/Decoration";
    static constexpr std::string_view TRACK_SHADER_NAME = "Rallux/Track";

    OverlapCamera();
    ~OverlapCamera() override;

    /// Creates the read-back texture.
    void Initialize();
    /// Destroys the read-back texture.
    void CleanUp();

    /// Renders each capture area of the parent and reads the hits; stops at
    /// the first read-back that found track. The parent's own renderers are
    /// left out of the picture.
    const OverlapHits& HasOverlap(const Engine::Transform& parent, float heightOffset,
                                  const std::vector<sCameraCapturePoint>& capturePoints);

    /// Viewport columns and rows for a number of areas (2 x 3 from 5 on).
    static std::pair<int, int> LayoutFor(int capturePointCount);
    /// How many targets the last test read back.
    int LastReadBackCount() const { return m_LastReadBackCount; }
    const OverlapHits& Hits() const { return m_Hits; }

    /// Registers the overlap shader and the decoration and track shaders.
    static void RegisterShaders();

    static void DescribeFields(Engine::FieldTable<OverlapCamera>& f);

    Engine::Ref<Engine::Camera> m_Camera;  // an orthographic camera of the builder scene

private:
    void PlaceCamera(Engine::Camera& camera, const Engine::Transform& parent, float heightOffset,
                     const sCameraCapturePoint& area) const;
    /// Reads the target into the read-back texture; true when track was found.
    bool ReadTarget(Engine::RenderTexture& target);

    std::unique_ptr<Engine::Texture2D> m_ReadBackTexture;  // 64 x 64 RGBA, from Initialize to CleanUp
    OverlapHits m_Hits;                                    // the result of the last test
    int m_LastReadBackCount = 0;
};

/// What the decorations' overlap test asks of the scene's mode context: the
/// overlap camera it holds (the builder's), or none.
class IOverlapCameraHolder {
public:
    virtual ~IOverlapCameraHolder() = default;

    virtual OverlapCamera* GetOverlapCamera() const = 0;
};

}  // namespace Tamsel::Racing::BuilderMode
