// The stage as a mode's states and button layer see it, for tests: it keeps
// every flow action asked of it with its parameters, the stage chosen for the
// next race and the memory checks, holds saved-track records when asked to,
// and raises its focus-gain event when the test delivers a popup's answer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/stage/GameContextProperties.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/files/StageDataManager.h"

namespace ModeStageTesting {

class RecordingModeStage final : public Tamsel::Racing::IModeStage {
public:
    struct Action {
        std::string key;
        Tamsel::Racing::ParameterDictionary parameters;
        bool isPopUp = false;
    };

    /// Without records StageRecords() is null, as on a stage that has none.
    explicit RecordingModeStage(std::string id, bool withRecords = false)
        : m_Id(std::move(id)),
          records(withRecords ? std::make_unique<Tamsel::Racing::Grids::StageDataManager>() : nullptr) {}

    const std::string& ModeStageId() const override { return m_Id; }
    void TriggerFlowAction(const std::string& actionKey, const Tamsel::Racing::ParameterDictionary& parameters,
                           bool isPopUp) override {
        actions.push_back({actionKey, parameters, isPopUp});
    }
    FocusGainEvent& OnFocusGainActionTriggered() override { return focusGain; }
    Tamsel::Racing::Grids::StageDataManager* StageRecords() const override { return records.get(); }
    void SetSelectedStageId(std::string_view stageId) override { selected = stageId; }
    void CheckSufficientMemory() override { ++memoryChecks; }
    bool IsPaused() const override { return paused; }
    void SetIsPaused(bool isPaused, bool) override { paused = isPaused; }
    void SetDeltaTimeMultiplier(float value) override { deltaTimeMultiplier = value; }
    float DeltaTimeMultiplier() const override { return deltaTimeMultiplier; }
    Tamsel::Racing::GameContextProperties* ModeContextProperties() const override { return properties.get(); }

    /// The actions' keys in order, a popup's followed by " (popup)".
    std::vector<std::string> ActionKeys() const {
        std::vector<std::string> keys;
        for (const Action& action : actions) keys.push_back(action.isPopUp ? action.key + " (popup)" : action.key);
        return keys;
    }

private:
    std::string m_Id;

public:
    std::unique_ptr<Tamsel::Racing::Grids::StageDataManager> records;
    std::vector<Action> actions;
    std::string selected;
    int memoryChecks = 0;
    bool paused = false;
    float deltaTimeMultiplier = 1.0f;
    std::shared_ptr<Tamsel::Racing::GameContextProperties> properties =
        std::make_shared<Tamsel::Racing::GameContextProperties>();
    FocusGainEvent focusGain;
};

}  // namespace ModeStageTesting
