// Makes selected objects glow. On a camera's node: before the camera renders,
// a second camera sees the scene from the same point but draws only the
// objects whose shaders carry the replacement tag ("Effect"), through the
// replacement shader, into a downscaled texture; after the camera has
// rendered, that texture is thresholded with a soft knee, blurred through a
// chain of halved textures down and up again, and composited over the
// camera's image. Without a camera on its node it only copies images.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector4.h"
#include "engine/render/CameraRenderHook.h"
#include "engine/render/RenderEnums.h"
#include "framework/rendering/ShaderProperty.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class Transform;
}  // namespace Engine

namespace Tamsel::PostProcessing::Bloom {

class BloomPostProcess : public Engine::CameraRenderHook {
public:
    static constexpr const char* POST_PROCESS_SHADER_NAME = "Tamsel/Post-Processing/Bloom/Post-Process";
    static constexpr const char* REPLACEMENT_SHADER_NAME = "Tamsel/Post-Processing/Bloom/Replacement";
    /// An unlit colour whose "Effect" tag makes objects glow.
    static constexpr const char* EMISSIVE_SHADER_NAME = "Tamsel/Post-Processing/Bloom/Emissive";
    static constexpr const char* TEXTURE_NAME = "BloomPostProcess";
    // The post-process shader's passes.
    static constexpr int PREFILTER_PASS = 0;
    static constexpr int DOWNSAMPLE_PASS = 1;
    static constexpr int UPSAMPLE_PASS = 2;
    static constexpr int COMPOSITE_PASS = 3;

    BloomPostProcess();

    /// The second camera's culling mask, when it exists.
    void SetCullingMask(int mask);

    /// A new node of that name with a camera, under `parent` keeping its
    /// local pose; `name` is required (ArgumentNullException "name").
    static Engine::Camera* CreateCamera(const char* name, Engine::Transform* parent, bool isEnabled);
    /// (threshold, threshold - k, 2k, 0.25 / (k + 0.00001)) with the knee k = threshold x softThreshold.
    static Engine::Vector4 CreateFilterParameters(float threshold, float softThreshold);
    /// The entry nearest to the value, the first on ties; the value itself for
    /// an empty list. `values` is required (ArgumentNullException "values").
    static int ToNearestValue(int value, const std::vector<int>* values);
    /// `base` to the nearest whole exponent of the value's logarithm (halves
    /// to even); `value` above 0 and `base` above 1 (ArgumentOutOfRangeException
    /// "value" or "base").
    static int ToNearestPower(int value, int base);

    /// Snaps edited settings: the depth to {0, 16, 24, 32}, the downscale to a
    /// power of two; rebuilds the texture while enabled in a running game.
    void OnValidate();

    // Settings.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    int DownscaleFactor() const { return _downscaleFactor; }
    void SetDownscaleFactor(int factor) { _downscaleFactor = factor; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    int IterationCount() const { return _iterationCount; }
    void SetIterationCount(int count) { _iterationCount = count; }
    float Threshold() const { return _threshold; }
    void SetThreshold(float threshold) { _threshold = threshold; }
    float SoftThreshold() const { return _softThreshold; }
    void SetSoftThreshold(float softThreshold) { _softThreshold = softThreshold; }
    const std::string& ReplacementTag() const { return _replacementTag; }

    // What it built.
    Engine::Camera* PostProcessCamera() const { return _postProcessCamera.get(); }
    const std::shared_ptr<Engine::Material>& PostProcessMaterial() const { return _postProcessMaterial; }
    const std::shared_ptr<Engine::RenderTexture>& PostProcessTexture() const { return _postProcessTexture; }
    /// The sizes of the blur levels of the last image (width, height).
    const std::vector<std::array<int, 2>>& LastLevelSizes() const { return m_LastLevelSizes; }

    void OnPreRender() override;
    bool HasRenderImage() const override { return true; }
    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;

    static void DescribeFields(Engine::FieldTable<BloomPostProcess>& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::CullMode _cullMode = Engine::CullMode::Back;  // handed to the replacement shader
    int _depth = 16;                                      // depth bits of the bloom textures
    int _downscaleFactor = 2;                             // the replacement render is this many times smaller
    float _intensity = 1.0f;                              // of the composite, in gamma space
    int _iterationCount = 4;                              // blur levels
    std::string _postProcessShader = POST_PROCESS_SHADER_NAME;
    std::string _replacementShader = REPLACEMENT_SHADER_NAME;
    std::string _replacementTag = "Effect";
    float _softThreshold = 0.5f;  // the knee as a fraction of the threshold
    float _threshold = 0.0f;
    Rendering::ShaderProperty _cullProperty;
    Rendering::ShaderProperty _filterProperty;
    Rendering::ShaderProperty _intensityProperty;
    Rendering::ShaderProperty _sourceTextureProperty;
    Engine::Ref<Engine::Camera> _camera;                           // the camera on this node
    Engine::Ref<Engine::Camera> _postProcessCamera;                // draws the tagged objects
    std::shared_ptr<Engine::Material> _postProcessMaterial;        // the four passes
    std::shared_ptr<Engine::RenderTexture> _postProcessTexture;    // the replacement render's target
    std::vector<std::shared_ptr<Engine::RenderTexture>> m_Levels;  // the blur chain, reused every frame
    std::vector<std::array<int, 2>> m_LastLevelSizes;
};

}  // namespace Tamsel::PostProcessing::Bloom
