/*
 * Checks event channels that are shared assets, so that senders and listeners need not know each
 * other. An invoker component raises its channel, the channel calls its Invoked listeners, and a
 * handler component subscribed there passes the value to its own Response. Handlers subscribe
 * while enabled, and changing their channel moves the subscription.
 */
#include "framework/core/events/ScriptableEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/content/DataAsset.h"
#include "framework/core/events/ScriptableEventHandler.h"
#include "framework/core/events/ScriptableEventInvoker.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Events;

class ScoreEvent : public ScriptableEvent<int> {};
class NameEvent : public ScriptableEvent<std::shared_ptr<std::string>> {};
class ScoreHandler : public ScriptableEventHandler<int> {};
class ScoreInvoker : public ScriptableEventInvoker<int> {};

class ScriptableEventTest : public EngineTesting::EngineTest {
protected:
    // A handler on its own object whose response records what reaches it.
    ScoreHandler* MakeHandler(const std::shared_ptr<ScoreEvent>& channel) {
        auto* handler = Engine::GameObject::Create("Handler")->AddComponent<ScoreHandler>();
        // The response is attached before the channel, so the handler is complete by the time it
        // starts to listen. The fixture's address identifies the listener.
        handler->Response().Add({this, [this](int value) { received.push_back(value); }});
        handler->SetEvent(channel);
        return handler;
    }

    std::vector<int> received;
};

TEST_F(ScriptableEventTest, InvokeWithoutArgumentsPassesTheZeroValue) {
    auto scores = Engine::DataAsset::CreateInstance<ScoreEvent>();
    auto names = Engine::DataAsset::CreateInstance<NameEvent>();
    std::vector<int> numbers;
    bool gotNone = false;
    scores->Invoked.Add({this, [&](int value) { numbers.push_back(value); }});
    names->Invoked.Add({this, [&](std::shared_ptr<std::string> name) { gotNone = name == nullptr; }});
    // Through the base interface the sender does not need to know the value type; listeners then
    // receive a default value, 0 for int and a null pointer for the shared string.
    IEvent<>& untyped = *scores;
    untyped.Invoke();
    scores->Invoke(7);
    names->Invoke();
    EXPECT_EQ(numbers, (std::vector<int>{0, 7}));
    EXPECT_TRUE(gotNone);
}

TEST_F(ScriptableEventTest, HandlersListenWhileEnabled) {
    auto channel = Engine::DataAsset::CreateInstance<ScoreEvent>();
    ScoreHandler* handler = MakeHandler(channel);
    channel->Invoke(1);
    handler->setEnabled(false);
    channel->Invoke(2);
    handler->setEnabled(true);
    // Enabling twice must not subscribe twice; otherwise 3 would arrive two times and the count
    // below would be 2.
    handler->setEnabled(true);
    channel->Invoke(3);
    EXPECT_EQ(received, (std::vector<int>{1, 3}));  // once each, nothing while disabled
    EXPECT_EQ(channel->Invoked.Count(), 1u);

    Engine::Object::DestroyImmediate(handler->gameObject());
    EXPECT_EQ(channel->Invoked.Count(), 0u);  // a destroyed handler leaves the channel
    channel->Invoke(4);
    EXPECT_EQ(received, (std::vector<int>{1, 3}));
}

TEST_F(ScriptableEventTest, ChangingTheChannelMovesTheSubscription) {
    auto first = Engine::DataAsset::CreateInstance<ScoreEvent>();
    auto second = Engine::DataAsset::CreateInstance<ScoreEvent>();
    ScoreHandler* handler = MakeHandler(first);
    // Leaves the first channel before the next invocations: the 1 sent there is not recorded and
    // its listener count falls to 0.
    handler->SetEvent(second);
    first->Invoke(1);
    second->Invoke(2);
    EXPECT_EQ(received, std::vector<int>{2});
    EXPECT_EQ(first->Invoked.Count(), 0u);

    // Without a response the handler does nothing.
    auto* silent = Engine::GameObject::Create("Silent")->AddComponent<ScoreHandler>();
    silent->SetEvent(second);
    // Two handlers now listen to this channel, but 3 is recorded once, by the one that has a
    // response.
    second->Invoke(3);
    EXPECT_EQ(received, (std::vector<int>{2, 3}));
}

TEST_F(ScriptableEventTest, InvokersRaiseTheirChannel) {
    auto channel = Engine::DataAsset::CreateInstance<ScoreEvent>();
    MakeHandler(channel);
    auto* invoker = Engine::GameObject::Create("Invoker")->AddComponent<ScoreInvoker>();
    // Raising without a channel must do nothing, so 5 is absent from the result and 6 is the first
    // value to arrive.
    invoker->Invoke(5);  // no channel yet: nothing happens
    invoker->SetEvent(channel);
    invoker->Invoke(6);
    EXPECT_EQ(received, std::vector<int>{6});
}

}  // namespace
