// The app's Android activity as far as the framework uses it: sending the
// app to the background. On Android the activity's moveTaskToBack(true) is
// called through the engine's Java bridge (its errors reach the caller);
// away from Android there is no activity: the call is counted and does
// nothing else.
#pragma once

namespace Tamsel::Platform {

class AndroidActivity {
public:
    AndroidActivity() = delete;

    /// Moves the app's task to the background (Android only).
    static void MoveTaskToBack();
    /// How many times MoveTaskToBack was asked for since the last reset.
    static int MoveTaskToBackCount();
};

}  // namespace Tamsel::Platform
