/*
 * Loads the hub's ad wrapper, checks the layer table and then reports success, even if the layer
 * check logged an error. Whether the module is initialized is asked of the ad framework by wrapper
 * type, with no flag kept here.
 */
#include "framework/crosspromo/hub/TamselNetworkHubInitializer.h"

#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "framework/crosspromo/hub/TamselNetworkHubWrapper.h"

namespace Tamsel::CrossPromo {

void TamselNetworkHubInitializer::CheckForHubLayer() {
    if (Engine::LayerMask::NameToLayer(HubLayerName) == HubLayerIndex) return;
    Engine::Debug::LogErrorFormat(
        "\"{0}\" can't be found at the correct position in your list of layers. Please add it at position 31.",
        HubLayerName);
}

void TamselNetworkHubInitializer::InitializeModule() {
    TamselNetworkHubWrapper::Load();
    CheckForHubLayer();
    OnSuccess();
}

bool TamselNetworkHubInitializer::IsModuleInitialized() const {
    return Advertisement::AdWrapper::IsInitialized<TamselNetworkHubWrapper>();
}

}  // namespace Tamsel::CrossPromo
