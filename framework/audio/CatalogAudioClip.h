// A voice-over clip loaded from the asset catalog by key, with the length
// and play time the audio manager's watch routine counts. Loading blocks
// until the catalog answers; unloading gives the key's reference back.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AudioClip;
}

namespace Tamsel::Audio {

class CatalogAudioClip {
public:
    std::string Path;                          // catalog key of the loaded clip
    std::shared_ptr<Engine::AudioClip> Audio;  // the loaded clip, or null
    float Duration = 0.0f;                     // seconds, set on load
    float CurrentTime = 0.0f;                  // seconds counted by the watch routine

    /// Loads the clip of that key; false (logged "Voiceover {0} not found"
    /// when the catalog has none) when nothing is held afterwards.
    bool Load(std::string_view path);
    /// Gives the key back and forgets the clip (only when one is loaded).
    void Unload();
    bool IsLoaded() const { return _isLoaded; }

private:
    bool _isLoaded = false;  // a load succeeded and has not been released
};

/// The blocking catalog access the voice-over clips go through (the
/// synchronous catalog: one operation remembered per key until Release).
namespace CatalogClipAccess {

/// The clip of the key, waited for; null when the catalog has no such clip.
std::shared_ptr<Engine::AudioClip> LoadAsset(std::string_view key);
/// Gives back the key's remembered load (nothing when none is held).
void Release(std::string_view key);

}  // namespace CatalogClipAccess

}  // namespace Tamsel::Audio
