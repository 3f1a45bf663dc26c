// The scene's effects service (a component service).
// Stand-in: the grid texture, the highlights and the stage lights.
// It holds only what the stage relies on so far: it tells the grid-texture
// handler, when one listens, that the game started and that the track's
// connection visuals need an update, holds the scene's effects pools,
// filled once from the pools the scene sets up, and records which highlight
// colour each kind of request asked for and which camera the highlight
// follows.
#pragma once

#include <map>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/rendering/ParticleProvider.h"
#include "game/rendering/StageLight.h"

namespace Tamsel::Racing {

class VFXHandler : public SerializedRacingService {
public:
#define RACING_VFX_HIGHLIGHT_REQUEST_TYPES(X) \
    X(NONE, 0)                                \
    X(GARBAGE_ZONE, 1)                        \
    X(GARBAGE_TRAY, 2) X(OVERLAP_DETECTION, 3) X(VEHICLE_COMPONENT, 4) X(GRID_OBJECT_DELETION_HINT, 5)
    ENGINE_NESTED_ENUM(eHighlightRequestType, int, RACING_VFX_HIGHLIGHT_REQUEST_TYPES)

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VFXHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::VFXHandler; }
    /// Fills the effects pools (once) with copies under this service's node.
    void Initialize() override;

    /// The game has started.
    void OnGameStart() { m_OnGameStarted.Invoke(); }
    /// The race configuration changed: the track connection visuals update.
    void ProcessRaceConfigurationUpdated() { m_OnTrackConnectionsUpdated.Invoke(); }

    /// What the grid-texture handler listens to.
    Tamsel::Event<>& OnGameStarted() { return m_OnGameStarted; }
    Tamsel::Event<>& OnTrackConnectionsUpdated() { return m_OnTrackConnectionsUpdated; }

    /// The selection highlight shows the invalid colour for the request type.
    void SetHighlightInvalidColour(eHighlightRequestType requestType) { m_InvalidHighlights[requestType] = true; }
    /// Withdraws the request type; true when no request is left, so that the
    /// selection highlight is back to its default colour.
    bool SetHighlightDefaultColour(eHighlightRequestType requestType, const Engine::Object* /*referenceObject*/) {
        m_InvalidHighlights[requestType] = false;
        return !IsHighlightInvalid();
    }
    bool IsHighlightInvalid(eHighlightRequestType requestType) const {
        const auto found = m_InvalidHighlights.find(requestType);
        return found != m_InvalidHighlights.end() && found->second;
    }
    /// Whether any request asks for the invalid colour.
    bool IsHighlightInvalid() const {
        for (const auto& [type, invalid] : m_InvalidHighlights)
            if (invalid) return true;
        return false;
    }

    /// The selection highlight draws through the interface camera (an object
    /// over the trash) or, as at start, through the builder's camera.
    void SetToUIMode() { m_IsInUIMode = true; }
    void SetToBuilderMode() { m_IsInUIMode = false; }
    bool IsInUIMode() const { return m_IsInUIMode; }

    /// The pooled particle effects.
    ParticleProvider* GetParticleProvider() { return &m_ParticleProvider; }
    /// The scene's in-game light (the race intro brings it up), or null.
    StageLight* InGameLight() const { return m_InGameLight.get(); }
    void SetInGameLight(StageLight* light) { m_InGameLight = light; }

    static void DescribeFields(Engine::FieldTable<VFXHandler>& fields);

private:
    std::vector<sParticlePool> m_ParticlePools;
    bool m_ArePoolsFilled = false;
    ParticleProvider m_ParticleProvider;
    Engine::Ref<StageLight> m_InGameLight;
    std::map<eHighlightRequestType, bool> m_InvalidHighlights;
    bool m_IsInUIMode = false;  // true: the invalid colour is asked for
    Tamsel::Event<> m_OnGameStarted;
    Tamsel::Event<> m_OnTrackConnectionsUpdated;
};

}  // namespace Tamsel::Racing
