// The island the builder grid floats on, a scene service: its four shore
// sides are moved to the grid's borders and its border quads stretched to
// the grid's width; on devices with enough memory it loads the left and
// right shore props and collects their renderers as the island's
// above-ground renderers (the puzzle fades them with the grid objects); in
// races on tiers without high-end transparent renderers its water glows
// are switched off. A prop that arrives after the clean-up is destroyed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/rendering/AssetLoader.h"

namespace Engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class AssetVisual;

class Island : public SerializedRacingService {
public:
    static constexpr std::string_view LEFT_SIDE_EXTRA_PROPS_KEY = "IslandLeftSideExtraProps";
    static constexpr std::string_view RIGHT_SIDE_EXTRA_PROPS_KEY = "IslandRightSideExtraProps";

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::StadiumLoader;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::StadiumLoader; }
    /// Fits the shores and quads to the grid, loads the shore props and sets the water glows.
    void Initialize() override;
    /// Destroys the props, gives their handles back and forgets their renderers.
    void CleanUp() override;

    const std::vector<Engine::Ref<Engine::Renderer>>& AboveGroundRenderers() const { return m_AboveGroundRenderers; }
    AssetVisual* LeftSideExtraProps() const { return m_LeftSideExtraProps.get(); }
    AssetVisual* RightSideExtraProps() const { return m_RightSideExtraProps.get(); }

    // What the scene sets (for islands built in code).
    void SetSides(Engine::Transform* left, Engine::Transform* right, Engine::Transform* top, Engine::Transform* bottom);
    void SetScaleQuads(const std::vector<Engine::Transform*>& quads);
    void SetExtraPropsAnchors(Engine::Transform* left, Engine::Transform* right);
    void SetWaterEdgeGlows(const std::vector<Engine::GameObject*>& glows);

    static void DescribeFields(Engine::FieldTable<Island>& f);

private:
    void FitToGrid();
    void LoadExtraProps();
    void OnExtraPropsLoaded(const AssetLoader::HandlePtr& handle);
    void OnExtraPropsInstantiated(Engine::GameObject* node, bool left);
    void RefreshWaterEdgeGlows();

    Engine::Ref<Engine::Transform> m_LeftSide, m_RightSide, m_TopSide, m_BottomSide;  // the shore sides
    std::vector<Engine::Ref<Engine::Transform>> m_ScaleQuads;                         // stretched to the grid's width
    Engine::Ref<Engine::Transform> m_LeftSideExtraPropsAnchor, m_RightSideExtraPropsAnchor;
    std::vector<Engine::Ref<Engine::Renderer>> m_AboveGroundRenderers;  // the shore props' renderers
    std::vector<Engine::Ref<Engine::GameObject>> m_WaterEdgeGlows;
    AssetLoader::HandlePtr m_LeftSideExtraPropsLoader, m_RightSideExtraPropsLoader;
    Engine::Ref<AssetVisual> m_LeftSideExtraProps, m_RightSideExtraProps;  // the instantiated props
    Engine::Ref<Engine::GameObject> m_LeftSideExtraPropsNode, m_RightSideExtraPropsNode;
    bool m_IsCleanedUp = false;  // set by the clean-up: props arriving later are destroyed
};

}  // namespace Tamsel::Racing
