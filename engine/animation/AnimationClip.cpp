/*
 * Builds animation clips in code or from JSON, writes them back, and hands out one shared clip per
 * resource path. Events are held in time order, and while a length is set their times are clamped
 * into it, so the length has to be known before events arrive; FromJson follows that order by
 * passing the length to the constructor. LoadAsset looks in a map of weak pointers before it reads
 * and parses a resource. The field codec at the end goes through the same two routes: a path leads
 * to LoadAsset, an inline document to FromJson.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationJson.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/ResourceReferenceCodec.h"

namespace Engine {

namespace {

// Clips read from resources, by path, while something holds them.
std::map<std::string, std::weak_ptr<AnimationClip>, std::less<>>& LoadedClips() {
    // Weak pointers, so the map keeps no clip alive. An expired entry stays until the same path is
    // loaded again or the reset hook clears the map.
    static std::map<std::string, std::weak_ptr<AnimationClip>, std::less<>> s_Clips;
    // Initialised once, on the first call, so the hook is added a single time however often the
    // map is asked for.
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.AnimationClip", [] { LoadedClips().clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Clips;
}

}  // namespace

AnimationClip::AnimationClip() : AnimationClip("New Animation") {}

// Leaves m_Length at -1, so the length follows the curves until setLength is called.
AnimationClip::AnimationClip(std::string name) : Object(std::move(name)) {}

// A negative length becomes 0 here, and 0 is a set length, so a clip made this way starts with an
// explicit length instead of following its curves.
AnimationClip::AnimationClip(std::string name, float length, bool isLooping)
    : Object(std::move(name)), m_IsLooping(isLooping) {
    setLength(std::max(0.0f, length));
}

float AnimationClip::length() const {
    if (m_Length >= 0.0f) return m_Length;
    float end = 0.0f;
    // Reads only the last key of each curve, which relies on the keys being in time order. Curves
    // ending at 0.4 and 1.5 give 1.5; without keys the result is 0.
    for (const auto& c : m_Curves)
        if (c.curve.length() > 0) end = std::max(end, c.curve.keys().back().time);
    return end;
}

void AnimationClip::setLength(float seconds) {
    m_Length = seconds;
    if (m_Length < 0.0f) return;
    // Clamping keeps the order of the events, so no new sort is needed. It changes the stored
    // times: after shortening to 1, an event from 1.5 sits at 1 and stays there when the length
    // grows again.
    for (auto& e : m_Events) e.time = std::clamp(e.time, 0.0f, m_Length);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Only a set length limits the time; while the length follows the curves, the time is stored
    // as given. This has to happen before the search below, which places the event by its final
    // time.
    if (hasExplicitLength()) event.time = std::clamp(event.time, 0.0f, m_Length);
    // upper_bound finds the first later event, so a new event goes behind those of equal time.
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_Events.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    m_Events = std::move(events);
    if (hasExplicitLength())
        for (auto& e : m_Events) e.time = std::clamp(e.time, 0.0f, m_Length);
    // Sorted after the clamp, since the list may come in any order. FireEvents of the animator
    // walks the events in this order.
    SortEvents();
}

bool AnimationClip::HasEvent(std::string_view functionName) const {
    return std::any_of(m_Events.begin(), m_Events.end(),
                       [&](const AnimationEvent& e) { return e.functionName == functionName; });
}

// The sort is stable, so events at the same time are sent in the order in which they were given.
void AnimationClip::SortEvents() {
    std::stable_sort(m_Events.begin(), m_Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Returns null only when the document itself is no object. A bad event, key or curve is logged and
// left out, and the rest of the clip is still built.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string_view where) {
    namespace J = AnimationJson;
    if (!json.is_object()) {
        Debug::LogError(Tamsel::Format("Animation data {0}: a clip should be an object.", where));
        return nullptr;
    }
    // A missing length becomes 1 second, and the constructor takes it as explicit, so a clip read
    // from JSON does not follow its curves.
    auto clip = std::make_shared<AnimationClip>(J::String(json, "name", "New Animation", where),
                                                J::Float(json, "length", 1.0f, where),
                                                J::Bool(json, "isLooping", false, where));
    // A rate of 0 or below is also turned into 60, by the setter.
    clip->setFrameRate(J::Float(json, "frameRate", 60.0f, where));
    if (const auto* events = J::Array(json, "events", where)) {
        std::vector<AnimationEvent> list;
        for (const auto& item : *events) {
            if (!item.is_object()) {
                Debug::LogError(Tamsel::Format("Animation data {0}: an event should be an object.", where));
                continue;
            }
            AnimationEvent e;
            e.functionName = J::String(item, "functionName", "", where);
            // An event is sent by its function name, so one without a name is dropped here.
            if (e.functionName.empty()) {
                Debug::LogError(Tamsel::Format("Animation data {0}: an event of clip '{1}' names no function.", where,
                                               clip->name()));
                continue;
            }
            e.time = J::Float(item, "time", 0.0f, where);
            e.stringParameter = J::String(item, "stringParameter", "", where);
            e.floatParameter = J::Float(item, "floatParameter", 0.0f, where);
            e.intParameter = J::Int(item, "intParameter", 0, where);
            if (J::Bool(item, "dontRequireReceiver", false, where))
                e.messageOptions = SendMessageOptions::DontRequireReceiver;
            list.push_back(std::move(e));
        }
        // Handed over in one go, so clamping to the length and sorting happen once for the whole
        // list.
        clip->SetEvents(std::move(list));
    }
    // Curves: {"path": "", "type": "Transform", "property": "localPosition.x",
    //          "keys": [[time, value, inTangent, outTangent], ...]} (tangents optional, 0).
    if (const auto* curves = J::Array(json, "curves", where)) {
        for (const auto& item : *curves) {
            // An item that is no object yields empty texts, so the one check below covers both a
            // wrong kind of item and missing names.
            const std::string property = item.is_object() ? J::String(item, "property", "", where) : std::string();
            const std::string type = item.is_object() ? J::String(item, "type", "", where) : std::string();
            if (property.empty() || type.empty()) {
                Debug::LogError(Tamsel::Format(
                    "Animation data {0}: a curve of clip '{1}' should be an object naming its type and property.",
                    where, clip->name()));
                continue;
            }
            std::vector<Keyframe> keys;
            if (const auto* list = J::Array(item, "keys", where))
                for (const auto& key : *list) {
                    // Two to four numbers are accepted; a key with any other entry is dropped
                    // whole.
                    const bool numbers =
                        key.is_array() && key.size() >= 2 && key.size() <= 4 &&
                        std::all_of(key.begin(), key.end(), [](const auto& v) { return v.is_number(); });
                    if (!numbers) {
                        Debug::LogError(Tamsel::Format(
                            "Animation data {0}: a key of '{1}' should be [time, value, inTangent, outTangent].", where,
                            property));
                        continue;
                    }
                    // Entries left out read as 0, so [0.4, -0.2] becomes time 0.4, value -0.2 and
                    // two flat tangents.
                    auto at = [&key](std::size_t i) { return i < key.size() ? key[i].get<float>() : 0.0f; };
                    keys.emplace_back(at(0), at(1), at(2), at(3));
                }
            // A missing key list, or one with only bad keys, still gets this far and passes an
            // empty curve to SetCurve.
            AnimationCurve curve;
            curve.SetKeys(std::move(keys));
            clip->SetCurve(J::String(item, "path", "", where), type, property, std::move(curve));
        }
    }
    return clip;
}

// Optional event parameters are left out at their defaults, which FromJson fills in again. An
// event's object reference and the clip's wrap mode have no place in this form.
nlohmann::json AnimationClip::ToJson() const {
    nlohmann::json json = {
        {"name", name()}, {"length", m_Length}, {"isLooping", m_IsLooping}, {"frameRate", m_FrameRate}};
    auto& events = json["events"] = nlohmann::json::array();
    for (const auto& e : m_Events) {
        nlohmann::json item = {{"time", e.time}, {"functionName", e.functionName}};
        if (!e.stringParameter.empty()) item["stringParameter"] = e.stringParameter;
        if (e.floatParameter != 0.0f) item["floatParameter"] = e.floatParameter;
        if (e.intParameter != 0) item["intParameter"] = e.intParameter;
        if (e.messageOptions == SendMessageOptions::DontRequireReceiver) item["dontRequireReceiver"] = true;
        events.push_back(std::move(item));
    }
    // A clip without curves gets no "curves" entry, which FromJson reads as none.
    if (!m_Curves.empty()) {
        auto& curves = json["curves"] = nlohmann::json::array();
        for (const auto& binding : m_Curves) {
            nlohmann::json keys = nlohmann::json::array();
            for (const Keyframe& k : binding.curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
            curves.push_back(
                {{"path", binding.path}, {"type", binding.type}, {"property", binding.property}, {"keys", keys}});
        }
    }
    return json;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadAsset(std::string_view resourcePath) {
    auto& loaded = LoadedClips();
    // The resource root is part of the key, so after a change of root the same path does not
    // return the clip of the old one.
    const std::string cacheKey = Resources::Root().generic_string() + "|" + std::string(resourcePath);
    // An entry whose clip has died fails to lock, and the code goes on to read the resource again.
    if (auto it = loaded.find(cacheKey); it != loaded.end())
        if (auto clip = it->second.lock()) return clip;
    auto json = Resources::LoadJson(resourcePath);
    if (!json) {
        Debug::LogError(Tamsel::Format("AnimationClip: no clip resource at '{0}'.", resourcePath));
        return nullptr;
    }
    auto clip = FromJson(*json, resourcePath);
    // Only a parsed clip is remembered. After a failure the next call reads the resource again and
    // logs again.
    if (clip) loaded[cacheKey] = clip;
    return clip;
}

namespace {
// A path is loaded through the shared map, while an inline document makes a new clip that is not
// entered there.
const ResourceReferenceKind<AnimationClip> kClipReference{
    .expected = "a clip resource path, an inline clip or null",
    .missing = "no clip at ",
    .load = &AnimationClip::LoadAsset,
    .forms = {.inlineDocument = true},
    .readInline = [](const nlohmann::json& document, ReadContext& context) {
        // Joins document and place, as in "document: place", so that errors from FromJson point at
        // the field that holds the clip.
        std::string where = context.document();
        if (!context.place().empty()) where += ": " + context.place();
        return AnimationClip::FromJson(document, where);
    }};
}  // namespace

bool FieldCodec<std::shared_ptr<AnimationClip>>::Read(const nlohmann::json& json, std::shared_ptr<AnimationClip>& out,
                                                      ReadContext& context) {
    return ResourceReferenceCodec<AnimationClip>::Read(json, out, context, kClipReference);
}

nlohmann::json FieldCodec<std::shared_ptr<AnimationClip>>::Write(const std::shared_ptr<AnimationClip>& value,
                                                                 WriteContext&) {
    // Writes the whole clip even when the field was read from a path, so the path is not kept; an
    // empty field is written as null.
    return value ? value->ToJson() : nlohmann::json(nullptr);
}

}  // namespace Engine
