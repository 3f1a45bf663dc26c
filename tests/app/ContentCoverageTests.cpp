// Every component type the app registers is met in the game: some shipped
// document under resources/ (a scene, a template, a level, a data asset)
// holds it, or the code adds it at run time (an AddComponent<T> or
// GetOrAddComponent<T> of the engine, framework, game, tools or app sources). The
// few that neither holds nor adds are listed below, each with the reason it
// is left out; a type that becomes used must leave the list as well, so the
// list only ever says what is true.
#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/AppTypes.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Why a registered component type is left out of the shipped content.
constexpr const char* kTool = "An editor or debugging tool: nothing a player meets uses it.";
// A reason is prose for the reader of the list: the test asks of it just that it is not empty.
// Entries share these constants, so the wording has to stay true for each entry that uses it. This
// one stands for ArrowHint, FuriousTapHintHandler, MultiTapHandHint and SwipeHint, while the
// steering wheel's hint carries kNotPlaced.
constexpr const char* kStandAloneHint =
    "A stand-alone gesture hint that only the scenes and tutorials placing it play; none of the shipped ones does.";
// Given to the advertisement gate and the four legacy gate views. The other age-gate entries are
// helpers, which this text about whole screens would not fit, and carry kNotPlaced.
constexpr const char* kOlderGate =
    "One of the older keypad gate screens: the game opens the styled gate, and no shipped scene places these.";
// The scan of the sources reads plain text and knows nothing of the preprocessor, so an
// AddComponent of this type inside a branch for another platform would still count as a use and
// make the entry stale.
constexpr const char* kAppleOnly =
    "Made at start-up only on the phones whose system restricts the in-app browser; never on this platform.";
constexpr const char* kOlderRating =
    "The older full-screen rating screen: the game asks through the rating dialog, and no shipped scene places it.";
// The reason most entries carry. It stops being true as soon as a JSON document under resources/
// names the type or one derived from it, and the test then fails until the entry is taken out.
constexpr const char* kNotPlaced =
    "Built and tested on its own, but no shipped scene, template or level places it yet.";
// Templates that place these widgets turn their entries stale once they lie as JSON under
// resources/, so the templates and the list have to change together.
constexpr const char* kHubView =
    "One of the more-apps hub's widgets: the hub's screens and popups place them, and they have no templates yet.";
// Shared by the nine button effects of the settings. Should one of them derive from another,
// placing the derived one makes both entries stale, since a base is met through the types built on
// it.
constexpr const char* kSettingsButton =
    "One of the settings screen's outbound buttons: the settings screen places them, and it has no scene yet.";

// The registered component types no shipped document holds and no code adds,
// by registered name, with the reason.
const std::map<std::string, std::string> kLeftOut = {
    {"AspectRatioFitter", kNotPlaced},
    {"AspectRatioTransform", kNotPlaced},
    {"CameraOffset", kNotPlaced},
    {"CircleCollider2D", kNotPlaced},
    {"ClearShot", kNotPlaced},
    {"KOVA.Animation.AnimationOffsetter", kNotPlaced},
    {"KOVA.Characters.SpawnableCharacter", kNotPlaced},
    {"KOVA.Touches.AuxiliaryTouchable", kNotPlaced},
    {"KOVA.Utilities.FramerigLensOffset", kNotPlaced},
    {"KOVA.WorldObjects.CharacterAnimationBehaviour", kNotPlaced},
    {"KOVA.WorldObjects.FollowTransformBehaviour", kNotPlaced},
    {"KOVA.WorldObjects.FollowTransformController", kNotPlaced},
    {"KOVA.WorldObjects.ModifyCurrentCharacterBehaviour", kNotPlaced},
    {"KOVA.WorldObjects.TriggerCounterController", kNotPlaced},
    {"MixingCamera", kNotPlaced},
    {"PositionByAspectRatio", kNotPlaced},
    {"RXN.AudioSFXTrackEventComponent", kNotPlaced},
    {"RXN.BaggedCharacter.BaggedCharacterSwapper", kNotPlaced},
    {"RXN.MultiplayerCameraLayerTrackAttachedEvent", kNotPlaced},
    {"RXN.RandomAnimationStart", kNotPlaced},
    {"RXN.WorldObjects.OtherWorldObjectStateTriggerBehaviour", kNotPlaced},
    {"RawImage", kNotPlaced},
    {"ScaleByAspectRatio", kNotPlaced},
    {"ScaleByScreenRatio", kNotPlaced},
    {"SceneNodeUIButton", kNotPlaced},
    {"Tamsel.Advertisement.AdvertisementAgeGate", kOlderGate},
    {"Tamsel.AgeGates.AgeGateEventSystemInitializer", kNotPlaced},
    {"Tamsel.AgeGates.AgeGateNavigationLayout", kNotPlaced},
    {"Tamsel.AgeGates.Legacy.Views.BirthYearAgeGateView", kOlderGate},
    {"Tamsel.AgeGates.Legacy.Views.MultiplicationAgeGateView", kOlderGate},
    {"Tamsel.AgeGates.Legacy.Views.SequenceAgeGateView", kOlderGate},
    {"Tamsel.AgeGates.Legacy.Views.YearsAgeOldGateView", kOlderGate},
    {"Tamsel.AgeGates.PressedButtonEffect", kNotPlaced},
    {"Tamsel.Animations.Behaviours.AnimatorStateEventInvokerBehaviour", kNotPlaced},
    {"Tamsel.Animations.Behaviours.PeriodicTrigger", kNotPlaced},
    {"Tamsel.Animations.CatalogAnimatorOverrides", kNotPlaced},
    {"Tamsel.Animations.Events.ScriptableAnimatorStateEventHandler", kNotPlaced},
    {"Tamsel.Animations.Events.ScriptableAnimatorStateMachineEventHandler", kNotPlaced},
    {"Tamsel.Animations.Overrides.AnimatorClipOverrides", kNotPlaced},
    {"Tamsel.Animations.Overrides.AnimatorControllerOverrides", kNotPlaced},
    {"Tamsel.Animations.TamselAnimator", kNotPlaced},
    {"Tamsel.Audio.SimulatedStereoAudio", kNotPlaced},
    {"Tamsel.Audio.Voiceovers.Behaviours.VoiceoverBehaviour", kNotPlaced},
    {"Tamsel.Cameras.CameraRenderTextureRenderer", kNotPlaced},
    {"Tamsel.Cameras.DepthModifier", kNotPlaced},
    {"Tamsel.Cameras.ViewportAspectConstraint", kNotPlaced},
    {"Tamsel.Cameras.iPhoneX", kNotPlaced},
    {"Tamsel.Colors.DynamicColorRamp", kNotPlaced},
    {"Tamsel.CrossPromo.UIBanner", kHubView},
    {"Tamsel.CrossPromo.UIImageAlpha", kHubView},
    {"Tamsel.CrossPromo.UILocalizedAdText", kHubView},
    {"Tamsel.CrossPromo.UILogo", kHubView},
    {"Tamsel.CrossPromo.UIResizeScrollRect", kHubView},
    {"Tamsel.CustomizationScrollerItem", kNotPlaced},
    {"Tamsel.Flow.LoadingScreens.ScreenBufferLoadingScreen", kNotPlaced},
    {"Tamsel.Flow.PermissionsGuide", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Camera3D.Context.MoveToNoLerpState", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Camera3D.Context.MoveToState", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Camera3D.Context.PiggyBackState", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Navigation.AutoPilot.AutoPilotStop", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Navigation.DistanceProbe", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Navigation.NavigationProbe", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Navigation.Probe", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Track.AttachedEvents.AudioEventColliderTriggerEvent", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Track.AttachedEvents.CarVFXColliderTriggerEvent", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Track.AttachedEvents.LowPassFilterPlayerTrigger", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedAnchorReverseApplyer", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEventAlternator", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Track.AttachedEvents.TrackAttachedEventController", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Track.BezierPathObject", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Track.TrackController", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.TrackProps.TrackProp", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.TrackRendering.Data.TrackPropsData", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.TrackRendering.DynamicTrack", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.TrackRendering.DynamicTrackPiece", kNotPlaced},
    {"Tamsel.Gameplay.Tracks.Utilities.Tools.TestControls", kTool},
    {"Tamsel.Gameplay.Tracks.Utilities.Tools.TrackHandlerButton", kTool},
    {"Tamsel.Gameplay.Tracks.Utilities.Tools.TrackPieceConfigurationHandler", kTool},
    {"Tamsel.Initialization.InitializationScreen", kNotPlaced},
    {"Tamsel.Input.TouchHandlerBehaviour", kNotPlaced},
    {"Tamsel.Legal.UI.AspectRatioHeightScaler", kNotPlaced},
    {"Tamsel.Legal.UI.RelativeHeightScaler", kNotPlaced},
    {"Tamsel.Legal.UI.UIScaleToParent", kNotPlaced},
    {"Tamsel.Legal.UI.UnderlineResizer", kNotPlaced},
    {"Tamsel.LegalRequirements.Popup.AdjustTextBasedOnLocale", kNotPlaced},
    {"Tamsel.Mathematics.Polygon", kNotPlaced},
    {"Tamsel.Meta.RateThisAppView", kOlderRating},
    {"Tamsel.Network.TNWDebug", kTool},  // the debug menu places it
    {"Tamsel.Patterns.Pooling.Tests.SceneNodePoolTest", kTool},
    {"Tamsel.Racing.AlignToRenderer", kNotPlaced},
    {"Tamsel.Racing.AnimationEventHandler", kNotPlaced},
    {"Tamsel.Racing.ArrowHint", kStandAloneHint},
    {"Tamsel.Racing.Audio.MonsterTruckSFXPlayer", kNotPlaced},
    {"Tamsel.Racing.BakedDynamicTrackMesh", kNotPlaced},
    {"Tamsel.Racing.BakedFBXMaker", kTool},
    {"Tamsel.Racing.BakedTrackMeshData", kNotPlaced},
    {"Tamsel.Racing.BatchCapture", kTool},
    {"Tamsel.Racing.BuilderMode.OverlapCamera", kNotPlaced},
    {"Tamsel.Racing.BuilderModePostRaceFtuxState", kNotPlaced},
    {"Tamsel.Racing.CameraAdjustmentTrackEvent", kNotPlaced},
    {"Tamsel.Racing.CameraTrackEventComponent", kNotPlaced},
    {"Tamsel.Racing.Cameras.WorldUpOverrideExtension", kNotPlaced},
    {"Tamsel.Racing.CarImpactParticleAttachedEventComponent", kNotPlaced},
    {"Tamsel.Racing.ChallengeProgressionDebugger", kTool},
    {"Tamsel.Racing.CinematicCamera", kNotPlaced},
    {"Tamsel.Racing.CollisionBoxCaster", kNotPlaced},
    {"Tamsel.Racing.CustomVehicleAnimationComponent", kNotPlaced},
    {"Tamsel.Racing.DailyProgressSocket", kNotPlaced},
    {"Tamsel.Racing.DecorationTerrainOverride", kNotPlaced},
    {"Tamsel.Racing.DoorImpactTrackEventComponent", kNotPlaced},
    {"Tamsel.Racing.DynamicNemesisBanner", kNotPlaced},
    {"Tamsel.Racing.EdgeButton", kNotPlaced},
    {"Tamsel.Racing.EliteUIToggleButton", kNotPlaced},
    {"Tamsel.Racing.Flipper", kNotPlaced},
    {"Tamsel.Racing.FlowMachineContextViewComponent", kNotPlaced},
    {"Tamsel.Racing.FuriousTapHintHandler", kStandAloneHint},
    {"Tamsel.Racing.GameLightSettings", kNotPlaced},
    {"Tamsel.Racing.GarageLowEndEdit", kNotPlaced},
    {"Tamsel.Racing.GarbageZonePiece", kNotPlaced},
    {"Tamsel.Racing.GridTileHighlightsHandler", kNotPlaced},
    {"Tamsel.Racing.Grids.Component.BillboardVisualComponent", kNotPlaced},
    {"Tamsel.Racing.Grids.Debugging.TileVisualizer", kTool},
    {"Tamsel.Racing.LoadingView", kNotPlaced},
    {"Tamsel.Racing.LocalizedTextShadows", kNotPlaced},
    {"Tamsel.Racing.LocalizedTextTimeline", kNotPlaced},
    {"Tamsel.Racing.LockedTileHighlightsHandler", kNotPlaced},
    {"Tamsel.Racing.MainMenuDeleteTrackAnimationHandler", kNotPlaced},
    {"Tamsel.Racing.MainMenuUIHandler", kNotPlaced},
    {"Tamsel.Racing.ManualRotationTutorialPuzzleStartState", kNotPlaced},
    {"Tamsel.Racing.MaterialGlowHandler", kNotPlaced},
    {"Tamsel.Racing.MaterialSwapHandler", kNotPlaced},
    {"Tamsel.Racing.MultiTapHandHint", kStandAloneHint},
    {"Tamsel.Racing.ObjectRotator", kNotPlaced},
    {"Tamsel.Racing.Overlay", kNotPlaced},
    {"Tamsel.Racing.ParticleAngleSetter", kNotPlaced},
    {"Tamsel.Racing.ParticleAttractor", kNotPlaced},
    {"Tamsel.Racing.ParticleEffectPlayer",
     "A pooled particle player that waits before it starts and stops; no effect of the game wants that delay yet."},
    {"Tamsel.Racing.PodiumTokenTemplate", kNotPlaced},
    {"Tamsel.Racing.PowerupPickupUI", kNotPlaced},
    {"Tamsel.Racing.PuzzleIntroCameraPathState", kNotPlaced},
    {"Tamsel.Racing.PuzzleRacingTransition", kNotPlaced},
    {"Tamsel.Racing.RXSeasonalVisualsManager", kNotPlaced},
    {"Tamsel.Racing.RXTimedPulse", kNotPlaced},
    {"Tamsel.Racing.RaceModeUIButton", kNotPlaced},
    {"Tamsel.Racing.RaceStartButtonController", kNotPlaced},
    {"Tamsel.Racing.RacingModeSelectionPopupView", kNotPlaced},
    {"Tamsel.Racing.Rendering.CameraProjectionMatrixHandler", kNotPlaced},
    {"Tamsel.Racing.Rendering.PostProcess.MultiplyPostProcess", kNotPlaced},
    {"Tamsel.Racing.Rendering.Previews.GridObjectPreview", kNotPlaced},
    {"Tamsel.Racing.Rendering.Previews.PreviewFrame", kNotPlaced},
    {"Tamsel.Racing.Rendering.Previews.PreviewRenderer", kNotPlaced},
    {"Tamsel.Racing.Rendering.UVScroller", kNotPlaced},
    {"Tamsel.Racing.Rendering.VertexColourSetter", kNotPlaced},
    {"Tamsel.Racing.ScreenFadeHandler", kNotPlaced},
    {"Tamsel.Racing.SeasonalButtonSwap", kNotPlaced},
    {"Tamsel.Racing.SeasonalVOPlayer", kNotPlaced},
    {"Tamsel.Racing.ShaderIDs", kNotPlaced},
    {"Tamsel.Racing.ShowPanelSignal", kNotPlaced},
    {"Tamsel.Racing.SimulationTimeDisplay", kNotPlaced},
    {"Tamsel.Racing.SinScaling", kNotPlaced},
    {"Tamsel.Racing.SkinDependentVFXTypeToParticleSystems", kNotPlaced},
    {"Tamsel.Racing.SolidToLiquidPaintParticleEffect", kNotPlaced},
    {"Tamsel.Racing.SpherizePosition", kNotPlaced},
    {"Tamsel.Racing.StageDebugger", kTool},
    {"Tamsel.Racing.StartPieceVehicleElevator", kNotPlaced},
    {"Tamsel.Racing.SteeringWheelSmallHandHint", kNotPlaced},
    {"Tamsel.Racing.SwipeHint", kStandAloneHint},
    {"Tamsel.Racing.TRMeshExtrusionRenderer", kNotPlaced},
    {"Tamsel.Racing.TRTrackPiece", kNotPlaced},
    {"Tamsel.Racing.TerrainComponent", kNotPlaced},
    {"Tamsel.Racing.TextureTilingRandomizer", kNotPlaced},
    {"Tamsel.Racing.ThemeTrayScrollItemController", kNotPlaced},
    {"Tamsel.Racing.TimelineUtility", kTool},
    {"Tamsel.Racing.TrackContainerData", kNotPlaced},
    {"Tamsel.Racing.TrackLengthIndicator", kNotPlaced},
    {"Tamsel.Racing.TransformSyncHandler", kNotPlaced},
    {"Tamsel.Racing.TrayItemVisualParticleRequest", kNotPlaced},
    {"Tamsel.Racing.Trigger3DAudioAnimationEvent", kNotPlaced},
    {"Tamsel.Racing.UI.DiscreteProgressBar", kNotPlaced},
    {"Tamsel.Racing.UI.DiscreteProgressBarUnit", kNotPlaced},
    {"Tamsel.Racing.UI.RecordTimeDisplay", kNotPlaced},
    {"Tamsel.Racing.UnderlineText", kNotPlaced},
    {"Tamsel.Racing.Utilities.LocalizedTextAllCaps", kNotPlaced},
    {"Tamsel.Racing.Utilities.StackableHelper", kNotPlaced},
    {"Tamsel.Racing.VectorDebugger", kTool},
    {"Tamsel.Racing.VehicleParticleAttachedEventComponent", kNotPlaced},
    {"Tamsel.Racing.VehicleParticleEffect", kNotPlaced},
    {"Tamsel.Racing.VehicleSimulationHandlerDebugger", kTool},
    {"Tamsel.Racing.Vehicles.CarSetupUtility", kTool},
    {"Tamsel.Racing.Vehicles.VehicleShaderAnimator", kNotPlaced},
    {"Tamsel.Racing.VehiclesUtility", kTool},
    {"Tamsel.Settings.Effects.AgeGateButtonEffect", kSettingsButton},
    {"Tamsel.Settings.Effects.ESRBButtonEffect", kSettingsButton},
    {"Tamsel.Settings.SettingsNotchDodger", kNotPlaced},
    {"Tamsel.Settings.TUISettingsButton", kNotPlaced},
    {"Tamsel.Settings.Effects.HelpAndFaqOpenUrlButtonEffect", kSettingsButton},
    {"Tamsel.Settings.Effects.MoreAppsButtonEffect", kSettingsButton},
    {"Tamsel.Settings.Effects.OpenUrlButtonEffect", kSettingsButton},
    {"Tamsel.Settings.Effects.PrivacyPolicyButtonEffect", kSettingsButton},
    {"Tamsel.Settings.Effects.RateThisAppButtonEffect", kSettingsButton},
    {"Tamsel.Settings.Effects.UrlAltPopupButtonEffect", kSettingsButton},
    {"Tamsel.Settings.Effects.UserAgreementButtonEffect", kSettingsButton},
    {"Tamsel.Sprites.AtlasBuilder.TamselSpriteAtlasBuilder", kTool},
    {"Tamsel.UI.AspectRatioTransform", kNotPlaced},
    {"Tamsel.UI.Components.LocalizedFontText", kNotPlaced},
    {"Tamsel.UI.Components.LocalizedSprite", kNotPlaced},
    {"Tamsel.UI.Components.ScalableBox", kNotPlaced},
    {"Tamsel.UI.Components.ScaleToAspectRatio", kNotPlaced},
    {"Tamsel.UI.Components.Scaling.ScaleToResolution", kNotPlaced},
    {"Tamsel.UI.LayoutFinalizer", kNotPlaced},
    {"Tamsel.UI.OrientationSpecificScaler", kNotPlaced},
    {"Tamsel.UI.Scrollers.Draggable.DraggableScrollItemControllerModuleExample", kTool},
    {"Tamsel.UI.Scrollers.Draggable.DroppedItem", kNotPlaced},
    {"Tamsel.UI.SpriteSwapper", kNotPlaced},
    {"Tamsel.UI.TUIAutoScroller", kNotPlaced},
    {"Tamsel.UI.TUIButtonAds", kNotPlaced},
    {"Tamsel.UI.TUIExpandableSectionOverlay", kNotPlaced},
    {"Tamsel.UI.TUIGrayscaleImage", kNotPlaced},
    {"Tamsel.UI.TUIMask", kNotPlaced},
    {"Tamsel.UI.TUIRectMask2D", kNotPlaced},
    {"Tamsel.UI.TUIScrollRect", kNotPlaced},
    {"Tamsel.UI.TUITouchBlocker", kNotPlaced},
    {"Tamsel.UI.TamselGamesImage", kNotPlaced},
    {"Tamsel.UI.TamselUICanvasSetup", kNotPlaced},
    {"Tamsel.UI.TextFieldStyler", kNotPlaced},
    {"Tamsel.UI.UIElementBehaviour", kNotPlaced},
    {"Tamsel.Utilities.EditorOnly", kTool},
    {"Tamsel.Utilities.RendererRatioToUV", kNotPlaced},
    {"Tamsel.Utilities.ShaderSwitcher", kNotPlaced},
    {"Tamsel.Videos.Output.Audio.AudioSourceTarget", kNotPlaced},
    {"Tamsel.WebViews.NativeWebViewRestrictionsListener", kAppleOnly},
    {"TrackedDolly", kNotPlaced},
};

// Reads the whole file as bytes, with no translation of line ends. A file that cannot be opened
// gives an empty string and no error: the two scans then find no names in it, while the JSON parse
// of the debug grids throws.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every string value of a "type" key in a JSON text (the type of a component
// or a data asset; other "type" keys, such as a light's, name no registered
// type and are passed over by the caller).
void CollectTypeValues(const std::string& text, std::set<std::string>& out) {
    // The quotes are part of what is searched for, so a longer key such as "subtype" does not
    // match. This is a text search and not a JSON parse, so nesting plays no part: a component
    // deep inside a scene is found like one at the top.
    static constexpr std::string_view kKey = "\"type\"";
    // The search goes on right behind the key just found, whether or not a value was taken from
    // it, so the continue statements below cannot meet the same key again.
    for (std::size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + kKey.size())) {
        // JSON allows spaces and line breaks on both sides of the colon, so they are stepped over
        // before and after it. The cast to unsigned char is needed because std::isspace is
        // undefined for negative values, which bytes above 127 give where char is signed.
        std::size_t i = at + kKey.size();
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // Passes over a "type" that is itself a value, as in "kind": "type", since a comma or a
        // bracket follows it and not a colon.
        if (i >= text.size() || text[i] != ':') continue;
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // A value that is no string, such as the 2 in "type": 2, cannot name a registered type;
        // the search goes on with the next key.
        if (i >= text.size() || text[i] != '"') continue;
        const std::size_t end = text.find('"', i + 1);
        // With no quote left in the text no further quoted key can follow, so the whole search
        // ends here.
        if (end == std::string::npos) break;
        // Takes what stands between the two quotes, with escapes left as written. In "type":
        // "RawImage" the opening quote is at i and the closing one at i + 9, so the eight
        // characters from i + 1 on are kept.
        out.insert(text.substr(i + 1, end - i - 1));
    }
}

// The last identifier of a C++ type name ("A::B<C>" gives "B").
std::string LastIdentifier(std::string name) {
    // The template arguments have to go first, since they may hold a :: of their own: for
    // A::B<C::D> the rfind below would otherwise stop inside them and give D> instead of B. An
    // argument list cut off before its closing bracket, such as B<C, is handled as well.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.resize(angle);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    // A name without a namespace comes back whole; otherwise the two characters of the last :: are
    // skipped, so Racing::Flipper gives Flipper. Sources write as much of the namespace as their
    // scope needs, and the last part is what the spellings have in common.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Gives the type's name as C++ writes it, which is what can be compared with source text. With the
// Itanium C++ ABI, type_info's name() is mangled: A::B reads N1A1BE there.
std::string CppName(const Engine::TypeInfo& type) {
    int status = 0;
    // Given no buffer, __cxa_demangle allocates its result with malloc, so it has to be released
    // with free and not with delete; the unique_ptr's deleter sees to that. On failure the status
    // is not 0, and the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.type().name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.type().name());
}

// The type arguments of every AddComponent<T>, GetOrAddComponent<T> and
// MakeComponent<T> in a source text, of every SingletonComponent<T> (a
// singleton adds itself when first asked for), by their last identifier.
void CollectAddedTypes(const std::string& text, std::set<std::string>& out) {
    // AddComponent< finds GetOrAddComponent< too, as the search does not ask for the start of a
    // word. The opening bracket belongs to the pattern, so a mention without a type argument is
    // not taken.
    for (const std::string_view call : {std::string_view("AddComponent<"), std::string_view("MakeComponent<"),
                                        std::string_view("SingletonComponent<")}) {
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + call.size())) {
            const std::size_t begin = at + call.size();
            // The argument ends at the first > or (, with no matching of brackets.
            // AddComponent<UI::Overlay>() gives UI::Overlay and puts Overlay in the set;
            // AddComponent<B<C>>() gives B<C, which LastIdentifier cuts to B.
            const std::size_t end = text.find_first_of(">(", begin);
            // Neither character occurs in the rest of the text, so a later match of the same
            // pattern could not be closed either.
            if (end == std::string::npos) break;
            // A template's own AddComponent<T> puts T in the set as well. That counts as a use
            // only for a component whose last identifier is T itself.
            out.insert(LastIdentifier(text.substr(begin, end - begin)));
        }
    }
}

class ContentCoverageTest : public EngineTesting::EngineTest {};

// Goes over the registry twice: first to gather the types that content holds or code adds, with
// their bases, then to set them against kLeftOut. The list is checked both ways, so an unused type
// that is not listed, a listed type that is used and a listed name that is not registered each
// fail the test.
TEST_F(ContentCoverageTest, EveryRegisteredComponentIsHeldByContentOrAddedByCodeOrListedWithItsReason) {
    // Has to come before the registry is first asked, since Find and All can give just the types
    // registered by then.
    Tamsel::Racing::RegisterAppTypes();
    const fs::path source = EngineTesting::SourceDir();

    // The two kinds of evidence are kept apart because they name types differently: a document
    // gives the registered name, which Find turns into a TypeInfo, while a source gives a C++
    // identifier, which can be compared by spelling alone.
    std::set<const Engine::TypeInfo*> held;
    std::set<std::string> names;
    // Walks the whole tree, so a document in a subfolder counts like one at the top. Being there
    // is enough: whether another document or the code refers to it is not asked.
    for (const auto& entry : fs::recursive_directory_iterator(source / "resources")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            CollectTypeValues(ReadText(entry.path()), names);
    }
    // The debug grids' placer adds to each scene it names the grid type the document gives.
    const nlohmann::json grids = nlohmann::json::parse(ReadText(source / "resources/Configs/DebugButtonGrids.json"));
    // Here the type is the value under a scene's name and has no "type" key, so the scan above
    // passes it by. A value that is not a string makes get throw, which fails the test.
    for (const auto& [scene, type] : grids.items()) names.insert(type.get<std::string>());
    for (const std::string& name : names) {
        // This is what lets the scan collect type values freely: Find gives null for a string that
        // is not registered, and a null is not inserted. A type misspelt in a document is dropped
        // here too and shows up at most as a type that seems unused.
        if (const Engine::TypeInfo* type = Engine::TypeRegistry::Find(name)) held.insert(type);
    }

    std::set<std::string> added;
    // The tests folder is not among these, so a component added by its tests alone still counts as
    // unused. If one of the folders is renamed, the iterator's constructor throws, so the scan
    // cannot shrink unnoticed.
    for (const char* folder : {"engine", "framework", "game", "tools", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            const auto extension = entry.path().extension();
            // Headers are read as well, since templates and inline functions there can add
            // components. A source with another extension would have to be admitted here before
            // its additions count.
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
                CollectAddedTypes(ReadText(entry.path()), added);
        }
    }

    // A type is met in the game when it or a type derived from it is held or added (a base class is met
    // through the types built on it).
    std::set<const Engine::TypeInfo*> met;
    // This pass gathers and judges nothing yet. A base may come before the derived type through
    // which it is met, so a verdict given in this loop would depend on the registry's order.
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::All()) {
        if (!type->IsComponent()) continue;
        // Either kind of evidence is enough. The C++ name is cut to its last identifier on this
        // side too, so that a component A::B matches a source's AddComponent<B>. One such call
        // therefore meets each component that ends in B, whatever its namespace.
        if (held.count(type) == 0 && added.count(LastIdentifier(CppName(*type))) == 0) continue;
        // Starts with the type itself and climbs until there is no further base. If C derives from
        // B and B from A, a document that holds C alone puts all three in met. A base that is not
        // a component may land there too without effect, as the second pass asks about components
        // alone.
        for (const Engine::TypeInfo* base = type; base != nullptr; base = base->base()) met.insert(base);
    }

    // The two lists are opposite failures with opposite remedies: a type in unused needs a use or
    // an entry with its reason, and one in listedButUsed needs its entry removed.
    std::vector<std::string> unused;
    std::vector<std::string> listedButUsed;
    int components = 0;
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::All()) {
        if (!type->IsComponent() || !type->CanCreate()) continue;  // documents can hold only these
        // Counts the types judged, for the check further down that the registry was filled.
        ++components;
        // Of the four cases two are in order: used and not listed, or unused and listed. The other
        // two go to one list each.
        const bool used = met.count(type) != 0;
        const bool listed = kLeftOut.count(type->name()) != 0;
        // Gives both names: the registered one is the key an entry in kLeftOut needs, and the C++
        // one is what to look for in the sources.
        if (!used && !listed) unused.push_back(type->name() + " (" + CppName(*type) + ")");
        if (used && listed) listedButUsed.push_back(type->name());
    }
    // Puts the report in order of name, whatever order the registry gives.
    std::sort(unused.begin(), unused.end());
    // Stops the test at once when little or nothing was registered. Both lists could then be empty
    // for want of types, and each entry of kLeftOut would fail below in place of this one message.
    ASSERT_GT(components, 100) << "the app's types were not registered";
    for (const auto& [name, reason] : kLeftOut) {
        // The pass above starts from the registry and so cannot notice an entry whose type was
        // renamed, removed or misspelt; this check goes the other way, from the list to the
        // registry.
        EXPECT_NE(Engine::TypeRegistry::Find(name), nullptr) << "listed but not registered: " << name;
        EXPECT_FALSE(reason.empty()) << name;
    }

    // The names are joined first so that one failure shows them together, each on a line of its
    // own, instead of one failure for each type.
    std::ostringstream report;
    for (const std::string& name : unused) report << "\n  " << name;
    EXPECT_TRUE(unused.empty()) << unused.size()
                                << " registered component types that no shipped document holds, no code adds and "
                                   "the list of those left out does not give:"
                                << report.str();
    std::ostringstream stale;
    for (const std::string& name : listedButUsed) stale << "\n  " << name;
    // Kept apart from the check before it, and both are EXPECTs, so one run reports missing and
    // outdated entries together.
    EXPECT_TRUE(listedButUsed.empty()) << "listed as left out but used now:" << stale.str();
}

}  // namespace
