// Private material copies of one grid object: the first change gives the
// object's renderers duplicates of their shared materials (one per original),
// colour, float and keyword changes go to the duplicates only, and a reset
// puts the originals back once no service relies on the duplicates.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;

/// Owned by its grid object, which makes it when it first initializes, tells
/// it of renderers joining and leaving its visual and cleans it up with itself.
class GridObjectMaterialHandler {
public:
    static constexpr std::string_view UNKNOWN_NON_ORIGINAL_MATERIAL_WARNING =
        "Renderer {0} is using some unknown non-original material {1} with instance ID {2}";
    static constexpr std::string_view UNCLEAN_MATERIALS_WARNING =
        "Some renderers were not restored on {0}. Num duplicate materials:{1}  Num renderers:{2}";
    static constexpr std::string_view NO_ORIGINAL_WARNING =
        "Renderer {0} has no original material cached. Currently using {1} with instance ID {2}";
    static constexpr std::string_view SUB_COMPOSITE_ERROR =
        "[GridObjectMaterialHandler] Grid object {0} is a sub object of a composite object, it cannot perform "
        "material handler related functionalities.";
    static constexpr std::string_view LOG_TAG = "Assets";

    explicit GridObjectMaterialHandler(GridObject* gridObject) : m_GridObject(gridObject) {}

    void SetColor(std::string_view colorPropertyName, Engine::Color value);
    void SetFloat(std::string_view floatPropertyName, float value);
    void ToggleKeyWords(std::string_view deactivate, std::string_view activate);
    void ApplyActionOnDuplicateMaterial(const std::function<void(Engine::Material&)>& action);
    void AddRenderers(const std::vector<Engine::Renderer*>& renderers);
    void ResetToOriginalMaterial(const std::vector<Engine::Renderer*>& renderers);
    void ResetToOriginalMaterials();
    void RegisterServiceToMaterialUsage(const void* service);
    void UnregisterServiceToMaterialUsage(const void* service);
    bool CanResetMaterials() const { return m_ServicesUsingDuplicateMaterial.empty(); }
    void CleanUp();

    std::size_t DuplicateCount() const { return m_OriginalToDuplicateMap.size(); }

private:
    bool MayAct() const;
    std::vector<Engine::Renderer*> VisualRenderers() const;
    void Duplicate(const std::vector<Engine::Renderer*>& renderers);
    void Restore(const std::vector<Engine::Renderer*>& renderers);
    void ClearDuplicateMaterials();

    Engine::Ref<GridObject> m_GridObject;
    std::map<Engine::Renderer*, std::pair<Engine::Ref<Engine::Renderer>, std::shared_ptr<Engine::Material>>>
        m_RendererOriginalMaterial;
    std::map<std::shared_ptr<Engine::Material>, std::shared_ptr<Engine::Material>> m_OriginalToDuplicateMap;
    std::vector<const void*> m_ServicesUsingDuplicateMaterial;
};

}  // namespace Tamsel::Racing
