// The game's shared table of fixed texts and numbers: the keys of the
// screen flow (views, actions and parameters of FlowManager.TriggerAction),
// the render layers by name, index and mask, the builder UI's render queues,
// default waits, log categories, configuration keys and folder names. Which
// view an action opens is the flow graph's business (an XML resource), not
// this table's. Layer indices and masks are looked up by name in the
// engine's layer table on first use (-1, or an empty mask, for a name the
// table lacks), so the game's layer table must be applied before that.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tamsel::Racing {

// Serves as a nested namespace: all its members are static or types, so no instance is needed. The
// string_view keys look at literals, which makes them usable at compile time and valid for the
// whole run, so a copied view can be stored. Two parts are not compile-time constants: the layer
// accessors, which do a cached lookup in GameConstants.cpp, and the strings of LOCALIZATION_KEYS,
// which can be reassigned.
struct GameConstants {
    // Has the form of a flow action but stands outside FlowManagerConstants::Actions, so a loop
    // over Actions::ALL does not meet it. The same goes for SUCCESS below, whereas CLOSE is a
    // member of that table.
    static constexpr std::string_view AGE_GATE_POPUP_KEY = "GO_TO_AGE_GATE";
    // For this and the next three constants the value is the bare word, here Assets, without the
    // suffix of the constant's name. Text that is compared with them has to use the value.
    static constexpr std::string_view ASSETS_DETAMSEL_TAG = "Assets";
    static constexpr std::string_view GRID_DETAMSEL_TAG = "Grid";
    static constexpr std::string_view TIERS_DETAMSEL_TAG = "Tiers";
    static constexpr std::string_view PUZZLE_SOLVER_TAG = "PuzzleSolver";
    /// The suffix the engine gives the names of instantiated copies.
    static constexpr std::string_view INSTANCE_SUFFIX = "(Clone)";
    /// The action a passed age gate triggers (a failed one triggers CLOSE).
    static constexpr std::string_view SUCCESS = "SUCCESS";
    /// The folder of pre-saved maps under the streaming assets.
    static constexpr std::string_view MARKETING_MAPS_FOLDER = "MarketingMaps";

    // Three sets of keys with one common type: Views name screens, Actions name what is triggered,
    // Parameters name dictionary entries. The compiler cannot tell them apart, so a view key
    // passed where an action is expected still compiles. For example, PAUSE_POPUP is a view and
    // GO_TO_PAUSE_POPUP is an action.
    struct FlowManagerConstants {
        /// View keys; each equals its name except five that name shorter screens.
        struct Views {
            // The keys have to be declared ahead of ALL, because the initialiser of a static
            // member sees only the names that come before it. ALL repeats the order of
            // declaration, so this key is element 0.
            static constexpr std::string_view NATIVE_MOVIE_PLAYER = "NATIVE_MOVIE_PLAYER";
            static constexpr std::string_view VIDEO_PLAYER_VIEW = "VIDEO_PLAYER_VIEW";
            static constexpr std::string_view AGE_GATE = "AGE_GATE";
            static constexpr std::string_view RX_MAIN_MENU = "RX_MAIN_MENU";
            // One of the view keys that GameConstants.cpp also lists under FlowView; renaming the
            // member means renaming it there as well.
            static constexpr std::string_view GAME_SCENE = "GAME_SCENE";
            static constexpr std::string_view SETTINGS = "SETTINGS";
            static constexpr std::string_view GENERIC_MESSAGE_POPUP = "GENERIC_MESSAGE_POPUP";
            static constexpr std::string_view MEMORY_WARNING_POPUP = "MEMORY_WARNING_POPUP";
            static constexpr std::string_view CHALLENGE_CLEARED_SCENE = "CHALLENGE_CLEARED_SCENE";
            static constexpr std::string_view CHALLENGE_SELECTION_SCENE = "CHALLENGE_SELECTION_SCENE";
            static constexpr std::string_view CHALLENGE_ZONE_TOYBOX_POPUP = "CHALLENGE_ZONE_TOYBOX_POPUP";
            static constexpr std::string_view CHALLENGE_ZONE = "CHALLENGE_ZONE";
            static constexpr std::string_view BUILDER_SCENE = "BUILDER_SCENE";
            static constexpr std::string_view PUZZLE_SCENE = "PUZZLE_SCENE";
            static constexpr std::string_view RACE_CHALLENGE_SCENE = "RACE_CHALLENGE_SCENE";
            static constexpr std::string_view PUZZLE_RACE_SCENE = "PUZZLE_RACE_SCENE";
            static constexpr std::string_view MONSTER_TRUCK_STADIUM_SCENE = "MONSTER_TRUCK_STADIUM_SCENE";
            // The first of the five keys whose text differs from the name: the value is GARAGE,
            // and a search for the text GARAGE_SCENE would not match it.
            static constexpr std::string_view GARAGE_SCENE = "GARAGE";
            static constexpr std::string_view DISCONNECTED_TRACK_POPUP = "DISCONNECTED_TRACK_POPUP";
            // The value is CAR_SELECTION, which is also what follows GO_TO_ in the action
            // GO_TO_CAR_SELECTION.
            static constexpr std::string_view CAR_SELECTION_SCENE = "CAR_SELECTION";
            // Keyed as CAR_SHOWROOM, again without the suffix of the name.
            static constexpr std::string_view CAR_SHOWROOM_SCENE = "CAR_SHOWROOM";
            // Keyed without _SCENE, while RACE_CHALLENGE_CAR_SELECTION_SCENE on the next line
            // keeps the suffix in its value. The suffix can therefore be neither added nor
            // stripped by rule; use the constant.
            static constexpr std::string_view CAR_SELECTION_MULTIPLAYER_SCENE = "CAR_SELECTION_MULTIPLAYER";
            static constexpr std::string_view RACE_CHALLENGE_CAR_SELECTION_SCENE = "RACE_CHALLENGE_CAR_SELECTION_SCENE";
            static constexpr std::string_view RACE_PAYOFF_SCENE = "RACE_PAYOFF_SCENE";
            static constexpr std::string_view PAUSE_POPUP = "PAUSE_POPUP";
            static constexpr std::string_view COMMUNITY_CAR_SELECTION = "COMMUNITY_CAR_SELECTION";
            // This text contains both COMMUNITY_CAR_SELECTION and CAR_SELECTION_MULTIPLAYER, which
            // are keys of other screens. Keys have to be compared for equality, since a prefix or
            // substring test would confuse the three.
            static constexpr std::string_view COMMUNITY_CAR_SELECTION_MULTIPLAYER =
                "COMMUNITY_CAR_SELECTION_MULTIPLAYER";
            // The name says RACING but the key says RACE. The actions closest to it,
            // GO_TO_RACING_MODE_SELECTION_POPUP and GO_TO_RACING_SELECTION_POPUP, are not this key
            // with GO_TO_ in front, so neither text can be derived from the other.
            static constexpr std::string_view BUILDER_MODE_RACING_SELECTION_POPUP = "BUILDER_MODE_RACE_SELECTION_POPUP";
            static constexpr std::string_view RACE_CONTROLS_MENU_POPUP = "RACE_CONTROLS_MENU_POPUP";
            static constexpr std::string_view TRACK_IS_ONLINE_POPUP = "TRACK_IS_ONLINE_POPUP";
            static constexpr std::string_view MULTIPLAYER_ONBOARDING_POPUP = "MULTIPLAYER_ONBOARDING_POPUP";
            static constexpr std::string_view TRACK_SHARING_ONBOARDING_POPUP = "TRACK_SHARING_ONBOARDING_POPUP";
            // The shortest of several stadium keys; its text also occurs inside COMMUNITY_STADIUM,
            // STADIUM_CLOSE_UP_POPUP and MONSTER_TRUCK_STADIUM_SCENE, which are different screens.
            static constexpr std::string_view STADIUM = "STADIUM";
            static constexpr std::string_view COMMUNITY_STADIUM = "COMMUNITY_STADIUM";
            static constexpr std::string_view STADIUM_CLOSE_UP_POPUP = "STADIUM_CLOSE_UP_POPUP";
            static constexpr std::string_view COMMUNITY_STADIUM_CLOSE_UP_POPUP = "COMMUNITY_STADIUM_CLOSE_UP_POPUP";
            static constexpr std::string_view ENDLESS_RUNNER_SCENE = "ENDLESS_RUNNER_SCENE";
            // Separate from PAUSE_POPUP, so code that asks whether either pause popup is showing
            // has to test both keys.
            static constexpr std::string_view ENDLESS_RUNNER_PAUSE_POPUP = "ENDLESS_RUNNER_PAUSE_POPUP";
            static constexpr std::string_view ENDLESS_RUNNER_CAR_SELECTION_SCENE = "ENDLESS_RUNNER_CAR_SELECTION_SCENE";
            static constexpr std::string_view MONSTER_TRUCK_CAR_SELECTION = "MONSTER_TRUCK_CAR_SELECTION";
            static constexpr std::string_view DIALOG_PROMPT = "DIALOG_PROMPT";
            // The last key before ALL. A new key has to be entered in ALL too, with the length
            // raised from 42 to 43. An entry without the new length does not compile, but a new
            // length without the entry does, and leaves an empty key as the last element.
            static constexpr std::string_view SAVE_CAR_CUSTOMIZATION_POPUP = "SAVE_CAR_CUSTOMIZATION_POPUP";

            /// Every view key, in declaration order.
            static constexpr std::array<std::string_view, 42> ALL = {NATIVE_MOVIE_PLAYER,
                                                                     VIDEO_PLAYER_VIEW,
                                                                     AGE_GATE,
                                                                     RX_MAIN_MENU,
                                                                     GAME_SCENE,
                                                                     SETTINGS,
                                                                     GENERIC_MESSAGE_POPUP,
                                                                     MEMORY_WARNING_POPUP,
                                                                     CHALLENGE_CLEARED_SCENE,
                                                                     CHALLENGE_SELECTION_SCENE,
                                                                     CHALLENGE_ZONE_TOYBOX_POPUP,
                                                                     CHALLENGE_ZONE,
                                                                     BUILDER_SCENE,
                                                                     PUZZLE_SCENE,
                                                                     RACE_CHALLENGE_SCENE,
                                                                     PUZZLE_RACE_SCENE,
                                                                     MONSTER_TRUCK_STADIUM_SCENE,
                                                                     GARAGE_SCENE,
                                                                     DISCONNECTED_TRACK_POPUP,
                                                                     CAR_SELECTION_SCENE,
                                                                     CAR_SHOWROOM_SCENE,
                                                                     CAR_SELECTION_MULTIPLAYER_SCENE,
                                                                     RACE_CHALLENGE_CAR_SELECTION_SCENE,
                                                                     RACE_PAYOFF_SCENE,
                                                                     PAUSE_POPUP,
                                                                     COMMUNITY_CAR_SELECTION,
                                                                     COMMUNITY_CAR_SELECTION_MULTIPLAYER,
                                                                     BUILDER_MODE_RACING_SELECTION_POPUP,
                                                                     RACE_CONTROLS_MENU_POPUP,
                                                                     TRACK_IS_ONLINE_POPUP,
                                                                     MULTIPLAYER_ONBOARDING_POPUP,
                                                                     TRACK_SHARING_ONBOARDING_POPUP,
                                                                     STADIUM,
                                                                     COMMUNITY_STADIUM,
                                                                     STADIUM_CLOSE_UP_POPUP,
                                                                     COMMUNITY_STADIUM_CLOSE_UP_POPUP,
                                                                     ENDLESS_RUNNER_SCENE,
                                                                     ENDLESS_RUNNER_PAUSE_POPUP,
                                                                     ENDLESS_RUNNER_CAR_SELECTION_SCENE,
                                                                     MONSTER_TRUCK_CAR_SELECTION,
                                                                     DIALOG_PROMPT,
                                                                     SAVE_CAR_CUSTOMIZATION_POPUP};
        };

        /// Action keys; each equals its name.
        struct Actions {
            // Many actions read as GO_TO_ followed by the value of a view, as this one does with
            // PUZZLE_SCENE. It is no rule, though: GO_TO_PAYOFF, GO_TO_MAP_NAME_POPUP and
            // GO_TO_COMMUNITY_TRACKS have no view of that spelling in Views, so do not build one
            // key from the other.
            static constexpr std::string_view GO_TO_PUZZLE_SCENE = "GO_TO_PUZZLE_SCENE";
            static constexpr std::string_view GO_TO_BUILDER_SCENE = "GO_TO_BUILDER_SCENE";
            // Views has no RACE_SCENE. The nearest view keys are RACE_CHALLENGE_SCENE and
            // PUZZLE_RACE_SCENE, and each of those has an action of its own.
            static constexpr std::string_view GO_TO_RACE_SCENE = "GO_TO_RACE_SCENE";
            static constexpr std::string_view GO_TO_PUZZLE_RACE_SCENE = "GO_TO_PUZZLE_RACE_SCENE";
            static constexpr std::string_view GO_TO_BENCHMARKING = "GO_TO_BENCHMARKING";
            static constexpr std::string_view GO_TO_GENERIC_MESSAGE_POPUP = "GO_TO_GENERIC_MESSAGE_POPUP";
            static constexpr std::string_view GO_TO_SETTINGS = "GO_TO_SETTINGS";
            // The one action without a GO_TO_ or OPEN_ prefix, so code that recognises actions by
            // their prefix would miss it.
            static constexpr std::string_view CLOSE = "CLOSE";
            static constexpr std::string_view GO_TO_MEMORY_WARNING_POPUP = "GO_TO_MEMORY_WARNING_POPUP";
            static constexpr std::string_view GO_TO_DISCONNECTED_TRACK_POPUP = "GO_TO_DISCONNECTED_TRACK_POPUP";
            // The puzzle, race and shared-track editor tools each have two keys, one with GO_TO_
            // and one with OPEN_. They are distinct actions, and triggering one is not triggering
            // the other.
            static constexpr std::string_view GO_TO_PUZZLE_EDITOR_TOOL = "GO_TO_PUZZLE_EDITOR_TOOL";
            static constexpr std::string_view OPEN_PUZZLE_EDITOR_TOOL = "OPEN_PUZZLE_EDITOR_TOOL";
            static constexpr std::string_view GO_TO_RACE_EDITOR_TOOL = "GO_TO_RACE_EDITOR_TOOL";
            static constexpr std::string_view OPEN_RACE_EDITOR_TOOL = "OPEN_RACE_EDITOR_TOOL";
            static constexpr std::string_view GO_TO_SHARED_TRACK_EDITOR_TOOL = "GO_TO_SHARED_TRACK_EDITOR_TOOL";
            static constexpr std::string_view OPEN_SHARED_TRACK_EDITOR_TOOL = "OPEN_SHARED_TRACK_EDITOR_TOOL";
            static constexpr std::string_view GO_TO_RX_MAIN_MENU = "GO_TO_RX_MAIN_MENU";
            static constexpr std::string_view GO_TO_GARAGE = "GO_TO_GARAGE";
            static constexpr std::string_view GO_TO_STADIUM = "GO_TO_STADIUM";
            static constexpr std::string_view GO_TO_STADIUM_CLOSE_UP_POPUP = "GO_TO_STADIUM_CLOSE_UP_POPUP";
            static constexpr std::string_view GO_TO_RACE_PAYOFF_SCENE = "GO_TO_RACE_PAYOFF_SCENE";
            static constexpr std::string_view GO_TO_CHALLENGE_CLEARED_SCENE = "GO_TO_CHALLENGE_CLEARED_SCENE";
            static constexpr std::string_view GO_TO_PAUSE_POPUP = "GO_TO_PAUSE_POPUP";
            static constexpr std::string_view GO_TO_CAR_SELECTION = "GO_TO_CAR_SELECTION";
            // Views also has COMMUNITY_CAR_SELECTION_MULTIPLAYER, but this table has no action
            // with that ending; the multiplayer action below belongs to the spelling without
            // COMMUNITY.
            static constexpr std::string_view GO_TO_COMMUNITY_CAR_SELECTION = "GO_TO_COMMUNITY_CAR_SELECTION";
            static constexpr std::string_view GO_TO_CAR_SELECTION_MULTIPLAYER = "GO_TO_CAR_SELECTION_MULTIPLAYER";
            static constexpr std::string_view GO_TO_CAR_SHOWROOM = "GO_TO_CAR_SHOWROOM";
            // Differs from GO_TO_RACING_SELECTION_POPUP further down only by the word MODE. Both
            // are valid keys, so a mix-up compiles and simply triggers the other action.
            static constexpr std::string_view GO_TO_RACING_MODE_SELECTION_POPUP = "GO_TO_RACING_MODE_SELECTION_POPUP";
            static constexpr std::string_view GO_TO_DIALOG_PROMPT = "GO_TO_DIALOG_PROMPT";
            // Not a general form of the longer payoff keys: GO_TO_RACE_PAYOFF_SCENE and
            // GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE are actions in their own right.
            static constexpr std::string_view GO_TO_PAYOFF = "GO_TO_PAYOFF";
            static constexpr std::string_view GO_TO_DEBUG_MENU_SCENE = "GO_TO_DEBUG_MENU_SCENE";
            static constexpr std::string_view GO_TO_RACE_CHALLENGE_SCENE = "GO_TO_RACE_CHALLENGE_SCENE";
            static constexpr std::string_view GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE =
                "GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE";
            static constexpr std::string_view GO_TO_ENDLESS_RUNNER_SCENE = "GO_TO_ENDLESS_RUNNER_SCENE";
            static constexpr std::string_view GO_TO_ENDLESS_RUNNER_ONBOARDING_POPUP =
                "GO_TO_ENDLESS_RUNNER_ONBOARDING_POPUP";
            static constexpr std::string_view GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE =
                "GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE";
            static constexpr std::string_view GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE = "GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE";
            // Ends in neither _SCENE nor _POPUP, unlike the other endless-runner actions.
            static constexpr std::string_view GO_TO_ENDLESS_RUNNER_SCORE = "GO_TO_ENDLESS_RUNNER_SCORE";
            static constexpr std::string_view GO_TO_STEERING_WHEEL_HINT_POPUP = "GO_TO_STEERING_WHEEL_HINT_POPUP";
            // The steering-wheel hint and onboarding popups each have a second key for
            // multiplayer, with the word placed before _POPUP. In GO_TO_CAR_SELECTION_MULTIPLAYER
            // it comes last, so a multiplayer key cannot be made by appending a fixed ending.
            static constexpr std::string_view GO_TO_STEERING_WHEEL_HINT_MULTIPLAYER_POPUP =
                "GO_TO_STEERING_WHEEL_HINT_MULTIPLAYER_POPUP";
            static constexpr std::string_view GO_TO_STEERING_WHEEL_ONBOARDING_POPUP =
                "GO_TO_STEERING_WHEEL_ONBOARDING_POPUP";
            static constexpr std::string_view GO_TO_STEERING_WHEEL_ONBOARDING_MULTIPLAYER_POPUP =
                "GO_TO_STEERING_WHEEL_ONBOARDING_MULTIPLAYER_POPUP";
            static constexpr std::string_view GO_TO_RACE_CONTROLS_MENU_POPUP = "GO_TO_RACE_CONTROLS_MENU_POPUP";
            static constexpr std::string_view GO_TO_MAP_NAME_POPUP = "GO_TO_MAP_NAME_POPUP";
            static constexpr std::string_view GO_TO_RACING_SELECTION_POPUP = "GO_TO_RACING_SELECTION_POPUP";
            static constexpr std::string_view GO_TO_TRACK_IS_ONLINE_POPUP = "GO_TO_TRACK_IS_ONLINE_POPUP";
            // Easily confused with GO_TO_STEERING_WHEEL_ONBOARDING_MULTIPLAYER_POPUP, which has
            // the two words in the opposite order and is another action.
            static constexpr std::string_view GO_TO_MULTIPLAYER_ONBOARDING_POPUP = "GO_TO_MULTIPLAYER_ONBOARDING_POPUP";
            static constexpr std::string_view GO_TO_TRACK_SHARING_ONBOARDING_POPUP =
                "GO_TO_TRACK_SHARING_ONBOARDING_POPUP";
            static constexpr std::string_view GO_TO_COMMUNITY_TRACKS = "GO_TO_COMMUNITY_TRACKS";
            static constexpr std::string_view GO_TO_NEW_CONTENT_POPUP = "GO_TO_NEW_CONTENT_POPUP";
            static constexpr std::string_view GO_TO_CHALLENGE_ZONE = "GO_TO_CHALLENGE_ZONE";
            static constexpr std::string_view GO_TO_MONSTER_TRUCK_CAR_SELECTION = "GO_TO_MONSTER_TRUCK_CAR_SELECTION";
            static constexpr std::string_view GO_TO_MONSTER_TRUCK_STADIUM_SCENE = "GO_TO_MONSTER_TRUCK_STADIUM_SCENE";
            // The last key before ALL, which has to grow with this list: a 55th action needs its
            // entry there and the length 55. If game code triggers the new action, it also joins
            // the FlowAction names in GameConstants.cpp.
            static constexpr std::string_view GO_TO_CAR_CUSTOMIZATION = "GO_TO_CAR_CUSTOMIZATION";

            /// Every action key, in declaration order.
            static constexpr std::array<std::string_view, 54> ALL = {GO_TO_PUZZLE_SCENE,
                                                                     GO_TO_BUILDER_SCENE,
                                                                     GO_TO_RACE_SCENE,
                                                                     GO_TO_PUZZLE_RACE_SCENE,
                                                                     GO_TO_BENCHMARKING,
                                                                     GO_TO_GENERIC_MESSAGE_POPUP,
                                                                     GO_TO_SETTINGS,
                                                                     CLOSE,
                                                                     GO_TO_MEMORY_WARNING_POPUP,
                                                                     GO_TO_DISCONNECTED_TRACK_POPUP,
                                                                     GO_TO_PUZZLE_EDITOR_TOOL,
                                                                     OPEN_PUZZLE_EDITOR_TOOL,
                                                                     GO_TO_RACE_EDITOR_TOOL,
                                                                     OPEN_RACE_EDITOR_TOOL,
                                                                     GO_TO_SHARED_TRACK_EDITOR_TOOL,
                                                                     OPEN_SHARED_TRACK_EDITOR_TOOL,
                                                                     GO_TO_RX_MAIN_MENU,
                                                                     GO_TO_GARAGE,
                                                                     GO_TO_STADIUM,
                                                                     GO_TO_STADIUM_CLOSE_UP_POPUP,
                                                                     GO_TO_RACE_PAYOFF_SCENE,
                                                                     GO_TO_CHALLENGE_CLEARED_SCENE,
                                                                     GO_TO_PAUSE_POPUP,
                                                                     GO_TO_CAR_SELECTION,
                                                                     GO_TO_COMMUNITY_CAR_SELECTION,
                                                                     GO_TO_CAR_SELECTION_MULTIPLAYER,
                                                                     GO_TO_CAR_SHOWROOM,
                                                                     GO_TO_RACING_MODE_SELECTION_POPUP,
                                                                     GO_TO_DIALOG_PROMPT,
                                                                     GO_TO_PAYOFF,
                                                                     GO_TO_DEBUG_MENU_SCENE,
                                                                     GO_TO_RACE_CHALLENGE_SCENE,
                                                                     GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE,
                                                                     GO_TO_ENDLESS_RUNNER_SCENE,
                                                                     GO_TO_ENDLESS_RUNNER_ONBOARDING_POPUP,
                                                                     GO_TO_ENDLESS_RUNNER_CAR_SELECTION_SCENE,
                                                                     GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE,
                                                                     GO_TO_ENDLESS_RUNNER_SCORE,
                                                                     GO_TO_STEERING_WHEEL_HINT_POPUP,
                                                                     GO_TO_STEERING_WHEEL_HINT_MULTIPLAYER_POPUP,
                                                                     GO_TO_STEERING_WHEEL_ONBOARDING_POPUP,
                                                                     GO_TO_STEERING_WHEEL_ONBOARDING_MULTIPLAYER_POPUP,
                                                                     GO_TO_RACE_CONTROLS_MENU_POPUP,
                                                                     GO_TO_MAP_NAME_POPUP,
                                                                     GO_TO_RACING_SELECTION_POPUP,
                                                                     GO_TO_TRACK_IS_ONLINE_POPUP,
                                                                     GO_TO_MULTIPLAYER_ONBOARDING_POPUP,
                                                                     GO_TO_TRACK_SHARING_ONBOARDING_POPUP,
                                                                     GO_TO_COMMUNITY_TRACKS,
                                                                     GO_TO_NEW_CONTENT_POPUP,
                                                                     GO_TO_CHALLENGE_ZONE,
                                                                     GO_TO_MONSTER_TRUCK_CAR_SELECTION,
                                                                     GO_TO_MONSTER_TRUCK_STADIUM_SCENE,
                                                                     GO_TO_CAR_CUSTOMIZATION};
        };

        /// Keys of the flow's parameter dictionary.
        struct Parameters {
            // Thirteen of these seventeen keys equal their names; HAS_AI_OPPONENT,
            // FROM_PUZZLE_MODE_PARAM, VO_TO_PLAY and AutoShown do not. This struct has no ALL
            // array, so a new key needs no second entry in this header.
            static constexpr std::string_view IS_PAYOFF = "IS_PAYOFF";
            static constexpr std::string_view MM_CAR_WON_PAYOFF = "MM_CAR_WON_PAYOFF";
            static constexpr std::string_view IS_MULTIPLAYER = "IS_MULTIPLAYER";
            static constexpr std::string_view PAUSE_STATE = "PAUSE_STATE";
            // The value is in mixed case, HasAIOpponent. Writer and reader should both use the
            // constant, because the literal text HAS_AI_OPPONENT is a different key.
            static constexpr std::string_view HAS_AI_OPPONENT = "HasAIOpponent";
            // The value drops _PARAM as well as the capitals. FROM_CONTENT_POPUP below looks
            // similar but keeps its upper-case text.
            static constexpr std::string_view FROM_PUZZLE_MODE_PARAM = "FromPuzzleMode";
            // Seen and skipped are two keys and not two values of one key, so a dictionary can
            // hold both, and setting one leaves the other as it was.
            static constexpr std::string_view WORLD_TRACK_ONBOARDING_SEEN = "WORLD_TRACK_ONBOARDING_SEEN";
            static constexpr std::string_view WORLD_TRACK_ONBOARDING_SKIPPED = "WORLD_TRACK_ONBOARDING_SKIPPED";
            static constexpr std::string_view ON_CLOSE_EVENT = "ON_CLOSE_EVENT";
            static constexpr std::string_view VIDEO_RESOURCE = "VIDEO_RESOURCE";
            // The name says VO but the key is AUDIO_TO_PLAY; search for both spellings when
            // tracing where the parameter is used.
            static constexpr std::string_view VO_TO_PLAY = "AUDIO_TO_PLAY";
            static constexpr std::string_view CONTENT_RELEASE_CONTENT_SHOWN = "CONTENT_RELEASE_CONTENT_SHOWN";
            static constexpr std::string_view SHOW_ONLY_MONSTER_TRUCKS = "SHOW_ONLY_MONSTER_TRUCKS";
            static constexpr std::string_view TOTAL_RED_WHEELS = "TOTAL_RED_WHEELS";
            static constexpr std::string_view FROM_CONTENT_POPUP = "FROM_CONTENT_POPUP";
            static constexpr std::string_view CustomCarSaveImage = "CustomCarSaveImage";
            // The value has an underscore that the name lacks, Auto_Shown, whereas
            // CustomCarSaveImage above matches its name exactly.
            static constexpr std::string_view AutoShown = "Auto_Shown";
        };
    };

    // Gives the same layers in three forms. The names are compile-time text, while the indices and
    // masks are functions because their numbers come from the engine's layer table at run time.
    // They therefore cannot serve as case labels, array sizes or initialisers of constexpr values.
    struct LayerInfo {
        /// The render and physics layer names.
        struct LayerNames {
            // These texts are what the lookup in GameConstants.cpp searches for, so they have to
            // agree with the names in the engine's layer table. Renaming a layer on one side only
            // makes its index -1.
            static constexpr std::string_view DEFAULT_LAYER_NAME = "Default";
            static constexpr std::string_view UI_LAYER_NAME = "UI";
            static constexpr std::string_view RACE_CAM_NAME = "RaceCam";
            static constexpr std::string_view RACE_CAM_2_NAME = "RaceCam2";
            // The same identifier exists in all three structs, and the qualifier decides the
            // meaning: LayerNames::COLLISION_DETECTION is text, Layers::COLLISION_DETECTION() an
            // index and LayerMasks::COLLISION_DETECTION() a mask.
            static constexpr std::string_view COLLISION_DETECTION = "CollisionDetection";
            static constexpr std::string_view NO_BLOOM = "NoBloom";
            // Singular in the name but plural in the value, Highlights; ABOVE_HIGHLIGHT likewise
            // holds AboveHighlights.
            static constexpr std::string_view HIGHLIGHT = "Highlights";
            static constexpr std::string_view PREVIEWS = "Previews";
            static constexpr std::string_view ABOVE_HIGHLIGHT = "AboveHighlights";
            static constexpr std::string_view VEHICLE = "Vehicle";
        };

        /// Layer indices, resolved by name on first use (-1 when unnamed).
        struct Layers {
            // Calling any accessor of Layers or LayerMasks resolves all of them at once. If the
            // first call comes before the layer table is applied, the -1 of each name missing at
            // that moment is kept and returned by later calls too, until an engine reset clears
            // the cache.
            static int DEFAULT_LAYER();
            static int UI_LAYER();
            static int RACE_CAM_LAYER();
            static int RACE_CAM_2_LAYER();
            // An index can be -1, so test it before using it as a shift count; 1 << -1 is
            // undefined behaviour. Where LayerMasks offers the layer, its mask avoids the shift.
            static int COLLISION_DETECTION();
            static int NO_BLOOM();
            static int HIGHLIGHT_LAYER();
            static int PREVIEWS_LAYER();
            static int ABOVE_HIGHLIGHT_LAYER();
            static int VEHICLE();
        };

        /// Single-layer masks, built from the names on first use.
        struct LayerMasks {
            // Masks exist for three layers only. Each covers one layer, so a query over several
            // joins them with a bitwise or, as in DEFAULT_LAYER() | VEHICLE(). A name missing from
            // the table gives an empty mask, which adds nothing to such a combination.
            static int DEFAULT_LAYER();
            static int COLLISION_DETECTION();
            static int VEHICLE();
        };
    };

    struct RenderQueues {
        struct BuilderMode {
            /// Render queues of the builder's world-space UI; higher draws later.
            struct UI {
                // With the four values 3035, 3040, 3050 and 3100, a popup is drawn after a hint, a
                // hint after a tray tab, and a tray tab after the car visual. Changing one number
                // is harmless to this order only while it stays between its neighbours.
                static constexpr int POPUP = 3100;
                static constexpr int HINT = 3050;
                static constexpr int TRAY_TAB = 3040;
                // The lowest of the four. Only 3036 to 3039 are free between this and TRAY_TAB, so
                // an element that belongs between them has to take one of those values.
                static constexpr int CAR_TRAY_VISUAL = 3035;
            };
        };
    };

    struct Common {
        static constexpr float DEFAULT_WAIT_TIME = 0.5f;     // seconds
        // Equal to DEFAULT_WAIT_TIME at present but kept as its own constant, so the voice-over
        // delay can change without moving the other waits.
        static constexpr float DEFAULT_VO_WAIT_TIME = 0.5f;  // seconds before a voice-over
        /// Prefix of the ids of advertisement slots inside stage scroll lists.
        static constexpr std::string_view AD_STAGE_SCROLL_CONTAINER_ID = "Ad_";
    };

    struct ConfigurationsConstants {
        /// Remotely configurable integers of the daily toybox reward.
        struct Keys {
            // Only the keys are defined here, with no default number beside them.
            static constexpr std::string_view AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL =
                "AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL";
            static constexpr std::string_view FIRST_INTERVAL_OF_DAYS_FOR_TOYBOX_REWARD =
                "FIRST_INTERVAL_OF_DAYS_FOR_TOYBOX_REWARD";
            // Differs from the key above only in its first word, and both have the same type, so
            // swapping them compiles and reads the other interval.
            static constexpr std::string_view SECOND_INTERVAL_OF_DAYS_FOR_TOYBOX_REWARD =
                "SECOND_INTERVAL_OF_DAYS_FOR_TOYBOX_REWARD";
        };
    };

    /// Localisation keys of the names shown for new-piece rewards (plain
    /// texts, not constants; readers pass "New Track Piece" and "New Prop"
    /// as fallbacks).
    struct LOCALIZATION_KEYS {
        // An inline static is one object for the whole program, so assigning to it changes the key
        // for all readers. Read it at the time of use: a string_view taken earlier can dangle
        // after an assignment, because the string may move its buffer. A newly assigned key is not
        // covered by the Text names in GameConstants.cpp, which list only the default.
        static inline std::string NEW_TRACK_PIECE_KEY = "NEW_TRACK_PIECE";
        // Can be reassigned in the same way, independently of the key above; its default is
        // likewise written out a second time in GameConstants.cpp.
        static inline std::string NEW_PROP_KEY = "NEW_PROP";
    };
};

}  // namespace Tamsel::Racing
