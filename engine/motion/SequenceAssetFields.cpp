// Reading and writing sequence assets as documents (the form is described
// in SequenceAsset.h), loading them by resource path, and their field codec.
// Every value is checked before it is taken: a bad one is reported at its
// place and the item it belongs to is left out (or takes its safe default),
// so a bad document still gives a sequence that plays and ends.
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/ResourceReferenceCodec.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/SequenceTrackKinds.h"

namespace Engine {

namespace {

// These three names are matched by ReadSequenceTrack and written by SequenceAsset::ToJson, so a
// changed spelling would make tracks in existing documents unknown.
constexpr std::string_view kSequenceAnimationKind = "AnimationTrack";
constexpr std::string_view kSequenceActivationKind = "ActivationTrack";
constexpr std::string_view kSequenceSignalKind = "SignalTrack";
// The latest time a document may give (a million seconds), so that sums of
// starts and durations stay finite.
constexpr double kSequenceMaxTime = 1.0e6;

// One row of a table used in both directions: ReadActivationClips looks up the state by name, and
// ToJson looks up the name by state. A state with no row would be written without its
// "postPlaybackState" key.
struct SequencePostPlaybackName {
    std::string_view name;
    ActivationTrack::PostPlaybackState state;
};
constexpr SequencePostPlaybackName kSequencePostPlaybackNames[] = {
    {"Active", ActivationTrack::PostPlaybackState::Active},
    {"Inactive", ActivationTrack::PostPlaybackState::Inactive},
    {"Revert", ActivationTrack::PostPlaybackState::Revert},
    {"LeaveAsIs", ActivationTrack::PostPlaybackState::LeaveAsIs},
};

// The cache behind SequenceAsset::LoadAsset. It holds weak pointers, so a sequence stays loaded
// just as long as someone else owns it, and the entry left behind expires.
std::map<std::string, std::weak_ptr<SequenceAsset>, std::less<>>& LoadedSequences() {
    static std::map<std::string, std::weak_ptr<SequenceAsset>, std::less<>> s_Sequences;
    // The static makes the hook register once, on the first call. The hook calls LoadedSequences
    // again, so it must run later and not from inside AddResetHook, while s_Hooked is still being
    // initialised.
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.SequenceAsset", [] { LoadedSequences().clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Sequences;
}

/// The track kinds the code registered, by name.
std::map<std::string, SequenceTrackKinds::Reader, std::less<>>& RegisteredTrackKinds() {
    // Built on first use, so Register also works from static initialisers in other source files,
    // whatever order they run in.
    static std::map<std::string, SequenceTrackKinds::Reader, std::less<>> s_Kinds;
    return s_Kinds;
}

/// Reports every key of the object that is not one of `known`.
void ReportUnknownSequenceKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                               ReadContext& context) {
    // An unknown key is reported but does not stop the reading; the known keys of the same object
    // still count.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (std::string_view key : known) found = found || it.key() == key;
        if (found) continue;
        auto place = context.AtField(it.key());
        context.Report(eContentIssue::UnknownField, "no such field");
    }
}

/// The value under `key` read into `out`; false (reported) when it is of the
/// wrong kind, and false (silently) when it is not there.
template <typename V>
bool ReadSequenceValue(const nlohmann::json& object, std::string_view key, V& out, ReadContext& context) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    auto place = context.AtField(key);
    // The codec of V does the type check, with the context already at this key. Callers set `out`
    // to its default beforehand, because a missing key leaves it untouched.
    return FieldCodec<V>::Read(*it, out, context);
}

/// A time or duration under `key`: finite and 0 or more. False when missing;
/// false and reported when bad (the caller then drops the item).
bool ReadSequenceTime(const nlohmann::json& object, std::string_view key, float& out, ReadContext& context) {
    // Read into a local first, so `out` keeps the caller's default when the value is refused.
    float value = 0.0f;
    if (!ReadSequenceValue(object, key, value, context)) return false;
    // The isfinite test is needed for NaN, which would pass both comparisons. 0 and 1000000 are
    // accepted; -0.5 and 2000000 are reported.
    if (!std::isfinite(value) || value < 0.0f || value > kSequenceMaxTime) {
        auto place = context.AtField(key);
        context.Report(eContentIssue::WrongValue, "must be a finite time from 0 to 1000000 seconds");
        return false;
    }
    out = value;
    return true;
}

/// The objects of the list under `key`, each with its place.
template <typename Each>
void ForEachSequenceItem(const nlohmann::json& object, std::string_view key, ReadContext& context, Each each) {
    auto it = object.find(key);
    // A missing list and a null one both count as empty, without a report.
    if (it == object.end() || it->is_null()) return;
    auto place = context.AtField(key);
    if (!it->is_array()) {
        FieldCodecs::ReportWrongType(context, "a list", *it);
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        auto at = context.AtIndex(i);
        const nlohmann::json& item = (*it)[i];
        if (!item.is_object()) {
            FieldCodecs::ReportWrongType(context, "an object", item);
            // A bad item is skipped but keeps its index, so the reported places of the items after
            // it still match the document.
            continue;
        }
        each(item);
    }
}

// Adds the markers of any kind of track. One without "time" sits at 0, and one without "name" gets
// an empty name.
void ReadSequenceMarkers(const nlohmann::json& json, SequenceTrack& track, ReadContext& context) {
    ForEachSequenceItem(json, "markers", context, [&](const nlohmann::json& item) {
        ReportUnknownSequenceKeys(item, {"time", "name"}, context);
        float time = 0.0f;
        std::string name;
        // ReadSequenceTime answers false for a missing time as well as a bad one. The contains
        // test tells them apart: missing means 0, bad drops the marker.
        if (item.contains("time") && !ReadSequenceTime(item, "time", time, context)) {
            context.Report(eContentIssue::WrongValue, "the marker was left out");
            // Returns from the lambda for this item; ForEachSequenceItem goes on with the next
            // marker.
            return;
        }
        ReadSequenceValue(item, "name", name, context);
        track.AddMarker(time, std::move(name));
    });
}

/// A clip's start and duration; false (reported) when the clip is to be left out.
bool ReadSequenceClipSpan(const nlohmann::json& item, float& start, float& duration, ReadContext& context) {
    // A clip with a bad start is dropped, since there is no sensible place for it, while a missing
    // start keeps the caller's value.
    if (item.contains("start") && !ReadSequenceTime(item, "start", start, context)) {
        context.Report(eContentIssue::WrongValue, "the clip was left out");
        return false;
    }
    // A bad duration becomes -1 and the answer is still true, so each caller decides:
    // ReadAnimationClips keeps the clip and ReadActivationClips drops it. A missing duration keeps
    // the caller's default.
    if (item.contains("duration") && !ReadSequenceTime(item, "duration", duration, context)) duration = -1.0f;
    return true;
}

void ReadAnimationClips(const nlohmann::json& json, AnimationTrack& track, ReadContext& context) {
    ForEachSequenceItem(json, "clips", context, [&](const nlohmann::json& item) {
        ReportUnknownSequenceKeys(item, {"start", "duration", "clipIn", "speed", "clip"}, context);
        float start = 0.0f;
        // -1 means that no usable duration was given. It goes to AddClip as it is, both when the
        // key is missing and when its value was refused.
        float duration = -1.0f;
        if (!ReadSequenceClipSpan(item, start, duration, context)) return;
        float clipIn = 0.0f;
        // A bad clipIn costs just the offset, not the whole clip.
        if (item.contains("clipIn") && !ReadSequenceTime(item, "clipIn", clipIn, context)) clipIn = 0.0f;
        float speed = 1.0f;
        // Only finiteness is checked here, so zero and negative speeds are passed on to the track.
        if (ReadSequenceValue(item, "speed", speed, context) && !std::isfinite(speed)) {
            auto place = context.AtField("speed");
            context.Report(eContentIssue::WrongValue, "must be finite; 1 is used");
            speed = 1.0f;
        }
        std::shared_ptr<AnimationClip> clip;
        ReadSequenceValue(item, "clip", clip, context);
        // A missing "clip" key, a null and a reference that gave no animation all end here.
        if (!clip) {
            context.Report(eContentIssue::WrongValue, "the clip has no animation; it was left out");
            return;
        }
        // AddClip takes no clipIn or speed, so both are set through the reference it returns.
        AnimationTrack::Clip& added = track.AddClip(std::move(clip), start, duration);
        added.clipIn = clipIn;
        added.speed = speed;
    });
}

void ReadActivationClips(const nlohmann::json& json, ActivationTrack& track, ReadContext& context) {
    if (auto it = json.find("postPlaybackState"); it != json.end()) {
        auto place = context.AtField("postPlaybackState");
        bool found = false;
        // Names must match exactly, including case. The is_string test has to come first, because
        // get_ref throws on a value of another type. Without a match the track keeps the state it
        // was created with.
        for (const auto& entry : kSequencePostPlaybackNames)
            if (it->is_string() && it->get_ref<const std::string&>() == entry.name) {
                track.setPostPlaybackState(entry.state);
                found = true;
            }
        if (!found) context.Report(eContentIssue::WrongValue, "must be Active, Inactive, Revert or LeaveAsIs");
    }
    ForEachSequenceItem(json, "clips", context, [&](const nlohmann::json& item) {
        ReportUnknownSequenceKeys(item, {"start", "duration"}, context);
        float start = 0.0f;
        // Unlike for animation clips, a missing duration is 0 here, which gives a clip of no
        // length that is still added.
        float duration = 0.0f;
        if (!ReadSequenceClipSpan(item, start, duration, context)) return;
        // Negative only when ReadSequenceClipSpan refused the value. The reason was reported at
        // the field; this report tells what became of the clip.
        if (duration < 0.0f) {
            context.Report(eContentIssue::WrongValue, "the clip was left out");
            return;
        }
        track.AddClip(start, duration);
    });
}

// Picks the track type from "kind", lets that type read its own keys, then reads the "muted" and
// "markers" that all kinds share. The track is in the asset before its clips are read, so a track
// with bad clips stays, with fewer clips.
void ReadSequenceTrack(const nlohmann::json& json, SequenceAsset& asset, ReadContext& context) {
    std::string kind;
    std::string name;
    ReadSequenceValue(json, "kind", kind, context);
    ReadSequenceValue(json, "name", name, context);
    SequenceTrack* track = nullptr;
    if (kind == kSequenceAnimationKind) {
        ReportUnknownSequenceKeys(json, {"kind", "name", "muted", "clips", "markers"}, context);
        auto& animation = asset.AddTrack<AnimationTrack>(name);
        ReadAnimationClips(json, animation, context);
        track = &animation;
    } else if (kind == kSequenceActivationKind) {
        ReportUnknownSequenceKeys(json, {"kind", "name", "muted", "clips", "markers", "postPlaybackState"}, context);
        auto& activation = asset.AddTrack<ActivationTrack>(name);
        ReadActivationClips(json, activation, context);
        track = &activation;
    } else if (kind == kSequenceSignalKind) {
        ReportUnknownSequenceKeys(json, {"kind", "name", "muted", "markers"}, context);
        track = &asset.AddTrack<SignalTrack>(name);
    } else if (const SequenceTrackKinds::Reader* reader = SequenceTrackKinds::Find(kind)) {
        // The reader gets the whole track object and must report unknown keys itself; none are
        // checked here for custom kinds.
        track = (*reader)(json, asset, name, context);
        if (track == nullptr) return;
    } else {
        // A track with no "kind" also ends here, with an empty name in the message.
        auto place = context.AtField("kind");
        context.Report(eContentIssue::UnknownType,
                       Quote(kind) +
                           " is not a kind of track (AnimationTrack, ActivationTrack, SignalTrack); "
                           "the track was left out");
        return;
    }
    bool muted = false;
    // Set only when the key was read, so a custom reader's own choice of muted survives a document
    // that does not mention it.
    if (ReadSequenceValue(json, "muted", muted, context)) track->setMuted(muted);
    ReadSequenceMarkers(json, *track, context);
}

nlohmann::json WriteSequenceMarkers(const SequenceTrack& track) {
    nlohmann::json markers = nlohmann::json::array();
    for (const Marker& marker : track.markers())
        markers.push_back({{"time", FieldCodecs::FloatToJson(marker.time)}, {"name", marker.name}});
    return markers;
}

}  // namespace

void SequenceTrackKinds::Register(std::string kind, Reader reader) {
    // Nothing here removes a kind again; the reset hook above clears the loaded sequences, not
    // this table.
    RegisteredTrackKinds()[std::move(kind)] = std::move(reader);
}

// The pointer leads into a map node, so it stays valid while other kinds are registered.
// Registering the same kind again replaces the function behind it.
const SequenceTrackKinds::Reader* SequenceTrackKinds::Find(std::string_view kind) {
    const auto& kinds = RegisteredTrackKinds();
    const auto it = kinds.find(kind);
    return it != kinds.end() ? &it->second : nullptr;
}

// Gives null only when the document is not an object. Any other problem is reported and still
// yields an asset, perhaps with fewer tracks.
std::shared_ptr<SequenceAsset> SequenceAsset::FromJson(const nlohmann::json& json, ReadContext& context) {
    if (!json.is_object()) {
        FieldCodecs::ReportWrongType(context, "a sequence object", json);
        return nullptr;
    }
    ReportUnknownSequenceKeys(json, {"name", "duration", "tracks"}, context);
    std::string name = "New Sequence";
    ReadSequenceValue(json, "name", name, context);
    auto asset = std::make_shared<SequenceAsset>(std::move(name));
    // A negative duration means that none is fixed. 0 is a real fixed duration, which is why the
    // default cannot be 0.
    double duration = -1.0;
    if (ReadSequenceValue(json, "duration", duration, context) &&
        (!std::isfinite(duration) || duration < 0.0 || duration > kSequenceMaxTime)) {
        auto place = context.AtField("duration");
        context.Report(eContentIssue::WrongValue,
                       "must be a finite time from 0 to 1000000 seconds; the tracks decide it");
        duration = -1.0;
    }
    asset->m_FixedDuration = duration;
    ForEachSequenceItem(json, "tracks", context,
                        [&](const nlohmann::json& item) { ReadSequenceTrack(item, *asset, context); });
    return asset;
}

// Writes the form that FromJson reads, leaving out what its defaults restore: a duration that is
// not fixed, muted when false, and empty markers.
nlohmann::json SequenceAsset::ToJson(WriteContext& context) const {
    nlohmann::json out = nlohmann::json::object();
    out["name"] = name();
    if (m_FixedDuration >= 0.0) out["duration"] = FieldCodecs::DoubleToJson(m_FixedDuration);
    nlohmann::json tracks = nlohmann::json::array();
    for (const auto& track : m_Tracks) {
        nlohmann::json item = nlohmann::json::object();
        // The casts also match derived classes, so a custom track that inherits AnimationTrack is
        // written as a plain AnimationTrack, without its additions.
        if (const auto* animation = dynamic_cast<const AnimationTrack*>(track.get())) {
            item["kind"] = kSequenceAnimationKind;
            nlohmann::json clips = nlohmann::json::array();
            for (const auto& clip : animation->clips())
                clips.push_back({{"start", FieldCodecs::FloatToJson(clip.start)},
                                 {"duration", FieldCodecs::FloatToJson(clip.duration)},
                                 {"clipIn", FieldCodecs::FloatToJson(clip.clipIn)},
                                 {"speed", FieldCodecs::FloatToJson(clip.speed)},
                                 {"clip", FieldCodec<std::shared_ptr<AnimationClip>>::Write(clip.clip, context)}});
            item["clips"] = std::move(clips);
        } else if (const auto* activation = dynamic_cast<const ActivationTrack*>(track.get())) {
            item["kind"] = kSequenceActivationKind;
            for (const auto& entry : kSequencePostPlaybackNames)
                if (entry.state == activation->postPlaybackState()) item["postPlaybackState"] = entry.name;
            nlohmann::json clips = nlohmann::json::array();
            for (const auto& clip : activation->clips())
                clips.push_back({{"start", FieldCodecs::FloatToJson(clip.start)},
                                 {"duration", FieldCodecs::FloatToJson(clip.duration)}});
            item["clips"] = std::move(clips);
        } else if (dynamic_cast<const SignalTrack*>(track.get()) != nullptr) {
            item["kind"] = kSequenceSignalKind;
        } else {
            Debug::LogWarning(
                Tamsel::Format("Sequence '{0}': the track '{1}' carries behaviours of the code and is not written.",
                               name(), track->name()));
            // Skips the push_back below, so a custom track leaves no half-filled entry in the
            // list.
            continue;
        }
        item["name"] = track->name();
        if (track->muted()) item["muted"] = true;
        if (!track->markers().empty()) item["markers"] = WriteSequenceMarkers(*track);
        tracks.push_back(std::move(item));
    }
    out["tracks"] = std::move(tracks);
    return out;
}

std::shared_ptr<SequenceAsset> SequenceAsset::LoadAsset(std::string_view resourcePath) {
    auto& loaded = LoadedSequences();
    // The root is part of the key, so the same resource path under another root is loaded anew and
    // not answered from the old root's entry.
    const std::string cacheKey = Resources::Root().generic_string() + "|" + std::string(resourcePath);
    // An expired entry fails to lock and falls through to a fresh load, which then overwrites it.
    if (auto it = loaded.find(cacheKey); it != loaded.end())
        if (auto asset = it->second.lock()) return asset;
    auto json = Resources::LoadJson(resourcePath);
    if (!json) {
        Debug::LogError(Tamsel::Format("SequenceAsset: no sequence resource at '{0}'.", resourcePath));
        return nullptr;
    }
    ReadContext context{std::string(resourcePath)};
    auto asset = FromJson(*json, context);
    if (!asset) return nullptr;
    // Set only for assets loaded by path. The codec's Write relies on it to choose between a
    // reference and a full inline document.
    asset->m_ResourcePath = std::string(resourcePath);
    // Reached only on success, so a missing or malformed resource is tried again on the next call.
    loaded[cacheKey] = asset;
    return asset;
}

namespace {
// Lets a field hold a path, which goes through the LoadAsset cache, or a whole document, which
// FromJson turns into a new asset with no resource path.
const ResourceReferenceKind<SequenceAsset> kSequenceReference{
    .expected = "a sequence resource path, an inline sequence or null",
    .missing = "no sequence at ",
    .load = &SequenceAsset::LoadAsset,
    .forms = {.inlineDocument = true},
    .readInline = [](const nlohmann::json& document, ReadContext& context) {
        return SequenceAsset::FromJson(document, context);
    }};
}  // namespace

bool FieldCodec<std::shared_ptr<SequenceAsset>>::Read(const nlohmann::json& json, std::shared_ptr<SequenceAsset>& out,
                                                      ReadContext& context) {
    return ResourceReferenceCodec<SequenceAsset>::Read(json, out, context, kSequenceReference);
}

nlohmann::json FieldCodec<std::shared_ptr<SequenceAsset>>::Write(const std::shared_ptr<SequenceAsset>& value,
                                                                 WriteContext& context) {
    if (!value) return nullptr;
    // An asset with a path is written as that path alone, so changes made to it in memory are not
    // part of the output.
    if (!value->resourcePath().empty()) return ResourceReference::Write(value->resourcePath());
    return value->ToJson(context);
}

}  // namespace Engine
