// The lists the scroll tests build: an orthographic camera over an 800 x 600
// screen at one world unit a pixel (the world origin at pixel (400, 300)),
// registered with the touch manager; a list of entries (each shows a box of
// the entry size), its controller between two clipping points, its touch
// surface just in front of the containers, and a recorder of what the
// controller notifies. Fingers are played one frame per entry.
#pragma once

#include <algorithm>
#include <any>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScriptedTouches.h"

namespace ScrollTesting {

using Tamsel::UI::Scrollers::ItemContainer;
using Tamsel::UI::Scrollers::ScrollData;
using Tamsel::UI::Scrollers::ScrollDataItem;
using Tamsel::UI::Scrollers::ScrollItemController;
using Tamsel::UI::Scrollers::ScrollItemNotifyState;
using Tamsel::UI::Scrollers::ScrollTouchController;
using Tamsel::UI::Scrollers::Behaviours::ScrollBehaviour;

/// How a test list is made.
struct ListShape {
    int entries = 20;
    int containers = 6;
    bool vertical = false;
    bool loop = false;
    float entrySize = 100.0f;  // along the axis (and across it)
    float window = 600.0f;     // distance between the clipping points, centred on the origin
    bool firstItemAtBegin = true;
};

/// Records the controller's scroll states and the counts of touch arguments.
class ControllerLog : public Tamsel::Patterns::Observer::IObserver {
public:
    std::vector<ScrollItemNotifyState> States;
    int Surface = 0;
    int Containers = 0;

    void OnNotify(Tamsel::Patterns::Observer::ISubject*, const std::any& args) override {
        if (const auto* state = std::any_cast<ScrollItemNotifyState>(&args)) States.push_back(*state);
        if (std::any_cast<ScrollTouchController*>(&args)) ++Surface;
        if (std::any_cast<ItemContainer*>(&args)) ++Containers;
    }
    int Count(ScrollItemNotifyState state) const {
        int n = 0;
        for (auto s : States) n += s == state;
        return n;
    }
};

class ScrollListTest : public EngineTesting::EngineTest {
protected:
    using Fingers = EngineTesting::Fingers;

    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Flow::RegisterFlowUiTypes();
        Engine::LayerMask::SetLayerName(8, "GUI");
        Engine::Screen::SetResolution(800, 600);
        Engine::Input::setDesktopOverride(false);
        Engine::GameObject* go = Engine::GameObject::Create("List Camera");
        go->transform()->setPosition({0, 0, -100});
        camera = go->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 300.0f;
        camera->farClipPlane = 1000.0f;
        Tamsel::Input::TouchManager::Instance()->AddCamera(camera);
    }

    /// The screen pixel of a world point.
    static Engine::Vector2 Pixel(float x, float y) { return {400 + x, 300 + y}; }

    /// An entry named so that the name sort keeps the index order, with key "e<i>".
    ScrollDataItem* AddEntry(Engine::GameObject* data, int index, float size) {
        char name[16];
        std::snprintf(name, sizeof name, "Entry%03d", index);
        Engine::GameObject* go = Engine::GameObject::Create(name, data->transform());
        auto* entry = go->AddComponent<ScrollDataItem>();
        char id[16];  // g++ 12 warns falsely of overlap on "e" + std::to_string at -O3
        std::snprintf(id, sizeof id, "e%d", index);
        entry->SetItemID(id);
        Engine::GameObject* shown = Engine::GameObject::Create("Shown", go->transform());
        shown->AddComponent<Engine::BoxCollider>()->setSize({size, size, 1});
        entry->ToBeDisplayed = shown;
        return entry;
    }

    /// Builds a list of the shape; `configure` runs on the controller before it wakes.
    ScrollItemController* MakeList(const ListShape& shape,
                                   const std::function<void(ScrollItemController&)>& configure = {}) {
        // One list at a time: a table of cases replaces the previous case's list.
        if (Engine::IsAlive(listRoot)) Engine::Object::DestroyImmediate(listRoot);
        entries.clear();
        Engine::GameObject* root = Engine::GameObject::Create("List");
        listRoot = root;
        Engine::GameObject* dataObject = Engine::GameObject::Create("Data", root->transform());
        for (int i = 0; i < shape.entries; ++i) entries.push_back(AddEntry(dataObject, i, shape.entrySize));
        data = dataObject->AddComponent<ScrollData>();

        const float half = shape.window / 2.0f;
        begin = Engine::GameObject::Create("Begin", root->transform())->transform();
        end = Engine::GameObject::Create("End", root->transform())->transform();
        begin->setPosition(shape.vertical ? Engine::Vector3{0, half, 0} : Engine::Vector3{-half, 0, 0});
        end->setPosition(shape.vertical ? Engine::Vector3{0, -half, 0} : Engine::Vector3{half, 0, 0});

        Engine::GameObject* controllerObject = Engine::GameObject::Create("Controller", root->transform());
        controllerObject->SetActive(false);
        list = controllerObject->AddComponent<ScrollItemController>();
        list->NbItemContainer = shape.containers;
        list->IsVertical = shape.vertical;
        list->IsLoopable = shape.loop;
        list->FirstItemAtBegin = shape.firstItemAtBegin;
        list->BeginClippingPoint = begin;
        list->EndClippingPoint = end;
        list->InitialScrollData = data;
        if (configure) configure(*list);
        list->RegisterObserver(&log);
        controllerObject->SetActive(true);

        Engine::GameObject* surfaceObject = Engine::GameObject::Create("Surface", root->transform());
        surfaceObject->SetActive(false);
        surfaceObject->transform()->setPosition({0, 0, -1});
        surfaceObject->AddComponent<Engine::BoxCollider>()->setSize(
            shape.vertical ? Engine::Vector3{200, shape.window, 1} : Engine::Vector3{shape.window, 200, 1});
        surface = surfaceObject->AddComponent<ScrollTouchController>();
        surface->ScrollItemController = list;
        surface->AssignedCamera = camera;
        surfaceObject->SetActive(true);
        AssignCameras();
        return list;
    }

    /// Gives every container the test camera (before their first frame).
    void AssignCameras() {
        for (int i = 0; i < list->ItemContainerCount(); ++i)
            if (ItemContainer* container = list->GetItemContainer(i)) container->AssignedCamera = camera;
    }

    ScrollBehaviour& Behaviour() const { return *list->CurrentScrollBehaviour(); }

    /// The data index each container shows, in container order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < list->ItemContainerCount(); ++i) shown.push_back(list->ReferenceOf(i));
        return shown;
    }
    /// The data indices shown, ordered from the begin side to the end side.
    std::vector<int> ShownInOrder() const {
        std::vector<std::pair<float, int>> placed;
        for (int i = 0; i < list->ItemContainerCount(); ++i) {
            const float at = list->ItemContainers[static_cast<std::size_t>(i)]->transform()->position()[list->Axis()];
            placed.emplace_back(list->IsVertical ? -at : at, list->ReferenceOf(i));
        }
        std::sort(placed.begin(), placed.end());
        std::vector<int> shown;
        for (const auto& p : placed) shown.push_back(p.second);
        return shown;
    }
    /// World x (or y) of a container's collider edge: the begin-side or the end-side one.
    float LeadingEdge(int containerIndex) const {
        const Engine::Bounds b = list->ContainerBounds(containerIndex);
        return list->IsVertical ? b.max().y : b.min().x;
    }
    float TrailingEdge(int containerIndex) const {
        const Engine::Bounds b = list->ContainerBounds(containerIndex);
        return list->IsVertical ? b.min().y : b.max().x;
    }
    float ContainerAt(int containerIndex) const {
        return list->ItemContainers[static_cast<std::size_t>(containerIndex)]->transform()->position()[list->Axis()];
    }

    /// One drag step of the behaviour to a drag point (as the surface would give it).
    void DragTo(Engine::Vector3 point) {
        surface->SetDragPositionOffSet(point);
        surface->TouchSubState = Tamsel::UI::Scrollers::ScrollTouchSubStates::TouchScroll;
        list->OnTouchMoved(surface);
    }
    /// A drag that begins at the surface's own position.
    void StartDrag() {
        surface->SetDragPositionOffSet(surface->transform()->position());
        surface->TouchState = Tamsel::UI::Scrollers::ScrollTouchStates::TouchStart;
        list->OnTouchStart(surface);
    }

    static Engine::TouchPoint Finger(int id, Engine::Vector2 at,
                                     std::optional<Engine::TouchPhase> phase = std::nullopt) {
        return EngineTesting::Finger(id, at, phase);
    }
    /// Plays one frame per entry.
    void Play(const std::vector<Fingers>& frames) { Frames(EngineTesting::ScriptTouches(frames)); }

    Engine::Camera* camera = nullptr;
    Engine::GameObject* listRoot = nullptr;
    ScrollData* data = nullptr;
    std::vector<ScrollDataItem*> entries;
    Engine::Transform* begin = nullptr;
    Engine::Transform* end = nullptr;
    ScrollItemController* list = nullptr;
    ScrollTouchController* surface = nullptr;
    ControllerLog log;
};

}  // namespace ScrollTesting
