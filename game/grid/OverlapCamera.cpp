/*
 * Finds what lies under a decoration by drawing its capture areas in flat marker colours and
 * reading the pixels back. RegisterShaders must have run so that HasOverlap can find the overlap
 * shader, and Initialize must have made the read-back texture and set up the camera. HasOverlap
 * then hides the decoration itself, draws each area into its own cell of a shared target and lets
 * ReadTarget turn the pixels into m_Hits. Track outranks decorations: one track pixel ends the
 * test and discards the decoration values found so far.
 */
#include "game/grid/OverlapCamera.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/rendering/TrackAndTerrainShaders.h"

namespace Tamsel::Racing::BuilderMode {

// The grayscale track shader is counted as track by the same tag.
static_assert(OverlapCamera::OVERLAP_TAG == TerrainAndTrackShaders::OVERLAP_TAG);
static_assert(OverlapCamera::OVERLAP_TRACK == TerrainAndTrackShaders::OVERLAP_TRACK);

namespace {

// Checks the tag on the drawn object's own material, as the overlap shader sets no tags. A
// material without a shader is not a decoration, so the overlap render marks it as track.
bool OverlapIsDecoration(const Engine::Material& material) {
    const Engine::Shader* shader = material.shader().get();
    return shader != nullptr && shader->GetTag(OverlapCamera::OVERLAP_TAG) == OverlapCamera::OVERLAP_DECORATION;
}

/// Clears a whole target to "nothing covered".
void ClearOverlapTarget(Engine::RenderTexture& target) {
    Engine::Rasterizer(target, 0, 0, target.width(), target.height())
        .Clear(false, true, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

void sCameraCapturePoint::DescribeFields(Engine::FieldTable<sCameraCapturePoint>& f) {
    f.Field("LocalPosition", &sCameraCapturePoint::LocalPosition);
    f.Field("Size", &sCameraCapturePoint::Size);
    f.Field("EulerAngles", &sCameraCapturePoint::EulerAngles);
}

OverlapCamera::OverlapCamera() = default;
OverlapCamera::~OverlapCamera() = default;

void OverlapCamera::RegisterShaders() {
    using Engine::ShaderProperty;
    using Engine::ShaderPropertyType;
    const std::vector<ShaderProperty> overlapProperties = {
        {std::string(DECORATION_ID_PROPERTY), ShaderPropertyType::Float, {}, ""},
        {std::string(HEIGHT_OFFSET_PROPERTY), ShaderPropertyType::Float, {}, ""},
        {std::string(GRAY_SCALE_PROPERTY), ShaderPropertyType::Float, {}, ""},
    };

    // The overlap render: blue wherever something is drawn, red for track,
    // green the decoration's identifier; a decoration is shifted by its height offset.
    Engine::Shader::Description overlap;
    overlap.name = std::string(OVERLAP_SHADER_NAME);
    // Both faces are drawn, so a surface turned away from the camera counts as covered too.
    overlap.cull = Engine::CullMode::Off;
    overlap.properties = overlapProperties;
    overlap.program.vertex = [](const Engine::Material& material, Engine::Vector3 position) {
        if (OverlapIsDecoration(material)) position.y += material.GetFloat(HEIGHT_OFFSET_PROPERTY);
        return position;
    };
    overlap.program.fragment = [](const Engine::FragmentInput& input) {
        // Whatever is not tagged as a decoration, including input without a material, gets the
        // track colour.
        if (input.material == nullptr || !OverlapIsDecoration(*input.material))
            return Engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
        // The identifier travels in an 8-bit green channel, so it has to lie above 0 and at most
        // 1. For example, 0.2 is stored as 51 and read back as 51 / 255 = 0.2, while identifiers
        // closer together than 1 / 255 can merge.
        return Engine::Color(0.0f, input.material->GetFloat(DECORATION_ID_PROPERTY), 1.0f, 1.0f);
    };
    Engine::Shader::Register(std::move(overlap));

    // A decoration: lit, grey while it is about to be deleted.
    const ShaderProperty color{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""};
    const ShaderProperty mainTex{"_MainTex", ShaderPropertyType::Texture, {}, "white"};
    Engine::Shader::Description decoration;
    decoration.name = std::string(DECORATION_SHADER_NAME);
    decoration.properties = overlapProperties;
    decoration.properties.push_back(color);
    decoration.properties.push_back(mainTex);
    decoration.tags = {
        {"RenderType", "Opaque"}, {"Queue", "Geometry"}, {std::string(OVERLAP_TAG), std::string(OVERLAP_DECORATION)}};
    decoration.lit = true;
    decoration.program.fragment = [](const Engine::FragmentInput& input) {
        // The property is a float used as a switch: below 0.5 the colour passes through unchanged.
        if (input.material == nullptr || input.material->GetFloat(GRAY_SCALE_PROPERTY) < 0.5f) return input.baseColor;
        const Engine::Color c = input.baseColor;
        // Brightness weighted by the eye's sensitivity to each channel: pure red (1, 0, 0) becomes
        // 0.299 grey, and white stays 1 because the weights add up to 1.
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return Engine::Color(grey, grey, grey, c.a);
    };
    Engine::Shader::Register(std::move(decoration));

    // A track piece: lit.
    Engine::Shader::Description track;
    track.name = std::string(TRACK_SHADER_NAME);
    track.lit = true;
    track.properties = {color, mainTex};
    track.tags = {
        {"RenderType", "Opaque"}, {"Queue", "Geometry"}, {std::string(OVERLAP_TAG), std::string(OVERLAP_TRACK)}};
    Engine::Shader::Register(std::move(track));
}

void OverlapCamera::Initialize() {
    m_ReadBackTexture = std::make_unique<Engine::Texture2D>(RENDER_TARGET_SIZE, RENDER_TARGET_SIZE,
                                                            Engine::TextureFormat::RGBA32, false);
    if (Engine::Camera* camera = m_Camera.get()) {
        // It renders only when a test asks, never into the screen.
        camera->setEnabled(false);
        camera->orthographic = true;
        // With the near plane at 0, the captured depth starts right at the capture point.
        camera->nearClipPlane = 0.0f;
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        // Has to be all zero: ReadTarget takes a pixel with no blue as not covered.
        camera->backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// From here on HasOverlap finds no read-back texture and returns no hits until Initialize runs
// again.
void OverlapCamera::CleanUp() {
    m_ReadBackTexture.reset();
    m_Hits.Clear();
}

// Returns columns and rows. The count is clamped to 1 to 5, so 0 gives one cell and 5 or more give
// 2 by 3, which is six cells; HasOverlap reuses the grid when there are more points than cells.
std::pair<int, int> OverlapCamera::LayoutFor(int capturePointCount) {
    switch (std::clamp(capturePointCount, 1, 5)) {
        case 1:
            return {1, 1};
        case 2:
            return {1, 2};
        case 3:
        case 4:
            return {2, 2};
        default:
            return {2, 3};
    }
}

// Fits the camera to one capture area. The point is turned from the parent's space into world
// space and then raised by heightOffset along world y.
void OverlapCamera::PlaceCamera(Engine::Camera& camera, const Engine::Transform& parent, float heightOffset,
                                const sCameraCapturePoint& area) const {
    Engine::Transform* node = camera.transform();
    node->setPosition(parent.TransformPoint(area.LocalPosition) + Engine::Vector3(0.0f, heightOffset, 0.0f));
    // The aspect comes from the area, not from its cell in the target, so the area fills the cell
    // whatever its shape. Size (4, 3, 2) gives aspect 2 and half-height 1, a view 4 wide and 2
    // high that reaches 3 deep. A zero z size falls back to 1 to avoid the division.
    camera.setAspect(area.Size.z != 0.0f ? area.Size.x / area.Size.z : 1.0f);
    camera.orthographicSize = area.Size.z / 2.0f;
    camera.farClipPlane = area.Size.y;
    if (area.EulerAngles != Engine::Vector3::zero) {
        // The angles tilt the downward view within the parent's space, so the parent's whole
        // rotation applies.
        node->setForward(
            parent.TransformDirection(Engine::Quaternion::Euler(area.EulerAngles) * Engine::Vector3::down));
    } else {
        // Looks straight down and follows only the parent's heading, ignoring its tilt; the camera
        // keeps its own z angle.
        node->setEulerAngles({90.0f, parent.eulerAngles().y, node->eulerAngles().z});
    }
}

// Returns a reference to the shared m_Hits, which the next call or CleanUp empties, so a caller
// that needs the result longer has to copy it. Without a camera, read-back texture or capture
// points the result is empty.
const OverlapHits& OverlapCamera::HasOverlap(const Engine::Transform& parent, float heightOffset,
                                             const std::vector<sCameraCapturePoint>& capturePoints) {
    m_Hits.Clear();
    m_LastReadBackCount = 0;
    Engine::Camera* camera = m_Camera.get();
    if (camera == nullptr || m_ReadBackTexture == nullptr || capturePoints.empty()) return m_Hits;
    const std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(OVERLAP_SHADER_NAME);
    const auto [columns, rows] = LayoutFor(static_cast<int>(capturePoints.size()));

    // The decoration is left out of its own picture.
    std::vector<std::pair<Engine::Renderer*, bool>> hidden;
    for (Engine::Renderer* renderer : parent.gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        // The previous value is kept per renderer, because some may already have been switched off
        // and must stay so.
        hidden.emplace_back(renderer, renderer->forceRenderingOff);
        renderer->forceRenderingOff = true;
    }
    // Restores the renderers when the function is left, including by the early return after a
    // track hit. It refers to the list above, which is declared first and so outlives it.
    struct OverlapRestoreHidden {
        std::vector<std::pair<Engine::Renderer*, bool>>& list;
        ~OverlapRestoreHidden() {
            for (auto& [renderer, previous] : list) renderer->forceRenderingOff = previous;
        }
    } restore{hidden};

    std::shared_ptr<Engine::RenderTexture> target = Engine::RenderTexture::GetTemporary(
        RENDER_TARGET_SIZE, RENDER_TARGET_SIZE, 0, Engine::RenderTextureFormat::ARGB32);
    ClearOverlapTarget(*target);
    int column = 0;
    int row = 0;
    for (std::size_t k = 0; k < capturePoints.size(); ++k) {
        PlaceCamera(*camera, parent, heightOffset, capturePoints[k]);
        // Cells are fractions of the target, filled upwards through a column before moving to the
        // next. With five points the layout is 2 by 3, so the fourth point gets column 1, row 0: x
        // 0.5, y 0, width 0.5 and height 1/3.
        camera->rect = Engine::Rect(static_cast<float>(column) / static_cast<float>(columns),
                                    static_cast<float>(row) / static_cast<float>(rows),
                                    1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows));
        camera->targetTexture = target;
        camera->RenderWithShader(shader, OVERLAP_TAG);
        if (++row == rows) {
            ++column;
            row = 0;
        }
        // The target is full and points remain, so it is read now and a fresh one started. Seven
        // points take two read-backs, six in the first target and one in the second; exactly six
        // skip this branch and are read once after the loop.
        if (column == columns && k + 1 < capturePoints.size()) {
            const bool track = ReadTarget(*target);
            Engine::RenderTexture::ReleaseTemporary(target);
            camera->targetTexture.reset();
            // Track settles the result, so the remaining points need no drawing. The target has
            // already been released by now.
            if (track) return m_Hits;
            target = Engine::RenderTexture::GetTemporary(RENDER_TARGET_SIZE, RENDER_TARGET_SIZE, 0,
                                                         Engine::RenderTextureFormat::ARGB32);
            ClearOverlapTarget(*target);
            column = 0;
        }
    }
    ReadTarget(*target);
    Engine::RenderTexture::ReleaseTemporary(target);
    camera->targetTexture.reset();
    return m_Hits;
}

// Adds one target's pixels to m_Hits and returns true as soon as it meets track. The clearing also
// drops decorations found in earlier targets, so a track hit never comes with decoration values.
bool OverlapCamera::ReadTarget(Engine::RenderTexture& target) {
    ++m_LastReadBackCount;
    Engine::RenderTexture* previous = Engine::RenderTexture::active();
    // ReadPixels takes its pixels from the active target, so this one is made active for the copy
    // and the previous one is put back afterwards.
    Engine::RenderTexture::setActive(&target);
    m_ReadBackTexture->ReadPixels(Engine::Rect(0.0f, 0.0f, RENDER_TARGET_SIZE, RENDER_TARGET_SIZE), 0, 0, false);
    Engine::RenderTexture::setActive(previous);
    for (const Engine::Color32& pixel : m_ReadBackTexture->PixelData()) {
        if (pixel.b == 0) continue;  // nothing drawn here
        if (pixel.r > 0) {
            m_Hits.DecorationValues.clear();
            m_Hits.TrackHit = true;
            return true;
        }
        // Turns the byte back into the identifier in steps of 1 / 255, so one that is not such a
        // multiple comes back slightly rounded.
        if (pixel.g > 0) m_Hits.DecorationValues.insert(static_cast<float>(pixel.g) / 255.0f);
    }
    return false;
}

// Only the camera comes from the scene; the read-back texture and the hits are made at run time.
void OverlapCamera::DescribeFields(Engine::FieldTable<OverlapCamera>& f) {
    f.Field("m_Camera", &OverlapCamera::m_Camera);
}

}  // namespace Tamsel::Racing::BuilderMode
