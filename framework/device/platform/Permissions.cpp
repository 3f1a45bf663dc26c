#include "framework/device/platform/Permissions.h"

#include <map>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/animation/MessageTable.h"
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

}  // namespace

PermissionStatusType Permissions::GetDeviceStatus(PermissionMediaType mediaType) {
    const auto& statuses = PermissionsStatics().statuses;
    auto found = statuses.find(mediaType);
    return found == statuses.end() ? PermissionStatusType::Unknown : found->second;
}

void Permissions::RequestPermission(PermissionMediaType mediaType, std::string_view callbackSceneNodeName,
                                    std::string_view callbackFunctionName) {
    PermissionsStatics().requests.push_back(
        {mediaType, std::string(callbackSceneNodeName), std::string(callbackFunctionName)});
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
