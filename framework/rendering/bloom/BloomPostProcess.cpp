/*
 * Renders a camera's glow in two steps that share one downscaled texture. Awake makes the second
 * camera and the material, and OnEnable makes the texture and sets it as that camera's target. On
 * each frame OnPreRender fills the texture, then OnRenderImage filters it, blurs it through
 * temporary levels and composites the result into the destination. OnDisable gives the texture
 * back, while the camera and material stay for the next enable.
 */
#include "framework/rendering/bloom/BloomPostProcess.h"

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/SingleExtensions.h"

namespace Tamsel::PostProcessing::Bloom {

namespace {

constexpr std::array<int, 4> kDepths = {0, 16, 24, 32};

/// A handle on a texture the engine owns, for a material slot during one pass.
std::shared_ptr<Engine::Texture> Borrowed(Engine::Texture* texture) {
    // Aliases an empty owner, so the pointer is usable but holds no reference and never deletes
    // the texture. The slot must be cleared before the texture goes away.
    return std::shared_ptr<Engine::Texture>(std::shared_ptr<Engine::Texture>(), texture);
}

}  // namespace

void BloomPostProcess::DescribeFields(Engine::FieldTable<BloomPostProcess>& fields) {
    fields.Field("_cullMode", &BloomPostProcess::_cullMode);
    fields.Field("_depth", &BloomPostProcess::_depth);
    fields.Field("_downscaleFactor", &BloomPostProcess::_downscaleFactor);
    fields.Field("_intensity", &BloomPostProcess::_intensity);
    fields.Field("_iterationCount", &BloomPostProcess::_iterationCount);
    fields.Field("_postProcessShader", &BloomPostProcess::_postProcessShader);
    fields.Field("_replacementShader", &BloomPostProcess::_replacementShader);
    fields.Field("_replacementTag", &BloomPostProcess::_replacementTag);
    fields.Field("_softThreshold", &BloomPostProcess::_softThreshold);
    fields.Field("_threshold", &BloomPostProcess::_threshold);
}

BloomPostProcess::BloomPostProcess()
    : _cullProperty("_BloomReplacementCull"),
      _filterProperty("_Filter"),
      _intensityProperty("_Intensity"),
      _sourceTextureProperty("_SourceTex") {}

void BloomPostProcess::SetCullingMask(int mask) {
    if (Engine::Camera* camera = _postProcessCamera.get()) camera->cullingMask = mask;
}

// The new node is parented without keeping its world pose, so it sits exactly at the parent's
// place. Awake passes false for isEnabled, as the second camera is rendered by hand from
// OnPreRender.
Engine::Camera* BloomPostProcess::CreateCamera(const char* name, Engine::Transform* parent, bool isEnabled) {
    if (name == nullptr) throw ArgumentNullException("name");
    Engine::GameObject* node = Engine::GameObject::Create(name);
    auto* camera = node->AddComponent<Engine::Camera>();
    node->transform()->SetParent(parent, false);
    camera->setEnabled(isEnabled);
    return camera;
}

// For example, threshold 1 and softThreshold 0.5 give a knee of 0.5 and the vector (1, 0.5, 1,
// about 0.5). The small constant keeps the last division finite when the knee is 0, as it is with
// the default threshold of 0.
Engine::Vector4 BloomPostProcess::CreateFilterParameters(float threshold, float softThreshold) {
    const float knee = threshold * softThreshold;
    return {threshold, threshold - knee, 2.0f * knee, 0.25f / (knee + 0.00001f)};
}

int BloomPostProcess::ToNearestValue(int value, const std::vector<int>* values) {
    if (values == nullptr) throw ArgumentNullException("values");
    return static_cast<int>(Extensions::SingleExtensions::ToNearestValue(static_cast<float>(value), *values));
}

// The rounding is done on the exponent, not on the value: 3 with base 2 has a logarithm of about
// 1.58, which rounds to 2 and gives 4. Both checks come first because the logarithm needs a
// positive value and a base above 1.
int BloomPostProcess::ToNearestPower(int value, int base) {
    if (value <= 0) throw ArgumentOutOfRangeException("value");
    if (base <= 1) throw ArgumentOutOfRangeException("base");
    return static_cast<int>(
        Extensions::SingleExtensions::ToNearestPower(static_cast<float>(value), static_cast<float>(base)));
}

void BloomPostProcess::OnValidate() {
    static const std::vector<int> depths(kDepths.begin(), kDepths.end());
    // A depth of 20 lies as near to 16 as to 24 and becomes 16, the earlier entry.
    _depth = ToNearestValue(_depth, &depths);
    // Raising the factor to at least 1 keeps ToNearestPower from throwing on zero or a negative
    // setting.
    _downscaleFactor = ToNearestPower(std::max(1, _downscaleFactor), 2);
    if (Engine::Application::isPlaying() && isActiveAndEnabled()) {
        // Switching off first is what rebuilds the texture: OnDisable releases the old one, and
        // OnEnable returns early while one is still held.
        setEnabled(false);
        setEnabled(true);
    }
}

void BloomPostProcess::Awake() {
    _camera = gameObject()->GetComponent<Engine::Camera>();
    // Without a camera nothing else is created, and the later methods rely on these empty members
    // to do nothing or just copy the image.
    if (_camera == nullptr) return;
    _postProcessCamera = CreateCamera(TEXTURE_NAME, transform(), false);
    if (std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(_postProcessShader))
        _postProcessMaterial = std::make_shared<Engine::Material>(std::move(shader));
}

void BloomPostProcess::OnEnable() {
    Engine::Camera* camera = _camera.get();
    // The second test keeps a texture already held from being overwritten without being released.
    if (camera == nullptr || _postProcessTexture != nullptr) return;
    // At least one pixel each way, whatever the camera's size and the factor.
    const int factor = std::max(1, _downscaleFactor);
    const int width = std::max(1, camera->pixelWidth() / factor);
    const int height = std::max(1, camera->pixelHeight() / factor);
    _postProcessTexture = Engine::RenderTexture::GetTemporary(width, height, _depth);
    _postProcessTexture->setName(TEXTURE_NAME);
    if (Engine::Camera* second = _postProcessCamera.get()) second->targetTexture = _postProcessTexture;
}

void BloomPostProcess::OnDisable() {
    // The camera lets go of the texture before it returns to the temporary pool, where it may be
    // handed out again.
    if (Engine::Camera* second = _postProcessCamera.get()) second->targetTexture = nullptr;
    if (_postProcessTexture != nullptr) Engine::RenderTexture::ReleaseTemporary(_postProcessTexture);
    _postProcessTexture.reset();
}

void BloomPostProcess::OnDestroy() {
    if (_postProcessMaterial != nullptr) {
        if (Engine::Application::isPlaying())
            Engine::Object::Destroy(_postProcessMaterial.get());
        else
            Engine::Object::DestroyImmediate(_postProcessMaterial.get());
    }
    _postProcessMaterial.reset();
}

void BloomPostProcess::OnPreRender() {
    Engine::Camera* second = _postProcessCamera.get();
    if (second == nullptr) return;
    // CopyFrom would overwrite the mask and the target, so both are saved here and put back after
    // it. Otherwise the mask from SetCullingMask would be lost and the render would miss the bloom
    // texture.
    const int cullingMask = second->cullingMask;
    std::shared_ptr<Engine::RenderTexture> target = second->targetTexture;
    if (const Engine::Camera* camera = _camera.get()) {
        second->CopyFrom(*camera);
        // Opaque black leaves pixels that no tagged object covers without any glow of their own.
        second->backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        second->clearFlags = Engine::CameraClearFlags::SolidColor;
        second->cullingMask = cullingMask;
        second->targetTexture = std::move(target);
    }
    // The global integer calls take a name, so the cached id is turned back into one.
    const std::string& cullName = Engine::Shader::IDToName(_cullProperty);
    const int previousCull = Engine::Shader::GetGlobalInt(cullName);
    Engine::Shader::SetGlobalInt(cullName, static_cast<int>(_cullMode));
    second->RenderWithShader(Engine::Shader::Find(_replacementShader), _replacementTag);
    // The global value is shared by all shaders, so it is restored right after the render.
    Engine::Shader::SetGlobalInt(cullName, previousCull);
}

void BloomPostProcess::OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) {
    Engine::Material* material = _postProcessMaterial.get();
    Engine::RenderTexture* bloom = _postProcessTexture.get();
    // With no material or no texture the source still has to reach the destination, so it is
    // copied unchanged.
    if (material == nullptr || bloom == nullptr) {
        Engine::Graphics::Blit(source, destination);
        return;
    }
    const int w = bloom->width();
    const int h = bloom->height();
    const int d = bloom->depth();
    // The setting is in gamma space and the shader gets the linear value: 1 stays 1, while 0.5
    // becomes about 0.21.
    material->SetFloat(_intensityProperty, Engine::Mathf::GammaToLinearSpace(_intensity));
    material->SetTexture(_sourceTextureProperty, Borrowed(source));
    material->SetVector(_filterProperty, CreateFilterParameters(_threshold, _softThreshold));

    // Halved levels down to the last one of at least one pixel each way.
    int count = std::max(1, _iterationCount);
    // Level i has the texture's size shifted right by i. A 5 by 3 texture gives 5 by 3 and 2 by 1,
    // then stops at i = 2, where the height would be 0, so count becomes 2.
    for (int i = 1; i < count; ++i) {
        if ((w >> i) < 1 || (h >> i) < 1) {
            count = i;
            break;
        }
    }
    m_Levels.clear();
    m_LastLevelSizes.clear();
    for (int i = 0; i < count; ++i) {
        m_Levels.push_back(Engine::RenderTexture::GetTemporary(w >> i, h >> i, d));
        m_Levels.back()->setName(TEXTURE_NAME);
        m_LastLevelSizes.push_back({w >> i, h >> i});
    }
    // Each pass reads its input from the _MainTex slot and picks the shader pass by index.
    const auto pass = [material](Engine::Texture* from, Engine::RenderTexture* to, int index) {
        material->SetTexture("_MainTex", Borrowed(from));
        Engine::Graphics::Blit(from, to, material, index);
    };
    pass(bloom, m_Levels[0].get(), PREFILTER_PASS);
    // With four levels this runs 0 to 1, 1 to 2 and 2 to 3, and the next loop comes back 3 to 2, 2
    // to 1 and 1 to 0. With one level neither loop runs, and the prefiltered image goes straight
    // to the composite.
    for (int i = 0; i + 1 < count; ++i) pass(m_Levels[i].get(), m_Levels[i + 1].get(), DOWNSAMPLE_PASS);
    for (int i = count - 2; i >= 0; --i) {
        material->SetTexture("_BloomTargetTex", Borrowed(m_Levels[i].get()));
        pass(m_Levels[i + 1].get(), m_Levels[i].get(), UPSAMPLE_PASS);
    }
    material->SetTexture("_BloomTargetTex", nullptr);
    pass(m_Levels[0].get(), destination, COMPOSITE_PASS);
    // The material outlives this call but its slots hold non-owning handles, so they are emptied
    // before the levels are released.
    material->SetTexture("_MainTex", nullptr);
    material->SetTexture(_sourceTextureProperty, nullptr);
    for (const auto& level : m_Levels) Engine::RenderTexture::ReleaseTemporary(level);
    m_Levels.clear();
}

}  // namespace Tamsel::PostProcessing::Bloom
