/*
 * Checks how events placed at ratios along a path are found, fired, paired and switched. Events
 * sit on two joined paths, and recorder components write what reaches them into one shared log, so
 * a test can compare the exact order of effects. Some tests ask the controller directly which
 * events lie between two ratios, some call an event's trigger by hand, and others drive a car
 * across the events. Pairing and the starting active state take effect through an event's Init,
 * which the tests call themselves after setting the event up.
 */
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAlternatorMode;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedAnchor;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventAlternator;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventController;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;
using TrackTesting::TrackPath;

// Opens the inherited switch that decides whether a moving vehicle fires the events it passes, so
// that a test car can turn it on.
class EventTestVehicle : public VehicleBase {
public:
    void SetTriggersEvents(bool value) { m_TriggerTrackAttachedEvents = value; }
};

/// Records what reaches it, and can run an action inside its trigger.
class EventTestRecorder : public TrackAttachedEventComponent {
public:
    // The base call comes first because it raises OnComponentTriggered. The log entry is written
    // before the action runs, so whatever the action sets off appears after this entry.
    void Trigger(VehicleBase* vehicle) override {
        TrackAttachedEventComponent::Trigger(vehicle);
        log->push_back(name + ".trigger");
        if (onTrigger) onTrigger();
    }
    void OnEndTrackAttachedEventTriggered(TrackAttachedEvent*, VehicleBase*) override { log->push_back(name + ".end"); }
    void Reset() override { log->push_back(name + ".reset"); }
    std::string name;
    // Points at the fixture's log, which the recorders share so that entries from different events
    // keep their true order. It is used without a null check, so it must be set before the first
    // callback.
    std::vector<std::string>* log = nullptr;
    std::function<void()> onTrigger;
};

// Two paths along x: A (0..10) leads into B (10..20).
class TrackAttachedEventTest : public TrackTesting::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        a = MakeStraight("A", {0, 0, 0}, {10, 0, 0}, 10, {"B"});
        b = MakeStraight("B", {10, 0, 0}, {20, 0, 0}, 10, {"A"});
    }
    // Builds an event at a ratio on a path, by default with a recorder under the same name. Init
    // is left to the caller, since several tests must first set an end event or the starting
    // state; a ratio query finds the event without it.
    template <typename T = TrackAttachedEvent>
    T* MakeEvent(const std::string& name, TrackPath* path, float ratio, bool withRecorder = true) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        T* e = go->AddComponent<T>();
        e->SetTrackPath(path);
        e->SetRatioOnPath(ratio);
        if (withRecorder) {
            auto* recorder = go->AddComponent<EventTestRecorder>();
            recorder->name = name;
            recorder->log = &log;
            e->TrackAttachedEventComponents().emplace_back(recorder);
        }
        return e;
    }
    // Turns the controller's answer into object names in the order found, so a failed comparison
    // shows which events were missed or added.
    std::vector<std::string> Query(TrackPath* from, float s, TrackPath* to, float e) {
        std::vector<TrackAttachedEvent*> found;
        TrackAttachedEventController::Instance()->GetAllTrackAttachedEventBetweenRatios(from, s, to, e, found);
        std::vector<std::string> names;
        for (TrackAttachedEvent* ev : found) names.push_back(ev->gameObject()->name());
        return names;
    }
    // The car is placed facing along +x before InitPosition ties it to the path, so a positive
    // MoveBy drives towards higher ratios.
    EventTestVehicle* MakeCar(const std::string& name, TrackPath* path, Vector3 at) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetPositionAndRotation(at, Engine::Quaternion::LookRotation({1, 0, 0}));
        auto* car = go->AddComponent<EventTestVehicle>();
        car->SetTriggersEvents(true);
        car->InitPosition(path, at);
        return car;
    }

    TrackPath *a = nullptr, *b = nullptr;
    std::vector<std::string> log;
};

using Names = std::vector<std::string>;

// The range is closed at the start and open at the end in both directions: 0.2 to 0.3 gives the
// event at 0.2, and 0.3 to 0.2 gives the one at 0.3. Two moves that meet at a ratio therefore fire
// an event there once, and a move of no length fires nothing.
TEST_F(TrackAttachedEventTest, OnOnePathTheStartRatioIsPassedAndTheEndRatioIsNot) {
    MakeEvent("at02", a, 0.2f);
    MakeEvent("at03", a, 0.3f);
    MakeEvent("onB", b, 0.25f);
    EXPECT_EQ(Query(a, 0.2f, a, 0.3f), Names{"at02"});
    EXPECT_EQ(Query(a, 0.3f, a, 0.2f), Names{"at03"});
    EXPECT_EQ(Query(a, 0.5f, a, 0.5f), Names{});
}

// A ratio in the upper half means the path is left or entered by its 1 end, one in the lower half
// by its 0 end. From 0.98 on A to 0.01 on B the passed stretches are 0.98 to 1 and 0 to 0.01. Both
// outer ratios count here, unlike on a single path, while A0 at the far end of A does not. The
// opposite drive gives the same names in the same order, so the list does not follow the direction
// of travel.
TEST_F(TrackAttachedEventTest, AcrossAPathEndTheHalvesOfBothPathsDecide) {
    for (auto [name, path, ratio] : std::vector<std::tuple<std::string, TrackPath*, float>>{{"A097", a, 0.97f},
                                                                                            {"A098", a, 0.98f},
                                                                                            {"A1", a, 1.0f},
                                                                                            {"B0", b, 0.0f},
                                                                                            {"B001", b, 0.01f},
                                                                                            {"B002", b, 0.02f},
                                                                                            {"A0", a, 0.0f}})
        MakeEvent(name, path, ratio);
    EXPECT_EQ(Query(a, 0.98f, b, 0.01f), (Names{"A098", "A1", "B0", "B001"}));
    // Driving the other way: leaving B at 0.01 onto A at 0.98.
    EXPECT_EQ(Query(b, 0.01f, a, 0.98f), (Names{"A098", "A1", "B0", "B001"}));
}

TEST_F(TrackAttachedEventTest, RegistrationIsOncePerAnchorAndEndsWithTheAnchor) {
    TrackAttachedEvent* e = MakeEvent("e", a, 0.5f);
    auto* controller = TrackAttachedEventController::Instance();
    EXPECT_EQ(controller->gameObject()->name(), "TrackAttachedEventController");
    EXPECT_EQ(controller->gameObject()->hideFlags(), Engine::HideFlags::HideAndDontSave);
    // The event is already known to the controller or becomes so here; either way the repeated
    // call must leave the count at 1.
    controller->RegisterTrackAttachedAnchor(e);
    controller->RegisterTrackAttachedAnchor(e);
    EXPECT_EQ(controller->Count(), 1);
    EXPECT_TRUE(controller->ContainsTrackAttachedAnchor(e));
    Engine::Object::DestroyImmediate(e->gameObject());
    EXPECT_EQ(controller->Count(), 0);
}

TEST_F(TrackAttachedEventTest, AnEndEventClosesAnActiveStartEventOnly) {
    TrackAttachedEvent* start = MakeEvent("start", a, 0.2f);
    // The end event has no recorder, so the log shows just what the start event's component
    // receives.
    TrackAttachedEvent* end = MakeEvent("end", a, 0.6f, false);
    start->SetEndTrackAttachedEvent(end);
    start->Init();
    start->Init();  // a second Init does not subscribe twice
    end->Init();
    EXPECT_EQ(end->StartTrackAttachedEvent(), start);
    // Firing the start makes it listen for its end; firing the end then calls the start's
    // components once and stops the listening. A double subscription from the second Init would
    // show as a second "start.end".
    start->Trigger(nullptr, true);
    EXPECT_TRUE(start->IsListeningToEndTrackAttachedEvent());
    end->Trigger(nullptr, true);
    EXPECT_FALSE(start->IsListeningToEndTrackAttachedEvent());
    EXPECT_EQ(log, (Names{"start.trigger", "start.end"}));

    log.clear();
    start->Trigger(nullptr, true);
    // Switching the start off between the two triggers makes it ignore its end, and it stays in
    // the listening state instead of closing.
    start->SetIsEventActive(false);
    end->Trigger(nullptr, true);
    EXPECT_TRUE(start->IsListeningToEndTrackAttachedEvent());
    EXPECT_EQ(log, Names{"start.trigger"});

    // Reset drops the pairing until the next Init; missing components are skipped.
    log.clear();
    start->TrackAttachedEventComponents().emplace_back(nullptr);
    start->Reset();
    EXPECT_TRUE(start->IsEventActive());
    // The end fires while the start is active again but unpaired, so no "start.end" may follow the
    // reset entry.
    end->Trigger(nullptr, true);
    start->Trigger(nullptr, true);
    EXPECT_EQ(log, (Names{"start.reset", "start.trigger"}));
}

TEST_F(TrackAttachedEventTest, FiringSwitchesOtherEventsAndAnEventInBothListsEndsActive) {
    TrackAttachedEvent* trigger = MakeEvent("trigger", a, 0.1f, false);
    TrackAttachedEvent* off = MakeEvent("off", a, 0.2f, false);
    TrackAttachedEvent* both = MakeEvent("both", a, 0.3f, false);
    TrackAttachedEvent* on = MakeEvent("on", a, 0.4f, false);
    for (TrackAttachedEvent* e : {trigger, off, both}) e->Init();
    // The starting state is set before Init, which applies it; this event begins inactive so that
    // the trigger has something to enable.
    on->SetIsEventActiveOnRaceStart(false);
    on->Init();
    // The event named in both lists shows the order of work: the disable list is handled first and
    // the enable list second, so it finishes active. The opposite order would leave it off.
    trigger->TrackAttachedEventToDisableOnTrigger() = {off, both};
    trigger->TrackAttachedEventToEnableOnTrigger() = {both, on};
    int raised = 0;
    // The handler adds 1 only when the event passed to it is the trigger itself, so the count also
    // checks the argument.
    trigger->OnTriggered.Add({this, [&](TrackAttachedEvent* e, VehicleBase*) { raised += e == trigger; }});
    trigger->Trigger(nullptr, false);
    EXPECT_FALSE(off->IsEventActive());
    EXPECT_TRUE(both->IsEventActive());
    EXPECT_TRUE(on->IsEventActive());
    EXPECT_EQ(raised, 1);
    // An inactive event does nothing, not even OnTriggered.
    trigger->SetIsEventActive(false);
    trigger->Trigger(nullptr, false);
    EXPECT_EQ(raised, 1);
}

// A pass takes the active mark from the current entry and gives it to the following one. Of three
// entries starting at 0, the first two passes mark 1 and 2 in every mode. The third separates
// them: Loop returns to 0, RepeatLast stays on 2 and None leaves no entry active.
TEST_F(TrackAttachedEventTest, AlternatorsHandTheActiveMarkOn) {
    struct Case {
        TrackAlternatorMode mode;
        std::vector<int> activeAfterEachPass;  // index of the one active entry, -1 for none
    };
    for (const Case& c :
         {Case{TrackAlternatorMode::Loop, {1, 2, 0, 1}}, Case{TrackAlternatorMode::RepeatLast, {1, 2, 2, 2}},
          Case{TrackAlternatorMode::None, {1, 2, -1, -1}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* alternator = MakeEvent<TrackAttachedEventAlternator>("alternator", a, 0.1f, false);
        alternator->SetAlternatorMode(c.mode);
        alternator->Init();
        std::vector<TrackAttachedEvent*> entries;
        for (int i = 0; i < 3; ++i) {
            entries.push_back(MakeEvent("entry" + std::to_string(i), a, 0.5f, false));
            // Just the first entry starts active, which is the state the alternator's first pass
            // hands on from.
            entries.back()->SetIsEventActiveOnRaceStart(i == 0);
            entries.back()->Init();
            alternator->TrackAttachedEvents().emplace_back(entries.back());
        }
        for (int expected : c.activeAfterEachPass) {
            alternator->Trigger(nullptr, true);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[i]->IsEventActive(), i == expected);
        }
    }
}

// The car goes from ratio 0.2 to 0.4 and passes 0.3 and 0.35; the other goes from 0.8 to 0.9 and
// passes 0.85. That second move runs inside the first event's trigger, so its log entry falls
// between the two of the first car. If the nested search overwrote the list still being worked
// through, "second" would be lost.
TEST_F(TrackAttachedEventTest, AFollowerFiresWhatItPassesEvenWhenAnEffectMovesAnotherCar) {
    TrackAttachedEvent* first = MakeEvent("first", a, 0.3f);
    MakeEvent("second", a, 0.35f)->Init();
    MakeEvent("otherCar", a, 0.85f)->Init();
    first->Init();
    EventTestVehicle* car = MakeCar("Car", a, {2, 0, 0});
    EventTestVehicle* other = MakeCar("Other", a, {8, 0, 0});
    // The first event's effect moves the other car over its own event while
    // the first car's list is still being worked through.
    static_cast<EventTestRecorder*>(first->TrackAttachedEventComponents()[0].get())->onTrigger = [other] {
        other->MoveBy(1.0f);
    };
    std::vector<VehicleBase*> raisedFor;
    first->TrackAttachedEventComponents()[0]->OnComponentTriggered.Add(
        {this, [&](TrackAttachedEventComponent*, VehicleBase* v) { raisedFor.push_back(v); }});
    car->MoveBy(2.0f);
    EXPECT_EQ(log, (Names{"first.trigger", "otherCar.trigger", "second.trigger"}));
    // The nested move must not reach the first event's component, so the handler sees the first
    // car alone.
    EXPECT_EQ(raisedFor, std::vector<VehicleBase*>{car});
    // Past the end of A onto B: B's event near its start fires too.
    log.clear();
    MakeEvent("onB", b, 0.05f)->Init();
    // From x = 4 the car goes to 9 and passes the event at 8.5, then to 11, which is ratio 0.1 on
    // B, and passes the one at 10.5.
    car->MoveBy(5.0f);
    car->MoveBy(2.0f);
    EXPECT_EQ(log, (Names{"otherCar.trigger", "onB.trigger"}));
}

TEST_F(TrackAttachedEventTest, ADestroyedEventLeavesNoHandlerBehind) {
    TrackAttachedEvent* start = MakeEvent("start", a, 0.2f);
    TrackAttachedEvent* end = MakeEvent("end", a, 0.6f, false);
    start->SetEndTrackAttachedEvent(end);
    start->Init();
    // The subscription comes from the start's Init, as the end event has not been initialised
    // here. It must go when the start is destroyed, or firing the end would call into a destroyed
    // object.
    EXPECT_EQ(end->OnTriggered.Count(), 1u);
    Engine::Object::DestroyImmediate(start->gameObject());
    EXPECT_EQ(end->OnTriggered.Count(), 0u);
    EXPECT_EQ(a->OnBezierUpdated.Count(), 1u);  // only the end event follows the path now
}

TEST_F(TrackAttachedEventTest, AnchorsFollowAReshapedPath) {
    TrackAttachedEvent* e = MakeEvent("e", a, 0.5f, false);
    e->SnapToCurrentRatio();
    EXPECT_NEAR(e->transform()->position().x, 5.0f, 1e-3f);
    e->SetIsReversed(true);
    e->SetRatioOnPath(0.25f);
    // Raising the path's update is enough to move the anchor, with no further snap call. Reversing
    // turns its forward to -x but does not change where the ratio is measured from: 0.25 of 10
    // units is x = 2.5, not 7.5.
    a->OnBezierUpdated.Invoke();
    EXPECT_NEAR(e->transform()->position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(e->transform()->forward().x, -1.0f, 1e-3f);
}

}  // namespace
