// The free-play builder's greyed-out look of the pieces off the race path.
// After every race validation each snapped piece that is neither on the
// valid race path nor among its trimmed pieces is greyed through its own
// material copies (never the finish line, a liquid material or an ignored
// renderer); those with a free end or touching the start piece or the finish
// line get a pooled warning icon that follows the camera. A piece about to be
// deleted gets its look back.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "game/grid/GridObject.h"

namespace Engine {
class GameObject;
class Shader;
}  // namespace Engine

namespace Tamsel::Racing {

class BuilderModeContext;
class GridObjectPreDeletionEvent;

/// The warning icon: a GUI-space point over a world position.
class BillboardEffect : public Engine::Behaviour {
public:
    static constexpr float DEPTH_Z = -9.0f;

    Engine::Vector3 WorldPosition;

    /// Projects the world point through the builder camera onto the GUI
    /// camera's plane at z = DEPTH_Z.
    void UpdateUIPosition();
    /// Faces the GUI camera.
    void UpdateBillboard();
    void UpdateEffect() {
        UpdateUIPosition();
        UpdateBillboard();
    }
};

class DisconnectedTrackEffect {
public:
    static constexpr std::string_view LIQUID_SHADER_NAME = "Rallux/RXStandardWorldLiquid";

    struct Look {
        std::shared_ptr<Engine::Shader> m_HintShader;
        std::shared_ptr<Engine::Shader> m_GrayscaleHintShader;
        Engine::Color m_HintColour{1.0f, 1.0f, 1.0f, 1.0f};
        float m_Boost = 0.0f;
        float m_TrackBoost = 0.0f;
        float m_GrayScaleLevel = 0.0f;
    };

    /// The grey-out shaders of the builder's own.
    static constexpr std::string_view HINT_SHADER_NAME = "Rallux/RXDisconnectedHint";
    static constexpr std::string_view GRAYSCALE_HINT_SHADER_NAME = "Rallux/RXDisconnectedHintGrayscale";

    /// What the scene sets: the icon template, the two grey-out shaders by
    /// name, the hint colour and the values written into the copies.
    struct LookSettings {
        Engine::Ref<Engine::GameObject> m_IconTemplate;
        std::string m_HintShader;
        std::string m_GrayscaleHintShader;
        Engine::Color m_HintColour{1.0f, 1.0f, 1.0f, 1.0f};
        float m_Boost = 0.0f;
        float m_TrackBoost = 0.0f;
        float m_GrayScaleLevel = 0.0f;
        static void DescribeFields(Engine::FieldTable<LookSettings>& f);
    };

    /// Registers the grey-out shaders: the drawn colour mixed towards its grey
    /// by "_GrayScaleLevel", tinted by the colour and lifted by "_Boost" (the
    /// grayscale variant, for track materials, by "_TrackBoost").
    static void RegisterShaders();

    DisconnectedTrackEffect() = default;
    DisconnectedTrackEffect(const DisconnectedTrackEffect&) = delete;
    DisconnectedTrackEffect& operator=(const DisconnectedTrackEffect&) = delete;
    ~DisconnectedTrackEffect();

    /// Listens to the race configuration, the piece deletions and the
    /// builder camera; icons are made under `owner`.
    void Initialize(BuilderModeContext* context, Engine::GameObject* owner);
    void CleanUp();
    void SetLook(Look look) { m_Look = std::move(look); }
    /// The look and icon template from the scene's settings; an unknown shader name logs an error and keeps
    /// the material's own shader.
    void Configure(const LookSettings& settings);
    const Look& CurrentLook() const { return m_Look; }
    /// The icon copied for each warning (a plain icon without one).
    void SetIconTemplate(Engine::GameObject* iconTemplate) { m_IconTemplate = iconTemplate; }

    /// Recomputes the grey look and the icons.
    void OnRaceConfigurationUpdated();
    void SetBillboardActive(bool enabled);
    void ClearActiveEffects();
    /// After each builder camera update: the icons follow.
    bool UpdateEffects();

    /// Keeps the renderer's normal look on a disconnected piece (listed once).
    void AddRendererToIgnore(Engine::Renderer* renderer) {
        if (renderer == nullptr || IsIgnored(renderer)) return;
        m_IgnoredRenderers.emplace_back(renderer);
    }
    void RemoveRendererToIgnore(const Engine::Renderer* renderer) {
        std::erase_if(m_IgnoredRenderers,
                      [renderer](const Engine::Ref<Engine::Renderer>& r) { return r.get() == renderer; });
    }
    bool IsIgnored(const Engine::Renderer* renderer) const {
        return std::any_of(m_IgnoredRenderers.begin(), m_IgnoredRenderers.end(),
                           [renderer](const Engine::Ref<Engine::Renderer>& r) { return r.get() == renderer; });
    }
    const std::vector<Engine::Ref<Engine::Renderer>>& IgnoredRenderers() const { return m_IgnoredRenderers; }

    /// Whether the piece is taken as off the race path.
    bool IsGridObjectDisconnected(const GridObject* gridObject) const {
        return std::any_of(m_GOTempSearchList.begin(), m_GOTempSearchList.end(),
                           [gridObject](const Engine::Ref<GridObject>& g) { return g.get() == gridObject; });
    }
    const std::vector<Engine::Ref<GridObject>>& CurrentDisconnectedGridObjects() const { return m_GOTempSearchList; }
    /// The icons in use.
    std::vector<BillboardEffect*> ActiveBillboards() const;
    bool IsGreyed(const GridObject* gridObject) const;

private:
    void OnGridObjectDeleted(GridObjectPreDeletionEvent& gameEvent);
    bool IsTakenAsDisconnected(GridObject* gridObject) const;
    bool NeedsIcon(GridObject* gridObject) const;
    void SetDisconnectedVisual(GridObject* gridObject);
    void RevertDisconnectedVisual(GridObject* gridObject);
    std::vector<Engine::Renderer*> VisualRenderers(GridObject* gridObject) const;
    BillboardEffect* TakeIcon();

    BuilderModeContext* m_Context = nullptr;
    Look m_Look;
    Engine::Ref<Engine::GameObject> m_IconTemplate;
    Engine::Ref<Engine::GameObject> m_UnusedPoolAnchor;
    Engine::Ref<Engine::GameObject> m_ActivePoolAnchor;
    std::vector<Engine::Ref<GridObject>> m_GOTempSearchList;
    std::vector<Engine::Ref<GridObject>> m_Greyed;
    std::vector<Engine::Ref<BillboardEffect>> m_ActiveBillboards;
    std::vector<Engine::Ref<BillboardEffect>> m_BillboardPool;
    std::vector<Engine::Ref<Engine::Renderer>> m_IgnoredRenderers;
    bool m_IsListening = false;
};

}  // namespace Tamsel::Racing
