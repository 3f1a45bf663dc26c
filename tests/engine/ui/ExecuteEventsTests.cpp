/*
 * Checks how ExecuteEvents::Execute hands one event to the handler components of a single object.
 * Each test attaches recorders to a fresh target, runs a drag through Execute and then compares
 * the returned flag with the labels the recorders left in a global list. Because that list
 * outlives a test, SetUp has to clear it before the recorders run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::ExecuteEvents;
using Engine::GameObject;
using Engine::IDragHandler;
using Engine::PointerEventData;

std::vector<std::string> g_HandlerCalls;

/// Records each drag it receives under its label; may throw instead.
class DragRecorder : public Engine::Behaviour, public IDragHandler {
public:
    std::string label;
    bool throws = false;
    void OnDrag(PointerEventData&) override {
        // The throw comes before the push, so a failing call leaves no label and the list shows
        // just the handlers that finished.
        if (throws) throw std::runtime_error("drag handler failed");
        g_HandlerCalls.push_back(label);
    }
};

class ExecuteEventsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_HandlerCalls.clear();
        target = GameObject::Create("Target");
        system = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    DragRecorder* AddRecorder(std::string label) {
        DragRecorder* recorder = target->AddComponent<DragRecorder>();
        recorder->label = std::move(label);
        return recorder;
    }
    GameObject* target = nullptr;
    Engine::EventSystem* system = nullptr;
};

TEST_F(ExecuteEventsTest, EveryEnabledHandlerIsCalledInComponentOrder) {
    AddRecorder("first");
    AddRecorder("disabled")->setEnabled(false);
    AddRecorder("last");
    PointerEventData data(system);
    EXPECT_TRUE(ExecuteEvents::Execute(target, data, &IDragHandler::OnDrag));
    EXPECT_EQ(g_HandlerCalls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(data.eventSystem(), system);
}

TEST_F(ExecuteEventsTest, InactiveOrMissingTargetsReceiveNothing) {
    AddRecorder("only");
    PointerEventData data(system);
    EXPECT_FALSE(ExecuteEvents::Execute(GameObject::Create("Plain"), data, &IDragHandler::OnDrag)) << "no handler";
    EXPECT_FALSE(ExecuteEvents::Execute<IDragHandler>(nullptr, data, &IDragHandler::OnDrag));
    // The recorder stays enabled here, so the false result comes from the inactive object alone.
    target->SetActive(false);
    EXPECT_FALSE(ExecuteEvents::Execute(target, data, &IDragHandler::OnDrag));
    EXPECT_TRUE(g_HandlerCalls.empty());
}

TEST_F(ExecuteEventsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    AddRecorder("broken")->throws = true;
    AddRecorder("after");
    // The capture has to exist before Execute runs, because the exception is logged during that
    // call.
    Engine::ScopedLogCapture capture;
    PointerEventData data(system);
    // One handler out of two failing does not turn the result false, and the exception does not
    // reach the caller.
    EXPECT_TRUE(ExecuteEvents::Execute(target, data, &IDragHandler::OnDrag));
    EXPECT_EQ(g_HandlerCalls, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(capture->Contains("drag handler failed"));
}

}  // namespace
