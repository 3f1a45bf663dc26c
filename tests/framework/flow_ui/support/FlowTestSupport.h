// What the screen-flow tests share: a fresh engine with a resources folder
// of the test's own (flow documents and camera templates written per test),
// view scenes built in code around a view that records every life-cycle
// call it receives, and helpers to start the flow and run frames.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/flow_ui/views/ViewComponent.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"

namespace FlowTesting {

using Tamsel::Flow::FlowManager;
using Tamsel::Flow::ParameterDictionary;
using Tamsel::Flow::View;
using Tamsel::Flow::ViewStateId;

/// The text of a parameter, "" when it is absent or not a text.
inline std::string Text(const ParameterDictionary& parameters, std::string_view key) {
    const std::string* value = Tamsel::Flow::FindParameter<std::string>(parameters, key);
    return value ? *value : std::string();
}

/// A view that records its calls (with the parameters of each) and can
/// refuse actions, hold its sequences open and stay loading.
class RecordingView : public View {
public:
    std::vector<std::string> Calls;
    std::map<std::string, ParameterDictionary> Received;  // the parameters of each call's last time
    std::string HandledAction;
    bool Refuse = false;
    bool HoldOpening = false;  // the opening and focus-gaining sequences wait for EndSequence
    bool HoldClosing = false;  // the closing and focus-losing sequences wait for EndSequence
    bool LoadsSlowly = false;  // IsLoading stays set after OnViewLoading until FinishLoading

    std::string Last() const { return Calls.empty() ? std::string() : Calls.back(); }
    int Count(std::string_view call) const {
        int n = 0;
        for (const auto& c : Calls) n += c == call;
        return n;
    }

    void OnViewLoading(const ParameterDictionary& p) override {
        Record("OnViewLoading", p);
        if (LoadsSlowly) StartLoading();
        View::OnViewLoading(p);
    }
    void FinishLoading() { StopLoading(); }
    void OnViewLoaded(const ParameterDictionary& p) override {
        Record("OnViewLoaded", p);
        View::OnViewLoaded(p);
    }
    void OpenView(const ParameterDictionary& p) override {
        Record("OpenView", p);
        View::OpenView(p);
    }
    void GainFocus(const ParameterDictionary& p) override {
        Record("GainFocus", p);
        View::GainFocus(p);
    }
    void CloseView(const ParameterDictionary& p) override {
        Record("CloseView", p);
        View::CloseView(p);
    }
    void LoseFocus(const ParameterDictionary& p) override {
        Record("LoseFocus", p);
        View::LoseFocus(p);
    }
    void HandleAction(std::string_view key, const ParameterDictionary& p) override {
        HandledAction = std::string(key);
        Record("HandleAction", p);
        View::HandleAction(key, p);
    }
    bool OnTriggerAction(std::string_view key, const ParameterDictionary& p) override {
        return View::OnTriggerAction(key, p) && !Refuse;
    }

    void StartOpeningSequence() override {
        Hold(HoldOpening, [this] { View::StartOpeningSequence(); });
    }
    void StartFocusGainingSequence() override {
        Hold(HoldOpening, [this] { View::StartFocusGainingSequence(); });
    }
    void StartClosingSequence() override {
        Hold(HoldClosing, [this] { View::StartClosingSequence(); });
    }
    void StartFocusLosingSequence() override {
        Hold(HoldClosing, [this] { View::StartFocusLosingSequence(); });
    }
    /// Ends the sequence that is being held.
    void EndSequence() {
        auto held = std::move(m_Held);
        m_Held = nullptr;
        if (held) held();
    }

private:
    void Record(std::string call, const ParameterDictionary& p) {
        Received[call] = p;
        Calls.push_back(std::move(call));
    }
    void Hold(bool hold, std::function<void()> run) {
        if (hold)
            m_Held = std::move(run);
        else
            run();
    }

    std::function<void()> m_Held;
};

/// A view component that records the calls it hears.
class RecordingComponent : public Tamsel::Flow::ViewComponent {
public:
    std::vector<std::string>* Log = nullptr;  // shared with the test
    std::string Name;
    bool Refuse = false;

    bool OnTriggerAction(std::string_view, const ParameterDictionary&) override {
        Note("OnTriggerAction");
        return !Refuse;
    }
    void OnViewLoaded(const ParameterDictionary&) override { Note("OnViewLoaded"); }
    void OpenView(const ParameterDictionary&) override { Note("OpenView"); }
    void StartOpeningSequence() override { Note("StartOpeningSequence"); }
    void OnViewOpened() override { Note("OnViewOpened"); }
    void CloseView(const ParameterDictionary&) override { Note("CloseView"); }
    void OnViewClosed() override { Note("OnViewClosed"); }
    void LoseFocus(const ParameterDictionary&) override { Note("LoseFocus"); }
    void OnFocusLost() override { Note("OnFocusLost"); }
    void GainFocus(const ParameterDictionary&) override { Note("GainFocus"); }
    void OnFocusGain() override { Note("OnFocusGain"); }
    void HandleAction(std::string_view, const ParameterDictionary&) override { Note("HandleAction"); }
    void OnViewLoading(const ParameterDictionary&) override { Note("OnViewLoading"); }

private:
    void Note(const char* call) {
        if (Log) Log->push_back(Name + "." + call);
    }
};

class FlowTest : public CoreSpineTesting::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        Tamsel::Flow::RegisterFlowUiTypes();
        WriteResource(
            "Templates/Cameras/MainCamera.json",
            R"({"name": "MainCamera", "components": [{"type": "Camera", "fields": {"orthographic": true}}]})");
        WriteResource("Templates/Cameras/GUICamera.json",
                      R"({"name": "GUICamera", "components": [{"type": "Camera", "fields": {"orthographic": true}}]})");
    }

    /// Writes the main flow document.
    void WriteFlow(std::string_view xml) { WriteResource("XML/Flow.xml", xml); }

    /// A scene `name` whose root object (of that name) holds a recording view.
    static void AddViewScene(const std::string& name, std::function<void(RecordingView&)> setUp = {}) {
        Engine::SceneManager::RegisterSceneBuilder(name, [name, setUp](Engine::Scene scene) {
            auto* view = Engine::GameObject::Create(name, scene)->AddComponent<RecordingView>();
            if (setUp) setUp(*view);
        });
    }

    static FlowManager& Flow() { return *FlowManager::Instance(); }

    /// Reads the flow document and opens the initial view.
    void StartFlow(std::string_view initialViewKey) {
        Flow().Initialize("XML/Flow", "", initialViewKey);
        Flow().Launch();
        Frames(2);
    }

    /// The live recording view whose object has the name (the last one found).
    static RecordingView* ViewNamed(std::string_view name) {
        RecordingView* found = nullptr;
        for (RecordingView* view : Engine::FindObjectsOfType<RecordingView>())
            if (view->gameObject()->name() == name) found = view;
        return found;
    }

    static RecordingView* Top() { return dynamic_cast<RecordingView*>(Flow().CurrentView()); }

    static bool TouchesOn() {
        return Tamsel::Input::TouchManager::IsInstanceNull() ||
               Tamsel::Input::TouchManager::Instance()->IsHandlingTouches();
    }

    /// Runs frames until the flow is idle (at most `limit`).
    void RunUntilIdle(int limit = 30) {
        for (int i = 0; i < limit && Flow().IsBusy(); ++i) Frame();
    }
};

}  // namespace FlowTesting
