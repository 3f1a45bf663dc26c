/*
 * Initialize marks the load as running and queues a ready report for the next frame, which
 * ReportGridReady or CleanUp, coming first, turns into a no-op.
 */
#include "game/grid/GridLoader.h"

#include "framework/core/utilities/DelayCall.h"

namespace Tamsel::Racing {

void GridLoader::Initialize() {
    m_IsLoading = true;
    // The delayed call may outlive the loader, so it tests this before any member.
    std::weak_ptr<bool> alive = m_Alive;
    Tamsel::Utilities::DelayCall::ByOneFrame([this, alive] {
        // Nothing else reported the load finished, and the loader still runs.
        if (alive.lock() && m_IsLoading && !m_IsGridReady) ReportGridReady();
    });
}

void GridLoader::CleanUp() {
    m_OnGridReady.Clear();
    m_OnMechanicsInitialized.Clear();
    m_IsLoading = false;
}

void GridLoader::ReportGridReady() {
    m_IsLoading = false;
    m_IsGridReady = true;
    m_OnGridReady.Invoke();
}

void GridLoader::InitializeMechanics() {
    m_MechanicsInitialized = true;
    m_OnMechanicsInitialized.Invoke();
}

}  // namespace Tamsel::Racing
