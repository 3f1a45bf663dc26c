/*
 * Draws the outline in two stages that meet in one material. In each pass the handler's camera
 * redraws the highlight layer into m_HighlightTexture, then a blit runs OutlinePixel, which
 * searches that texture around every pixel of the view. UpdateMaterial hands over the textures and
 * the width, while the colour stays on the material from the last colour call. Because all of this
 * writes to the material, Initalize swaps in a duplicate and CleanUp puts the scene's own back.
 */
#include "game/rendering/HighlightEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/IVehicleHighlightTarget.h"

namespace Tamsel::Racing::Rendering::Highlights {

namespace {

constexpr std::string_view kHighlightTex = "_HighlightTex";
constexpr std::string_view kSourceTex = "_SourceTex";
constexpr std::string_view kScale = "_Scale";
// How many pixels of outline one unit of "_Scale" draws on a texture 1024
// pixels wide: 20 gives three pixels.
constexpr float kPixelsPerScale = 0.15f;

/// The texel's alpha at (x, y); 0 outside the texture.
float AlphaAt(const Engine::Texture* texture, int x, int y) {
    if (x < 0 || y < 0 || x >= texture->width() || y >= texture->height()) return 0.0f;
    // Render textures store alpha as 0 to 255, hence the division; Texture2D already returns a
    // fraction. Any other texture type counts as empty.
    if (auto* rt = dynamic_cast<const Engine::RenderTexture*>(texture))
        return static_cast<float>(const_cast<Engine::RenderTexture*>(rt)->ColorBuffer()[y * rt->width() + x].a) /
               255.0f;
    if (auto* t2d = dynamic_cast<const Engine::Texture2D*>(texture)) return t2d->GetPixel(x, y).a;
    return 0.0f;
}

/// The outline: where the highlight layer drew nothing but something lies
/// within the outline's width, the material's colour over the view's image.
Engine::Color OutlinePixel(const Engine::FragmentInput& input) {
    const Engine::Material* material = input.material;
    const Engine::Color view = input.baseColor;
    if (material == nullptr) return view;
    const std::shared_ptr<Engine::Texture> highlight = material->GetTexture(kHighlightTex);
    if (highlight == nullptr || highlight->width() <= 0 || highlight->height() <= 0) return view;
    const int w = highlight->width();
    const int h = highlight->height();
    // Rounding down, not towards zero, sends a slightly negative coordinate to -1, which AlphaAt
    // treats as outside, instead of to column 0.
    const int x = static_cast<int>(std::floor(input.uv.x * static_cast<float>(w)));
    const int y = static_cast<int>(std::floor(input.uv.y * static_cast<float>(h)));
    // Pixels the highlighted object covers keep the view's image, so the outline lies wholly
    // outside the silhouette.
    if (AlphaAt(highlight.get(), x, y) > 0.0f) return view;
    const float scale = material->GetFloat(kScale);
    // UpdateMaterial has already divided by the screen width, so for a texture as wide as the
    // screen the width cancels out: scale 20 at 2048 pixels arrives as 10, and 0.15 x 10 x 2048 /
    // 1024 gives 3. The minimum of 1 keeps a thin outline from vanishing on small textures.
    const int radius =
        std::max(1, static_cast<int>(std::lround(kPixelsPerScale * scale * static_cast<float>(w) / 1024.0f)));
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Trims the square search to a disc so corners come out round: with radius 3, offset
            // (2, 2) counts (8 <= 9) but (3, 1) does not (10 > 9).
            if (dx * dx + dy * dy > radius * radius) continue;
            if (AlphaAt(highlight.get(), x + dx, y + dy) > 0.0f) {
                // The first covered texel settles the pixel, whatever its distance. The material's
                // alpha is the blend strength: 0.25 keeps three quarters of the view.
                const Engine::Color outline = material->color();
                return Engine::Color::Lerp(view, Engine::Color(outline.r, outline.g, outline.b, 1.0f), outline.a);
            }
        }
    }
    return view;
}

}  // namespace

void HighlightEffect::DescribeFields(Engine::FieldTable<HighlightEffect>& fields) {
    // Only the authored settings are listed; the highlight texture, its camera and the source
    // material are filled in at run time.
    fields.Field("m_Material", &HighlightEffect::m_Material);
    fields.Field("m_Scale", &HighlightEffect::m_Scale);
    fields.Field("m_DefaultColor", &HighlightEffect::m_DefaultColor);
    fields.Field("m_VehicleDefaultColor", &HighlightEffect::m_VehicleDefaultColor);
    fields.Field("m_InvalidColor", &HighlightEffect::m_InvalidColor);
}

void HighlightEffect::RegisterShader() {
    Engine::Shader::Description outline;
    outline.name = std::string(SHADER_NAME);
    outline.properties = {
        {"_MainTex", Engine::ShaderPropertyType::Texture, {}, "white"},
        {"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
        {std::string(kSourceTex), Engine::ShaderPropertyType::Texture, {}, "black"},
        {std::string(kHighlightTex), Engine::ShaderPropertyType::Texture, {}, "black"},
        {std::string(kScale), Engine::ShaderPropertyType::Float, {20, 0, 0, 0}, ""},
    };
    outline.tags = {{"RenderType", "Opaque"}};
    outline.program.fragment = OutlinePixel;
    Engine::Shader::Register(std::move(outline));
}

void HighlightEffect::Initalize() {
    PostProcessEffect::Initalize();
    if (m_Material == nullptr) return;
    // Without a duplicator the effect keeps working on the scene's material, and m_SourceMaterial
    // stays null, which tells CleanUp there is no duplicate to give back.
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>()) {
        m_SourceMaterial = m_Material;
        m_Material = duplicator->DuplicateMaterial(m_Material);
    }
}

void HighlightEffect::CleanUp() {
    PostProcessEffect::CleanUp();
    if (m_SourceMaterial == nullptr) return;
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        duplicator->DeleteMaterial(m_Material);
    // Restoring the original lets a later Initalize duplicate it again rather than a copy that has
    // been handed back.
    m_Material = std::move(m_SourceMaterial);
    m_SourceMaterial = nullptr;
}

Engine::RenderTexture* HighlightEffect::RenderPostProcessEffect(Engine::Camera* camera, Engine::RenderTexture* source,
                                                                Engine::RenderTexture* destination) {
    PostProcessEffect::RenderPostProcessEffect(camera, source, destination);
    if (CameraRenderHandler* handler = GetCameraRenderHandler()) {
        // Asked again on each pass until the handler supplies a texture, then kept. The null
        // checks matter because InitializeHighlightCamera throws on either one missing.
        if (m_HighlightTexture == nullptr) {
            m_HighlightTexture = handler->GetRenderTexture(camera);
            m_HighlightCamera = handler->Camera();
            if (m_HighlightCamera.get() != nullptr && m_HighlightTexture != nullptr)
                InitializeHighlightCamera(m_HighlightCamera.get(), m_HighlightTexture);
        }
    }
    // The chain's textures live in the temporary pool; the material holds
    // them only for this pass.
    const std::shared_ptr<Engine::Texture> sourceTexture(std::shared_ptr<Engine::Texture>(), source);
    // sourceTexture shares an empty owner, so it points at the pooled texture without keeping it
    // alive or ever deleting it.
    UpdateMaterial(m_Material.get(), camera, sourceTexture, m_HighlightTexture, m_Scale);
    // The layer must be rendered before the blit below, or the outline would trace the previous
    // pass's image. The material already holds this same texture, so it needs no second update.
    if (Engine::Camera* highlightCamera = m_HighlightCamera.get()) {
        highlightCamera->targetTexture = m_HighlightTexture;
        highlightCamera->Render();
    }
    if (m_Material != nullptr) Engine::Graphics::Blit(source, destination, m_Material.get());
    // The material's pointer to the source owns nothing and would dangle once the pool drops that
    // texture. The highlight texture can stay, since the material shares its ownership.
    if (m_Material != nullptr) m_Material->SetTexture(kSourceTex, nullptr);
    return destination;
}

// The colour is written once and persists on the material, so changing the stored colours through
// SetColours shows only after the next call here or to SetToInvalidColour.
void HighlightEffect::SetToDefaultColour(const Engine::Component* referenceObject) {
    if (m_Material != nullptr) m_Material->setColor(GetDefaultColor(referenceObject));
}

Engine::Color HighlightEffect::GetDefaultColor(const Engine::Component* referenceGridObject) const {
    if (referenceGridObject != nullptr && referenceGridObject->gameObject() != nullptr &&
        referenceGridObject->gameObject()->GetComponentInChildren<IVehicleHighlightTarget>(true) != nullptr)
        return m_VehicleDefaultColor;
    return m_DefaultColor;
}

void HighlightEffect::SetToInvalidColour() {
    if (m_Material != nullptr) m_Material->setColor(m_InvalidColor);
}

void HighlightEffect::InitializeHighlightCamera(Engine::Camera* camera,
                                                const std::shared_ptr<Engine::RenderTexture>& renderTexture) {
    if (camera == nullptr) throw Tamsel::ArgumentNullException("camera");
    if (renderTexture == nullptr) throw Tamsel::ArgumentNullException("renderTexture");
    // Zero alpha is what OutlinePixel reads as "nothing drawn"; an opaque background would make
    // every pixel look covered and no outline would appear.
    camera->backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->cullingMask = Engine::LayerMask::GetMask({LAYER_NAME});
    camera->targetTexture = renderTexture;
}

void HighlightEffect::UpdateMaterial(Engine::Material* material, const Engine::Camera* camera,
                                     const std::shared_ptr<Engine::Texture>& sourceTexture,
                                     const std::shared_ptr<Engine::Texture>& highlightTexture, float scale) {
    // The camera is only checked for presence; the width below comes from the screen.
    if (camera == nullptr || material == nullptr) {
        Engine::Debug::LogError("[Highlight Effect Error] Null camera or material during UpdateMaterial");
        return;
    }
    // A reported width of 0 becomes 1, which keeps the division below finite.
    const int screenWidth = std::max(1, Engine::Screen::width());
    material->SetFloat(kScale, 1024.0f / static_cast<float>(screenWidth) * scale);
    material->SetTexture(kHighlightTex, highlightTexture);
    material->SetTexture(kSourceTex, sourceTexture);
}

}  // namespace Tamsel::Racing::Rendering::Highlights
