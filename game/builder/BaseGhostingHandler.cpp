/*
 * Fades objects that hide a target to see-through and back, while the derived class supplies the
 * candidates and the hiding test. A refresh swaps materials and sorts objects into the fade-on and
 * fade-off lists; UpdateEffect then moves the values, and the end of a fade-off drops the object
 * from the ghosted list and gives its materials back. Fade progress is stored only in the
 * renderers' property blocks, so a fade turned back halfway goes down from the value it had
 * reached. Shaders are looked up by name when an object is ghosted, so RegisterShaders has to run
 * before that.
 */
#include "game/builder/BaseGhostingHandler.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/rendering/TransparentShader.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing {

namespace {

bool Contains(const std::vector<Engine::Ref<GridObject>>& list, const GridObject* gridObject) {
    return std::any_of(list.begin(), list.end(),
                       [gridObject](const Engine::Ref<GridObject>& g) { return g.get() == gridObject; });
}

// Entries are compared by address, so passing null sweeps out every entry whose reference no
// longer yields an object. StopGhostingEffect relies on this for objects that are gone.
void Remove(std::vector<Engine::Ref<GridObject>>& list, const GridObject* gridObject) {
    std::erase_if(list, [gridObject](const Engine::Ref<GridObject>& g) { return g.get() == gridObject; });
}

void AddOnce(std::vector<Engine::Ref<GridObject>>& list, GridObject* gridObject) {
    if (!Contains(list, gridObject)) list.emplace_back(gridObject);
}

/// A ghosting look: the colour made see-through by "_Ghosting", greyed for
/// the grayscale variants and darkened for the disconnected ones.
Engine::Shader::Description GhostingShader(std::string_view name, bool grayscale, bool disconnected) {
    Engine::Shader::Description description = TransparentShaderDescription(name);
    description.properties.push_back(
        {std::string(BaseGhostingHandler::GHOSTING_PROPERTY), Engine::ShaderPropertyType::Float, {}, ""});
    // The flags are captured by value because the fragment function outlives this call.
    description.program.fragment = [grayscale, disconnected](const Engine::FragmentInput& input) {
        Engine::Color c = input.baseColor;
        if (grayscale || disconnected) {
            // Pure red (1, 0, 0) becomes grey 0.299, or about 0.179 once darkened by 0.6. The
            // disconnected flag alone is enough to turn the colour grey.
            const float grey = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * (disconnected ? 0.6f : 1.0f);
            c = Engine::Color(grey, grey, grey, c.a);
        }
        const float ghosting =
            input.material != nullptr ? input.material->GetFloat(BaseGhostingHandler::GHOSTING_PROPERTY) : 0.0f;
        // Full ghosting still leaves 30 percent of the base alpha: 0.8 becomes 0.24 at value 1 and
        // 0.52 at value 0.5. The clamp keeps values outside 0 to 1 from pushing alpha past those
        // ends.
        c.a *= 1.0f - 0.7f * Engine::Mathf::Clamp01(ghosting);
        return c;
    };
    return description;
}

}  // namespace

BaseGhostingHandler::BaseGhostingHandler() = default;
BaseGhostingHandler::~BaseGhostingHandler() = default;

void BaseGhostingHandler::RegisterShaders() {
    Engine::Shader::Register(GhostingShader(GHOSTING_SHADER_NAME, false, false));
    Engine::Shader::Register(GhostingShader(GRAYSCALE_GHOSTING_SHADER_NAME, true, false));
    Engine::Shader::Register(GhostingShader(DISCONNECTED_GHOSTING_SHADER_NAME, false, true));
    Engine::Shader::Register(GhostingShader(DISCONNECTED_GRAYSCALE_GHOSTING_SHADER_NAME, true, true));
}

void BaseGhostingHandler::Initialize() {
    // Made before the context is checked, so the duplicator exists even when the scene has no
    // builder context and the camera and effect stay null.
    m_MaterialDuplicator = std::make_unique<MaterialDuplicator>();
    m_MaterialDuplicator->Initialize();
    const auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>();
    if (builder == nullptr) return;
    if (const BuilderModeCameraController* camera = builder->GetBuilderModeCameraController())
        m_BuilderModeCamera = camera->MainCamera();
    if (const auto* freePlay = dynamic_cast<const FreePlayBuilderModeContext*>(builder))
        m_DisconnectedTrackEffect = &freePlay->m_DisconnectedTrackEffect;
}

void BaseGhostingHandler::CleanUp() {
    // Has to come before the duplicator is released, because handing the source materials back
    // goes through it.
    StopGhostingEffect();
    if (m_MaterialDuplicator) m_MaterialDuplicator->CleanUp();
    m_MaterialDuplicator.reset();
    m_GhostedGridObjects.clear();
    m_SearchGridObjects.clear();
    m_FadingOnGridObjects.clear();
    m_FadingOffGridObjects.clear();
    m_BuilderModeCamera = nullptr;
    m_DisconnectedTrackEffect = nullptr;
}

bool BaseGhostingHandler::IsGhosted(const GridObject* gridObject) const {
    return Contains(m_GhostedGridObjects, gridObject);
}

std::vector<Engine::MeshRenderer*> BaseGhostingHandler::MeshRenderersOf(const GridObject& gridObject) {
    const AssetVisual* visual = gridObject.Visual();
    return visual != nullptr ? visual->GetAllAssetsOfType<Engine::MeshRenderer>()
                             : std::vector<Engine::MeshRenderer*>{};
}

// Reading the first renderer is enough, since WriteGhosting puts the same value on all of an
// object's renderers.
float BaseGhostingHandler::GhostingValue(const GridObject& gridObject) {
    const std::vector<Engine::MeshRenderer*> renderers = MeshRenderersOf(gridObject);
    if (renderers.empty()) return 0.0f;
    Engine::MaterialPropertyBlock block;
    renderers.front()->GetPropertyBlock(block);
    return block.GetFloat(GHOSTING_PROPERTY);
}

float BaseGhostingHandler::VisualTop(const GridObject& gridObject) {
    const AssetVisual* visual = gridObject.Visual();
    // An object without a visual counts as having no height above its own position.
    if (visual == nullptr) return gridObject.transform()->position().y;
    return visual->transform()->TransformPoint(visual->LocalMax()).y;
}

void BaseGhostingHandler::WriteGhosting(const std::vector<Engine::MeshRenderer*>& renderers, float value) {
    for (Engine::MeshRenderer* renderer : renderers) {
        // Fetching the renderer's block first carries its other properties through the write-back.
        // The member block is only scratch and is refilled for each renderer.
        renderer->GetPropertyBlock(m_PropertyBlock);
        m_PropertyBlock.SetFloat(GHOSTING_PROPERTY, value);
        renderer->SetPropertyBlock(m_PropertyBlock);
    }
}

// A null target collects no candidates, so everything ghosted so far starts to fade back.
void BaseGhostingHandler::RefreshTargetGridObject(GridObject* target) {
    m_SearchGridObjects.clear();
    m_Candidates.clear();
    if (target != nullptr) CollectCandidates(target, m_Candidates);
    for (GridObject* candidate : m_Candidates) {
        // A candidate may be reported more than once or be the target itself; neither may be
        // ghosted again here.
        if (candidate == nullptr || candidate == target || Contains(m_SearchGridObjects, candidate)) continue;
        if (!HidesTarget(*candidate, *target)) continue;
        m_SearchGridObjects.emplace_back(candidate);
        SetGhostingVisual(candidate);
    }
    for (const Engine::Ref<GridObject>& ghosted : m_GhostedGridObjects)
        if (GridObject* g = ghosted.get(); g != nullptr && !Contains(m_SearchGridObjects, g)) RevertGhostingVisual(g);
    // Listing comes after the loop above because SetGhostingVisual returns early for an object
    // already listed; listed sooner, it would never get its ghosting materials.
    for (const Engine::Ref<GridObject>& found : m_SearchGridObjects) AddOnce(m_GhostedGridObjects, found.get());
    m_SearchGridObjects.clear();
}

// An object already ghosted is left as it is, which avoids duplicating its duplicates. The ghosted
// list is not touched here; RefreshTargetGridObject fills it afterwards.
void BaseGhostingHandler::SetGhostingVisual(GridObject* gridObject) {
    if (gridObject == nullptr || IsGhosted(gridObject)) return;
    const bool disconnected =
        m_DisconnectedTrackEffect != nullptr && m_DisconnectedTrackEffect->IsGridObjectDisconnected(gridObject);
    if (!m_MaterialDuplicator) m_MaterialDuplicator = std::make_unique<MaterialDuplicator>();
    for (Engine::MeshRenderer* renderer : MeshRenderersOf(*gridObject)) {
        const std::shared_ptr<Engine::Material> source = renderer->sharedMaterial();
        if (!renderer->enabled() || source == nullptr) continue;
        const Engine::Shader* shader = source->shader().get();
        const std::string shaderName = shader != nullptr ? shader->name() : std::string();
        if (shaderName == LIQUID_SHADER_NAME) continue;
        // Duplicating comes before the shader change, so that the change lands on the private copy
        // and not on a material other objects may share.
        m_MaterialDuplicator->DuplicateRendererMaterials(renderer);
        // The look follows the source shader's name: one containing the grayscale mark, on a
        // disconnected piece, gets the disconnected grayscale shader.
        const bool grayscale = shaderName.find(GRAYSCALE_SHADER_MARK) != std::string::npos;
        const std::string& ghostingShader =
            grayscale ? (disconnected ? m_DisconnectedGrayscaleGhostingShader : m_GrayscaleGhostingShader)
                      : (disconnected ? m_DisconnectedGhostingShader : m_GhostingShader);
        // The material is read again because the renderer now carries the duplicate, while source
        // still refers to the original.
        if (const std::shared_ptr<Engine::Material> duplicate = renderer->sharedMaterial())
            duplicate->setShader(Engine::Shader::Find(ghostingShader));
    }
    AddOnce(m_FadingOnGridObjects, gridObject);
    Remove(m_FadingOffGridObjects, gridObject);
}

void BaseGhostingHandler::RevertGhostingVisual(GridObject* gridObject) {
    // Listed once: a second entry would step the same fade twice a frame.
    AddOnce(m_FadingOffGridObjects, gridObject);
    Remove(m_FadingOnGridObjects, gridObject);
}

void BaseGhostingHandler::StepFades(std::vector<Engine::Ref<GridObject>>& list, float step) {
    const bool fadingOn = step > 0.0f;
    // Walks backwards so that erasing an entry does not shift the ones still to be visited.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        GridObject* gridObject = list[i].get();
        if (gridObject == nullptr || gridObject->Visual() == nullptr) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const std::vector<Engine::MeshRenderer*> renderers = MeshRenderersOf(*gridObject);
        if (renderers.empty()) continue;
        // With a step of 0.25 a new fade passes 0.25, 0.5 and 0.75 and leaves the list at 1. From
        // 0.9 the clamp gives exactly 1, so the end tests below are met.
        const float ratio = Engine::Mathf::Clamp01(GhostingValue(*gridObject) + step);
        WriteGhosting(renderers, ratio);
        if (fadingOn && ratio >= 1.0f) {
            // Only the fade is over: the object stays in the ghosted list with its ghosting
            // materials until it is reverted or stopped.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!fadingOn && ratio <= 0.0f) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // The entry has just been erased, so false tells the method to leave the fade lists
            // alone.
            OnGhostingEffectEnded(gridObject, false);
        }
    }
}

void BaseGhostingHandler::UpdateEffect(float deltaTime) {
    // The step is the share of a whole fade covered by this frame: a deltaTime of 0.05 over 0.2
    // gives 0.25, so a fade takes four such frames.
    const float step = deltaTime / FADE_TIME;
    StepFades(m_FadingOnGridObjects, step);
    StepFades(m_FadingOffGridObjects, -step);
}

void BaseGhostingHandler::StopGhostingEffect() {
    for (std::size_t i = m_GhostedGridObjects.size(); i-- > 0;) {
        // One call can remove several entries, because all that yield null go together. With two
        // such entries at 0 and 1, handling index 1 empties the list and index 0 must be skipped.
        if (i >= m_GhostedGridObjects.size()) continue;
        OnGhostingEffectEnded(m_GhostedGridObjects[i].get(), true);
    }
    m_GhostedGridObjects.clear();
}

// Pass true for cleanUp when ending the effect from outside StepFades, so that no pending fade
// goes on changing an object that is opaque again. A null object, or one without a visual, is only
// taken off the lists.
void BaseGhostingHandler::OnGhostingEffectEnded(GridObject* gridObject, bool cleanUp) {
    Remove(m_GhostedGridObjects, gridObject);
    if (cleanUp) {
        Remove(m_FadingOnGridObjects, gridObject);
        Remove(m_FadingOffGridObjects, gridObject);
    }
    if (gridObject == nullptr || gridObject->Visual() == nullptr) return;
    const std::vector<Engine::MeshRenderer*> renderers = MeshRenderersOf(*gridObject);
    // The next ghosting of the object starts from opaque.
    WriteGhosting(renderers, 0.0f);
    if (!m_MaterialDuplicator) return;
    for (Engine::MeshRenderer* renderer : renderers)
        if (renderer->enabled()) m_MaterialDuplicator->RevertRenderer(renderer);
}

void BaseGhostingHandler::DescribeFields(Engine::FieldTable<BaseGhostingHandler>& fields) {
    // SetGhostingVisual passes these values to Shader::Find, so a replaced value has to name a
    // registered shader.
    fields.Field("m_GhostingShader", &BaseGhostingHandler::m_GhostingShader);
    fields.Field("m_GrayscaleGhostingShader", &BaseGhostingHandler::m_GrayscaleGhostingShader);
    fields.Field("m_DisconnectedGhostingShader", &BaseGhostingHandler::m_DisconnectedGhostingShader);
    fields.Field("m_DisconnectedGrayscaleGhostingShader", &BaseGhostingHandler::m_DisconnectedGrayscaleGhostingShader);
}

}  // namespace Tamsel::Racing
