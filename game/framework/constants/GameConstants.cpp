/*
 * Lists text, action and view keys under RALLUX_CONTENT_NAMES and implements the layer accessors
 * of GameConstants. Each accessor reads one field of a shared record, which Resolved() fills from
 * the engine's layer table. The ten indices and three masks are fetched together, so the first
 * accessor called fixes the values that the others return. They stay fixed until an engine reset
 * empties the record through the hook that Cache() registers.
 */
#include "game/framework/constants/GameConstants.h"

#include <optional>

#include "engine/Application.h"
#include "engine/LayerMask.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Racing {

// The same two texts are the default values of LOCALIZATION_KEYS in the header; a changed default
// there has to be repeated here.
RALLUX_CONTENT_NAMES(Text, "NEW_TRACK_PIECE", "NEW_PROP");

// The flow keys of this table that the game's code triggers or opens; each
// key a subsystem adds to its code joins this list.
RALLUX_CONTENT_NAMES(FlowAction, GameConstants::FlowManagerConstants::Actions::CLOSE,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_RX_MAIN_MENU,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_PAUSE_POPUP,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_CAR_SELECTION,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_STEERING_WHEEL_HINT_MULTIPLAYER_POPUP,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_RACE_SCENE,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_CHALLENGE_ZONE,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_CAR_SELECTION_MULTIPLAYER,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_BUILDER_SCENE,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_STEERING_WHEEL_ONBOARDING_POPUP,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_STEERING_WHEEL_HINT_POPUP,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_RACE_PAYOFF_SCENE,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_RACE_CONTROLS_MENU_POPUP,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_MEMORY_WARNING_POPUP,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_GENERIC_MESSAGE_POPUP,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_ENDLESS_RUNNER_SCORE,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_ENDLESS_RUNNER_ONBOARDING_POPUP,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_COMMUNITY_TRACKS,
                     GameConstants::FlowManagerConstants::Actions::GO_TO_BENCHMARKING);
// Holds six of the 42 view keys; a key added to Views does not appear here by itself.
RALLUX_CONTENT_NAMES(FlowView, GameConstants::FlowManagerConstants::Views::RACE_CHALLENGE_SCENE,
                     GameConstants::FlowManagerConstants::Views::PUZZLE_RACE_SCENE,
                     GameConstants::FlowManagerConstants::Views::PAUSE_POPUP,
                     GameConstants::FlowManagerConstants::Views::GAME_SCENE,
                     GameConstants::FlowManagerConstants::Views::ENDLESS_RUNNER_SCENE,
                     GameConstants::FlowManagerConstants::Views::ENDLESS_RUNNER_PAUSE_POPUP);

namespace {

using Names = GameConstants::LayerInfo::LayerNames;

/// The layer indices and masks as resolved on first use; forgotten on an
/// engine reset (the layer table is reset with it).
struct ResolvedLayers {
    // Member order matters. Resolved() fills this aggregate by position and every member is an
    // int, so two swapped members would still compile and return each other's layer.
    int defaultLayer, uiLayer, raceCam, raceCam2, collisionDetection, noBloom, highlight, previews, aboveHighlight,
        vehicle;
    // Three of the ten layers also have a mask; these come last in the initialiser too.
    int defaultMask, collisionDetectionMask, vehicleMask;
};

// The reset hook is registered once, by the initialiser of the second static, on the first call.
// The hook calls Cache() again, so it may run only after that initialisation has finished;
// re-entering a static's initialiser is undefined behaviour.
std::optional<ResolvedLayers>& Cache() {
    static std::optional<ResolvedLayers> s_Cache;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.GameConstants.LayerInfo", [] { Cache().reset(); });
        return true;
    }();
    (void)s_HookAdded;
    // Returned by reference, so that Resolved() fills the same object that the hook empties.
    return s_Cache;
}

int Layer(std::string_view name) { return Engine::LayerMask::NameToLayer(name); }
int Mask(std::string_view name) { return Engine::LayerMask::GetMask({name}); }

// The returned reference is good only until the next reset clears the optional. The accessors
// therefore copy one int out of it at once and keep nothing.
const ResolvedLayers& Resolved() {
    auto& cache = Cache();
    // The result for a missing name is cached like any other, so a layer that is named later stays
    // unseen until a reset.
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

// Each accessor goes through Resolved() on every call instead of keeping its own static, which is
// what lets a reset take effect.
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

// Layers has functions of the same names that return indices. Both kinds are plain int, so the
// compiler does not notice when one is passed for the other.
int GameConstants::LayerInfo::LayerMasks::DEFAULT_LAYER() { return Resolved().defaultMask; }
int GameConstants::LayerInfo::LayerMasks::COLLISION_DETECTION() { return Resolved().collisionDetectionMask; }
int GameConstants::LayerInfo::LayerMasks::VEHICLE() { return Resolved().vehicleMask; }

}  // namespace Tamsel::Racing
