/*
 * Registers the two video components and a loader that turns a pack's bytes into a VideoClip,
 * behind a guard that lets repeated calls return at once.
 */
#include "engine/video/VideoTypes.h"

#include <nlohmann/json.hpp>

#include "engine/AssetLoaders.h"
#include "engine/Debug.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/video/VideoCameraOverlay.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoTypes() {
    if (!Engine::FirstRegistration(&RegisterVideoTypes)) return;  // reached from every library above
    TypeRegistry::Register<VideoPlayer, Behaviour>("VideoPlayer");
    TypeRegistry::Register<VideoCameraOverlay, Behaviour>("VideoCameraOverlay");
    AssetLoaders::Register<VideoClip>("VideoClip", [](const AssetData& data) -> AssetLoadResult {
        std::string error;
        // Without a '/' npos + 1 wraps to 0 and keeps the whole name; "clips/intro.v2.mp4" gives
        // "intro.v2", and a leading dot is not cut.
        std::string name = data.name.substr(data.name.find_last_of('/') + 1);
        if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
        auto clip = VideoClip::FromBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(data.bytes.data()), data.bytes.size()), name, &error);
        // Unreadable bytes are logged with the reason from FromBytes and give an empty result.
        if (!clip) {
            Debug::LogErrorFormat("{0}: the video is unreadable: {1}.", data.name, error);
            return {};
        }
        return {clip, {}};
    });
}

}  // namespace Engine
