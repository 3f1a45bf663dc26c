#include "framework/tracks/utilities/tools/TrackHandlerButton.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Gameplay::Tracks::Utilities::Tools {

TrackHandlerButton::TrackHandlerButton() = default;
TrackHandlerButton::~TrackHandlerButton() = default;

void TrackHandlerButton::DescribeFields(Engine::FieldTable<TrackHandlerButton>& f) {
    f.Field("Renderer", &TrackHandlerButton::Renderer);
    f.Field("EnabledMaterial", &TrackHandlerButton::EnabledMaterial);
    f.Field("DisabledMaterial", &TrackHandlerButton::DisabledMaterial);
}

void TrackHandlerButton::Awake() {
    if (m_TouchComponent) return;
    m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
    m_TouchComponent->RegisterTouchComponent(Input::TouchPriority::Medium);
    m_TouchComponent->GetTouchHandler().SwallowsTouches = true;
}

void TrackHandlerButton::OnDestroy() {
    UnregisterTouchComponent();
    OnButtonTaped = nullptr;
}

bool TrackHandlerButton::OnTouchBegan(const Input::TouchEvent&) {
    if (OnButtonTaped) {
        // The handler may destroy the button: call a copy.
        auto handler = OnButtonTaped;
        handler(this);
    }
    return true;
}

void TrackHandlerButton::SetButtonState(bool isEnabled) {
    if (Engine::Renderer* renderer = Renderer.get())
        renderer->setSharedMaterial(isEnabled ? EnabledMaterial : DisabledMaterial);
}

void TrackHandlerButton::UnregisterTouchComponent() {
    if (!m_TouchComponent) return;
    m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent.reset();
}

void TrackHandlerLinker::DescribeFields(Engine::FieldTable<TrackHandlerLinker>& f) {
    f.Field("Button", &TrackHandlerLinker::Button);
    f.Field("Path", &TrackHandlerLinker::Path);
}

void TrackPieceConfigurationHandler::DescribeFields(Engine::FieldTable<TrackPieceConfigurationHandler>& f) {
    f.Field("Links", &TrackPieceConfigurationHandler::m_Links);
}

void TrackPieceConfigurationHandler::Awake() {
    for (const TrackHandlerLinker& link : m_Links) {
        TrackHandlerButton* button = link.Button.get();
        if (button == nullptr) continue;
        if (const Track::TrackPath* path = link.Path.get()) button->SetButtonState(path->IsPathActive());
        Engine::Ref<TrackPieceConfigurationHandler> self(this);
        button->OnButtonTaped = [self](TrackHandlerButton* sender) {
            if (self) self->OnTrackButtonPressed(sender);
        };
    }
}

void TrackPieceConfigurationHandler::OnTrackButtonPressed(TrackHandlerButton* sender) {
    for (const TrackHandlerLinker& link : m_Links) {
        if (link.Button.get() != sender || sender == nullptr) continue;
        if (Track::TrackPath* path = link.Path.get()) {
            path->SetIsPathActive(!path->IsPathActive());
            sender->SetButtonState(path->IsPathActive());
        }
        return;
    }
}

void TrackPieceConfigurationHandler::SetVisible(bool isVisible) {
    for (const TrackHandlerLinker& link : m_Links)
        if (TrackHandlerButton* button = link.Button.get()) button->gameObject()->SetActive(isVisible);
}

void TestControls::DescribeFields(Engine::FieldTable<TestControls>& f) {
    f.Field("Player", &TestControls::Player);
    f.Field("InitialTrackPath", &TestControls::InitialTrackPath);
}

void TestControls::Awake() {
    Vehicle::Player* player = Player.get();
    Track::TrackPath* path = InitialTrackPath.get();
    if (player == nullptr || path == nullptr) return;
    if (Vehicle::VehicleBase* vehicle = player->Vehicle()) vehicle->InitPosition(path, Engine::Vector3::zero);
}

void TestControls::OnGUI() {
    if (Engine::GUI::Button(Engine::Rect(10, 70, 50, 30), Engine::GUIContent(std::string("Accel")))) Accelerate();
}

void TestControls::Accelerate() {
    Vehicle::Player* player = Player.get();
    if (player == nullptr) return;
    player->Acceleration = 90.0f;
    // A ratio of 1 makes the target the top forward speed.
    player->SetTargetVelocityRatio(1.0f);
}

}  // namespace Tamsel::Gameplay::Tracks::Utilities::Tools
