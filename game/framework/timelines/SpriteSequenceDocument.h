// Sequence assets written as JSON resources: sprite tracks with their
// clips, and markers on any track. A document is
//   {"duration": 2.0,                       (optional; else where the tracks end)
//    "tracks": [{"kind": "TamselSpriteTrack", "name": "Badge",
//                "clips": [{"start": 0, "duration": 2, "easeIn": 0.5, "easeOut": 0,
//                           "displayName": "Red", "m_Color": [1, 0, 0, 1], "m_SpriteName": "Icon_Play"}],
//                "markers": [{"time": 1.0, "name": "Half"}]},
//               {"kind": "SignalTrack", "name": "Signals", "markers": [...]}]}
// A track of another kind, or a value of the wrong kind, is logged and left
// out (the value keeps its default); the rest of the document still reads.
#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class SequenceAsset;
}

namespace Tamsel::Racing::Timelines {

class SpriteSequenceDocument {
public:
    SpriteSequenceDocument() = delete;

    static constexpr std::string_view SPRITE_TRACK_KIND = "TamselSpriteTrack";
    static constexpr std::string_view SIGNAL_TRACK_KIND = "SignalTrack";

    /// The asset a parsed document describes (named `name`); null when the
    /// document is not an object.
    static std::shared_ptr<Engine::SequenceAsset> Read(const nlohmann::json& document, std::string_view name);
    /// The asset of a JSON resource; null (logged) when it is missing or malformed.
    static std::shared_ptr<Engine::SequenceAsset> Load(std::string_view resourcePath);
};

}  // namespace Tamsel::Racing::Timelines
