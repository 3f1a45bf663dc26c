/*
 * Turns a JSON object into a sequence asset, track by track. Load fetches the resource and hands
 * it to Read, which walks the tracks and passes them to the clip and marker readers. These take
 * their values through small readers that write to a variable already holding its default, so a
 * missing key is silent, a value of the wrong kind is logged, and both leave the default. The
 * `where` text passed along tells the log which document, and inside a track which track, a
 * warning is about.
 */
#include "game/framework/timelines/SpriteSequenceDocument.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/math/Color.h"
#include "engine/motion/SequenceAsset.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/timelines/TamselSpriteTrack.h"

namespace Tamsel::Racing::Timelines {

namespace {

constexpr std::string_view kSpriteSequenceLogTag = "SpriteSequence";

/// Reads the number under `key` into `out`; a value of another kind is logged.
void ReadSequenceNumber(const nlohmann::json& object, const char* key, float& out, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_number()) {
        out = it->get<float>();
        return;
    }
    Detamsel::LogWarningFormat(kSpriteSequenceLogTag, "{0}: '{1}' is not a number.", where, key);
}

void ReadSequenceText(const nlohmann::json& object, const char* key, std::string& out, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
        return;
    }
    Detamsel::LogWarningFormat(kSpriteSequenceLogTag, "{0}: '{1}' is not a text.", where, key);
}

void ReadSequenceColor(const nlohmann::json& object, const char* key, Engine::Color& out, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    // The colour is taken whole or not at all: [1, 0] or a list with a text in it leaves `out` as
    // it was. Three numbers get alpha 1.
    const bool ok = it->is_array() && (it->size() == 3 || it->size() == 4) &&
                    std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_number(); });
    if (!ok) {
        Detamsel::LogWarningFormat(kSpriteSequenceLogTag, "{0}: '{1}' is not a colour [r, g, b(, a)].", where, key);
        return;
    }
    out = Engine::Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                        it->size() == 4 ? (*it)[3].get<float>() : 1.0f);
}

/// The elements of the array under `key` that are objects.
template <typename Each>
void ForEachSequenceObject(const nlohmann::json& object, const char* key, std::string_view where, Each each) {
    // `each` runs in list order, and an entry that is not an object costs only itself.
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_array()) {
        Detamsel::LogWarningFormat(kSpriteSequenceLogTag, "{0}: '{1}' is not a list.", where, key);
        return;
    }
    for (const auto& element : *it) {
        if (element.is_object())
            each(element);
        else
            Detamsel::LogWarningFormat(kSpriteSequenceLogTag, "{0}: an entry of '{1}' is not an object.", where, key);
    }
}

void ReadSequenceMarkers(const nlohmann::json& track, Engine::SequenceTrack& out, std::string_view where) {
    ForEachSequenceObject(track, "markers", where, [&](const nlohmann::json& marker) {
        // A marker without a time is still added, at 0, and one without a name gets an empty name.
        float time = 0.0f;
        std::string name;
        ReadSequenceNumber(marker, "time", time, where);
        ReadSequenceText(marker, "name", name, where);
        out.AddMarker(time, std::move(name));
    });
}

void ReadSpriteClips(const nlohmann::json& track, Playables::TamselSpriteTrack& out, std::string_view where) {
    ForEachSequenceObject(track, "clips", where, [&](const nlohmann::json& clip) {
        float start = 0.0f;
        float duration = 0.0f;
        float easeIn = 0.0f;
        float easeOut = 0.0f;
        std::string displayName;
        // The template starts afresh for each clip, so a colour or name left out does not carry
        // over from the clip before. AddClip copies the template, so it need not outlive this
        // call.
        Playables::TamselSpriteAsset asset;
        ReadSequenceNumber(clip, "start", start, where);
        ReadSequenceNumber(clip, "duration", duration, where);
        ReadSequenceNumber(clip, "easeIn", easeIn, where);
        ReadSequenceNumber(clip, "easeOut", easeOut, where);
        ReadSequenceText(clip, "displayName", displayName, where);
        ReadSequenceColor(clip, "m_Color", asset.m_TamselSprite.m_Color, where);
        ReadSequenceText(clip, "m_SpriteName", asset.m_TamselSprite.m_SpriteName, where);
        auto& added = out.AddClip(start, duration, asset, std::move(displayName));
        // The eases are set on the added clip through the returned reference, since AddClip takes
        // none; negative ones become 0.
        added.easeIn = std::max(easeIn, 0.0f);
        added.easeOut = std::max(easeOut, 0.0f);
    });
}

}  // namespace

std::shared_ptr<Engine::SequenceAsset> SpriteSequenceDocument::Read(const nlohmann::json& document,
                                                                    std::string_view name) {
    if (!document.is_object()) {
        Detamsel::LogErrorFormat(kSpriteSequenceLogTag, "{0}: a sequence document is an object.", name);
        return nullptr;
    }
    auto asset = std::make_shared<Engine::SequenceAsset>(std::string(name));
    // -1 stands for no duration given. A negative value in the document is dropped the same way,
    // without a log, while 0 counts as a fixed duration.
    float duration = -1.0f;
    ReadSequenceNumber(document, "duration", duration, name);
    if (duration >= 0.0f) asset->setFixedDuration(duration);

    ForEachSequenceObject(document, "tracks", name, [&](const nlohmann::json& track) {
        std::string kind;
        std::string trackName;
        ReadSequenceText(track, "kind", kind, name);
        ReadSequenceText(track, "name", trackName, name);
        // For a document named Intro and a track named Badge this gives Intro/Badge.
        const std::string where = std::string(name) + "/" + trackName;
        // The kind must match exactly, capitals included; a track without a kind has an empty one
        // and ends in the warning branch.
        if (kind == SPRITE_TRACK_KIND) {
            auto& sprites = asset->AddTrack<Playables::TamselSpriteTrack>(trackName);
            ReadSpriteClips(track, sprites, where);
            ReadSequenceMarkers(track, sprites, where);
        } else if (kind == SIGNAL_TRACK_KIND) {
            // Only markers are read from a signal track, so a `clips` list there is passed over
            // without a log.
            ReadSequenceMarkers(track, asset->AddTrack<Engine::SignalTrack>(trackName), where);
        } else {
            Detamsel::LogWarningFormat(kSpriteSequenceLogTag, "{0}: a track of the unknown kind '{1}' is left out.",
                                       where, kind);
        }
    });
    return asset;
}

std::shared_ptr<Engine::SequenceAsset> SpriteSequenceDocument::Load(std::string_view resourcePath) {
    const auto document = Engine::Resources::LoadJson(resourcePath);
    if (!document) {
        Detamsel::LogErrorFormat(kSpriteSequenceLogTag, "No sequence document at '{0}'.", resourcePath);
        return nullptr;
    }
    // The path serves as the asset's name too, and so starts the log lines that Read writes.
    return Read(*document, resourcePath);
}

}  // namespace Tamsel::Racing::Timelines
