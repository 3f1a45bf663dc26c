/*
 * Checks undo and redo over two stacks of shared commands. Execute runs a command and puts it on
 * the undo side, RevertPrevious moves it to the redo side and ExecuteNext moves it back; each of
 * the latter two returns the command it moved, or null when there is none. A command changes
 * stacks only after its own call succeeds. Small commands defined here stand in for real ones: one
 * sets a value, one counts calls and can fail, one raises events.
 */
#include "framework/core/commands/CommandInvoker.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/commands/IAsyncCommand.h"
#include "framework/core/commands/SetPrivateValueCommand.h"
#include "framework/core/commands/SetValueCommand.h"

namespace {

using namespace Tamsel::Commands;

struct Car {
    int speed = 0;
};

// Sets a car's speed through its public field.
class SetSpeedCommand final : public SetValueCommand<Car*, int> {
public:
    SetSpeedCommand(Car* car, int speed) : SetValueCommand(car, speed) {}

protected:
    // The base class reads through this before it writes, which gives it the old value to put back
    // on undo.
    int GetValue(Car* const& car) override { return car->speed; }
    void SetValue(Car* const& car, const int& value) override { car->speed = value; }
};

// A command that counts its calls and can be told to fail.
class ProbeCommand final : public ICommand {
public:
    void Execute() override {
        // Throwing before the counter moves means executed counts completed calls only; Revert
        // below works the same way.
        if (failExecute) throw std::runtime_error("execute failed");
        ++executed;
    }
    void Revert() override {
        if (failRevert) throw std::runtime_error("revert failed");
        ++reverted;
    }
    void Dispose() override { ++disposed; }

    bool failExecute = false;
    bool failRevert = false;
    int executed = 0;
    int reverted = 0;
    int disposed = 0;
};

TEST(CommandInvoker, UndoAndRedoOverTwoStacks) {
    Car car;
    CommandInvoker invoker;
    EXPECT_FALSE(invoker.HasPrevious());
    EXPECT_FALSE(invoker.HasNext());
    EXPECT_EQ(invoker.RevertPrevious(), nullptr);
    EXPECT_EQ(invoker.ExecuteNext(), nullptr);

    auto a = std::make_shared<SetSpeedCommand>(&car, 10);
    auto b = std::make_shared<SetSpeedCommand>(&car, 20);
    invoker.Execute(a);
    invoker.Execute(b);
    EXPECT_EQ(car.speed, 20);
    EXPECT_EQ(invoker.RevertPrevious(), b);
    EXPECT_EQ(invoker.RevertPrevious(), a);
    EXPECT_EQ(car.speed, 0);
    EXPECT_TRUE(invoker.HasNext());
    EXPECT_FALSE(invoker.HasPrevious());
    EXPECT_EQ(invoker.ExecuteNext(), a);
    EXPECT_EQ(car.speed, 10);

    // At this point a is done and b waits for redo. Running a fresh command drops b, and undoing
    // the fresh one returns to 10, the value a had set.
    invoker.Execute(std::make_shared<SetSpeedCommand>(&car, 30));
    EXPECT_FALSE(invoker.HasNext());  // B is gone
    invoker.RevertPrevious();
    EXPECT_EQ(car.speed, 10);
}

// Undo writes back the value found at execution, whatever has happened since: 5 is recorded, 99 is
// overwritten and 5 returns. Redo records afresh, so the second undo gives 7 and not 5.
TEST(CommandInvoker, UndoRestoresTheValueTheStepReplaced) {
    Car car{5};
    CommandInvoker invoker;
    invoker.Execute(std::make_shared<SetSpeedCommand>(&car, 50));
    car.speed = 99;  // other code changes the value after the step
    invoker.RevertPrevious();
    EXPECT_EQ(car.speed, 5);
    car.speed = 7;
    invoker.ExecuteNext();  // records the value again
    invoker.RevertPrevious();
    EXPECT_EQ(car.speed, 7);
}

TEST(CommandInvoker, DisposesOnClearAndWhenRedoIsDiscarded) {
    CommandInvoker invoker;
    auto first = std::make_shared<ProbeCommand>();
    auto undone = std::make_shared<ProbeCommand>();
    invoker.Execute(first);
    invoker.Execute(undone);
    invoker.RevertPrevious();
    invoker.Execute(std::make_shared<ProbeCommand>());
    EXPECT_EQ(undone->disposed, 1);  // the discarded redo step is released
    EXPECT_EQ(first->disposed, 0);

    auto again = std::make_shared<ProbeCommand>();
    invoker.Execute(again);
    invoker.RevertPrevious();
    // The undo side holds first and the unnamed command, the redo side holds again. Clear has to
    // dispose commands on both sides.
    invoker.Clear();
    EXPECT_FALSE(invoker.HasNext());
    EXPECT_FALSE(invoker.HasPrevious());
    EXPECT_EQ(first->disposed, 1);
    EXPECT_EQ(again->disposed, 1);
    EXPECT_EQ(first->reverted, 0);  // Clear reverts nothing
}

TEST(CommandInvoker, AFailingStepLeavesTheCommandWhereItWas) {
    CommandInvoker invoker;
    auto command = std::make_shared<ProbeCommand>();
    invoker.Execute(command);
    command->failRevert = true;
    // The exception passes through to the caller and the command stays on the undo side, so the
    // same undo can be tried again, as happens below.
    EXPECT_THROW(invoker.RevertPrevious(), std::runtime_error);
    EXPECT_TRUE(invoker.HasPrevious());
    EXPECT_FALSE(invoker.HasNext());

    command->failRevert = false;
    EXPECT_EQ(invoker.RevertPrevious(), command);
    command->failExecute = true;
    EXPECT_THROW(invoker.ExecuteNext(), std::runtime_error);
    EXPECT_TRUE(invoker.HasNext());
    EXPECT_FALSE(invoker.HasPrevious());

    // A new step that fails is not pushed and the redo history stays.
    auto failing = std::make_shared<ProbeCommand>();
    failing->failExecute = true;
    // The command waiting for redo is neither dropped nor disposed, which shows that redo history
    // is discarded after the new command has run, not before.
    EXPECT_THROW(invoker.Execute(failing), std::runtime_error);
    EXPECT_TRUE(invoker.HasNext());
    EXPECT_EQ(command->disposed, 0);

    // Null is refused before either stack is touched.
    EXPECT_THROW(invoker.Execute(nullptr), Tamsel::ArgumentNullException);
    EXPECT_TRUE(invoker.HasNext());
}

TEST(SetPrivateValueCommand, GetterAndSetterDoTheWork) {
    Car car{1};
    int hidden = 3;
    auto command = std::make_shared<SetPrivateValueCommand<Car*, int>>(
        &car, 8, [&] { return hidden; }, [&](const int& value) { hidden = value; });
    // The lambdas work on hidden and are not handed the car, so its speed stays 1 below. The
    // receiver still matters: once Dispose has released it, Execute refuses to run.
    CommandInvoker invoker;
    invoker.Execute(command);
    EXPECT_EQ(hidden, 8);
    invoker.RevertPrevious();
    EXPECT_EQ(hidden, 3);
    EXPECT_EQ(car.speed, 1);

    command->Dispose();
    EXPECT_THROW(command->Execute(), Tamsel::ArgumentNullException);  // the receiver was released

    const auto paramOf = [](auto make) {
        try {
            make();
        } catch (const Tamsel::ArgumentNullException& error) {
            return error.ParamName();
        }
        return std::string("<none>");
    };
    const auto getter = [] { return 0; };
    const auto setter = [](const int&) {};
    using Command = SetPrivateValueCommand<Car*, int>;
    // One argument is null at a time and the other two are valid, which ties the reported name to
    // a single cause.
    EXPECT_EQ(paramOf([&] { Command(nullptr, 1, getter, setter); }), "receiver");
    EXPECT_EQ(paramOf([&] { Command(&car, 1, nullptr, setter); }), "getter");
    EXPECT_EQ(paramOf([&] { Command(&car, 1, getter, nullptr); }), "setter");
}

// An asynchronous step reports completion through its events.
class LoadCommand final : public IAsyncCommand {
public:
    // The event is raised before Execute returns, so the test can read its log straight away
    // without waiting.
    void Execute() override { Executed.Invoke(*this); }
    void Revert() override { Reverted.Invoke(*this); }
    void Dispose() override {}
};

TEST(AsyncCommand, TheOwnerListensToCompletion) {
    CommandInvoker invoker;
    auto load = std::make_shared<LoadCommand>();
    std::vector<std::string> log;
    // The address of key serves as the listener's identity in both subscriptions; its value is not
    // read.
    const int key = 0;
    load->Executed.Add({&key, [&](IAsyncCommand&) { log.push_back("loaded"); }});
    load->Reverted.Add({&key, [&](IAsyncCommand&) { log.push_back("released"); }});
    invoker.Execute(load);
    invoker.RevertPrevious();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "released"}));
}

}  // namespace
