#include "framework/device/platform/Permissions.h"

#include <map>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/MessageTable.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/utilities/DelayCall.h"

namespace Tamsel::Platform {

namespace {

struct PermissionsState {
    std::map<PermissionMediaType, PermissionStatusType> statuses;
    std::vector<Permissions::Request> requests;
};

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

// One call of the Android side: an instance made for it, the static method
// called, the instance released; an error reaches the caller after the release.
template <typename T, typename... A>
T CallAndroidPermissions(std::string_view method, A&&... args) {
    Engine::JavaObject instance(Permissions::JAVA_CLASS);
    struct Release {
        Engine::JavaObject& object;
        ~Release() { object.Dispose(); }
    } release{instance};
    return Engine::JavaClass(Permissions::JAVA_CLASS).CallStatic<T>(method, std::forward<A>(args)...);
}

}  // namespace

PermissionStatusType Permissions::GetDeviceStatus(PermissionMediaType mediaType) {
    if (OnAndroidPermissions()) {
        const bool granted = CallAndroidPermissions<bool>("CheckPermission", static_cast<int>(mediaType));
        return granted ? PermissionStatusType::Granted : PermissionStatusType::Unknown;
    }
    const auto& statuses = PermissionsStatics().statuses;
    auto found = statuses.find(mediaType);
    return found == statuses.end() ? PermissionStatusType::Unknown : found->second;
}

void Permissions::RequestPermission(PermissionMediaType mediaType, std::string_view callbackSceneNodeName,
                                    std::string_view callbackFunctionName) {
    PermissionsStatics().requests.push_back(
        {mediaType, std::string(callbackSceneNodeName), std::string(callbackFunctionName)});
    if (OnAndroidPermissions()) {
        // The Android side answers with a message to the object once the user has answered.
        CallAndroidPermissions<void>("RequestPermission", static_cast<int>(mediaType), callbackSceneNodeName,
                                     callbackFunctionName);
        return;
    }
    // Nothing to ask here: the request ends, and reports, on the next frame.
    Utilities::DelayCall::ByOneFrame(
        [node = std::string(callbackSceneNodeName), function = std::string(callbackFunctionName)] {
            if (Engine::GameObject* target = Engine::GameObject::Find(node))
                Engine::MessageTable::Send(target, function);
        });
}

Engine::Bounds Permissions::NativePopupBounds() { return Engine::Bounds({0.0f, 0.0f, 0.0f}, {480.0f, 320.0f, 0.0f}); }

Engine::Bounds Permissions::NativeOkButtonBounds() {
    return Engine::Bounds({160.0f, -120.0f, 0.0f}, {120.0f, 60.0f, 0.0f});
}

void Permissions::SetDeviceStatus(PermissionMediaType mediaType, PermissionStatusType status) {
    PermissionsStatics().statuses[mediaType] = status;
}

const std::vector<Permissions::Request>& Permissions::Requests() { return PermissionsStatics().requests; }

}  // namespace Tamsel::Platform
