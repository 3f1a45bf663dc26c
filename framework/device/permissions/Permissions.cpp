#include "framework/device/permissions/Permissions.h"

#include <map>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/MessageTable.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/utilities/DelayCall.h"

namespace Tamsel::Platform {

namespace {

struct PermissionsState {
    std::map<PermissionMediaType, PermissionStatusType> statuses;
    std::vector<Permissions::Request> requests;
};

// The inner static adds the reset hook once, at first use, so statuses and requests are cleared
// together on a reset.
PermissionsState& PermissionsStatics() {
    static PermissionsState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Platform.Permissions", [] {
            s_State.statuses.clear();
            s_State.requests.clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

bool OnAndroidPermissions() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

}  // namespace

PermissionStatusType Permissions::GetDeviceStatus(PermissionMediaType mediaType) {
    if (OnAndroidPermissions())
        return AndroidPermissionsWorker::CheckPermission(static_cast<int>(mediaType)) ? PermissionStatusType::Granted
                                                                                      : PermissionStatusType::Unknown;
    const auto& statuses = PermissionsStatics().statuses;
    auto found = statuses.find(mediaType);
    return found == statuses.end() ? PermissionStatusType::Unknown : found->second;
}

void Permissions::RequestPermission(PermissionMediaType mediaType, std::string_view callbackSceneNodeName,
                                    std::string_view callbackFunctionName) {
    // Recorded before the platform is chosen, so a request whose Android call throws is still
    // listed.
    PermissionsStatics().requests.push_back(
        {mediaType, std::string(callbackSceneNodeName), std::string(callbackFunctionName)});
    if (OnAndroidPermissions()) {
        AndroidPermissionsWorker::RequestPermission(static_cast<int>(mediaType), callbackSceneNodeName,
                                                    callbackFunctionName);
        return;
    }
    // Nothing to ask here: the request ends, and reports, on the next frame.
    Utilities::DelayCall::ByOneFrame(
        [node = std::string(callbackSceneNodeName), function = std::string(callbackFunctionName)] {
            // The object is looked up only now, so one destroyed during the wait simply gets no
            // message. The lambda owns copies of both names because the caller's views may not
            // last until the next frame.
            if (Engine::GameObject* target = Engine::GameObject::Find(node))
                Engine::MessageTable::Send(target, function);
        });
}

bool Permissions::AreRequiredPermissionsGranted() {
    // The Java call is made only on Android, as the left side settles the answer elsewhere.
    return !OnAndroidPermissions() || AndroidPermissionsWorker::AreRequiredPermissionsGranted();
}

std::string Permissions::TamselStatusSaveKey(PermissionMediaType mediaType) {
    // The enumerator's name is part of the key, so renaming one loses its saved status.
    return std::string(Engine::EnumName(mediaType)) + std::string(TamselStatusSaveKeySuffix);
}

PermissionStatusType Permissions::GetTamselStatus(PermissionMediaType mediaType) {
    // The default 0 is the integer of Unknown. Saves hold the plain number, cast back without a
    // range check, so the enumerators' values must stay fixed.
    const int saved = Saving::SaveManager::Instance()->Load(TamselStatusSaveKey(mediaType), 0);
    return static_cast<PermissionStatusType>(saved);
}

void Permissions::SetTamselStatus(PermissionMediaType mediaType, PermissionStatusType status) {
    Saving::SaveManager::Instance()->Save(TamselStatusSaveKey(mediaType), static_cast<int>(status), true);
}

// The boxes are given by centre and half-size; Bounds takes the full size.
Engine::Bounds Permissions::NativePopupBounds() {
    return Engine::Bounds({0.55f, 0.2f, 0.0f}, {2.0f * 134.995f, 2.0f * 63.15f, 2.0f * 0.5f});
}

Engine::Bounds Permissions::NativeOkButtonBounds() {
    return Engine::Bounds({68.2f, -40.4f, 0.0f}, {2.0f * 67.7f, 2.0f * 22.3f, 2.0f * 0.5f});
}

void Permissions::SetDeviceStatus(PermissionMediaType mediaType, PermissionStatusType status) {
    PermissionsStatics().statuses[mediaType] = status;
}

const std::vector<Permissions::Request>& Permissions::Requests() { return PermissionsStatics().requests; }

void Permissions::RequestPermission(PermissionMediaType mediaType, Callback callback) {
    // Held before asking, so that the callback is in place however soon the answer comes.
    _permissionCallback.Add(std::move(callback));
    RequestPermission(mediaType, gameObject()->name(), TRIGGER_PERMISSION_CALLBACK);
}

// The message carries neither the media type nor the result, so a callback has to read the status
// itself.
void Permissions::TriggerPermissionCallback() { _permissionCallback.Invoke(); }

void Permissions::Awake() {
    SingletonComponent::Awake();
    Engine::MessageTable::Register(this, TRIGGER_PERMISSION_CALLBACK, [this] { TriggerPermissionCallback(); });
}

void Permissions::OnDestroy() {
    // The registered lambda holds a bare pointer to this object, so it must be gone before the
    // object is.
    Engine::MessageTable::UnregisterAll(this);
    SingletonComponent::OnDestroy();
}

}  // namespace Tamsel::Platform
