/*
 * Simulates a drag on a node and checks which handlers run, in what order and with which event.
 * Two small behaviours on the same node act as receivers: one implements the begin, drag and end
 * stages and logs them, the other implements the end stage alone. The tests then read the logs
 * directly after the call, without advancing a frame, so the simulation has to finish before it
 * returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/EventSystemExtensions.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::PointerEventData;
using Tamsel::Extensions::EventSystemExtensions;

/// Records the drag stages it receives and the event each came with.
class DragTarget : public Engine::Behaviour,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    std::vector<std::string> stages;
    // The addresses serve to compare identity after the drag and are not dereferenced, so the
    // events need not outlive the call.
    std::vector<const PointerEventData*> events;
    GameObject* dragged = nullptr;
    Engine::EventSystem* system = nullptr;

    void OnBeginDrag(PointerEventData& data) override { Record("begin", data); }
    void OnDrag(PointerEventData& data) override { Record("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Record("end", data); }

private:
    // The dragged object and the event system are copied out here, while the event is certainly
    // alive. Each stage overwrites them, so after a full drag they hold what the end stage saw.
    void Record(std::string stage, PointerEventData& data) {
        stages.push_back(std::move(stage));
        events.push_back(&data);
        dragged = data.pointerDrag.get();
        system = data.eventSystem();
    }
};

/// Handles only the end of a drag.
class DropOnly : public Engine::Behaviour, public Engine::IEndDragHandler {
public:
    int ends = 0;
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

using EventSystemExtensionsTest = EngineTesting::EngineTest;

TEST_F(EventSystemExtensionsTest, OneEventGoesThroughBeginDragAndEndInOrder) {
    auto* system = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    GameObject* node = GameObject::Create("Card");
    // Both receivers sit on the same node, so one simulated drag has to reach more than one
    // component there.
    auto* target = node->AddComponent<DragTarget>();
    auto* drop = node->AddComponent<DropOnly>();

    EventSystemExtensions::SimulateDragAndDrop(system, node);

    // The order matters as well as the set: a drag before its begin, or a repeated stage, would
    // fail this comparison.
    EXPECT_EQ(target->stages, (std::vector<std::string>{"begin", "drag", "end"}));
    ASSERT_EQ(target->events.size(), 3u);
    EXPECT_EQ(target->events[0], target->events[1]) << "one event for the three stages";
    EXPECT_EQ(target->events[1], target->events[2]);
    EXPECT_EQ(target->dragged, node);
    EXPECT_EQ(target->system, system);
    EXPECT_EQ(drop->ends, 1) << "handlers of only some stages get those";
}

TEST_F(EventSystemExtensionsTest, MissingArgumentsAreNamed) {
    auto* system = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    try {
        EventSystemExtensions::SimulateDragAndDrop(system, nullptr);
        FAIL() << "expected ArgumentNullException";
    } catch (const Tamsel::ArgumentNullException& e) {
        // The message is searched for the parameter name, so its remaining wording may change
        // freely.
        EXPECT_NE(std::string(e.what()).find("sceneNode"), std::string::npos) << e.what();
    }
    // The node is valid here, so the missing event system is the sole cause of the exception.
    EXPECT_THROW(EventSystemExtensions::SimulateDragAndDrop(nullptr, GameObject::Create("Card")),
                 Tamsel::ArgumentNullException);
}

}  // namespace
