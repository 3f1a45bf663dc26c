#include "game/grid/GridLoader.h"

namespace Tamsel::Racing {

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
