// The device's permissions at the level of a media type (camera,
// microphone, storage, ...), and the app-wide component that waits for the
// answers to requests. On Android the app's Android side checks and
// requests them (AndroidPermissionsWorker) and answers a request with a
// message to the named scene object; its errors reach the caller. Away from
// Android the status is the one set with SetDeviceStatus (else Unknown) and
// a request ends with nothing asked: its message comes on the next frame.
// The app's own record of a status ("Tamsel status") is saved per media
// type under its name followed by "_TAMSEL_PERMISSION_STATUS".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/math/Bounds.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/device/permissions/AndroidPermissionsWorker.h"
#include "framework/device/permissions/PermissionTypes.h"

namespace Tamsel::Platform {

class Permissions : public Patterns::Singleton::SingletonComponent<Permissions> {
public:
    using Callback = Tamsel::Delegate<void()>;

    /// One request as it was made.
    struct Request {
        PermissionMediaType MediaType;
        std::string CallbackSceneNodeName;
        std::string CallbackFunctionName;
    };

    static constexpr std::string_view JAVA_CLASS = AndroidPermissionsWorker::JAVA_CLASS;
    static constexpr std::string_view TamselStatusSaveKeySuffix = "_TAMSEL_PERMISSION_STATUS";
    /// The message the Android side's answer calls on the singleton's object.
    static constexpr std::string_view TRIGGER_PERMISSION_CALLBACK = "TriggerPermissionCallback";

    /// On Android, Granted when the Android side's CheckPermission answers
    /// true, else Unknown (never Denied); elsewhere the status set, else Unknown.
    static PermissionStatusType GetDeviceStatus(PermissionMediaType mediaType);
    /// Asks for the permission (recorded in Requests()); when the request
    /// has ended, the method of that name is called on the scene object of
    /// that name: on Android by the Android side's message, elsewhere on the
    /// next frame.
    static void RequestPermission(PermissionMediaType mediaType, std::string_view callbackSceneNodeName,
                                  std::string_view callbackFunctionName);
    /// The Android side's answer; true away from Android (nothing is required there).
    static bool AreRequiredPermissionsGranted();
    /// The saved status of the type (the save manager's key of the type's
    /// name and TamselStatusSaveKeySuffix); Unknown when never saved.
    static PermissionStatusType GetTamselStatus(PermissionMediaType mediaType);
    static void SetTamselStatus(PermissionMediaType mediaType, PermissionStatusType status);
    /// The key GetTamselStatus reads: "Storage_TAMSEL_PERMISSION_STATUS" for Storage.
    static std::string TamselStatusSaveKey(PermissionMediaType mediaType);
    /// Does nothing on Android, which has no page of its own for it.
    static void GoToPrivacySettings() {}

    /// Where the system's permission popup and its OK button stand on a
    /// large tablet, in the GUI camera's world units.
    static Engine::Bounds NativePopupBounds();
    static Engine::Bounds NativeOkButtonBounds();

    /// The status the device reports for a type from now on, off Android (a
    /// device that knows its permissions).
    static void SetDeviceStatus(PermissionMediaType mediaType, PermissionStatusType status);
    /// Every request since the last reset, oldest first.
    static const std::vector<Request>& Requests();

    /// Holds the callback (once: an equal one is replaced) and asks for the
    /// permission with this object's name and TRIGGER_PERMISSION_CALLBACK.
    void RequestPermission(PermissionMediaType mediaType, Callback callback);
    /// The answer: runs every held callback. They stay held, so a later
    /// answer to any request runs them again.
    void TriggerPermissionCallback();
    /// Drops the held callbacks bound to the object (a service going away).
    void ForgetCallbacksOf(const void* target) { _permissionCallback.RemoveTarget(target); }

    void Awake() override;
    void OnDestroy() override;

private:
    Tamsel::Event<> _permissionCallback;  // the callbacks waiting for an answer
};

}  // namespace Tamsel::Platform
