// The shipped screen flow started on a view of the test's own that refuses
// every action and keeps what it was asked: the tests see the actions game
// code triggers, with their parameters, and no screen changes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/ViewNode.h"
#include "framework/flow_ui/views/View.h"

namespace RaceTesting {

class ActionRecordingView final : public Tamsel::Flow::View {
public:
    struct Asked {
        std::string key;
        Tamsel::Flow::ParameterDictionary parameters;
    };
    bool OnTriggerAction(std::string_view key, const Tamsel::Flow::ParameterDictionary& parameters) override {
        asked.push_back({std::string(key), parameters});
        if (onAsked) onAsked(key);
        return false;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const Asked& a : asked) keys.push_back(a.key);
        return keys;
    }
    std::vector<Asked> asked;
    std::function<void(std::string_view)> onAsked;  // optional: what an action does at once
};

/// Starts the flow on the recording view; `frames` runs engine frames until it is current.
template <typename RunFrames>
ActionRecordingView* StartRecordingFlow(RunFrames frames) {
    using Tamsel::Flow::FlowManager;
    constexpr const char* kKey = "ACTION_RECORDER";
    constexpr const char* kScene = "ActionRecorder";
    Engine::SceneManager::RegisterSceneBuilder(kScene, [](Engine::Scene scene) {
        Engine::GameObject::Create(kScene, scene)->AddComponent<ActionRecordingView>();
    });
    FlowManager& flow = *FlowManager::Instance();
    flow.Initialize("XML/Flow", "", kKey);
    flow.Views.Set(kKey, std::make_shared<Tamsel::Flow::ViewNode>(kKey, kScene));
    flow.Launch();
    frames();
    return dynamic_cast<ActionRecordingView*>(flow.CurrentView());
}

}  // namespace RaceTesting
