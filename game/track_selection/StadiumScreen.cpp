/*
 * Fits the stadium's framed screen to the present camera shape, once, from Start or from an
 * earlier call to Initialize. The anchors are refreshed first, because the frame width, the clip
 * limits and possibly the moved visuals are read from their positions. SetMaterialClipping then
 * gives the renderers their own material copies, and both it and SetScreenshotAspect write to
 * those through sharedMaterial. A later change of screen size is not followed here, since a second
 * Initialize returns at once.
 */
#include "game/track_selection/StadiumScreen.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/components/RepositionToResizeCam.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

MaterialDuplicator* StadiumScreen::Duplicator() {
    // A failed lookup leaves the pointer null, so the next call asks the services again.
    if (m_MaterialDuplicator == nullptr) m_MaterialDuplicator = RacingServices::Get<MaterialDuplicator>();
    return m_MaterialDuplicator;
}

void StadiumScreen::Initialize() {
    if (m_IsInitialized) return;
    // Set before the work, and left set by CleanUp: Start and an explicit call can come in either
    // order, and the second one finds nothing to do.
    m_IsInitialized = true;
    if (const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
        ftux != nullptr && ftux->CurrentFtuxStepNumber() == STADIUM_TIME_STEP) {
        // The panel and the bar are only ever switched off in this class; outside this onboarding
        // step they keep the state the scene gave them.
        if (Engine::GameObject* panel = m_WorldwidePanel.get()) panel->SetActive(false);
        if (Engine::GameObject* bar = m_WorldwideBar.get()) bar->SetActive(false);
    }
    if (auto* left = m_LeftAnchor.get()) left->Refresh(true);
    if (auto* right = m_RightAnchor.get()) right->Refresh(true);
    SetMaterialClipping();
    SetScreenshotAspect();
    RepositionVisuals();
}

void StadiumScreen::CleanUp() { m_MaterialDuplicator = nullptr; }

// Anchors at x = -400 and x = 400 give 800. A missing anchor gives 0, which SetMaterialClipping
// then writes as the frame's width.
float StadiumScreen::FrameWidth() const {
    const auto* left = m_LeftAnchor.get();
    const auto* right = m_RightAnchor.get();
    if (left == nullptr || right == nullptr) return 0.0f;
    return right->transform()->position().x - left->transform()->position().x;
}

void StadiumScreen::SetMaterialClipping() {
    // Each renderer draws with copies of its own, so the clipping stays on this screen.
    MaterialDuplicator* duplicator = Duplicator();
    // All three lists get their copies before a property is written, as the loops below change
    // sharedMaterial, which could otherwise belong to renderers elsewhere too. Without a
    // duplicator, materials() is called for the copies it leaves on the renderer, and its result
    // is dropped.
    for (const auto* list : {&m_FrameRenderers, &m_ClipWidthRenderers, &m_MaskClipRenderers})
        for (const auto& renderer : *list)
            if (Engine::Renderer* r = renderer.get()) {
                if (duplicator != nullptr)
                    duplicator->DuplicateRendererMaterials(r);
                else
                    r->materials();
            }
    const float width = FrameWidth();
    for (const auto& renderer : m_FrameRenderers)
        if (Engine::Renderer* r = renderer.get())
            if (const auto material = r->sharedMaterial()) {
                // Read, changed and written back, so that the other components of the size keep
                // the material's own values.
                Engine::Vector4 size = material->GetVector(QUAD_SIZE_PROPERTY);
                size.x = width;
                material->SetVector(QUAD_SIZE_PROPERTY, size);
            }
    // The limits lie inside the anchors by the border: with anchors at -400 and 400 they are -400
    // + 68.5 = -331.5 and 400 - 68.5 = 331.5.
    const float left =
        m_LeftAnchor.get() != nullptr ? m_LeftAnchor->transform()->position().x + LEFT_BORDER_CLIP : LEFT_BORDER_CLIP;
    const float right = m_RightAnchor.get() != nullptr ? m_RightAnchor->transform()->position().x - RIGHT_BORDER_CLIP
                                                       : -RIGHT_BORDER_CLIP;
    for (const auto& renderer : m_ClipWidthRenderers)
        if (Engine::Renderer* r = renderer.get())
            if (const auto material = r->sharedMaterial()) {
                material->SetFloat(CLIP_MIN_PROPERTY, left);
                material->SetFloat(CLIP_MAX_PROPERTY, right);
            }
    for (const auto& renderer : m_MaskClipRenderers)
        if (Engine::Renderer* r = renderer.get())
            if (const auto material = r->sharedMaterial()) {
                // The vector holds the horizontal limits in x and z; y and w are passed through,
                // so the vertical limits stay as the material set them.
                const Engine::Vector4 current = material->GetVector(CLIP_WORLD_MIN_MAX_PROPERTY);
                material->SetVector(CLIP_WORLD_MIN_MAX_PROPERTY, {left, current.y, right, current.w});
            }
}

// Keeps the full extent on one axis and cuts the other equally at both ends. A screen of 2.0 on a
// quad of 1.5 has ratio 0.75, so the scale is (0.75, 1) and the offset (0.125, 0): the middle
// three quarters of the width. A screen of 1.5 on a quad of 2.0 gives (1, 0.75) and (0, 0.125)
// instead. Equal aspects give scale 1 and offset 0. Both aspects have to be positive, since each
// can be the divisor.
std::pair<Engine::Vector2, Engine::Vector2> StadiumScreen::ScreenshotCrop(float screenAspect, float quadAspect) {
    if (screenAspect >= quadAspect) {
        const float ratio = quadAspect / screenAspect;
        return {{ratio, 1.0f}, {(1.0f - ratio) / 2.0f, 0.0f}};
    }
    const float ratio = screenAspect / quadAspect;
    return {{1.0f, ratio}, {0.0f, (1.0f - ratio) / 2.0f}};
}

void StadiumScreen::SetScreenshotAspect() {
    const int height = Engine::Screen::height();
    if (height <= 0) return;
    // The casts come before the division: in integers 1920 / 1080 would be 1, and the crop would
    // be computed for a square screen.
    const float screenAspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(height);
    for (const auto& renderer : m_MaskClipRenderers) {
        Engine::Renderer* r = renderer.get();
        if (r == nullptr) continue;
        // The world scale includes the parents' scaling, so the aspect is that of the quad as
        // drawn. A quad of no height has no aspect and keeps its texture settings.
        const Engine::Vector3 scale = r->transform()->lossyScale();
        if (scale.y == 0.0f) continue;
        const auto [textureScale, offset] = ScreenshotCrop(screenAspect, scale.x / scale.y);
        if (const auto material = r->sharedMaterial()) {
            material->setMainTextureScale(textureScale);
            material->setMainTextureOffset(offset);
        }
    }
}

// Copies world positions once, in list order, so an anchor that is itself moved by a pair has to
// come after that pair in the list to pass on its new place. A pair with either side missing is
// skipped.
void StadiumScreen::RepositionVisuals() {
    for (const sRepositionAnchor& pair : m_Repositioners)
        if (Engine::Transform* moved = pair.ToReposition.get())
            if (const Engine::Transform* anchor = pair.ReferenceAnchor.get()) moved->setPosition(anchor->position());
}

void StadiumScreen::sRepositionAnchor::DescribeFields(Engine::FieldTable<sRepositionAnchor>& f) {
    f.Field("ToReposition", &sRepositionAnchor::ToReposition);
    f.Field("ReferenceAnchor", &sRepositionAnchor::ReferenceAnchor);
}

// Lists the references set in the scene; the duplicator and the initialised flag are runtime state
// and stay out.
void StadiumScreen::DescribeFields(Engine::FieldTable<StadiumScreen>& f) {
    f.Field("m_FrameRenderers", &StadiumScreen::m_FrameRenderers);
    f.Field("m_ClipWidthRenderers", &StadiumScreen::m_ClipWidthRenderers);
    f.Field("m_MaskClipRenderers", &StadiumScreen::m_MaskClipRenderers);
    f.Field("m_LeftAnchor", &StadiumScreen::m_LeftAnchor);
    f.Field("m_RightAnchor", &StadiumScreen::m_RightAnchor);
    f.Field("m_Repositioners", &StadiumScreen::m_Repositioners);
    f.Field("m_WorldwidePanel", &StadiumScreen::m_WorldwidePanel);
    f.Field("m_WorldwideBar", &StadiumScreen::m_WorldwideBar);
}

}  // namespace Tamsel::Racing
