// The native audio calls of the platform side: none of them does anything
// on Linux, and no headphones are ever reported.
#pragma once

namespace Tamsel::Audio::Interop {

class NativeAudio {
public:
    NativeAudio() = delete;

    static void Init() {}
    static void Close() {}
    static void ForceSpeaker() {}
    static bool AreHeadphonesPluggedIn() { return false; }
    static void SetRingSilentSwitch(bool /*enable*/) {}
};

}  // namespace Tamsel::Audio::Interop
