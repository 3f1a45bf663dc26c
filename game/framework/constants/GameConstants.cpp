#include "game/framework/constants/GameConstants.h"

#include <optional>

#include "engine/Application.h"
#include "engine/LayerMask.h"

namespace Tamsel::Racing {

namespace {

using Names = GameConstants::LayerInfo::LayerNames;

/// The layer indices and masks as resolved on first use; forgotten on an
/// engine reset (the layer table is reset with it).
struct ResolvedLayers {
    int defaultLayer, uiLayer, raceCam, raceCam2, collisionDetection, noBloom, highlight, previews, aboveHighlight,
        vehicle;
    int defaultMask, collisionDetectionMask, vehicleMask;
};

std::optional<ResolvedLayers>& Cache() {
    static std::optional<ResolvedLayers> s_Cache;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.GameConstants.LayerInfo", [] { Cache().reset(); });
        return true;
    }();
    (void)s_HookAdded;
    return s_Cache;
}

int Layer(std::string_view name) { return Engine::LayerMask::NameToLayer(name); }
int Mask(std::string_view name) { return Engine::LayerMask::GetMask({name}); }

const ResolvedLayers& Resolved() {
    auto& cache = Cache();
    if (!cache) {
        cache = ResolvedLayers{Layer(Names::DEFAULT_LAYER_NAME),
                               Layer(Names::UI_LAYER_NAME),
                               Layer(Names::RACE_CAM_NAME),
                               Layer(Names::RACE_CAM_2_NAME),
                               Layer(Names::COLLISION_DETECTION),
                               Layer(Names::NO_BLOOM),
                               Layer(Names::HIGHLIGHT),
                               Layer(Names::PREVIEWS),
                               Layer(Names::ABOVE_HIGHLIGHT),
                               Layer(Names::VEHICLE),
                               Mask(Names::DEFAULT_LAYER_NAME),
                               Mask(Names::COLLISION_DETECTION),
                               Mask(Names::VEHICLE)};
    }
    return *cache;
}

}  // namespace

int GameConstants::LayerInfo::Layers::DEFAULT_LAYER() { return Resolved().defaultLayer; }
int GameConstants::LayerInfo::Layers::UI_LAYER() { return Resolved().uiLayer; }
int GameConstants::LayerInfo::Layers::RACE_CAM_LAYER() { return Resolved().raceCam; }
int GameConstants::LayerInfo::Layers::RACE_CAM_2_LAYER() { return Resolved().raceCam2; }
int GameConstants::LayerInfo::Layers::COLLISION_DETECTION() { return Resolved().collisionDetection; }
int GameConstants::LayerInfo::Layers::NO_BLOOM() { return Resolved().noBloom; }
int GameConstants::LayerInfo::Layers::HIGHLIGHT_LAYER() { return Resolved().highlight; }
int GameConstants::LayerInfo::Layers::PREVIEWS_LAYER() { return Resolved().previews; }
int GameConstants::LayerInfo::Layers::ABOVE_HIGHLIGHT_LAYER() { return Resolved().aboveHighlight; }
int GameConstants::LayerInfo::Layers::VEHICLE() { return Resolved().vehicle; }

int GameConstants::LayerInfo::LayerMasks::DEFAULT_LAYER() { return Resolved().defaultMask; }
int GameConstants::LayerInfo::LayerMasks::COLLISION_DETECTION() { return Resolved().collisionDetectionMask; }
int GameConstants::LayerInfo::LayerMasks::VEHICLE() { return Resolved().vehicleMask; }

}  // namespace Tamsel::Racing
