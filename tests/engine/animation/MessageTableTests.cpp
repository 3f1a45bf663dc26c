/*
 * Checks how messages sent by name to a game object reach the handlers its components have
 * registered. The parameter type of a handler selects the part of the message it is given. Send
 * returns how many handlers it called, and the tests compare that number with what the handlers
 * recorded. A handler may change the table or destroy its own object while a send is running.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/MessageTable.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

struct Receiver : Behaviour {
    std::vector<std::string> got;
};

class MessageTableTest : public EngineTesting::EngineTest {};

}  // namespace

TEST_F(MessageTableTest, HandlersTakeThePartOfTheArgumentTheyDeclare) {
    GameObject* go = GameObject::Create("Target");
    auto* r = go->AddComponent<Receiver>();
    MessageTable::Register(r, "Text", [r](std::string_view s) { r->got.push_back("text:" + std::string(s)); });
    MessageTable::Register(r, "Owned", [r](const std::string& s) { r->got.push_back("owned:" + s); });
    // Scaling by ten and cutting to an int logs 2.5 as "25"; std::to_string on the float itself
    // would add six decimals.
    MessageTable::Register(r, "Float",
                           [r](float f) { r->got.push_back("float:" + std::to_string(static_cast<int>(f * 10))); });
    MessageTable::Register(r, "Int", [r](int i) { r->got.push_back("int:" + std::to_string(i)); });
    MessageTable::Register(r, "Whole",
                           [r](const MessageArgument& a) { r->got.push_back(a.animationEvent ? "event" : "plain"); });

    AnimationEvent e;
    e.stringParameter = "hi";
    e.floatParameter = 2.5f;
    e.intParameter = 4;
    for (const char* name : {"Text", "Owned", "Float", "Int", "Whole"}) {
        e.functionName = name;
        EXPECT_EQ(MessageTable::Send(go, e), 1) << name;
    }
    EXPECT_EQ(r->got, (std::vector<std::string>{"text:hi", "owned:hi", "float:25", "int:4", "event"}));

    // Registering again replaces; other objects and names are not reached.
    r->got.clear();
    // The count of 1 below shows that the earlier "Int" handler was replaced and not kept beside
    // this one.
    MessageTable::Register(r, "Int", [r](int) { r->got.push_back("replaced"); });
    MessageArgument plain;
    EXPECT_EQ(MessageTable::Send(go, "Int", plain), 1);
    EXPECT_EQ(MessageTable::Send(GameObject::Create("Other"), "Int", plain), 0);
    EXPECT_EQ(MessageTable::Send(go, "Nothing", plain), 0);
    EXPECT_EQ(r->got, (std::vector<std::string>{"replaced"}));
    EXPECT_TRUE(MessageTable::Unregister(r, "Int"));
    EXPECT_FALSE(MessageTable::HasReceiver(go, "Int"));
}

TEST_F(MessageTableTest, HandlersMayChangeTheTableOrDestroyTheirObjectWhileCalled) {
    GameObject* go = GameObject::Create("Target");
    auto* a = go->AddComponent<Receiver>();
    auto* b = go->AddComponent<Receiver>();
    int calls = 0;
    MessageTable::Register(a, "Ping", [&] {
        ++calls;
        // b's "Ping" handler has not had its turn yet. Once removed here it is skipped, so Send
        // returns 1 and calls stays at 1.
        MessageTable::UnregisterAll(b);
        MessageTable::Register(a, "Pong", [] {});
    });
    MessageTable::Register(b, "Ping", [&] { ++calls; });
    EXPECT_EQ(MessageTable::Send(go, "Ping"), 1);
    EXPECT_EQ(calls, 1);

    // Destroying go takes a and b with it, so neither pointer may be used after this send.
    MessageTable::Register(a, "Boom", [go] { Object::DestroyImmediate(go); });
    MessageTable::Register(b, "Boom", [&] { ++calls; });
    EXPECT_EQ(MessageTable::Send(go, "Boom"), 1) << "the object went away: nobody after it is called";
    EXPECT_EQ(calls, 1);

    ScopedLogCapture capture;
    // Built on the stack and not through AddComponent, so it belongs to no game object and
    // Register logs an error.
    Receiver loose;
    MessageTable::Register(&loose, "X", [] {});
    EXPECT_TRUE(capture->Contains(LogType::Error, "not on an object"));
}
