// The input-system switchboard: which system is enabled and what the id
// stack holds after each step (the registration, activation, deactivation
// and deregistration cases as one table), the refusal of a second
// controller with a taken id, and the drag threshold in inches.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/meta/ui/input/InputSystemHandler.h"
#include "framework/meta/ui/input/TUIEventSystem.h"
#include "framework/meta/ui/input/TUIEventSystemController.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Tamsel::UI::InputSystemHandler;

/// A system that only records whether it is on.
class FakeSystem : public Tamsel::UI::Interfaces::IInputSystemController {
public:
    explicit FakeSystem(std::string id) : m_Id(std::move(id)) {}
    std::string Id() const override { return m_Id; }
    void DisableInputSystem() override { enabled = false; }
    void EnableInputSystem() override { enabled = true; }
    // Public and writable so that a case can preset it and then see whether the handler really
    // switched the system, rather than finding a flag that already had the expected value.
    bool enabled = false;

private:
    std::string m_Id;
};

class InputSystemTest : public TUITesting::TUITest {
public:  // the table's steps reach the systems
    // The steps are lambdas inside a test class derived from this one and reach these members
    // through a reference to the base, which protected access would refuse.
    FakeSystem D{"Default"}, A{"A"}, B{"B"}, C{"C"};

    // Joins the ids of all systems that are on, in the fixed order D, A, B, C and not in order of
    // activation. Two systems on at once give a text such as "A,B", which fails against a single
    // expected id, and this is how the table checks that no second system stays on.
    std::string Enabled() const {
        std::string on;
        for (const FakeSystem* system : {&D, &A, &B, &C})
            if (system->enabled) on += (on.empty() ? "" : ",") + system->Id();
        return on;
    }
    // The ids run from the bottom of the stack to the top, so the last one belongs to the system
    // in charge: "A,B" means that B runs and A waits beneath it.
    static std::string Stack() {
        std::string text;
        for (const std::string& id : InputSystemHandler::IdStack()) text += (text.empty() ? "" : ",") + id;
        return text;
    }
};

TEST_F(InputSystemTest, ExactlyOneRegisteredSystemIsEnabledAndTheStackRemembersTheRest) {
    struct Case {
        const char* what;
        // Takes the fixture as a parameter because the lambdas capture nothing; they act on the
        // same four systems that the loop below inspects.
        std::function<void(InputSystemTest&)> steps;
        const char* enabled;
        const char* stack;
    };
    using H = InputSystemHandler;
    const std::vector<Case> cases = {
        {"A then B, both active on registration",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             H::RegisterSystem(&t.B, true);
         },
         "B", "A,B"},
        {"then B deactivated: A again",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             H::RegisterSystem(&t.B, true);
             // Takes B off the stack, which leaves A on top and switches it on again, though
             // registering B had switched it off.
             H::DeactivateCurrentSystem();
         },
         "A", "A"},
        {"a system registered inactive is only disabled",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             // Switched on by hand first, since a flag that was already false could not show that
             // registering inactive turns the system off.
             t.B.enabled = true;
             H::RegisterSystem(&t.B, false);
         },
         "A", "A"},
        {"activating the top again enables it and pushes nothing",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             // Switched off behind the handler's back, so that only a real enable call in the next
             // step can bring it on again; the stack must stay "A" and not become "A,A".
             t.A.enabled = false;
             H::ActivateSystem("A");
         },
         "A", "A"},
        {"an unknown id is ignored",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             H::ActivateSystem("Nobody");
             H::DeregisterSystem("Nobody");
         },
         "A", "A"},
        {"deregistering below the top removes every entry of it",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             H::RegisterSystem(&t.B, true);
             // Puts A on the stack a second time, above B. With C on top of that the order is
             // A,B,A,C, and removing A has to take out both entries, leaving "B,C" with C still
             // running.
             H::ActivateSystem("A");
             H::RegisterSystem(&t.C, true);
             H::DeregisterSystem(&t.A);
         },
         "C", "B,C"},
        {"deregistering the top hands over to the one below",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             H::RegisterSystem(&t.B, true);
             // B is the running system here, so its removal must also enable A, which is the entry
             // left beneath it.
             H::DeregisterSystem(&t.B);
         },
         "A", "A"},
        {"deregistering the top never re-enables its own lower entry",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             H::RegisterSystem(&t.B, true);
             H::ActivateSystem("A");
             H::DeregisterSystem(&t.B);
             // With B gone, only entries of A are left on the stack. Removing A while it runs must
             // not pick its own older entry as the successor, and as there is no default either,
             // nothing is enabled and the stack ends empty.
             H::DeregisterSystem(&t.A);
         },
         "", ""},
        {"only the default: deactivating brings it back",
         [](auto& t) {
             H::RegisterDefaultSystem(&t.D);
             // The default is the only entry, so it ends up enabled and listed once instead of
             // leaving the switchboard without a system.
             H::DeactivateCurrentSystem();
         },
         "Default", "Default"},
        {"a stack of deregistered ids falls back to the default",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             H::RegisterSystem(&t.B, true);
             H::RegisterDefaultSystem(&t.D);
             H::RegisterSystem(&t.C, true);
             // These two are deregistered by id rather than by pointer, and while C is in charge.
             // When C is then deactivated, neither A nor B may come back, so the default takes
             // over.
             H::DeregisterSystem("A");
             H::DeregisterSystem("B");
             H::DeactivateCurrentSystem();
         },
         "Default", "Default"},
        {"the default registered over a running system disables it",
         [](auto& t) {
             H::RegisterSystem(&t.A, true);
             // Registering a default also activates it. A is switched off but keeps its place
             // below, hence "A,Default".
             H::RegisterDefaultSystem(&t.D);
         },
         "Default", "A,Default"},
        {"a second default is ignored",
         [](auto& t) {
             H::RegisterDefaultSystem(&t.D);
             // The refused call must neither enable A nor put it on the stack.
             H::RegisterDefaultSystem(&t.A);
         },
         "Default", "Default"},
        {"back to the default",
         [](auto& t) {
             H::RegisterDefaultSystem(&t.D);
             H::RegisterSystem(&t.A, true);
             H::RegisterSystem(&t.B, true);
             // Unlike a single deactivation, which would hand over from B to A, this drops both
             // entries above the default.
             H::DisableCurrentSystemAndEnableDefault();
         },
         "Default", "Default"},
        {"deregistering the last system with a default activates it",
         [](auto& t) {
             H::RegisterDefaultSystem(&t.D);
             H::RegisterSystem(&t.A, true);
             H::DisableCurrentSystemAndEnableDefault();
             H::ActivateSystem("A");
             // The default was already alone on the stack before A was activated again, so
             // removing A leaves it as the one to enable.
             H::DeregisterSystem(&t.A);
         },
         "Default", "Default"},
    };
    for (const Case& c : cases) {
        Engine::Application::Reset();  // an empty switchboard for each case
        // The flags belong to the fixture, which all rows share, so one left on by an earlier row
        // would show up in the next row's Enabled().
        D.enabled = A.enabled = B.enabled = C.enabled = false;
        c.steps(*this);
        EXPECT_EQ(Enabled(), c.enabled) << c.what;
        EXPECT_EQ(Stack(), c.stack) << c.what;
    }
}

TEST_F(InputSystemTest, ASecondControllerWithATakenIdIsRefusedAndChangesNothing) {
    FakeSystem otherA("A");
    InputSystemHandler::RegisterSystem(&A, true);
    InputSystemHandler::RegisterSystem(&B, false);
    // Asks for activation as well, so the refusal has to come before any enabling or pushing;
    // otherwise otherA would be on and the stack would hold a second "A".
    InputSystemHandler::RegisterSystem(&otherA, true);
    InputSystemHandler::RegisterSystem(&A, true);  // the same controller again
    FakeSystem unnamed("");
    InputSystemHandler::RegisterSystem(&unnamed, true);
    // Two reports: one for otherA, whose id is taken, and one for A itself when it is registered
    // again.
    EXPECT_EQ(ProblemsWith("Attempting to register the existing ID, A, or the existing systemcontroller is already "
                           "registered."),
              2u);
    EXPECT_EQ(ProblemsWith("Attempting to register the existing ID, , or"), 1u);
    EXPECT_FALSE(otherA.enabled);
    EXPECT_EQ(Enabled(), "A");
    EXPECT_EQ(Stack(), "A");
    EXPECT_EQ(InputSystemHandler::CurrentSystemId(), "A");
}

TEST_F(InputSystemTest, ASceneControllerJoinsWhenCreatedAndLeavesWhenDestroyed) {
    InputSystemHandler::RegisterDefaultSystem(&D);
    Engine::GameObject* go = Engine::GameObject::Create("PopupEvents");
    // The object stays inactive until the controller has its event system, so that the controller
    // does not join the switchboard half set up. It then appears under the name of its object.
    go->SetActive(false);
    auto* events = go->AddComponent<Engine::EventSystem>();
    go->AddComponent<Tamsel::UI::TUIEventSystemController>()->EventSystem = events;
    go->SetActive(true);
    EXPECT_EQ(InputSystemHandler::CurrentSystemId(), "PopupEvents");
    EXPECT_FALSE(D.enabled);
    EXPECT_TRUE(events->enabled());
    // Destroyed at once, so that the checks right below already see the controller gone and the
    // default back in charge.
    Engine::Object::DestroyImmediate(go);
    EXPECT_EQ(InputSystemHandler::CurrentSystemId(), "Default");
    EXPECT_TRUE(D.enabled);
}

TEST_F(InputSystemTest, TheDragThresholdIsTheCanvasCamerasUnitsForTheInches) {
    Engine::Screen::SetResolution(1000, 2000);
    Engine::Screen::setDpi(400.0f);  // the screen is 5 inches high
    // Half an inch is a tenth of the 5 inch height, and a tenth of 1000 units is 100. In the next
    // line a tenth of 5 units is 0.5, which comes out as 0 in whole pixels.
    EXPECT_EQ(Tamsel::UI::TUIEventSystem::InchesToPixels(1000.0f, 0.5f), 100);
    EXPECT_EQ(Tamsel::UI::TUIEventSystem::InchesToPixels(5.0f, 0.5f), 0);

    Engine::GameObject* cameraObject = Engine::GameObject::Create("UICamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1000.0f;
    Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    Engine::GameObject* go = Engine::GameObject::Create("Events");
    auto* events = go->AddComponent<Tamsel::UI::TUIEventSystem>();
    events->SetPhysicalDragThreshold(canvas, 0.5f);
    // 10 is what the new event system starts with. Neither a canvas without a camera nor a null
    // canvas may overwrite it.
    EXPECT_EQ(events->pixelDragThreshold(), 10) << "a canvas without a world camera leaves it";
    events->SetPhysicalDragThreshold(nullptr, 0.5f);
    EXPECT_EQ(events->pixelDragThreshold(), 10);
    canvas->worldCamera = camera;
    events->SetPhysicalDragThreshold(canvas, 0.5f);
    // The camera's orthographicSize is 1000, the same number as in the direct call above, so the
    // threshold is 100 again.
    EXPECT_EQ(events->pixelDragThreshold(), 100);
}

}  // namespace
