/*
 * Keeps the raw input of the current and the previous frame and answers each query from them:
 * "held" reads the current one, "down" and "up" compare the two. Latch() advances this once per
 * frame, shifting the current frame to the previous, letting the source fill the next and deriving
 * touches from its finger list. Setting a source installs the loop step that calls Latch(). All of
 * it lives in one static state that a reset hook returns to its defaults, so answers stay constant
 * between two latches.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"

namespace Engine {

namespace {

// A finger the input is following.
struct Finger {
    // An id may come back after a lift, so a finger marked `endsNow` and a new one with the same
    // id can be in the list together until the ended one is dropped.
    int fingerId = 0;
    Vector2 position;
    float lastChange = 0.0f;               // real time of its last begin or move
    std::optional<TouchPhase> pendingEnd;  // lifted in the frame it began: ends (or cancels) next frame
    bool seen = false;                     // listed in the current frame
    bool endsNow = false;                  // its touch ended this frame: forgotten after it
};

struct InputState {
    std::shared_ptr<IInputSource> source;
    InputFrame frame;     // the raw input of this frame
    InputFrame previous;  // the raw input of the frame before
    std::vector<Touch> touches;
    std::vector<Finger> fingers;
    bool multiTouch = true;
    std::optional<bool> desktopOverride;
    Gyroscope gyro;
    Compass compass;
};

// Creates the state on first use and registers the reset hook just once along with it.
InputState& InputStatics() {
    static InputState s_State;
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.Input", [] { Input::Reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

bool Holds(const InputFrame& f, KeyCode key) {
    const int code = static_cast<int>(key);
    const int mouse0 = static_cast<int>(KeyCode::Mouse0);
    // Mouse key codes are consecutive and map to bits of the button mask, so Mouse2 tests bit 2;
    // they are not looked up in the key list.
    if (code >= mouse0 && code < mouse0 + Input::kMouseButtonCount) return (f.mouseButtons >> (code - mouse0)) & 1u;
    // The back button counts as Escape, which keeps GetKey(Escape) and GetBackButton() in
    // agreement.
    if (key == KeyCode::Escape && f.back) return true;
    return std::find(f.keys.begin(), f.keys.end(), key) != f.keys.end();
}

bool HoldsBack(const InputFrame& f) {
    return f.back || std::find(f.keys.begin(), f.keys.end(), KeyCode::Escape) != f.keys.end();
}

bool MouseHeld(const InputFrame& f, int button) {
    // The range test comes before the shift, so an unknown button reads as not held instead of
    // shifting by an invalid amount.
    return button >= 0 && button < Input::kMouseButtonCount && ((f.mouseButtons >> button) & 1u);
}

// Index 0 puts the latch ahead of the other steps then in PreUpdate. The check keeps a second
// SetSource() from latching twice a frame, which would wipe out every "down" and "up".
void EnsureLatchStep() {
    if (PlayerLoop::HasStep(PlayerLoopPhase::PreUpdate, Input::kLatchStepTag)) return;
    PlayerLoop::InsertStep(PlayerLoopPhase::PreUpdate, 0, {std::string(Input::kLatchStepTag), [] { Input::Latch(); }});
}

Touch MakeTouch(const Finger& f, TouchPhase phase, Vector2 delta, float deltaTime, int tapCount) {
    Touch t;
    t.fingerId = f.fingerId;
    t.position = f.position;
    t.rawPosition = f.position;
    t.deltaPosition = delta;
    t.deltaTime = deltaTime;
    t.tapCount = tapCount;
    t.phase = phase;
    return t;
}

// Turns this frame's finger list into touches, following each finger from
// frame to frame.
void DeriveTouches(InputState& s, float now) {
    // Works in order: end the taps held over from last frame, match the listed fingers, then end
    // those no longer listed. Fingers are only marked as ended along the way and erased at two
    // fixed points, so indices and iterators stay usable in between.
    s.touches.clear();
    auto& fingers = s.fingers;
    auto dropEnded = [&] {
        fingers.erase(std::remove_if(fingers.begin(), fingers.end(), [](const Finger& f) { return f.endsNow; }),
                      fingers.end());
    };
    // Fingers that began and lifted in the same frame end now.
    for (Finger& f : fingers) {
        f.seen = false;
        if (!f.pendingEnd) continue;
        s.touches.push_back(MakeTouch(f, *f.pendingEnd, Vector2::zero, now - f.lastChange, 1));
        f.endsNow = true;
    }
    dropEnded();
    // Fingers carried over from the last frame occupy [0, following); new ones are appended behind
    // them.
    const std::size_t following = fingers.size();
    auto find = [&](int id) {
        return std::find_if(fingers.begin(), fingers.end(),
                            [&](const Finger& f) { return f.fingerId == id && !f.endsNow; });
    };
    for (const TouchPoint& p : s.frame.touches) {
        auto it = find(p.fingerId);
        if (it != fingers.end() && it->seen) continue;  // the same finger listed twice: the first counts
        const bool ends = p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
        if (it == fingers.end() || p.phase == TouchPhase::Began) {
            if (it != fingers.end()) {
                // Begun again without lifting: the old touch ends where it was.
                s.touches.push_back(MakeTouch(*it, TouchPhase::Ended, Vector2::zero, now - it->lastChange, 1));
                it->seen = true;
                it->endsNow = true;
            }
            // With multi-touch off, a new finger is refused while another is down. It is not
            // remembered either, so if it is still listed once the first has gone, it begins then.
            const bool othersDown =
                std::any_of(fingers.begin(), fingers.end(), [](const Finger& f) { return !f.endsNow; });
            if (!s.multiTouch && othersDown) continue;
            Finger f;
            f.fingerId = p.fingerId;
            f.position = p.position;
            f.lastChange = now;
            f.seen = true;
            // Code polling once per frame must see both ends of a quick tap. A finger first listed
            // as already lifted reports Began now and its Ended or Canceled in the next frame.
            if (ends) f.pendingEnd = *p.phase;
            s.touches.push_back(MakeTouch(f, TouchPhase::Began, Vector2::zero, 0.0f, p.tapCount));
            fingers.push_back(f);
            continue;
        }
        Finger& f = *it;
        f.seen = true;
        // Delta and elapsed time are taken before the stored position and time are overwritten
        // below.
        const Vector2 delta = p.position - f.position;
        // Without a phase from the source, movement decides: the squared threshold 1e-10 means a
        // distance of 0.00001.
        const TouchPhase phase =
            p.phase.value_or(delta.sqrMagnitude() > 1e-10f ? TouchPhase::Moved : TouchPhase::Stationary);
        const float deltaTime = now - f.lastChange;
        f.position = p.position;
        // A resting finger keeps its old time, so the next move reports the whole pause: moved at
        // 1.00, still at 1.02, moved at 1.04 gives a deltaTime of 0.04.
        if (phase != TouchPhase::Stationary) f.lastChange = now;
        s.touches.push_back(MakeTouch(f, phase, delta, deltaTime, p.tapCount));
        f.endsNow = ends;
    }
    // Fingers that were down and are no longer listed end at their last place.
    for (std::size_t i = 0; i < following; ++i) {
        Finger& f = fingers[i];
        if (f.seen || f.endsNow) continue;
        s.touches.push_back(MakeTouch(f, TouchPhase::Ended, Vector2::zero, now - f.lastChange, 1));
        f.endsNow = true;
    }
    dropEnded();
}

}  // namespace

// ---------------------------------------------------------------------------
// Sensors

const GyroscopeReading* Gyroscope::Live() const {
    // Null when the sensor is disabled or this frame has no reading, and the getters then return
    // neutral values. The pointer refers into the current frame, so it must not be kept across a
    // latch.
    const auto& r = InputStatics().frame.gyro;
    return m_Enabled && r ? &*r : nullptr;
}
Quaternion Gyroscope::attitude() const { return Live() ? Live()->attitude : Quaternion::identity; }
Vector3 Gyroscope::gravity() const { return Live() ? Live()->gravity : Vector3::zero; }
Vector3 Gyroscope::rotationRate() const { return Live() ? Live()->rotationRate : Vector3::zero; }
Vector3 Gyroscope::rotationRateUnbiased() const { return Live() ? Live()->rotationRateUnbiased : Vector3::zero; }
Vector3 Gyroscope::userAcceleration() const { return Live() ? Live()->userAcceleration : Vector3::zero; }

const CompassReading* Compass::Live() const {
    const auto& r = InputStatics().frame.compass;
    return m_Enabled && r ? &*r : nullptr;
}
float Compass::magneticHeading() const { return Live() ? Live()->magneticHeading : 0.0f; }
float Compass::trueHeading() const { return Live() ? Live()->trueHeading : 0.0f; }
float Compass::headingAccuracy() const { return Live() ? Live()->headingAccuracy : 0.0f; }
Vector3 Compass::rawVector() const { return Live() ? Live()->rawVector : Vector3::zero; }
double Compass::timestamp() const { return Live() ? Live()->timestamp : 0.0; }

// ---------------------------------------------------------------------------
// Input

int Input::touchCount() { return static_cast<int>(InputStatics().touches.size()); }
const std::vector<Touch>& Input::touches() { return InputStatics().touches; }

Touch Input::GetTouch(int index) {
    // An index is valid only below this frame's touchCount(); anything else throws rather than
    // returning an empty touch.
    if (index < 0 || index >= touchCount()) throw std::invalid_argument("Index out of bounds.");
    return InputStatics().touches[static_cast<std::size_t>(index)];
}

bool Input::multiTouchEnabled() { return InputStatics().multiTouch; }
void Input::setMultiTouchEnabled(bool enabled) { InputStatics().multiTouch = enabled; }

Vector3 Input::mousePosition() { return InputStatics().frame.mousePosition; }
Vector2 Input::mouseScrollDelta() { return InputStatics().frame.mouseScrollDelta; }
bool Input::GetMouseButton(int button) { return MouseHeld(InputStatics().frame, button); }
bool Input::GetMouseButtonDown(int button) {
    return MouseHeld(InputStatics().frame, button) && !MouseHeld(InputStatics().previous, button);
}
bool Input::GetMouseButtonUp(int button) {
    return !MouseHeld(InputStatics().frame, button) && MouseHeld(InputStatics().previous, button);
}

bool Input::GetKey(KeyCode key) { return Holds(InputStatics().frame, key); }
bool Input::GetKeyDown(KeyCode key) { return Holds(InputStatics().frame, key) && !Holds(InputStatics().previous, key); }
bool Input::GetKeyUp(KeyCode key) { return !Holds(InputStatics().frame, key) && Holds(InputStatics().previous, key); }

bool Input::anyKey() {
    const auto& f = InputStatics().frame;
    return !f.keys.empty() || f.back || f.mouseButtons != 0;
}

bool Input::anyKeyDown() {
    const auto& f = InputStatics().frame;
    const auto& p = InputStatics().previous;
    // Bits set now but not before: 0b011 after 0b001 leaves 0b010, a new press.
    if ((f.mouseButtons & ~p.mouseButtons) != 0) return true;
    // Back and Escape are one key here, so pressing one while the other is held is not a new
    // press.
    if (HoldsBack(f) && !HoldsBack(p)) return true;
    for (KeyCode k : f.keys)
        if (!Holds(p, k)) return true;
    return false;
}

bool Input::GetBackButton() { return HoldsBack(InputStatics().frame); }
bool Input::GetBackButtonDown() { return HoldsBack(InputStatics().frame) && !HoldsBack(InputStatics().previous); }
bool Input::GetBackButtonUp() { return !HoldsBack(InputStatics().frame) && HoldsBack(InputStatics().previous); }

Vector3 Input::acceleration() { return InputStatics().frame.acceleration; }
Gyroscope& Input::gyro() { return InputStatics().gyro; }
Compass& Input::compass() { return InputStatics().compass; }
bool Input::isGyroAvailable() { return InputStatics().frame.gyro.has_value(); }

// The override wins, then the source's own answer if it has one, then the platform.
bool Input::isDesktop() {
    const auto& s = InputStatics();
    if (s.desktopOverride) return *s.desktopOverride;
    if (s.source) {
        if (auto d = s.source->IsDesktop()) return *d;
    }
    return !Application::isMobilePlatform();
}

void Input::setDesktopOverride(std::optional<bool> desktop) { InputStatics().desktopOverride = desktop; }

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    InputStatics().source = std::move(source);
    EnsureLatchStep();
}

const std::shared_ptr<IInputSource>& Input::source() { return InputStatics().source; }

void Input::Latch() {
    auto& s = InputStatics();
    // The source starts from a copy of the last frame because it may change only what it knows.
    // Without a source, only the momentary values are cleared.
    InputFrame next = s.frame;
    if (s.source)
        s.source->ReadFrame(next);
    else
        next.ClearMomentary();
    // Must follow ReadFrame(), so that a source querying Input while it fills `next` still sees
    // the old pair of frames.
    s.previous = std::move(s.frame);
    s.frame = std::move(next);
    DeriveTouches(s, Time::realtimeSinceStartup());
}

const std::string& Input::inputString() { return latchedFrame().text; }

const InputFrame& Input::latchedFrame() { return InputStatics().frame; }

// Assigns the members in place, so references handed out by gyro() and compass() stay valid,
// though both return to their default state. The latch step stays in the loop and runs without a
// source.
void Input::Reset() {
    auto& s = InputStatics();
    s.source.reset();
    s.frame = InputFrame{};
    s.previous = InputFrame{};
    s.touches.clear();
    s.fingers.clear();
    s.multiTouch = true;
    s.desktopOverride.reset();
    s.gyro = Gyroscope{};
    s.compass = Compass{};
}

}  // namespace Engine
