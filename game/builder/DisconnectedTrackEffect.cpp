/*
 * Marks track pieces that are not part of the valid race path by greying their materials and
 * floating an icon over the loose ends. Each race configuration update clears all marks and
 * rebuilds them: snapping objects are filtered by IsTakenAsDisconnected, NeedsIcon decides who
 * gets an icon, and SetDisconnectedVisual swaps the materials. After each camera update the active
 * icons are placed again on the interface camera. Icons move between an active list and a pool,
 * and m_Greyed records whose materials must be reverted. Configure supplies the look and should
 * precede the first update.
 */
#include "game/builder/DisconnectedTrackEffect.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/ProxyGridObject.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/tracks/finish/FinishLineComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

using Utilities::GameEventDispatcher;

namespace {

// Builds a lit opaque shader that fades the base colour towards grey and then brightens it. Both
// hint shaders share it and differ only in the property that supplies the brightening.
Engine::Shader::Description HintShader(std::string_view name, std::string_view boostProperty) {
    Engine::Shader::Description description;
    description.name = std::string(name);
    description.properties = {
        {"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
        {"_MainTex", Engine::ShaderPropertyType::Texture, {}, "white"},
        {"_Boost", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
        {"_TrackBoost", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
        {"_GrayScaleLevel", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
    };
    description.tags = {{"RenderType", "Opaque"}, {"Queue", "Geometry"}};
    description.lit = true;
    // The property name is copied into the lambda as a string, because the program outlives this
    // call and a view might not.
    description.program.fragment = [boost = std::string(boostProperty)](const Engine::FragmentInput& input) {
        const Engine::Color c = input.baseColor;
        const float level = input.material != nullptr ? input.material->GetFloat("_GrayScaleLevel") : 0.0f;
        const float lift = input.material != nullptr ? input.material->GetFloat(boost) : 0.0f;
        // The usual luma weights add up to 1, so white stays white. Pure red gives 0.299; with
        // level 0.5 and lift 0.1 its red channel becomes 1 - 0.3505 + 0.1 = 0.7495 and its green
        // 0.1495 + 0.1 = 0.2495.
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        auto channel = [&](float value) {
            const float mixed = value + (grey - value) * level;
            // Only the upper end is clamped. Alpha bypasses this function and is passed on
            // unchanged.
            return std::min(1.0f, mixed + lift);
        };
        return Engine::Color(channel(c.r), channel(c.g), channel(c.b), c.a);
    };
    return description;
}

// An unset name gives null quietly, while a name that matches no shader is logged. With null,
// SetDisconnectedVisual leaves the material's own shader in place.
std::shared_ptr<Engine::Shader> FindHintShader(const std::string& name) {
    if (name.empty()) return {};
    auto shader = Engine::Shader::Find(name);
    if (!shader) Engine::Debug::LogError(std::string("[DisconnectedTrackEffect] no shader named ").append(name));
    return shader;
}

Engine::Camera* GuiCamera() {
    return ::Tamsel::Cameras::CameraManager::IsInstanceNull()
               ? nullptr
               : ::Tamsel::Cameras::CameraManager::Instance()->GUICamera();
}

Engine::Camera* BuilderCamera() {
    const auto* camera = RacingServices::Get<BuilderModeCameraController>();
    return camera != nullptr ? camera->MainCamera() : nullptr;
}

TrackPieceComponent* TrackPieceOf(GridObject* gridObject) {
    return gridObject != nullptr ? gridObject->GetComponent<TrackPieceComponent>() : nullptr;
}

}  // namespace

// --- The icon ---------------------------------------------------------------------------

void BillboardEffect::UpdateUIPosition() {
    const Engine::Camera* main = BuilderCamera();
    const Engine::Camera* gui = GuiCamera();
    if (main == nullptr || gui == nullptr) return;
    Engine::Vector3 world = gui->ScreenToWorldPoint(main->WorldToScreenPoint(WorldPosition));
    // The depth left over from the projection varies with the distance to the track, so it is
    // replaced by a fixed one and icons do not sort by it.
    world.z = DEPTH_Z;
    transform()->setPosition(world);
}

// Turns the icon's forward axis against the interface camera's, so it faces that camera squarely
// whatever the camera's rotation.
void BillboardEffect::UpdateBillboard() {
    if (const Engine::Camera* gui = GuiCamera())
        transform()->setRotation(Engine::Quaternion::LookRotation(-gui->transform()->forward()));
}

// --- The effect -------------------------------------------------------------------------

DisconnectedTrackEffect::~DisconnectedTrackEffect() {
    if (m_IsListening) CleanUp();
}

void DisconnectedTrackEffect::Initialize(BuilderModeContext* context, Engine::GameObject* owner) {
    // A repeated call first undoes the earlier one, while m_Context still names the context whose
    // camera controller holds the old callback.
    if (m_IsListening) CleanUp();
    m_Context = context;
    if (auto* race = RacingServices::Get<RaceConfigurationManager>())
        race->OnRaceConfigurationUpdated().Add({this, &DisconnectedTrackEffect::OnRaceConfigurationUpdated});
    if (BuilderModeCameraController* camera = context ? context->GetBuilderModeCameraController() : nullptr)
        camera->AddOnCameraPostUpdate({this, &DisconnectedTrackEffect::UpdateEffects});
    GameEventDispatcher::AddEventHandler<GridObjectPreDeletionEvent>(
        {this, &DisconnectedTrackEffect::OnGridObjectDeleted});
    Engine::Transform* parent = owner != nullptr ? owner->transform() : nullptr;
    m_UnusedPoolAnchor = Engine::GameObject::Create("UnusedPoolAnchor", parent);
    // Inactive, so icons parented here disappear without their own active flag being changed.
    m_UnusedPoolAnchor->SetActive(false);
    m_ActivePoolAnchor = Engine::GameObject::Create("ActivePoolAnchor", parent);
    m_IsListening = true;
}

// Also works when Initialize never ran, since each part checks what it uses. The context is
// cleared last because the camera callback is removed through it.
void DisconnectedTrackEffect::CleanUp() {
    if (m_IsListening) {
        if (auto* race = RacingServices::Get<RaceConfigurationManager>())
            race->OnRaceConfigurationUpdated().Remove({this, &DisconnectedTrackEffect::OnRaceConfigurationUpdated});
        if (BuilderModeCameraController* camera = m_Context ? m_Context->GetBuilderModeCameraController() : nullptr)
            camera->RemoveOnCameraPostUpdate({this, &DisconnectedTrackEffect::UpdateEffects});
        GameEventDispatcher::RemoveEventHandler<GridObjectPreDeletionEvent>(
            {this, &DisconnectedTrackEffect::OnGridObjectDeleted});
    }
    m_IsListening = false;
    // Has to come before the pool is destroyed: it moves the active icons into the pool, so the
    // loop below reaches every icon, and it reverts the greyed materials.
    ClearActiveEffects();
    for (const auto& icon : m_BillboardPool)
        if (BillboardEffect* effect = icon.get()) Engine::Object::Destroy(effect->gameObject());
    m_BillboardPool.clear();
    for (auto* anchor : {m_UnusedPoolAnchor.get(), m_ActivePoolAnchor.get()})
        if (anchor != nullptr) Engine::Object::Destroy(anchor);
    m_UnusedPoolAnchor = nullptr;
    m_ActivePoolAnchor = nullptr;
    m_IgnoredRenderers.clear();
    m_Context = nullptr;
}

// Hands out a pooled icon, or makes one from the template, or from a bare node when there is no
// template. The caller must put it in m_ActiveBillboards, since by then it is in neither list.
BillboardEffect* DisconnectedTrackEffect::TakeIcon() {
    BillboardEffect* icon = nullptr;
    // Pool entries whose object has been destroyed meanwhile come back as null and are discarded
    // until a live one turns up.
    while (!m_BillboardPool.empty() && icon == nullptr) {
        icon = m_BillboardPool.back().get();
        m_BillboardPool.pop_back();
    }
    if (icon == nullptr) {
        Engine::GameObject* node = m_IconTemplate ? Engine::Instantiate(m_IconTemplate.get())
                                                  : Engine::GameObject::Create("DisconnectedTrackIcon");
        if (node == nullptr) return nullptr;
        icon = node->GetComponent<BillboardEffect>();
        if (icon == nullptr) icon = node->AddComponent<BillboardEffect>();
    }
    if (Engine::GameObject* anchor = m_ActivePoolAnchor.get()) icon->transform()->SetParent(anchor->transform(), false);
    return icon;
}

std::vector<BillboardEffect*> DisconnectedTrackEffect::ActiveBillboards() const {
    std::vector<BillboardEffect*> icons;
    for (const auto& icon : m_ActiveBillboards)
        if (icon) icons.push_back(icon.get());
    return icons;
}

bool DisconnectedTrackEffect::IsGreyed(const GridObject* gridObject) const {
    return std::any_of(m_Greyed.begin(), m_Greyed.end(),
                       [gridObject](const Engine::Ref<GridObject>& g) { return g.get() == gridObject; });
}

void DisconnectedTrackEffect::ClearActiveEffects() {
    // Entries whose object is already gone yield null, which RevertDisconnectedVisual ignores.
    for (const auto& greyed : m_Greyed) RevertDisconnectedVisual(greyed.get());
    m_Greyed.clear();
    m_GOTempSearchList.clear();
    for (const auto& entry : m_ActiveBillboards)
        if (BillboardEffect* icon = entry.get()) {
            if (Engine::GameObject* unused = m_UnusedPoolAnchor.get())
                icon->transform()->SetParent(unused->transform(), false);
            m_BillboardPool.emplace_back(icon);
        }
    m_ActiveBillboards.clear();
}

void DisconnectedTrackEffect::SetBillboardActive(bool enabled) {
    for (const auto& icon : m_ActiveBillboards)
        if (BillboardEffect* effect = icon.get()) effect->gameObject()->SetActive(enabled);
}

// Rules out objects that should not be marked at all, such as proxies, the finish line and
// anything selected or locked, then asks whether the race path uses the rest.
bool DisconnectedTrackEffect::IsTakenAsDisconnected(GridObject* gridObject) const {
    if (gridObject == nullptr || dynamic_cast<ProxyGridObject*>(gridObject) != nullptr) return false;
    if (gridObject->IsSelected() || gridObject->LockTouches()) return false;
    if (gridObject->GetComponent<FinishLineComponent>() != nullptr) return false;
    if (TrackPieceOf(gridObject) == nullptr) return false;
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    // Without a valid path no piece can belong to it, so every piece that got this far counts as
    // disconnected.
    if (path == nullptr) return true;
    for (GridObjectComponent* component : gridObject->GetTrackPieceComponents(true, false)) {
        const auto* piece = dynamic_cast<const TrackPieceComponent*>(component);
        if (piece == nullptr) continue;
        // One component on the path, or among the pieces trimmed from it, is enough to spare the
        // whole object. An object with several track pieces is therefore marked only if none of
        // them is used.
        if (path->Contains(piece)) return false;
        const auto& trimmed = path->TrimmedPieces();
        if (std::any_of(trimmed.begin(), trimmed.end(), [piece](const auto& p) { return p.get() == piece; }))
            return false;
    }
    return true;
}

// Picks the places where the player has to act. In a loose chain of three pieces A, B and C, A and
// C each have an open end and get an icon, while B, joined on both sides, is only greyed.
bool DisconnectedTrackEffect::NeedsIcon(GridObject* gridObject) const {
    const TrackPieceComponent* piece = TrackPieceOf(gridObject);
    if (piece == nullptr) return false;
    const TrackPieceComponent* start = piece->GetTrackPieceConnection(true);
    const TrackPieceComponent* end = piece->GetTrackPieceConnection(false);
    if (start == nullptr || end == nullptr) return true;
    const auto* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr) return false;
    const GridObject* finish = manager->GetFinishLine();
    const GridObject* raceStart = manager->GetStartPiece();
    for (const TrackPieceComponent* neighbour : {start, end}) {
        const GridObject* owner = neighbour->OwnerGridObject();
        // The null test matters: without a finish line or start piece those pointers are null too,
        // and a neighbour without an owner would match them.
        if (owner != nullptr && (owner == finish || owner == raceStart)) return true;
    }
    return false;
}

void DisconnectedTrackEffect::OnRaceConfigurationUpdated() {
    auto* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr) return;
    // While a piece is being dragged out of the tray the existing marks stay as they are, since
    // this returns before anything is cleared.
    if (const GridObject* selected = manager->SelectedGridObject();
        selected != nullptr && selected->DragStyle() == GridObject::eDragStyle::FROM_TRAY)
        return;  // the drop validates again
    // Clearing first puts the original materials back before objects are greyed again, and fills
    // the pool so that TakeIcon can reuse the icons just released.
    ClearActiveEffects();
    for (const auto& entry : manager->SnappingGridObjects())
        if (GridObject* gridObject = entry.get(); IsTakenAsDisconnected(gridObject))
            m_GOTempSearchList.emplace_back(gridObject);
    for (const auto& entry : m_GOTempSearchList) {
        GridObject* gridObject = entry.get();
        const TrackPieceComponent* piece = TrackPieceOf(gridObject);
        // A piece may opt out through ShowDisconnectedVisual, and then gets neither icon nor grey.
        if (gridObject == nullptr || piece == nullptr || !piece->ShowDisconnectedVisual()) continue;
        if (NeedsIcon(gridObject))
            if (BillboardEffect* icon = TakeIcon()) {
                const AssetVisual* visual = gridObject->Visual();
                const Engine::Transform* frame = visual != nullptr ? visual->transform() : gridObject->transform();
                const Engine::Vector3 min = visual != nullptr ? visual->LocalMin() : Engine::Vector3{};
                const Engine::Vector3 max = visual != nullptr ? visual->LocalMax() : Engine::Vector3{};
                // Averaging two transformed opposite corners gives the transformed centre of the
                // box, even when the object is rotated. Corners (-1, 0, -2) and (1, 4, 2) give the
                // local point (0, 2, 0). Without a visual both corners are zero and the icon sits
                // at the object's origin.
                icon->WorldPosition = (frame->TransformPoint(min) + frame->TransformPoint(max)) * 0.5f;
                m_ActiveBillboards.emplace_back(icon);
            }
        // Outside the icon test, so a piece is greyed even if it needs no icon or none could be
        // made.
        SetDisconnectedVisual(gridObject);
    }
}

// Gathers plain and skinned mesh renderers into one list. Greying and reverting both go through
// it, so they work on the same set.
std::vector<Engine::Renderer*> DisconnectedTrackEffect::VisualRenderers(GridObject* gridObject) const {
    const AssetVisual* visual = gridObject != nullptr ? gridObject->Visual() : nullptr;
    if (visual == nullptr) return {};
    std::vector<Engine::Renderer*> renderers;
    for (Engine::MeshRenderer* mesh : visual->GetAllAssetsOfType<Engine::MeshRenderer>()) renderers.push_back(mesh);
    for (Engine::SkinnedMeshRenderer* skinned : visual->GetAllAssetsOfType<Engine::SkinnedMeshRenderer>())
        renderers.push_back(skinned);
    return renderers;
}

void DisconnectedTrackEffect::SetDisconnectedVisual(GridObject* gridObject) {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    // Recorded before any material changes; ClearActiveEffects and OnGridObjectDeleted revert only
    // what is listed here.
    m_Greyed.emplace_back(gridObject);
    for (Engine::Renderer* renderer : VisualRenderers(gridObject)) {
        if (!renderer->enabled() || IsIgnored(renderer)) continue;
        const auto source = renderer->sharedMaterial();
        // Tested before the duplication, so liquid surfaces keep both their look and their shared
        // material.
        if (source && source->shader() && source->shader()->name() == LIQUID_SHADER_NAME) continue;
        if (duplicator != nullptr) duplicator->DuplicateRendererMaterials(renderer);
        // Read again because source was fetched before the duplication; the changes below belong
        // on the material the renderer uses now.
        const auto material = renderer->sharedMaterial();
        if (!material) continue;
        // Looks at the name of the shader still in place, so it must run before setShader replaces
        // it.
        const bool grayscale = material->shader() && material->shader()->name().find("Grayscale") != std::string::npos;
        if (const auto& shader = grayscale ? m_Look.m_GrayscaleHintShader : m_Look.m_HintShader)
            material->setShader(shader);
        material->setColor(m_Look.m_HintColour);
        // Both boosts are set whichever shader was chosen. Of the two registered here, one reads
        // _Boost and the other _TrackBoost.
        material->SetFloat("_Boost", m_Look.m_Boost);
        material->SetFloat("_TrackBoost", m_Look.m_TrackBoost);
        material->SetFloat("_GrayScaleLevel", m_Look.m_GrayScaleLevel);
    }
}

void DisconnectedTrackEffect::RevertDisconnectedVisual(GridObject* gridObject) {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (gridObject == nullptr || duplicator == nullptr) return;
    // Applies the same enabled and ignored tests as the greying but not the liquid one, so
    // RevertRenderer is also called for renderers that were never duplicated.
    for (Engine::Renderer* renderer : VisualRenderers(gridObject))
        if (renderer->enabled() && !IsIgnored(renderer)) duplicator->RevertRenderer(renderer);
}

void DisconnectedTrackEffect::OnGridObjectDeleted(GridObjectPreDeletionEvent& gameEvent) {
    GridObject* gridObject = gameEvent.GetGridObject();
    std::erase_if(m_GOTempSearchList, [gridObject](const auto& g) { return g.get() == gridObject; });
    // The event comes before the deletion, so the object's renderers can still be reached. The
    // check needs the m_Greyed entry, which is why that is erased only afterwards.
    if (IsGreyed(gridObject)) RevertDisconnectedVisual(gridObject);
    std::erase_if(m_Greyed, [gridObject](const auto& g) { return g.get() == gridObject; });
}

bool DisconnectedTrackEffect::UpdateEffects() {
    for (const auto& icon : m_ActiveBillboards)
        if (BillboardEffect* effect = icon.get()) effect->UpdateEffect();
    return true;
}

// Must run before a Configure that names one of these shaders, because FindHintShader looks them
// up by name.
void DisconnectedTrackEffect::RegisterShaders() {
    Engine::Shader::Register(HintShader(HINT_SHADER_NAME, "_Boost"));
    Engine::Shader::Register(HintShader(GRAYSCALE_HINT_SHADER_NAME, "_TrackBoost"));
}

void DisconnectedTrackEffect::Configure(const LookSettings& settings) {
    // The look is put together in a local and moved in whole. Objects already greyed keep their
    // old values until the next race configuration update marks them again.
    Look look;
    look.m_HintShader = FindHintShader(settings.m_HintShader);
    look.m_GrayscaleHintShader = FindHintShader(settings.m_GrayscaleHintShader);
    look.m_HintColour = settings.m_HintColour;
    look.m_Boost = settings.m_Boost;
    look.m_TrackBoost = settings.m_TrackBoost;
    look.m_GrayScaleLevel = settings.m_GrayScaleLevel;
    m_Look = std::move(look);
    m_IconTemplate = settings.m_IconTemplate.get();
}

void DisconnectedTrackEffect::LookSettings::DescribeFields(Engine::FieldTable<LookSettings>& f) {
    f.Field("m_IconTemplate", &LookSettings::m_IconTemplate);
    f.Field("m_HintShader", &LookSettings::m_HintShader);
    f.Field("m_GrayscaleHintShader", &LookSettings::m_GrayscaleHintShader);
    f.Field("m_HintColour", &LookSettings::m_HintColour);
    f.Field("m_Boost", &LookSettings::m_Boost);
    f.Field("m_TrackBoost", &LookSettings::m_TrackBoost);
    f.Field("m_GrayScaleLevel", &LookSettings::m_GrayScaleLevel);
}

}  // namespace Tamsel::Racing
