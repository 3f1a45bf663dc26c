// The scene's effects service (a component service): it owns the scene's
// visual services (the grid texture map, the effects pools, the stage
// lights, the skybox and the highlight outline), brings them up once and
// down at clean-up, holds the post-process cameras of the builder view, of
// each racing view and of the UI, and moves the outline between them as the
// scene changes between its builder, racing and UI set-ups. The outline
// shows the invalid colour while any requester still reports a problem.
// The effects pools are filled once from the pools the scene sets up.
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/rendering/ParticleProvider.h"
#include "game/rendering/StageLight.h"
#include "game/rendering/StageLightManager.h"

namespace Engine {
class Behaviour;
class Component;
class Material;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class IGridTextureHandler;
class IGridVFXHandler;
class PostProcessEffect;
class VehicleComponent;

namespace Rendering::Highlights {
class HighlightEffect;
}
namespace Rendering::PostProcess {
class PostProcessCamera;
}

class VFXHandler : public SerializedRacingService {
public:
    using PostProcessCamera = Rendering::PostProcess::PostProcessCamera;
    using HighlightEffect = Rendering::Highlights::HighlightEffect;

#define RACING_VFX_HIGHLIGHT_REQUEST_TYPES(X) \
    X(NONE, 0)                                \
    X(GARBAGE_ZONE, 1)                        \
    X(GARBAGE_TRAY, 2) X(OVERLAP_DETECTION, 3) X(VEHICLE_COMPONENT, 4) X(GRID_OBJECT_DELETION_HINT, 5)
    ENGINE_NESTED_ENUM(eHighlightRequestType, int, RACING_VFX_HIGHLIGHT_REQUEST_TYPES)

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VFXHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::VFXHandler; }
    /// Once: the grid texture, the pools, the stage lights; the UI view's
    /// post-process camera; the scene's skybox.
    void Initialize() override;
    /// After initialisation: the outline, the grid texture, the stage lights.
    void CleanUp() override;
    bool HasInitialized() const { return m_HasInitialized; }

    /// The game has started.
    void OnGameStart();
    /// The race configuration changed: the track connection visuals update.
    void ProcessRaceConfigurationUpdated();
    /// What listeners of the grid's visuals hear besides the grid texture.
    Tamsel::Event<>& OnGameStarted() { return m_OnGameStarted; }
    Tamsel::Event<>& OnTrackConnectionsUpdated() { return m_OnTrackConnectionsUpdated; }
    void OnVehicleAttachedToPath(VehicleComponent* vehicleComponent, const Gameplay::Tracks::Track::TrackPath* path);
    void OnVehicleDetachedFromPath(VehicleComponent* vehicleComponent);

    // --- The view set-ups -----------------------------------------------------

    /// The outline on the builder view (initialised on first use); the grid
    /// texture in builder mode. Ignored before initialisation.
    void SetToBuilderMode();
    /// No outline; the grid texture in racing mode. Ignored before initialisation.
    void SetToRacingMode();
    /// The outline on the UI view instead of the builder view.
    void SetToUIMode();
    void AddBuilderCamera(PostProcessCamera* builderCamera);
    void AddRacingCamera(PostProcessCamera* racingCamera);
    void RemoveRacingCamera(PostProcessCamera* racingCamera);
    /// The effect's operation on (or off) the camera's chain; both required
    /// (ArgumentNullException).
    static void Register(PostProcessCamera* camera, PostProcessEffect* effect);
    static void Unregister(PostProcessCamera* camera, PostProcessEffect* effect);
    /// The scene's skybox again.
    void ApplyRenderSettings();

    // --- The outline's colour -------------------------------------------------

    /// Records the request (once; NONE is not recorded) and shows the invalid colour.
    void SetHighlightInvalidColour(eHighlightRequestType requestType);
    /// Withdraws one request of the type; with none left the default colour
    /// for the object returns (true), else the colour stays (false).
    bool SetHighlightDefaultColour(eHighlightRequestType requestType, const Engine::Component* referenceObject);
    bool IsHighlightInvalid(eHighlightRequestType requestType) const;
    /// Whether any request still asks for the invalid colour.
    bool IsHighlightInvalid() const { return !m_InvalidHighlightRequestList.empty(); }
    /// Whether the UI set-up was the last asked for (the outline follows the UI view).
    bool IsInUIMode() const { return m_IsInUIMode; }

    // --- What it owns -----------------------------------------------------------

    /// The pooled particle effects.
    ParticleProvider* GetParticleProvider() { return &m_ParticleProvider; }
    /// The scene's in-game light (the race intro brings it up), or null: the
    /// one set on the service, else the stage light manager's.
    StageLight* InGameLight() const;
    /// The in-game light's forward axis (zero without a light).
    Engine::Vector3 LightDirection() const;
    StageLightManager* GetStageLightManager() const { return m_StageLightManager.get(); }
    void SetStageLightManager(StageLightManager* manager) { m_StageLightManager = manager; }
    IGridTextureHandler* GetGridTextureHandler() const;
    /// A behaviour that answers IGridTextureHandler (anything else is ignored).
    void SetGridTextureHandler(Engine::Behaviour* handler);
    IGridVFXHandler* GetGridVFXHandler() const;
    /// A behaviour that answers IGridVFXHandler (anything else is ignored).
    void SetGridVFXHandler(Engine::Behaviour* handler);
    HighlightEffect* GetHighlightEffect() const;
    void SetHighlightEffect(HighlightEffect* effect);
    PostProcessCamera* BuilderModePostProcessCamera() const;
    PostProcessCamera* UIPostProcessCamera() const;
    const std::vector<Engine::Ref<PostProcessCamera>>& RacingCameras() const { return m_RacingCamera; }
    const std::shared_ptr<Engine::Material>& SkyboxMaterial() const { return m_SkyboxMaterial; }
    void SetSkyboxMaterial(std::shared_ptr<Engine::Material> skybox) { m_SkyboxMaterial = std::move(skybox); }
    void SetInGameLight(StageLight* light) { m_InGameLight = light; }

    static void DescribeFields(Engine::FieldTable<VFXHandler>& fields);

private:
    std::vector<sParticlePool> m_ParticlePools;  // the scene's pools, filled at initialisation
    ParticleProvider m_ParticleProvider;
    Engine::Ref<StageLight> m_InGameLight;
    Engine::Ref<StageLightManager> m_StageLightManager;
    Engine::Ref<Engine::Behaviour> m_GridTextureHandler;               // an IGridTextureHandler
    Engine::Ref<Engine::Behaviour> m_GridVFXHandler;                   // an IGridVFXHandler
    std::shared_ptr<Engine::Material> m_SkyboxMaterial;                // the scene's own skybox
    Engine::Ref<PostProcessCamera> m_BuilderCamera;                    // handed in by the builder mode
    std::vector<Engine::Ref<PostProcessCamera>> m_RacingCamera;        // one per racing view, no duplicates
    Engine::Ref<PostProcessCamera> m_UICamera;                         // on the UI camera's node
    std::vector<eHighlightRequestType> m_InvalidHighlightRequestList;  // outstanding, no duplicates
    Engine::Ref<HighlightEffect> m_HighlightEffect;
    bool m_HasInitialized = false;
    bool m_IsInUIMode = false;  // the last set-up asked for was the UI one
    Tamsel::Event<> m_OnGameStarted;
    Tamsel::Event<> m_OnTrackConnectionsUpdated;
};

}  // namespace Tamsel::Racing
