/*
 * Lays guide texts and an arrow around the system's camera-permission popup, asks for the
 * permission and closes the view once it is settled. Awake registers the message handler and lays
 * the screen out; OnViewLoaded then either finishes at once or sends the request, whose answer
 * comes back by object name and message to OnPermissionsComplete. The handler has to be registered
 * before the request goes out, and OnDestroy removes it.
 */
#include "framework/flow_ui/views/PermissionsGuide.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/permissions/Permissions.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Flow {

RALLUX_CONTENT_NAMES(FlowAction, PermissionsGuide::CloseAction);

namespace {

// Keeps the text's z, so only its place on the screen changes; an unset reference is skipped.
void Place(Engine::BoxCollider* text, float x, float y, Engine::Vector3 size) {
    if (text == nullptr) return;
    Engine::Transform* transform = text->transform();
    transform->setPosition({x, y, transform->position().z});
    text->setSize(size);
}

}  // namespace

void PermissionsGuide::Awake() {
    View::Awake();
    Engine::MessageTable::Register(this, CompleteMessage, [this] { OnPermissionsComplete(); });
    LayOut();
    // With no flow manager to drive the life cycle, the view loads itself with empty parameters.
    if (FlowManager::IsInstanceNull()) OnViewLoaded(ParameterDictionary{});
}

void PermissionsGuide::OnDestroy() {
    // The handler captures this, so it must not outlive the object.
    Engine::MessageTable::UnregisterAll(this);
    View::OnDestroy();
}

void PermissionsGuide::LayOut() {
    Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
    Engine::Camera* gui = cameras ? cameras->GUICamera() : nullptr;
    if (gui == nullptr) return;
    const Engine::Vector3 bottomLeft = gui->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const Engine::Vector3 topRight = gui->ViewportToWorldPoint({1.0f, 1.0f, 1.0f});
    const float left = bottomLeft.x, bottom = bottomLeft.y, right = topRight.x, top = topRight.y;
    const Engine::Bounds popup = Platform::Permissions::NativePopupBounds();
    const Engine::Bounds ok = Platform::Permissions::NativeOkButtonBounds();
    const float px = popup.center.x, py = popup.center.y, ex = popup.extents.x, ey = popup.extents.y;

    // Each text is centred in the gap between a popup edge and the screen edge and fills that gap.
    // With py 0, ey 40 and top 100, the top text sits at y 70 and is 60 high.
    Place(TopText.get(), 0.0f, (py + ey + top) / 2.0f, {right - left, std::abs(top - (py + ey)), 1.0f});
    Place(LeftText.get(), (px - ex + left) / 2.0f, 0.0f, {std::abs(px - ex - left), 2.0f * ey, 1.0f});
    Place(RightText.get(), (px + ex + right) / 2.0f, 0.0f, {std::abs(right - (px + ex)), 2.0f * ey, 1.0f});
    Place(BottomText.get(), 0.0f, (py - ey + bottom) / 2.0f, {right - left, std::abs(py - ey - bottom), 1.0f});

    if (Engine::GameObject* arrow = Arrow.get()) {
        Engine::Transform* transform = arrow->transform();
        const Engine::Vector3 position{ok.center.x - ok.extents.x - 20.0f, ok.center.y - ok.extents.y - 40.0f,
                                       transform->position().z};
        transform->setPosition(position);
        const Engine::Vector3 toButton = ok.center - position;
        // Turns the arrow's up axis towards the button; a zero vector has no direction, so the
        // rotation is then left alone.
        if (toButton.sqrMagnitude() > 0.0f) transform->setUp(toButton.normalized());
    }
}

void PermissionsGuide::OnViewLoaded(const ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // Any status but Unknown counts as settled, granted or not, so the view closes without asking.
    if (Platform::Permissions::GetDeviceStatus(Platform::PermissionMediaType::Camera) !=
        Platform::PermissionStatusType::Unknown) {
        OnPermissionsComplete();
        return;
    }
    Platform::Permissions::RequestPermission(Platform::PermissionMediaType::Camera, gameObject()->name(),
                                             CompleteMessage);
}

// The answer arrives through the same message as the camera's, so it closes the view too.
void PermissionsGuide::RequestMicPermission() {
    Platform::Permissions::RequestPermission(Platform::PermissionMediaType::Mic, gameObject()->name(), CompleteMessage);
}

void PermissionsGuide::OnPermissionsComplete() {
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction(CloseAction);
}

void PermissionsGuide::DescribeFields(Engine::FieldTable<PermissionsGuide>& f) {
    f.Field("Arrow", &PermissionsGuide::Arrow);
    f.Field("TopText", &PermissionsGuide::TopText);
    f.Field("LeftText", &PermissionsGuide::LeftText);
    f.Field("RightText", &PermissionsGuide::RightText);
    f.Field("BottomText", &PermissionsGuide::BottomText);
}

}  // namespace Tamsel::Flow
