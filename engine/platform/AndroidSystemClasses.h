// The Android system's own classes as a run pretending to be a phone has
// them: the activity, whose application info names the engine's persistent
// data folder as the app's data folder; java.io.File, which answers exists()
// from this machine's files; and the support library's ContextCompat, which
// grants no permission. A device profile for Android installs them before
// its own classes, which may answer further members.
#pragma once

#include <string_view>

namespace Engine {

class AndroidSystemClasses {
public:
    AndroidSystemClasses() = delete;

    static constexpr std::string_view ACTIVITY_CLASS = "android.app.Activity";
    static constexpr std::string_view APPLICATION_INFO_CLASS = "android.content.pm.ApplicationInfo";
    static constexpr std::string_view FILE_CLASS = "java.io.File";
    static constexpr std::string_view CONTEXT_COMPAT_CLASS = "android.support.v4.content.ContextCompat";
    /// What checkSelfPermission answers: PackageManager.PERMISSION_DENIED.
    static constexpr int PERMISSION_DENIED = -1;

    /// Scripts the classes and makes a new activity the current one.
    static void Install();
};

}  // namespace Engine
