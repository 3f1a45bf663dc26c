/*
 * Turns a JSON document into frames with repeat counts, plays them back one per ReadFrame, and
 * writes frames out in the same form. FromFile leads to FromText and on to FromJson, where a
 * Reader for each frame checks the fields and logs what it drops, so a bad field doesn't cost the
 * document. Positions and sensor values carry over from frame to frame, and ToJson relies on that
 * by writing them only when they change. Playback scales and resolves a copy of the current entry;
 * its place and the resolved targets last between calls until Rewind.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/JsonBounds.h"
#include "engine/JsonNumbers.h"

namespace Engine {

using nlohmann::json;

namespace {

// Caps a document's repeat while it is still a long long, so the cast to int can't overflow. A
// large repeat costs no memory, as an entry holds one frame and a count.
constexpr int kMaxRepeat = 10'000'000;
constexpr std::size_t kMaxTouchesPerFrame = 32;
constexpr std::size_t kMaxTargetLength = 512;

// Reads a document, logging what cannot be used with the frame's number.
class Reader {
public:
    explicit Reader(std::size_t frame) : m_Frame(frame) {}

    void Error(const std::string& what) const {
        Debug::LogError("Scripted input, frame " + std::to_string(m_Frame) + ": " + what);
    }

    // Writes out only on success. The callers here ignore the result and count on this: a missing
    // or bad field leaves the carried or default value in place.
    bool Float(const json& j, const char* key, float& out) const {
        auto it = j.find(key);
        if (it == j.end()) return false;
        const std::optional<float> number = JsonNumbers::ToFloat(*it);
        if (!number) {
            Error(std::string("\"") + key + "\" must be a number in the float range; ignored.");
            return false;
        }
        out = *number;
        return true;
    }

    bool Vector(const json& j, const char* key, Vector3& out) const {
        auto it = j.find(key);
        if (it == j.end()) return false;
        // Every element is checked before the first is read, so one unusable number rejects the
        // whole list and out is never half updated.
        if (!it->is_array() || it->size() != 3 ||
            !std::all_of(it->begin(), it->end(), [](const json& v) { return JsonNumbers::ToFloat(v).has_value(); })) {
            Error(std::string("\"") + key + "\" must be a list of three numbers in the float range; ignored.");
            return false;
        }
        out = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
        return true;
    }

    bool Vector2D(const json& j, const char* key, Vector2& out) const {
        auto it = j.find(key);
        if (it == j.end()) return false;
        if (!it->is_array() || it->size() != 2 ||
            !std::all_of(it->begin(), it->end(), [](const json& v) { return JsonNumbers::ToFloat(v).has_value(); })) {
            Error(std::string("\"") + key + "\" must be a list of two numbers in the float range; ignored.");
            return false;
        }
        out = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
        return true;
    }

    // The list order is x, y, z, w, the same as ToJson writes. The four values are taken as they
    // stand, with no normalising here.
    bool Rotation(const json& j, const char* key, Quaternion& out) const {
        auto it = j.find(key);
        if (it == j.end()) return false;
        if (!it->is_array() || it->size() != 4 ||
            !std::all_of(it->begin(), it->end(), [](const json& v) { return JsonNumbers::ToFloat(v).has_value(); })) {
            Error(std::string("\"") + key +
                  "\" must be a list of four numbers (x, y, z, w) in the float range; ignored.");
            return false;
        }
        out = Quaternion((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
        return true;
    }

    void Touches(const json& list, InputFrame& frame) const {
        frame.touches.clear();
        if (!list.is_array()) {
            Error("\"touches\" must be a list; no fingers in this frame.");
            return;
        }
        for (const json& t : list) {
            // Counts the fingers accepted so far, so skipped ones take no place, and the break
            // logs the excess once rather than for each finger left.
            if (frame.touches.size() >= kMaxTouchesPerFrame) {
                Error("more than " + std::to_string(kMaxTouchesPerFrame) + " fingers; the rest are ignored.");
                break;
            }
            // The contains test must come before t["id"]: on a const json object, operator[]
            // requires that the key exists.
            if (!t.is_object() || !t.contains("id") || !t["id"].is_number_integer()) {
                Error("a finger needs an integer \"id\"; skipped.");
                continue;
            }
            TouchPoint p;
            const std::optional<int> fingerId = JsonNumbers::ToInt(t["id"]);
            if (!fingerId) {
                Error("a finger \"id\" must be a whole number in the int range; skipped.");
                continue;
            }
            p.fingerId = *fingerId;
            // A bad target drops the finger instead of falling back to x and y, because an empty
            // target would turn it into a press at that point.
            if (auto it = t.find("target"); it != t.end()) {
                if (it->is_string() && !it->get<std::string>().empty() &&
                    it->get<std::string>().size() <= kMaxTargetLength) {
                    p.target = it->get<std::string>();
                } else {
                    Error("\"target\" must be a name or path of 1 to " + std::to_string(kMaxTargetLength) +
                          " characters; the finger is skipped.");
                    continue;
                }
            }
            // p is new for each finger, so points don't carry over between frames: a finger held
            // by position must give x and y again in each frame entry.
            Float(t, "x", p.position.x);
            Float(t, "y", p.position.y);
            if (auto it = t.find("tapCount"); it != t.end()) {
                if (const std::optional<int> taps = JsonNumbers::ToInt(*it); taps && *taps >= 0)
                    p.tapCount = *taps;
                else
                    Error("\"tapCount\" must be a whole number of zero or more; 1 is used.");
            }
            if (auto it = t.find("phase"); it != t.end()) {
                std::optional<TouchPhase> phase =
                    it->is_string() ? ParseTouchPhase(it->get<std::string>()) : std::nullopt;
                if (phase)
                    p.phase = phase;
                else
                    Error("\"phase\" " + it->dump() + " names no touch phase; the phase is derived.");
            }
            frame.touches.push_back(p);
        }
    }

    void Mouse(const json& m, InputFrame& frame) const {
        if (!m.is_object()) {
            Error("\"mouse\" must be an object; ignored.");
            return;
        }
        // The position starts from the carried one, so a mouse at (10, 20) given only "x": 30
        // moves to (30, 20).
        Float(m, "x", frame.mousePosition.x);
        Float(m, "y", frame.mousePosition.y);
        frame.mousePosition.z = 0.0f;
        if (auto it = m.find("buttons"); it != m.end()) {
            if (!it->is_array()) {
                Error("mouse \"buttons\" must be a list of button numbers; none held.");
                return;
            }
            for (const json& b : *it) {
                // The range check also keeps the shift within the mask. Buttons 0 and 2 set bits 1
                // and 4, giving a mask of 5; a bad number is skipped and the others still count.
                if (const std::optional<int> button = JsonNumbers::ToInt(b); button && *button >= 0 && *button < 7)
                    frame.mouseButtons |= 1u << *button;
                else
                    Error("mouse button " + b.dump() + " is not in [0...6]; ignored.");
            }
        }
    }

    void Keys(const json& list, InputFrame& frame) const {
        if (!list.is_array()) {
            Error("\"keys\" must be a list of key names; none held.");
            return;
        }
        for (const json& k : list) {
            std::optional<KeyCode> key;
            // A key may be a name, a number, or a number in a string, since ParseKeyCode takes
            // both forms: "A", 97 and "97" all give KeyCode::A. None is in the key table, so it
            // has to be turned away separately below.
            if (k.is_string()) key = ParseKeyCode(k.get<std::string>());
            if (const std::optional<int> code = JsonNumbers::ToInt(k); code && IsKnownKeyCode(*code))
                key = static_cast<KeyCode>(*code);
            if (!key || *key == KeyCode::None) {
                Error("the key " + k.dump() + " is unknown; ignored.");
                continue;
            }
            // A key listed twice is held once, and the order of first mention is kept.
            if (std::find(frame.keys.begin(), frame.keys.end(), *key) == frame.keys.end()) frame.keys.push_back(*key);
        }
    }

    void Gyro(const json& g, InputFrame& frame) const {
        if (!g.is_object()) {
            Error("\"gyro\" must be an object; ignored.");
            return;
        }
        // Starts from the carried reading, so an object may give only the parts that change. With
        // nothing carried, an empty object still sets a reading, at its default values.
        GyroscopeReading r = frame.gyro.value_or(GyroscopeReading{});
        Rotation(g, "attitude", r.attitude);
        Vector(g, "gravity", r.gravity);
        Vector(g, "rotationRate", r.rotationRate);
        Vector(g, "rotationRateUnbiased", r.rotationRateUnbiased);
        Vector(g, "userAcceleration", r.userAcceleration);
        frame.gyro = r;
    }

    void CompassValues(const json& c, InputFrame& frame) const {
        if (!c.is_object()) {
            Error("\"compass\" must be an object; ignored.");
            return;
        }
        // Merges into the carried reading as Gyro does. The timestamp is read as a double rather
        // than through Float, which would round it to float precision.
        CompassReading r = frame.compass.value_or(CompassReading{});
        Float(c, "magneticHeading", r.magneticHeading);
        Float(c, "trueHeading", r.trueHeading);
        Float(c, "headingAccuracy", r.headingAccuracy);
        Vector(c, "rawVector", r.rawVector);
        if (auto it = c.find("timestamp"); it != c.end()) {
            if (it->is_number())
                r.timestamp = it->get<double>();
            else
                Error("compass \"timestamp\" must be a number; ignored.");
        }
        frame.compass = r;
    }

private:
    std::size_t m_Frame;
};

json Vec(Vector3 v) { return json::array({v.x, v.y, v.z}); }

}  // namespace

ScriptedInputSource::ScriptedInputSource(std::vector<InputFrame> frames) {
    for (auto& f : frames) AddFrame(std::move(f));
}

void ScriptedInputSource::AddFrame(InputFrame frame, int repeat) {
    // A repeat of zero or less becomes 1. ReadFrame plays an entry at least once, so this keeps
    // frameCount equal to what is played.
    m_Entries.push_back({std::move(frame), std::max(1, repeat)});
}

// Counts repeats in full: two entries with repeats 1 and 60 make 61 frames.
long ScriptedInputSource::frameCount() const {
    long n = 0;
    for (const auto& e : m_Entries) n += e.repeat;
    return n;
}

// Forgets the resolved targets along with the place in the script; otherwise a finger in the new
// run could reuse a point from the last one. The entries stay.
void ScriptedInputSource::Rewind() {
    m_Resolved.clear();
    m_Failure.reset();
    m_Entry = 0;
    m_InEntry = 0;
    m_Played = 0;
}

// A finger that names its target is put down on the target's centre when it
// begins, and stays on that point while it is held on the same target, so a
// button that hides as it is pressed is still released where it was pressed.
void ScriptedInputSource::ResolveTargets(InputFrame& frame) {
    // Built afresh and put in place of m_Resolved at the end, so a finger that is absent for a
    // frame is forgotten and resolves its target again when it returns.
    std::map<int, ResolvedTarget> resolved;
    std::vector<TouchPoint> kept;
    kept.reserve(frame.touches.size());
    for (TouchPoint& p : frame.touches) {
        if (p.target.empty()) {
            kept.push_back(std::move(p));
            continue;
        }
        const auto held = m_Resolved.find(p.fingerId);
        // An explicit Began resolves again even on the same target. Without it, a finger that
        // names the same target in three frames running is resolved in the first and keeps that
        // point for the other two.
        const bool begins = p.phase == TouchPhase::Began;
        if (!begins && held != m_Resolved.end() && held->second.target == p.target) {
            p.position = held->second.position;
        } else {
            // This text stands when no resolver is set.
            std::string why = "cannot be resolved: nothing resolves targets";
            const std::optional<Vector2> point = m_Resolver ? m_Resolver(p.target, why) : std::nullopt;
            if (!point) {
                const std::string failure =
                    "Scripted input, frame " + std::to_string(m_Played) + ": the target '" + p.target + "' " + why;
                Debug::LogError(failure + "; the finger is not put down.");
                // Keeps the first failure only. The finger goes into neither kept nor resolved, so
                // the next frame that names the target tries again.
                if (!m_Failure) m_Failure = failure;
                continue;
            }
            p.position = *point;
        }
        // Must come before p is moved into kept, as it copies the target and position out of p.
        resolved[p.fingerId] = {p.target, p.position};
        kept.push_back(std::move(p));
    }
    frame.touches = std::move(kept);
    m_Resolved = std::move(resolved);
}

// Points given for the recorded screen land at the same share of the screen
// the frames play on; a named target is resolved on the screen as it is.
void ScriptedInputSource::ScalePoints(InputFrame& frame) const {
    // With either screen unknown, or both the same, the points stay as they are.
    if (!m_RecordedScreen || !m_PlaybackScreen || *m_RecordedScreen == *m_PlaybackScreen) return;
    // From a recorded 1000 by 500 to a playback screen of 2000 by 1500, sx is 2 and sy is 3, so
    // (100, 100) becomes (200, 300). FromJson accepts no recorded side below 1, so a screen read
    // from a document never makes this divide by zero.
    const float sx = m_PlaybackScreen->x / m_RecordedScreen->x;
    const float sy = m_PlaybackScreen->y / m_RecordedScreen->y;
    for (TouchPoint& p : frame.touches)
        if (p.target.empty()) p.position = Vector2(p.position.x * sx, p.position.y * sy);
    frame.mousePosition = Vector3(frame.mousePosition.x * sx, frame.mousePosition.y * sy, frame.mousePosition.z);
}

// A source with no entries is finished from the start.
bool ScriptedInputSource::IsFinished() const { return m_Entry >= m_Entries.size(); }

void ScriptedInputSource::ReadFrame(InputFrame& frame) {
    if (IsFinished()) {
        // Past the end, fingers, keys and buttons are let go, while the mouse position and sensor
        // values stay as the caller's frame has them.
        frame.ClearMomentary();
        return;
    }
    // A copy, because the entry is read again for its repeats and after Rewind; scaling the stored
    // frame would add up with each read.
    frame = m_Entries[m_Entry].frame;
    // Counts every frame played, repeats included, so the number in a target failure is not an
    // index into m_Entries.
    ++m_Played;
    // Scaling comes first: the points that ResolveTargets fills in belong to the playback screen
    // already.
    ScalePoints(frame);
    ResolveTargets(frame);
    // With a repeat of 3, m_InEntry goes 1, 2, 3, and the third read moves on to the next entry.
    if (++m_InEntry >= m_Entries[m_Entry].repeat) {
        ++m_Entry;
        m_InEntry = 0;
    }
}

// Returns null only when there is no "frames" list. Other faults are logged and a default is used,
// and an empty list gives a source that is already finished.
std::shared_ptr<ScriptedInputSource> ScriptedInputSource::FromJson(const json& document) {
    if (!document.is_object() || !document.contains("frames") || !document["frames"].is_array()) {
        Debug::LogError("Scripted input: the document must be an object with a \"frames\" list; no input is played.");
        return nullptr;
    }
    auto source = std::make_shared<ScriptedInputSource>();
    if (auto it = document.find("desktop"); it != document.end()) {
        if (it->is_boolean())
            source->m_Desktop = it->get<bool>();
        else
            Debug::LogError("Scripted input: \"desktop\" must be true or false; the platform decides.");
    }
    if (auto it = document.find("screen"); it != document.end()) {
        const bool usable = it->is_array() && it->size() == 2 && std::all_of(it->begin(), it->end(), [](const json& v) {
                                const std::optional<float> n = JsonNumbers::ToFloat(v);
                                return n && std::isfinite(*n) && *n >= 1.0f;
                            });
        if (usable)
            source->m_RecordedScreen = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
        else
            Debug::LogError(
                "Scripted input: \"screen\" must be a width and a height of at least 1 pixel; the points play as "
                "they stand.");
    }
    // Holds the previous frame in full; ClearMomentary then drops what must not last. If frame 0
    // has the mouse at (10, 20) with button 0 held and frame 1 is {}, frame 1 keeps (10, 20) with
    // no button held.
    InputFrame carried;  // what lasts from frame to frame
    std::size_t index = 0;
    for (const json& f : document["frames"]) {
        const Reader read(index++);
        if (!f.is_object()) {
            read.Error("a frame must be an object; an empty frame is played.");
            carried.ClearMomentary();
            // The unusable frame still takes up one frame, so the ones after it keep their timing.
            source->AddFrame(carried);
            continue;
        }
        InputFrame frame = carried;
        frame.ClearMomentary();
        int repeat = 1;
        if (auto it = f.find("repeat"); it != f.end()) {
            // Read as a long long and capped before the cast: 50000000 becomes 10000000.
            if (it->is_number_integer() && it->get<long long>() >= 1)
                repeat = static_cast<int>(std::min<long long>(it->get<long long>(), kMaxRepeat));
            else
                read.Error("\"repeat\" must be a whole number of 1 or more; 1 is used.");
        }
        if (auto it = f.find("touches"); it != f.end()) read.Touches(*it, frame);
        if (auto it = f.find("mouse"); it != f.end()) read.Mouse(*it, frame);
        read.Vector2D(f, "scroll", frame.mouseScrollDelta);
        if (auto it = f.find("keys"); it != f.end()) read.Keys(*it, frame);
        if (auto it = f.find("text"); it != f.end()) {
            if (it->is_string())
                frame.text = it->get<std::string>();
            else
                read.Error("\"text\" must be a string; nothing typed.");
        }
        if (auto it = f.find("back"); it != f.end()) {
            if (it->is_boolean())
                frame.back = it->get<bool>();
            else
                read.Error("\"back\" must be true or false; not held.");
        }
        read.Vector(f, "acceleration", frame.acceleration);
        if (auto it = f.find("gyro"); it != f.end()) read.Gyro(*it, frame);
        if (auto it = f.find("compass"); it != f.end()) read.CompassValues(*it, frame);
        // Must be copied before the next line moves frame away.
        carried = frame;
        source->AddFrame(std::move(frame), repeat);
    }
    return source;
}

std::shared_ptr<ScriptedInputSource> ScriptedInputSource::FromText(std::string_view text) {
    // The bounds are checked on the raw text, so a refused document never reaches the parser.
    if (const auto refusal = JsonBounds{}.Check(text)) {
        Debug::LogError("Scripted input: the text is refused unread (" + *refusal + "); no input is played.");
        return nullptr;
    }
    // The false turns exceptions off: a syntax error gives a discarded value, which is tested
    // next.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Debug::LogError("Scripted input: the text is not valid JSON; no input is played.");
        return nullptr;
    }
    return FromJson(document);
}

std::shared_ptr<ScriptedInputSource> ScriptedInputSource::FromFile(const std::filesystem::path& path) {
    std::error_code error;
    // This overload reports a failed query through error instead of throwing. It then returns
    // false, and ReadAll below decides whether the path can be read.
    if (std::filesystem::is_directory(path, error)) {
        Debug::LogError("Scripted input: \"" + path.string() +
                        "\" is a folder, not an input document; no input is played.");
        return nullptr;
    }
    auto text = FileUtil::ReadAll(path);
    if (!text) {
        Debug::LogError("Scripted input: cannot read \"" + path.string() + "\"; no input is played.");
        return nullptr;
    }
    return FromText(*text);
}

// Writes runs of equal frames as one entry with a repeat, and leaves out whatever the reader would
// fill in by itself.
json ScriptedInputSource::ToJson(const std::vector<InputFrame>& frames, std::optional<bool> desktop) {
    json document = json::object();
    if (desktop) document["desktop"] = *desktop;
    json list = json::array();
    const InputFrame* written = nullptr;  // the last frame written, for what carries over
    const InputFrame* run = nullptr;      // the frame the current entry stands for
    for (const InputFrame& f : frames) {
        if (run != nullptr && f == *run) {
            // The first frame of a run writes no "repeat", so a missing one counts as 1: three
            // equal frames give 2, then 3.
            list.back()["repeat"] = list.back().value("repeat", 1) + 1;
            continue;
        }
        json entry = json::object();
        if (!f.touches.empty()) {
            json touches = json::array();
            for (const TouchPoint& p : f.touches) {
                json t = {{"id", p.fingerId}};
                // A finger with a target is written by name without its point, so the target is
                // resolved anew on the screen it is played on.
                if (p.target.empty()) {
                    t["x"] = p.position.x;
                    t["y"] = p.position.y;
                } else {
                    t["target"] = p.target;
                }
                if (p.tapCount != 1) t["tapCount"] = p.tapCount;
                if (p.phase) t["phase"] = std::string(ToString(*p.phase));
                touches.push_back(std::move(t));
            }
            entry["touches"] = std::move(touches);
        }
        // The first frame is compared with zero, the state FromJson starts from; later ones are
        // compared with the last frame written.
        const bool mouseMoved =
            written == nullptr ? f.mousePosition != Vector3::zero : f.mousePosition != written->mousePosition;
        // Held buttons don't carry over in the reader, so they are written in each entry that has
        // them, and the position goes along even if it hasn't changed.
        if (mouseMoved || f.mouseButtons != 0) {
            json mouse = {{"x", f.mousePosition.x}, {"y", f.mousePosition.y}};
            if (f.mouseButtons != 0) {
                json buttons = json::array();
                // The reverse of Reader::Mouse: a mask of 5 becomes [0, 2].
                for (int b = 0; b < 7; ++b)
                    if ((f.mouseButtons >> b) & 1u) buttons.push_back(b);
                mouse["buttons"] = std::move(buttons);
            }
            entry["mouse"] = std::move(mouse);
        }
        // Scroll, keys, text and back are cleared by the reader at each frame, so only values
        // other than the default need writing.
        if (f.mouseScrollDelta != Vector2::zero) entry["scroll"] = {f.mouseScrollDelta.x, f.mouseScrollDelta.y};
        if (!f.keys.empty()) {
            json keys = json::array();
            for (KeyCode k : f.keys) keys.push_back(std::string(ToString(k)));
            entry["keys"] = std::move(keys);
        }
        if (!f.text.empty()) entry["text"] = f.text;
        if (f.back) entry["back"] = true;
        if (written == nullptr ? f.acceleration != Vector3::zero : f.acceleration != written->acceleration)
            entry["acceleration"] = Vec(f.acceleration);
        // A changed reading is written with all five parts, so nothing from the carried reading
        // shows through when it is read back.
        if (f.gyro && (written == nullptr || written->gyro != f.gyro)) {
            const auto& g = *f.gyro;
            entry["gyro"] = {{"attitude", {g.attitude.x, g.attitude.y, g.attitude.z, g.attitude.w}},
                             {"gravity", Vec(g.gravity)},
                             {"rotationRate", Vec(g.rotationRate)},
                             {"rotationRateUnbiased", Vec(g.rotationRateUnbiased)},
                             {"userAcceleration", Vec(g.userAcceleration)}};
        }
        // The timestamp is part of the comparison, so a new compass sample starts a new entry even
        // when the headings are the same.
        if (f.compass && (written == nullptr || written->compass != f.compass)) {
            const auto& c = *f.compass;
            entry["compass"] = {{"magneticHeading", c.magneticHeading},
                                {"trueHeading", c.trueHeading},
                                {"headingAccuracy", c.headingAccuracy},
                                {"rawVector", Vec(c.rawVector)},
                                {"timestamp", c.timestamp}};
        }
        list.push_back(std::move(entry));
        // Points into frames, which doesn't change during the loop, so no frame is copied for the
        // comparisons.
        written = &f;
        run = &f;
    }
    document["frames"] = std::move(list);
    return document;
}

}  // namespace Engine
