// The builder state that saves the track when the player leaves by the race
// button or a confirmed back button. A track without a name first runs the
// naming payoff: the blimp arrives, the map-name popup gives the name, the
// track is saved under it with its thumbnails, and the blimp shows the name
// until the payoff ends or the player skips it. A named track is saved at
// once. At its end the builder's back action runs (back button) or
// RACING_SELECTION starts (race button). SAVE_MAP never waits on nothing: a
// payoff that does not load, or lacks its component, is logged and left out
// (the popup opens at once), and a popup closed without a name cancels the
// state back to PLAY.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/utilities/Timer.h"
#include "game/builder/BuilderModeState.h"
#include "game/framework/saving/FileSaveResult.h"
#include "game/framework/states/ParameterDictionary.h"
#include "game/rendering/AssetLoader.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class BuilderModePayoff;
namespace Grids {
class StageData;
}

class BuilderModeSaveMapState : public BuilderModeState {
public:
    static constexpr std::string_view BUILDER_PAYOFF_ID = "BuilderPayoff";
    static constexpr std::string_view MAP_NAME_PARAMETER_KEY = "MapNameParameter";
    static constexpr std::string_view MAP_NAME_POPUP_ACTION = "GO_TO_MAP_NAME_POPUP";
    static constexpr std::string_view MAP_NAME_POPUP_VIEW = "MAP_NAME_POPUP";
    static constexpr std::string_view NEW_TRACK_NAME = "NEW TRACK";
    static constexpr std::string_view TRACK_UNTITLED_KEY = "TRACK_UNTITLED";

    BuilderModeSaveMapState();
    ~BuilderModeSaveMapState() override;

    /// The three name slots of a track name split at single spaces (empty
    /// pieces kept): one piece fills the middle; two fill first and middle;
    /// three or more give the first, the last, and the rest between them
    /// joined by single spaces as the middle.
    static void SplitName(std::string_view fullName, std::string& firstWord, std::string& middleWord,
                          std::string& lastWord);
    /// A track without a record, or named "NEW TRACK" or the localised
    /// "TRACK_UNTITLED" (empty without a localisation service), has no name yet.
    static bool IsUnnamed(const Grids::StageData* stageData);
    /// The stage's saved record of the track being built, or null.
    static const Grids::StageData* CurrentStageData();

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    /// The name is on the blimp: the skip panel's timer has started or finished.
    bool IsShowingNamePayoff() const { return m_StateTimer.IsStarted() || m_StateTimer.IsDone(); }
    bool ShouldPlayPayoffSequence() const { return m_ShouldPlayPayoffSequence; }
    /// The map-name popup is open and its answer awaited.
    bool IsWaitingForMapName() const { return m_IsWaitingForMapName; }
    BuilderModePayoff* Payoff() const { return m_BuilderPayoff.get(); }
    float StateDuration() const { return m_StateDuration; }
    /// The catalog key of the payoff (BUILDER_PAYOFF_ID unless the scene names another).
    const std::string& PayoffKey() const { return m_PayoffKey; }
    void SetPayoffKey(std::string key) { m_PayoffKey = std::move(key); }

    /// The same as the skip button: the payoff skipped, the state ended.
    void SkipPayoff();
    /// The payoff's clean-up, its node destroyed, its asset released.
    void CleanUpBuilderPayoff();
    /// Shows the saved name on the blimp and, after m_StateDuration, the skip panel.
    void ShowMapName();
    /// The screen regained the focus: the map-name popup's answer, if it is one.
    void OnStageFocusGain(const ParameterDictionary& parameters);

    static void DescribeFields(Engine::FieldTable<BuilderModeSaveMapState>& fields);

private:
    void LoadPayoff();
    void OnPayoffLoaded();
    void OnPayoffInstantiated(Engine::GameObject* node);
    /// The payoff is left out: logged, and the map-name popup opens at once.
    void SkipMissingPayoff(std::string_view why);
    void OpenMapNamePopup();
    void SaveMap(const std::string& mapName, bool hasDisconnectedStartTrack);
    void OnAllScreenshotsTaken(Utilities::eFileSaveResult result);
    void OnPayoffDone();
    void OnSkipButtonFired();
    void ShowSkipPanel();
    void ListenToFocusGain(bool listen);
    void ListenToSkipButton(bool listen);
    void StopWaiting();

    float m_StateDuration = 5.0f;                          // seconds of the name before the skip panel
    Engine::Ref<Engine::Transform> m_BlimpTimelineAnchor;  // the blimp's arrival follows it
    std::string m_PayoffKey{BUILDER_PAYOFF_ID};            // the payoff's catalog key
    AssetLoader::HandlePtr m_BuilderModePayoffLoader;      // the loaded "BuilderPayoff"
    Engine::Ref<BuilderModePayoff> m_BuilderPayoff;        // the payoff's component, once instantiated
    bool m_ShouldPlayPayoffSequence = false;               // the track has no name yet
    Tamsel::Utilities::Timer m_StateTimer{0.0f, false};    // the name's time before the skip panel
    bool m_IsListeningToFocusGain = false;
    bool m_IsListeningToScreenshots = false;
    bool m_IsListeningToSkipButton = false;
    bool m_IsWaitingForMapName = false;
    int m_LoadGeneration = 0;  // a payoff that arrives after the state moved on is dropped
};

}  // namespace Tamsel::Racing
