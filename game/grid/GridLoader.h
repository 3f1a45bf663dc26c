// The scene service that loads the track onto the grid.
// Stand-in: reading the track and loading its assets.
// It holds what the stage relies on so far: it reports once that every asset
// of the track is loaded and instantiated (OnGridReady), and on request
// places the track's visuals and marks the mechanics initialised
// (OnMechanicsInitialized). The track reading and asset loading will call
// ReportGridReady when they are done. Until then a scene's track has nothing
// to load, and the grid is reported ready on the frame after loading starts,
// as a finished load would.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class GridLoader : public IRacingService {
public:
    GridLoader() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridLoader;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridLoader; }
    /// Starts loading the scene's track.
    void Initialize() override;
    /// Drops every listener.
    void CleanUp() override;

    /// Raised once all assets of the track are loaded and instantiated.
    /// Adding a handler removes the same handler first.
    Tamsel::Event<>& OnGridReady() { return m_OnGridReady; }
    /// Raised once the mechanics were initialised.
    Tamsel::Event<>& OnMechanicsInitialized() { return m_OnMechanicsInitialized; }

    /// Called by the track loading when everything is instantiated: marks
    /// the grid ready and raises OnGridReady.
    void ReportGridReady();
    bool IsLoading() const { return m_IsLoading; }
    bool IsGridReady() const { return m_IsGridReady; }

    /// Places the loaded track's visuals, marks all mechanics initialised and
    /// raises OnMechanicsInitialized.
    void InitializeMechanics();
    bool AreMechanicsInitialized() const { return m_MechanicsInitialized; }

private:
    Tamsel::Event<> m_OnGridReady;
    Tamsel::Event<> m_OnMechanicsInitialized;
    bool m_IsLoading = false;
    bool m_IsGridReady = false;
    bool m_MechanicsInitialized = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // watched by the pending report
};

}  // namespace Tamsel::Racing
