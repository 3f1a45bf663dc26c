// One glide frame of a momentum list (1,000 entries in 10 containers, a
// looping list gliding without losing speed, so every frame moves, recycles
// and decelerates), and one two-finger frame: the finger pool following 5
// touches while one controller pinches and twists with two of them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputFrame.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "framework/flow_ui/scrolling/draggable/TransformableController.h"

namespace {

// Times engine ticks over two separate scenes, with all input and motion prepared beforehand. The
// momentum scene fills a list from generated entries, activates its controller, and sets it
// gliding once before the loop. The finger scene installs an input source that computes its
// touches from a frame counter, so the gesture goes on changing without the loop touching it. Both
// scenes begin with the same start-up helper and end by resetting the application.
constexpr int kMomentumBenchEntries = 1000;
constexpr float kNavBenchFrame = 1.0f / 60.0f;

void StartNavBenchApp() {
    Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes, 1);
    Engine::LayerMask::SetLayerName(8, "GUI");
}

void BM_MomentumGlideFrame(benchmark::State& state) {
    StartNavBenchApp();
    using namespace Tamsel::UI::Scrollers;
    Engine::GameObject* root = Engine::GameObject::Create("List");
    Engine::GameObject* dataObject = Engine::GameObject::Create("Data", root->transform());
    for (int i = 0; i < kMomentumBenchEntries; ++i) {
        char name[16];
        // The padded name takes 9 characters and a terminator, which fits the 16-byte buffer, and
        // the zeros make text order equal numeric order.
        std::snprintf(name, sizeof name, "Entry%04d", i);
        Engine::GameObject* go = Engine::GameObject::Create(name, dataObject->transform());
        auto* entry = go->AddComponent<ScrollDataItem>();
        entry->SetItemID(name);
        Engine::GameObject* shown = Engine::GameObject::Create("Shown", go->transform());
        shown->AddComponent<Engine::BoxCollider>()->setSize({100, 100, 1});
        entry->ToBeDisplayed = shown;
    }
    auto* data = dataObject->AddComponent<ScrollData>();
    Engine::Transform* begin = Engine::GameObject::Create("Begin", root->transform())->transform();
    Engine::Transform* end = Engine::GameObject::Create("End", root->transform())->transform();
    begin->setPosition({-600, 0, 0});
    end->setPosition({600, 0, 0});
    Engine::GameObject* controllerObject = Engine::GameObject::Create("Controller", root->transform());
    // Inactive while the fields below are filled in, so activation sees the complete
    // configuration: container count, looping, behaviour type, clipping points and data.
    controllerObject->SetActive(false);
    auto* list = controllerObject->AddComponent<ScrollItemController>();
    list->NbItemContainer = 10;
    list->IsLoopable = true;
    list->ScrollBehaviourType = ScrollItemBehaviour::Momentum;
    list->SetDecceleration(0.0f);  // the glide never ends
    list->BeginClippingPoint = begin;
    list->EndClippingPoint = end;
    list->InitialScrollData = data;
    controllerObject->SetActive(true);
    // One frame passes after activation before the current behaviour is looked up and given its
    // speed.
    Engine::Application::Tick(kNavBenchFrame);
    auto* momentum = dynamic_cast<Behaviours::MomentumScrollBehaviour*>(list->CurrentScrollBehaviour());
    // At 1/60 s a frame this is 150 units of travel, against entries whose boxes are 100 wide.
    momentum->ScrollAtMomemtumVelocity(-9000.0f);  // a little more than one entry a frame
    for (auto _ : state) Engine::Application::Tick(kNavBenchFrame);
    Engine::Application::Reset();
}
BENCHMARK(BM_MomentumGlideFrame);

/// Five fingers: 0 and 1 pinch and twist around the screen centre, the others hold still.
class NavBenchFingers : public Engine::IInputSource {
public:
    // Rebuilds the whole touch list on each read, with the same five ids, so the fingers count as
    // held down and never lift. The gesture depends only on the number of reads, which makes it
    // repeatable.
    void ReadFrame(Engine::InputFrame& frame) override {
        frame.touches.clear();
        // Each read turns finger 1 by 0.05 radians, a full circle in about 126 reads. The same t
        // drives the radius between 50 and 150, so twist and pinch change together.
        const float t = static_cast<float>(_frame++) * 0.05f;
        const float radius = 100.0f + 50.0f * std::sin(t);
        for (int id = 0; id < 5; ++id) {
            Engine::TouchPoint p;
            p.fingerId = id;
            // Finger 0 rests on the centre of the 800 x 600 screen and finger 1 circles it,
            // starting at (500, 300). Fingers 2, 3 and 4 stay at (200, 100), (300, 100) and (400,
            // 100).
            if (id == 0)
                p.position = {400, 300};
            else if (id == 1)
                p.position = {400 + radius * std::cos(t), 300 + radius * std::sin(t)};
            else
                p.position = {100.0f * static_cast<float>(id), 100};
            frame.touches.push_back(p);
        }
    }

private:
    int _frame = 0;
};

void BM_TwoFingerFrame(benchmark::State& state) {
    StartNavBenchApp();
    Engine::Input::setDesktopOverride(false);
    Engine::Screen::SetResolution(800, 600);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // Half of the 600-pixel height, so one world unit is one pixel and the 200-unit toy spans 300
    // to 500 across and 200 to 400 up. Finger 0 lands in its middle, while the still fingers at
    // height 100 miss it.
    camera->orthographicSize = 300.0f;
    Tamsel::Input::TouchManager::Instance()->AddCamera(camera);
    Engine::GameObject* toy = Engine::GameObject::Create("Toy");
    toy->AddComponent<Engine::BoxCollider>()->setSize({200, 200, 1});
    auto* controller = toy->AddComponent<Tamsel::UI::Scrollers::Draggable::TransformableController>();
    controller->Camera = camera;
    Engine::Input::SetSource(std::make_shared<NavBenchFingers>());
    // Gives the touches a few frames to be picked up and become a pinch; the check below makes the
    // run fail instead of timing a frame without the gesture.
    for (int i = 0; i < 3; ++i) Engine::Application::Tick(kNavBenchFrame);
    if (!controller->IsTryingToScale()) state.SkipWithError("the controller is not pinching");
    for (auto _ : state) Engine::Application::Tick(kNavBenchFrame);
    Engine::Application::Reset();
}
BENCHMARK(BM_TwoFingerFrame);

}  // namespace
