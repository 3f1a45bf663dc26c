/*
 * Runs the immediate-mode GUI on top of ImGui and turns its output into rasteriser draw calls.
 * RunFrame samples engine input into a queue, applies part of it to ImGui, then calls OnGUI of
 * each active behaviour twice: first for layout, then for drawing and recording the controls.
 * DrawInto later renders that frame's ImGui draw data into a target, but only within the same
 * engine frame. Passes, input, records and kept textures live in one static state, which a reset
 * hook tears down. Recording and test input close the loop: they look controls up in the last
 * finished frame and queue events for the next ones.
 */
#include "engine/gui/GUISystem.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <exception>
#include <unordered_set>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Time.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUIInternal.h"
#include "engine/gui/GUILayoutEngine.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

using GUIInternal::ePass;

// Shared by sampled and test input: once the queue holds this many events, new ones are dropped
// and the older ones keep their order.
constexpr std::size_t kMaxQueuedGUIEvents = 512;
// Bounds the memory of ReportInvalidUtf8; after this many different bad texts, further ones are no
// longer reported.
constexpr std::size_t kMaxReportedGUITexts = 256;

/// One input event waiting for a GUI frame.
struct GUIInputEvent {
    // Down and Up also carry a position, so a press needs no Move before it. Leave means the
    // pointer is gone, as after a finger lifts.
    enum class eKind { Move, Down, Up, Leave, Key, Char };
    eKind kind = eKind::Move;
    Vector2 position;  // GUI screen pixels from the top left
    KeyCode key = KeyCode::None;
    char32_t character = 0;
};

/// What the GUI's input has seen: the engine input of the last frame and what ImGui holds.
struct GUIInputState {
    // Filled by SampleEngineInput and by the test input, emptied by ApplyQueuedInput. Events can
    // stay here for several GUI frames, because one frame takes at most one press or release.
    std::deque<GUIInputEvent> queue;
    bool sourceDown = false;  // the engine's pointer was down at the last look
    bool sourcePresent = false;
    Vector2 sourcePosition;
    // From here on the fields follow the queue as it is applied, not the engine. They can lag
    // behind the source fields above while events wait.
    bool down = false;  // what ImGui holds
    bool present = false;
    Vector2 position{-1.0f, -1.0f};
    std::vector<KeyCode> keysThisFrame;  // keys pressed in this GUI frame
};

// The one instance is made in GUISystemStatics and replaced as a whole on reset, so a member added
// here needs no clean-up of its own unless it owns something through a raw pointer, as context
// does.
struct GUISystemState {
    // Owned through a raw pointer: created on demand by GUIInternal::Context and released by
    // DestroyGUIContext.
    ImGuiContext* context = nullptr;
    GUIInternal::PassState pass;
    GUIInputState input;
    // GUIRecording hands out pointers into this vector, so a found record must not be kept past
    // the next RunFrame.
    std::vector<GUIControlRecord> records;                               // the last completed GUI frame
    std::vector<GUIControlRecord> recording;                             // the frame being drawn
    // ImGui carries only raw texture pointers as ids. The shared pointers here keep those textures
    // alive until DrawInto has resolved them.
    std::unordered_map<ImTextureID, std::shared_ptr<Texture>> textures;  // drawn in this frame
    // Keys are addresses used for lookup only and are not dereferenced, so an entry of a destroyed
    // behaviour does no harm until the next frame rebuilds the map.
    std::unordered_map<const Behaviour*, int> depths;  // GUI depth each behaviour ended its last pass with
    std::unordered_set<std::string> frameMessages;     // errors logged in this GUI frame
    std::unordered_set<std::string> reportedTexts;     // texts reported as bad UTF-8 once
    // Compared with Time::frameCount() in DrawInto; -1 means there is nothing to draw.
    int drawFrame = -1;                                // engine frame whose GUI frame is ready to draw
    std::uint64_t frames = 0;
    std::shared_ptr<Mesh> mesh;          // the draw command being rasterised
    std::shared_ptr<Material> material;  // "UI/Default" with the command's texture
    Event event;
};

GUISystemState& GUISystemStatics();

// Must run before the state is overwritten, since assigning a new GUISystemState would only lose
// the context pointer. The fonts are reset even if no context was ever made.
void DestroyGUIContext(GUISystemState& s) {
    if (s.context != nullptr) {
        ImGui::DestroyContext(s.context);
        s.context = nullptr;
    }
    GUIInternal::GUIFonts::Reset();
}

// The state is built on the first call, and that call also registers the reset hook exactly once.
// The hook fetches the state again through this function and leaves it as if the GUI had never
// run; the next Context() call then builds a new ImGui context.
GUISystemState& GUISystemStatics() {
    static GUISystemState s_State;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.GUI", [] {
            GUISystemState& s = GUISystemStatics();
            DestroyGUIContext(s);
            s = GUISystemState{};
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// ImGui's key slots are the engine's key codes.
void MapGUIKeys(ImGuiIO& io) {
    // KeyMap holds indices into io.KeysDown, which ApplyQueuedInput fills by engine key code. A
    // key missing from this table still sets its KeysDown slot, but ImGui's own navigation and
    // editing shortcuts do not see it.
    const std::pair<ImGuiKey, KeyCode> keys[] = {{ImGuiKey_Tab, KeyCode::Tab},
                                                 {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
                                                 {ImGuiKey_RightArrow, KeyCode::RightArrow},
                                                 {ImGuiKey_UpArrow, KeyCode::UpArrow},
                                                 {ImGuiKey_DownArrow, KeyCode::DownArrow},
                                                 {ImGuiKey_PageUp, KeyCode::PageUp},
                                                 {ImGuiKey_PageDown, KeyCode::PageDown},
                                                 {ImGuiKey_Home, KeyCode::Home},
                                                 {ImGuiKey_End, KeyCode::End},
                                                 {ImGuiKey_Insert, KeyCode::Insert},
                                                 {ImGuiKey_Delete, KeyCode::Delete},
                                                 {ImGuiKey_Backspace, KeyCode::Backspace},
                                                 {ImGuiKey_Space, KeyCode::Space},
                                                 {ImGuiKey_Enter, KeyCode::Return},
                                                 {ImGuiKey_Escape, KeyCode::Escape},
                                                 {ImGuiKey_A, KeyCode::A},
                                                 {ImGuiKey_C, KeyCode::C},
                                                 {ImGuiKey_V, KeyCode::V},
                                                 {ImGuiKey_X, KeyCode::X},
                                                 {ImGuiKey_Y, KeyCode::Y},
                                                 {ImGuiKey_Z, KeyCode::Z}};
    for (const auto& [slot, key] : keys) io.KeyMap[slot] = static_cast<int>(key);
}

// The character a key types, for the keys that type one.
char32_t CharacterOfKey(KeyCode key, bool shift) {
    // Fallback for frames without typed text. Letter key codes are taken as lowercase ASCII, so
    // with shift 97 becomes 65, 'A'. Digits ignore shift, and 0 means the key types nothing.
    const int code = static_cast<int>(key);
    if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z))
        return static_cast<char32_t>(shift ? code - 32 : code);
    if (code >= static_cast<int>(KeyCode::Alpha0) && code <= static_cast<int>(KeyCode::Alpha9))
        return static_cast<char32_t>(code);
    if (key == KeyCode::Space) return U' ';
    return 0;
}

// Callback for ImGui's end-of-frame recovery, called with a printf format for each thing it had to
// close. Messages longer than 511 characters are cut off.
void ReportRecovery(void* /*user*/, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    Debug::LogError(std::string("GUI: ") + message);
}

bool IsShiftHeld() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }

// Turns this frame's engine input into GUI events (a pointer that moved, went
// down or up, keys that went down).
void SampleEngineInput(GUIInputState& in) {
    // Engine positions count y from the bottom and GUI positions from the top, hence the flip
    // below: at height 600 a mouse y of 450 becomes 150.
    const float height = static_cast<float>(Screen::height());
    bool present = false;
    bool down = false;
    bool downEdge = false;
    bool upEdge = false;
    // Starts from the last known position, so a finger that vanishes is released where it was last
    // seen.
    Vector2 position = in.sourcePosition;
    if (Input::isDesktop()) {
        const Vector3 mouse = Input::mousePosition();
        present = true;
        position = {mouse.x, height - mouse.y};
        down = Input::GetMouseButton(0);
        downEdge = Input::GetMouseButtonDown(0);
        upEdge = Input::GetMouseButtonUp(0);
    } else if (Input::touchCount() > 0) {
        // Only the first touch drives the GUI; further fingers are ignored.
        const Touch touch = Input::GetTouch(0);
        present = true;
        position = {touch.position.x, height - touch.position.y};
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        down = !ended;
        // A touch that is first seen when it has already ended still gets a press, so a very quick
        // tap yields Down and Up and not a lone Up.
        downEdge = touch.phase == TouchPhase::Began || (ended && !in.sourceDown);
        upEdge = ended;
    } else if (in.sourceDown) {
        upEdge = true;  // the finger went away without a word
    }
    auto push = [&in](GUIInputEvent event) {
        if (in.queue.size() < kMaxQueuedGUIEvents) in.queue.push_back(event);
    };
    using eKind = GUIInputEvent::eKind;
    // The order of the pushes matters: Move, Down, Up, Leave. A press and release within one
    // engine frame stay a click, and Leave comes after the release because ApplyQueuedInput
    // ignores it while the button is held.
    if (present && (!in.sourcePresent || position != in.sourcePosition)) push({eKind::Move, position});
    if (downEdge) push({eKind::Down, position});
    if (upEdge) push({eKind::Up, position});
    // For a touch this comes one look after the Up: the ended touch still counts as present, and
    // the next look finds no touch at all.
    if (!present && in.sourcePresent && !down) push({eKind::Leave, position});
    in.sourcePresent = present;
    // A press released within the same look must not count as held, or the next look without a
    // touch would push a second Up.
    in.sourceDown = down && !upEdge;
    in.sourcePosition = position;
    const bool shift = IsShiftHeld();
    // Typed text, where the frame has it, says which characters the keys made.
    const std::string& typed = Input::inputString();
    // The latched keys can include ones held from earlier frames; the GetKeyDown test lets only
    // new presses through.
    for (KeyCode key : Input::latchedFrame().keys) {
        if (!Input::GetKeyDown(key)) continue;
        push({eKind::Key, position, key});
        // The characters then come from the typed text below; deriving them from the key as well
        // would enter each one twice.
        if (!typed.empty()) continue;
        if (const char32_t c = CharacterOfKey(key, shift)) push({eKind::Char, position, KeyCode::None, c});
    }
    // Undecodable bytes come back as the replacement character and are skipped, so broken input
    // does not end up in a text field.
    for (const Utf8::CodePoint& c : Utf8::Decode(typed))
        if (c.code != Utf8::kReplacementCharacter) push({eKind::Char, position, KeyCode::None, c.code});
}

/// What the applied events made of this GUI frame's event.
struct AppliedInput {
    // Stays Repaint when the frame brought no key, press, release or drag. Plain pointer moves and
    // lone characters do not change it.
    EventType type = EventType::Repaint;
    KeyCode key = KeyCode::None;
    char32_t character = 0;
};

// Hands queued events to ImGui up to and including the first press or
// release: ImGui keeps only the button's state per frame, so the next press
// or release waits for the next GUI frame.
AppliedInput ApplyQueuedInput(GUIInputState& in, ImGuiIO& io) {
    // A queued Down and Up therefore take two GUI frames: the first call stops after Down and
    // reports MouseDown, the second takes Up and reports MouseUp. Whatever stands behind them in
    // the queue waits for the third.
    AppliedInput applied;
    const Vector2 before = in.position;
    in.keysThisFrame.clear();
    bool moved = false;
    while (!in.queue.empty()) {
        const GUIInputEvent event = in.queue.front();
        in.queue.pop_front();
        using eKind = GUIInputEvent::eKind;
        if (event.kind == eKind::Char) {
            io.AddInputCharacter(static_cast<unsigned int>(event.character));
            // The first character after a key joins that KeyDown event: key A followed by 'a'
            // gives both in one event. A character without a key before it, as test input queues
            // them, still reaches ImGui but leaves the event type alone.
            if (applied.type == EventType::KeyDown && applied.character == 0) applied.character = event.character;
            continue;
        }
        if (event.kind == eKind::Key) {
            in.keysThisFrame.push_back(event.key);
            // An OnGUI event carries a single key, so the first one wins. The others still reach
            // ImGui through keysThisFrame.
            if (applied.type == EventType::Repaint) {
                applied.type = EventType::KeyDown;
                applied.key = event.key;
            }
            continue;
        }
        if (event.kind == eKind::Leave) {
            // While ImGui holds the button the pointer must stay present, or the release would
            // lose its position.
            if (!in.down) in.present = false;
            continue;
        }
        in.present = true;
        in.position = event.position;
        moved = moved || event.position != before;
        // A Down while already held, or an Up while not held, only moves the pointer and does not
        // end the loop.
        if (event.kind == eKind::Down && !in.down) {
            in.down = true;
            applied.type = EventType::MouseDown;
            break;
        }
        if (event.kind == eKind::Up && in.down) {
            in.down = false;
            applied.type = EventType::MouseUp;
            break;
        }
    }
    // A drag is reported only when nothing stronger happened, and only if the pointer left the
    // place it had before this call.
    if (applied.type == EventType::Repaint && in.down && moved) applied.type = EventType::MouseDrag;
    // ImGui reads -FLT_MAX as having no mouse, so nothing is hovered after a touch has ended.
    io.MousePos = in.present ? ImVec2(in.position.x, in.position.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = in.down;
    // The wheel and the modifier keys bypass the queue: they are the engine's values of this
    // moment, even when the applied events were queued frames ago.
    io.MouseWheel = Input::mouseScrollDelta().y;
    io.KeyShift = IsShiftHeld();
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    // Rebuilt from nothing on each call, so released keys go up by themselves. Keys from the queue
    // are added to the latched ones because a delayed key press may no longer be held when its
    // turn comes. The range checks guard the array against key codes beyond its size.
    for (bool& key : io.KeysDown) key = false;
    for (KeyCode key : Input::latchedFrame().keys)
        if (static_cast<int>(key) >= 0 && static_cast<int>(key) < IM_ARRAYSIZE(io.KeysDown))
            io.KeysDown[static_cast<int>(key)] = true;
    for (KeyCode key : in.keysThisFrame)
        if (static_cast<int>(key) >= 0 && static_cast<int>(key) < IM_ARRAYSIZE(io.KeysDown))
            io.KeysDown[static_cast<int>(key)] = true;
    return applied;
}

// Resets the GUI variables before a behaviour's OnGUI.
void BeginBehaviourPass(GUIInternal::PassState& p, ePass pass, ImGuiID seed, GUIInternal::LayoutCache& layout) {
    p.pass = pass;
    // Colours, enabled, depth and matrix start from their defaults in both passes, so what one
    // OnGUI sets does not leak into the next behaviour or from the layout pass into the drawing
    // pass.
    p.color = p.backgroundColor = p.contentColor = Color::white;
    p.enabled = true;
    p.changed = false;
    p.depth = 0;
    p.matrix = Matrix4x4::identity;
    p.scale = {1.0f, 1.0f};
    p.translation = Vector2::zero;
    p.scopes.clear();
    p.windows.clear();
    p.seed = seed;
    // The occurrence counters restart with each pass, so the same sequence of controls gets the
    // same ids in the layout pass and the drawing pass.
    p.occurrences.clear();
    // Both passes of a behaviour get the same cache, which carries the results of the layout pass
    // over to the drawing pass.
    p.layout = &layout;
    layout.BeginPass(pass);
}

// Runs one behaviour's OnGUI for a pass; whatever it throws or leaves open is
// logged (in the drawing pass, so once a frame) and closed.
void CallOnGUI(Behaviour* behaviour, ePass pass, GUIInternal::LayoutCache& layout, ImGuiID seed) {
    GUIInternal::PassState& p = GUIInternal::Pass();
    BeginBehaviourPass(p, pass, seed, layout);
    // OnGUI may destroy its own object at once: only the handle is used afterwards.
    const Ref<Behaviour> alive(behaviour);
    try {
        behaviour->OnGUI();
    } catch (const std::exception& e) {
        Debug::LogException(e, alive.get());
    } catch (...) {
        Debug::LogException("GUI: OnGUI threw something that is not an exception.", alive.get());
    }
    // Counted before the loop below empties the stack, because the message needs the number.
    const std::size_t scopes = p.scopes.size();
    while (!p.scopes.empty()) GUIInternal::PopScope();
    const int groups = layout.CloseAll();
    // The larger of the two counts is reported, not their sum: 2 open scopes and 3 open groups
    // give 3.
    if ((scopes > 0 || groups > 0) && pass == ePass::Draw)
        Debug::LogError(Tamsel::Format(
            "GUI: OnGUI of '{0}' left {1} group(s), area(s) or scroll view(s) open; the engine closed them.",
            alive ? alive->name() : std::string("a destroyed behaviour"),
            std::max<std::size_t>(scopes, static_cast<std::size_t>(groups))));
    // The cache belongs to RunFrame's local vector, so the pointer must not outlive the pass.
    p.layout = nullptr;
    p.pass = ePass::None;
}

// Hashes the address itself, not the object behind it. Two behaviours drawing the same label thus
// get different control ids, and a behaviour keeps its ids from frame to frame as long as it
// lives.
ImGuiID SeedOf(const Behaviour* behaviour) {
    const void* address = behaviour;
    return ImHashData(&address, sizeof(address), 0x5EEDu);
}

}  // namespace

namespace GUIInternal {

PassState& Pass() { return GUISystemStatics().pass; }

// Creates and sets up the ImGui context on the first call and makes it current on each call, so it
// has to run before other ImGui calls of a frame.
ImGuiContext& Context() {
    GUISystemState& s = GUISystemStatics();
    if (s.context == nullptr) {
        s.context = ImGui::CreateContext();
        ImGui::SetCurrentContext(s.context);
        ImGuiIO& io = ImGui::GetIO();
        // Null file names keep ImGui from writing its settings and log files.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // A steady cursor keeps the drawn image from depending on the time.
        io.ConfigInputTextCursorBlink = false;
        // Allows draw commands with their own vertex offset, so one list can hold more vertices
        // than 16-bit indices reach. DrawInto has to add that offset to each index.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        io.BackendPlatformName = "rallux-headless";
        io.BackendRendererName = "rallux-rasterizer";
        MapGUIKeys(io);
        ImGuiStyle& style = ImGui::GetStyle();
        // Without padding and borders the root window's content starts at pixel (0, 0), so GUI
        // rectangles and window positions agree. Anti-aliasing is turned off below to get hard
        // pixel edges.
        style.WindowPadding = ImVec2(0.0f, 0.0f);
        style.WindowBorderSize = 0.0f;
        style.WindowRounding = 0.0f;
        style.WindowMinSize = ImVec2(1.0f, 1.0f);
        style.FrameBorderSize = 0.0f;
        style.FrameRounding = 0.0f;
        style.AntiAliasedLines = false;
        style.AntiAliasedLinesUseTex = false;
        style.AntiAliasedFill = false;
        style.DisplaySafeAreaPadding = ImVec2(0.0f, 0.0f);
        style.DisplayWindowPadding = ImVec2(0.0f, 0.0f);
    }
    ImGui::SetCurrentContext(s.context);
    return *s.context;
}

// The origin of the innermost open scope in GUI coordinates, or zero outside all scopes.
Vector2 ScopeOrigin() {
    const PassState& p = Pass();
    return p.scopes.empty() ? Vector2::zero : p.scopes.back().origin;
}

// The visible area in GUI coordinates. Outside all scopes it is the screen taken back through the
// pass's scale and translation: for 800 pixels, scale 2 and translation 100, x is -50 and the
// width 400. A zero scale counts as 1 to avoid a division by zero.
Rect ScopeClip() {
    const PassState& p = Pass();
    if (!p.scopes.empty()) return p.scopes.back().clip;
    const float sx = p.scale.x != 0.0f ? p.scale.x : 1.0f;
    const float sy = p.scale.y != 0.0f ? p.scale.y : 1.0f;
    return Rect(-p.translation.x / sx, -p.translation.y / sy, static_cast<float>(Screen::width()) / sx,
                static_cast<float>(Screen::height()) / sy);
}

// First of two steps from a control's rectangle to pixels: it adds the scope origin only.
// GUIToScreen then applies scale and translation.
Rect ToGUI(const Rect& local) {
    const Vector2 origin = ScopeOrigin();
    return Rect(local.x + origin.x, local.y + origin.y, local.width, local.height);
}

// Takes GUI coordinates, not scope-local ones. With scale 2 and translation (100, 0), the
// rectangle (10, 10, 50, 20) becomes (120, 20, 100, 40).
Rect GUIToScreen(const Rect& gui) {
    const PassState& p = Pass();
    return Rect(gui.x * p.scale.x + p.translation.x, gui.y * p.scale.y + p.translation.y, gui.width * p.scale.x,
                gui.height * p.scale.y);
}

ImRect ToScreen(const Rect& local) {
    const Rect r = GUIToScreen(ToGUI(local));
    return ImRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

// Undoes ToScreen in reverse order: translation, scale, then scope origin. With scale 2 and
// translation (100, 0), pixel (120, 20) is (10, 10) outside any scope.
Vector2 ScreenToLocal(Vector2 screen) {
    const PassState& p = Pass();
    const Vector2 gui((screen.x - p.translation.x) / p.scale.x, (screen.y - p.translation.y) / p.scale.y);
    return gui - ScopeOrigin();
}

// Logs only while drawing, because the layout pass runs the same code and would say everything
// twice. Equal messages appear once per GUI frame and at most 64 different ones; RunFrame clears
// the set, so a lasting error returns in the next frame.
void LogFrameError(std::string message) {
    if (!Drawing()) return;
    GUISystemState& s = GUISystemStatics();
    if (s.frameMessages.size() < 64 && s.frameMessages.insert(message).second) Debug::LogError(message);
}

// Unlike LogFrameError, this remembers a text across frames, so a label drawn each frame is
// reported once until the GUI is reset.
void ReportInvalidUtf8(std::string_view text) {
    if (!Drawing()) return;
    GUISystemState& s = GUISystemStatics();
    if (s.reportedTexts.size() >= kMaxReportedGUITexts) return;
    if (!s.reportedTexts.insert(std::string(text)).second) return;
    Debug::LogError("GUI: a text to show is not valid UTF-8; its bad bytes are shown as U+FFFD.");
}

bool CheckValue(float value, std::string_view control) {
    if (std::isfinite(value)) return true;
    LogFrameError(Tamsel::Format("GUI.{0}: a value that is not finite was refused.", control));
    return false;
}

// Returns whether the control may use the rectangle. Negative sizes pass; only infinite, NaN or
// huge values are refused. The finite test is needed besides the limit because a comparison with
// NaN is false and would let it through.
bool CheckRect(const Rect& rect, std::string_view control) {
    constexpr float kLimit = 1.0e7f;
    const float values[] = {rect.x, rect.y, rect.width, rect.height};
    for (float v : values)
        if (!std::isfinite(v) || std::fabs(v) > kLimit) {
            LogFrameError(
                Tamsel::Format("GUI.{0}: the rectangle ({1}, {2}, {3}, {4}) is not usable; the control "
                               "is not drawn.",
                               control, rect.x, rect.y, rect.width, rect.height));
            return false;
        }
    return true;
}

// Chains hashes over the behaviour's seed, the kind, the label and a running number. Two "OK"
// buttons in one OnGUI get occurrences 0 and 1 and so different ids. The number follows the order
// of calls: if the first button is left out, the second takes over its id.
ImGuiID ControlId(eGUIControlKind kind, std::string_view label) {
    PassState& p = Pass();
    const int kindValue = static_cast<int>(kind);
    const ImGuiID base = ImHashData(label.data(), label.size(), ImHashData(&kindValue, sizeof(kindValue), p.seed));
    const int occurrence = p.occurrences[base]++;
    return ImHashData(&occurrence, sizeof(occurrence), base);
}

// Does nothing outside the drawing pass or when RunFrame has set no record list, so a control may
// call it in both passes.
void Record(GUIControlRecord record) {
    PassState& p = Pass();
    if (Drawing() && p.records != nullptr) p.records->push_back(std::move(record));
}

std::string FormatValue(float value) { return Tamsel::Format("{0}", value); }

// The clip is in GUI coordinates, so callers have to apply the outer scope's origin themselves.
// The clip rectangle goes to ImGui only while drawing, intersected with the current one, and the
// scope remembers this so that PopScope removes exactly what was pushed.
void PushScope(eScopeKind kind, const Rect& clip, Vector2 origin) {
    PassState& p = Pass();
    Scope scope{kind, clip, origin, false};
    if (Drawing()) {
        const Rect screen = GUIToScreen(clip);
        ImGui::PushClipRect(ImVec2(screen.x, screen.y), ImVec2(screen.x + screen.width, screen.y + screen.height),
                            true);
        scope.clipPushed = true;
    }
    p.scopes.push_back(scope);
}

// Closes the innermost scope. With no scope open it does nothing, so one end call too many does
// not unbalance ImGui's clip stack.
void PopScope() {
    PassState& p = Pass();
    if (p.scopes.empty()) return;
    if (p.scopes.back().clipPushed) ImGui::PopClipRect();
    p.scopes.pop_back();
}

const GUISkin& CurrentSkin() {
    const PassState& p = Pass();
    if (p.skin) return *p.skin;
    return *GUISkin::Default();
}

ImU32 ToImColor(Color c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)));
}

// Multiplies the colour with the pass's general colour and with either the background or the
// content colour. Disabled controls get half the alpha, for example 0.8 becomes 0.4.
ImU32 Tint(Color color, bool background) {
    const PassState& p = Pass();
    Color c = color * p.color * (background ? p.backgroundColor : p.contentColor);
    if (!p.enabled) c.a *= 0.5f;
    return ToImColor(c);
}

// Null outside the drawing pass, so drawing helpers have to check the result before use.
ImDrawList* DrawList() {
    if (!Drawing() || ImGui::GetCurrentContext() == nullptr) return nullptr;
    return ImGui::GetWindowDrawList();
}

// The id is the texture's address, and registering it here keeps the texture alive until the next
// RunFrame. Asking again for the same texture changes nothing.
ImTextureID TextureId(const std::shared_ptr<Texture>& texture) {
    if (!texture) return nullptr;
    const ImTextureID id = static_cast<ImTextureID>(texture.get());
    GUISystemStatics().textures.emplace(id, texture);
    return id;
}

// The font atlas is checked on its own because ImGui puts its id into text commands without going
// through TextureId. An unknown id gives null, and DrawInto skips that command.
std::shared_ptr<Texture> TextureForId(ImTextureID id) {
    const auto& atlas = GUIFonts::AtlasTexture();
    if (atlas && id == static_cast<ImTextureID>(atlas.get())) return atlas;
    const auto& textures = GUISystemStatics().textures;
    const auto it = textures.find(id);
    return it == textures.end() ? nullptr : it->second;
}

// Draws a texture in nine slices: the corners keep their size, the edges and the middle stretch. A
// 30 texel wide texture with borders of 10 on a 100 pixel wide rectangle at x 0 and scale 1 is cut
// at pixels 0, 10, 90, 100 and at u 0, 1/3, 2/3, 1.
void DrawImage(const std::shared_ptr<Texture>& texture, const ImRect& screen, int borderLeft, int borderRight,
               int borderTop, int borderBottom, ImU32 tint, bool engineRows, ImVec2 borderScale) {
    ImDrawList* drawList = DrawList();
    if (drawList == nullptr || !texture || texture->width() <= 0 || texture->height() <= 0) return;
    if (screen.GetWidth() <= 0.0f || screen.GetHeight() <= 0.0f) return;
    const ImTextureID id = TextureId(texture);
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    // Slice edges in texels and in screen pixels; borders that do not fit
    // the texture or the rectangle are left out.
    const float l = static_cast<float>(std::max(0, borderLeft));
    const float r = static_cast<float>(std::max(0, borderRight));
    const float t = static_cast<float>(std::max(0, borderTop));
    const float b = static_cast<float>(std::max(0, borderBottom));
    // Rounding to whole pixels keeps the slice edges on the pixel grid if the rectangle itself is
    // on it.
    auto onScreen = [](float texels, float scale) { return std::round(texels * scale); };
    // The two axes are judged apart, so borders may hold in x and be dropped in y. In the texture
    // at least part of a texel must remain between the borders; on screen they may meet, which
    // leaves the middle slice empty.
    const bool fitsX = l + r < tw && onScreen(l, borderScale.x) + onScreen(r, borderScale.x) <= screen.GetWidth();
    const bool fitsY = t + b < th && onScreen(t, borderScale.y) + onScreen(b, borderScale.y) <= screen.GetHeight();
    const float sl = fitsX ? onScreen(l, borderScale.x) : 0.0f;
    const float sr = fitsX ? onScreen(r, borderScale.x) : 0.0f;
    const float st = fitsY ? onScreen(t, borderScale.y) : 0.0f;
    const float sb = fitsY ? onScreen(b, borderScale.y) : 0.0f;
    const float xs[4] = {screen.Min.x, screen.Min.x + sl, screen.Max.x - sr, screen.Max.x};
    const float ys[4] = {screen.Min.y, screen.Min.y + st, screen.Max.y - sb, screen.Max.y};
    const float us[4] = {0.0f, fitsX ? l / tw : 0.0f, fitsX ? 1.0f - r / tw : 1.0f, 1.0f};
    // Texture rows: the engine's images keep row 0 at the bottom, so v runs upwards.
    float vs[4] = {0.0f, fitsY ? t / th : 0.0f, fitsY ? 1.0f - b / th : 1.0f, 1.0f};
    // With the flip, the top of the rectangle samples v = 1. The top border then still covers the
    // image's top rows, since all four edges are mirrored together.
    if (engineRows)
        for (float& v : vs) v = 1.0f - v;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Dropped borders collapse their slices to zero size. Without borders only the middle
            // one remains, and the image becomes a single quad.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            drawList->AddImage(id, ImVec2(xs[column], ys[row]), ImVec2(xs[column + 1], ys[row + 1]),
                               ImVec2(us[column], vs[row]), ImVec2(us[column + 1], vs[row + 1]), tint);
        }
}

}  // namespace GUIInternal

// Runs one GUI frame: input, layout pass, drawing pass, then ImGui's final draw data. Without an
// active behaviour it does none of that and does not count as a frame.
void GUISystem::RunFrame() {
    GUISystemState& s = GUISystemStatics();
    std::vector<Behaviour*> behaviours = BehaviourRunner::GUIBehaviours();
    std::erase_if(behaviours, [](Behaviour* b) { return !b->isActiveAndEnabled(); });
    // Withdrawn first and set again only at the very end, so DrawInto does not draw a frame that
    // was skipped or not finished.
    s.drawFrame = -1;
    if (behaviours.empty()) {
        s.records.clear();
        // Input queued while no GUI exists is thrown away, so an old click cannot hit a GUI that
        // appears later.
        s.input.queue.clear();
        return;
    }
    ImGuiContext& context = GUIInternal::Context();
    (void)context;
    const std::shared_ptr<GUISkin>& skin = GUISkin::Default();
    // Has to come before NewFrame, which needs the font atlas to be ready.
    GUIInternal::GUIFonts::PrepareFrame(*skin);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // ImGui wants a time step above zero, and a paused or first frame may deliver 0.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1.0e-4f);
    SampleEngineInput(s.input);
    const AppliedInput applied = ApplyQueuedInput(s.input, io);
    // Cleared here and not after drawing, because the ids of the last frame had to stay resolvable
    // for DrawInto.
    s.textures.clear();
    s.frameMessages.clear();
    ImGui::NewFrame();
    ++s.frames;

    // Front-most (lowest depth) first: the first control under the pointer takes it.
    std::unordered_map<const Behaviour*, int> lastDepths = std::move(s.depths);
    // A moved-from map has no guaranteed content. Refilling it from empty also drops behaviours
    // that no longer draw.
    s.depths.clear();
    // A behaviour's depth is known only after its OnGUI has run, so the order uses the depths of
    // the last frame and a change shows one frame later. Unknown behaviours count as 0: depths 5,
    // unknown and -1 sort to -1, unknown, 5. The stable sort keeps the given order among equals.
    std::stable_sort(behaviours.begin(), behaviours.end(), [&lastDepths](const Behaviour* a, const Behaviour* b) {
        const auto da = lastDepths.find(a);
        const auto db = lastDepths.find(b);
        return (da == lastDepths.end() ? 0 : da->second) < (db == lastDepths.end() ? 0 : db->second);
    });
    // An OnGUI may destroy or disable any behaviour in the list, so the loops below go through
    // handles and test them again before each call.
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    // One cache per behaviour, alive from its layout pass to its drawing pass. The vector must not
    // grow later, since the pass holds a pointer to an element while OnGUI runs.
    std::vector<GUIInternal::LayoutCache> layouts(refs.size());

    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(io.DisplaySize);
    // The root window is only a canvas over the whole screen: it has no looks of its own, cannot
    // be moved, and neither takes the focus nor rises above other windows.
    constexpr ImGuiWindowFlags kRootFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                            ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                                            ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                                            ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::Begin("##GUIRoot", nullptr, kRootFlags);
    // Fetched while the root window is current; the channel calls below must act on this list, not
    // on that of another window.
    ImDrawList* rootList = ImGui::GetWindowDrawList();

    GUIInternal::PassState& p = GUIInternal::Pass();
    p.skin = skin;
    p.pointerValid = s.input.present;
    p.pointer = s.input.position;
    const Vector2 delta = Vector2(io.MouseDelta.x, io.MouseDelta.y);
    s.event.Set(EventType::Layout, p.pointer, delta, applied.key, applied.character, io.KeyShift, io.KeyCtrl);
    for (std::size_t i = 0; i < refs.size(); ++i)
        if (refs[i] && refs[i]->isActiveAndEnabled())
            CallOnGUI(refs[i].get(), ePass::Layout, layouts[i], SeedOf(refs[i].get()));

    s.recording.clear();
    // Set only now, after the layout pass, and taken back after the drawing pass.
    p.records = &s.recording;
    // One channel per behaviour plus channel 0 for what does not belong to any of them. Behaviour
    // i draws into channel i + 1.
    rootList->ChannelsSplit(static_cast<int>(refs.size()) + 1);
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (!refs[i] || !refs[i]->isActiveAndEnabled()) continue;
        rootList->ChannelsSetCurrent(static_cast<int>(i) + 1);
        // The event object is shared, so it is set anew for each behaviour; otherwise changes made
        // by one OnGUI would reach the next.
        s.event.Set(applied.type, p.pointer, delta, applied.key, applied.character, io.KeyShift, io.KeyCtrl);
        CallOnGUI(refs[i].get(), ePass::Draw, layouts[i], SeedOf(refs[i].get()));
        // Tested again because OnGUI may have destroyed its own object. The depth is still the one
        // OnGUI left, since it is reset only when the next pass begins.
        if (refs[i]) s.depths[refs[i].get()] = p.depth;
    }
    // Drawn back to front: the behaviour called first ends up on top.
    rootList->ChannelsSetCurrent(0);
    // Reordering the buffers works only after the switch to channel 0: ImGui keeps the current
    // channel's buffers in the draw list itself and stores them back when the channel changes.
    // Merging appends channels in order, so with three behaviours channels 1 and 3 trade places, 2
    // stays, and the front-most one is drawn last.
    ImDrawChannel* channels = rootList->_Splitter._Channels.Data;
    for (std::size_t front = 1, back = refs.size(); front < back; ++front, --back) {
        channels[front]._CmdBuffer.swap(channels[back]._CmdBuffer);
        channels[front]._IdxBuffer.swap(channels[back]._IdxBuffer);
    }
    rootList->ChannelsMerge();
    p.records = nullptr;
    p.skin.reset();
    // Code that asks for the current event outside OnGUI finds a neutral one instead of the last
    // press or key.
    s.event.Set(EventType::Repaint, p.pointer, Vector2::zero, KeyCode::None, 0, false, false);
    ImGui::End();
    // ImGui keeps its own fallback window at the bottom of the stack, so more than one entry means
    // an OnGUI left windows open. They have to be closed before Render.
    if (ImGui::GetCurrentContext()->CurrentWindowStack.Size > 1)
        ImGui::ErrorCheckEndFrameRecover(&ReportRecovery, nullptr);
    ImGui::Render();
    // Only now does the new frame become visible to GUIRecording; during OnGUI it still shows the
    // previous one. The swap also keeps both buffers for reuse.
    s.records.swap(s.recording);
    s.drawFrame = Time::frameCount();
}

// Draws the GUI of this engine frame into the target, one mesh and one draw call per ImGui
// command. It uses nothing up, so it can serve several targets in the same frame, and it adds its
// work to the given statistics.
void GUISystem::DrawInto(RenderTexture& target, RenderPipeline::Stats& stats) {
    GUISystemState& s = GUISystemStatics();
    if (s.context == nullptr || s.drawFrame != Time::frameCount()) return;
    ImGui::SetCurrentContext(s.context);
    ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || !data->Valid || data->TotalIdxCount == 0) return;
    const int width = target.width();
    const int height = target.height();
    if (width <= 0 || height <= 0) return;
    if (!s.mesh) {
        s.mesh = std::make_shared<Mesh>();
        s.mesh->setName("GUI Draw List");
        s.mesh->setHideFlags(HideFlags::HideAndDontSave);
    }
    if (!s.material) {
        s.material = std::make_shared<Material>("UI/Default");
        s.material->setName("GUI");
        s.material->setHideFlags(HideFlags::HideAndDontSave);
    }
    target.BeginRender();
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;
    const Material* lastMaterialState = nullptr;
    std::shared_ptr<Texture> lastTexture;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& drawList = *data->CmdLists[list];
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            // User callbacks are skipped, not called.
            if (command.UserCallback != nullptr || command.ElemCount == 0) continue;
            // Rounded outwards, so partly covered pixels are kept: 10.4 to 20.2 becomes 10 to 21.
            // The clamp keeps the viewport inside the target.
            const int x0 = std::clamp(static_cast<int>(std::floor(command.ClipRect.x)), 0, width);
            const int y0 = std::clamp(static_cast<int>(std::floor(command.ClipRect.y)), 0, height);
            const int x1 = std::clamp(static_cast<int>(std::ceil(command.ClipRect.z)), 0, width);
            const int y1 = std::clamp(static_cast<int>(std::ceil(command.ClipRect.w)), 0, height);
            if (x1 <= x0 || y1 <= y0) continue;
            std::shared_ptr<Texture> texture = GUIInternal::TextureForId(command.TextureId);
            if (!texture) continue;
            // The command's vertices, rebased to the first one it uses.
            const std::size_t first = command.IdxOffset;
            const std::size_t last = std::min<std::size_t>(first + command.ElemCount, drawList.IdxBuffer.Size);
            // Start values that cross on purpose: if the command has no usable index, lowest stays
            // above highest and the check below skips it.
            unsigned lowest = ~0u;
            unsigned highest = 0;
            for (std::size_t i = first; i < last; ++i) {
                // Indices are relative to the command's vertex offset, so the sum is the real
                // place in the vertex buffer.
                const unsigned v = drawList.IdxBuffer[static_cast<int>(i)] + command.VtxOffset;
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
            if (lowest > highest || highest >= static_cast<unsigned>(drawList.VtxBuffer.Size)) continue;
            positions.clear();
            uvs.clear();
            colors.clear();
            indices.clear();
            // Only the range this command uses is copied. For indices 40 to 43 that is four
            // vertices, and the indices become 0 to 3.
            for (unsigned v = lowest; v <= highest; ++v) {
                const ImDrawVert& vertex = drawList.VtxBuffer[static_cast<int>(v)];
                positions.emplace_back(vertex.pos.x, vertex.pos.y, 0.0f);
                uvs.emplace_back(vertex.uv.x, vertex.uv.y);
                const ImVec4 c = ImGui::ColorConvertU32ToFloat4(vertex.col);
                colors.emplace_back(c.x, c.y, c.z, c.w);
            }
            for (std::size_t i = first; i < last; ++i)
                indices.push_back(
                    static_cast<int>(drawList.IdxBuffer[static_cast<int>(i)] + command.VtxOffset - lowest));
            s.mesh->Clear();
            s.mesh->setVertices(std::move(positions));
            s.mesh->setUv(std::move(uvs));
            s.mesh->setColors(std::move(colors));
            s.mesh->SetTriangles(std::move(indices), 0, false);
            // The moves gave the buffers to the mesh; fresh vectors put these back into a known
            // empty state.
            positions = {};
            uvs = {};
            colors = {};
            indices = {};
            if (texture != lastTexture) {
                s.material->SetTexture("_MainTex", texture);
                lastTexture = texture;
                // A new texture means new material state, so the next draw is counted as a
                // set-pass call.
                lastMaterialState = nullptr;
            }
            // GUI pixels (top left) onto the clip rectangle, which is the
            // rasteriser's viewport (bottom-left rows); depth at the near plane.
            const float vw = static_cast<float>(x1 - x0);
            const float vh = static_cast<float>(y1 - y0);
            // For a clip from x 100 to 300, m00 is 0.01 and m03 is -2, so x 100 maps to -1 and x
            // 300 to 1. For y 50 to 150, m11 is -0.02 and m13 is 2, so y 50 maps to 1, the top,
            // and y 150 to -1.
            Matrix4x4 projection = Matrix4x4::zero;
            projection.m00 = 2.0f / vw;
            projection.m03 = -2.0f * static_cast<float>(x0) / vw - 1.0f;
            projection.m11 = -2.0f / vh;
            projection.m13 = 2.0f * static_cast<float>(y1) / vh - 1.0f;
            projection.m23 = -1.0f;
            projection.m33 = 1.0f;
            // The viewport does the clipping, so no scissor is needed. Its y counts from the
            // bottom: with height 600 and y1 150 it starts at row 450.
            Rasterizer raster(target, x0, height - y1, x1 - x0, y1 - y0);
            Rasterizer::DrawCall call;
            call.mesh = s.mesh.get();
            call.viewProjection = projection;
            call.material = s.material.get();
            // The negative y scale of the projection reverses the winding, so triangles must not
            // be dropped for facing away.
            call.twoSided = true;
            raster.Draw(call);
            ++stats.drawCalls;
            ++stats.batches;
            if (lastMaterialState != s.material.get()) ++stats.setPassCalls;
            lastMaterialState = s.material.get();
            stats.triangles += raster.trianglesDrawn();
            stats.vertices += highest - lowest + 1;
        }
    }
    target.EndRender();
    target.MarkWritten();
}

std::uint64_t GUISystem::frameCount() { return GUISystemStatics().frames; }

// Recording and test input.

const std::vector<GUIControlRecord>& GUIRecording::Controls() { return GUISystemStatics().records; }

// Occurrence 0 is the first match. The counter goes down only on a matching text, because && tests
// the text first; a negative occurrence finds nothing. The pointer holds until the next RunFrame.
const GUIControlRecord* GUIRecording::Find(std::string_view text, int occurrence) {
    for (const GUIControlRecord& record : Controls())
        if (record.text == text && occurrence-- == 0) return &record;
    return nullptr;
}

// Id 0 stands for no id and is not found, even if records carry it.
const GUIControlRecord* GUIRecording::FindById(std::uint32_t id) {
    for (const GUIControlRecord& record : Controls())
        if (record.id == id && id != 0) return &record;
    return nullptr;
}

const GUIControlRecord* GUIRecording::FindKind(eGUIControlKind kind, int occurrence) {
    for (const GUIControlRecord& record : Controls())
        if (record.kind == kind && occurrence-- == 0) return &record;
    return nullptr;
}

namespace {
void QueueGUIEvent(GUIInputEvent event) {
    auto& queue = GUISystemStatics().input.queue;
    if (queue.size() < kMaxQueuedGUIEvents) queue.push_back(event);
}

// The two halves of the click are applied in two separate GUI frames, so the control reacts only
// after RunFrame has run at least twice.
void QueueGUIClick(Vector2 at) {
    QueueGUIEvent({GUIInputEvent::eKind::Down, at});
    QueueGUIEvent({GUIInputEvent::eKind::Up, at});
}
}  // namespace

// Aims at the centre of the control as the last completed frame recorded it. True means the
// control was found, not that the click has been applied yet.
bool GUITestInput::Click(std::string_view text, int occurrence) {
    const GUIControlRecord* record = GUIRecording::Find(text, occurrence);
    if (record == nullptr) return false;
    QueueGUIClick(record->rect.center());
    return true;
}

bool GUITestInput::ClickId(std::uint32_t id) {
    const GUIControlRecord* record = GUIRecording::FindById(id);
    if (record == nullptr) return false;
    QueueGUIClick(record->rect.center());
    return true;
}

// Clicks the point of the recorded track that stands for the value. With a range of 0 to 10 and a
// track from x 100 to 300, the value 2.5 clicks at x 150. Values outside the range go to the
// nearer end; an empty range is refused because it would divide by zero.
bool GUITestInput::SetSlider(std::uint32_t id, float value) {
    const GUIControlRecord* record = GUIRecording::FindById(id);
    if (record == nullptr || !std::isfinite(value) || record->maxValue == record->minValue) return false;
    const float t = Mathf::Clamp01((value - record->minValue) / (record->maxValue - record->minValue));
    QueueGUIClick(record->trackStart + (record->trackEnd - record->trackStart) * t);
    return true;
}

// The click is queued first so that the field has the focus when the characters arrive: they stand
// behind the Up event and are applied in a later GUI frame.
bool GUITestInput::Type(std::uint32_t fieldId, std::string_view text) {
    if (!ClickId(fieldId)) return false;
    TypeText(text);
    return true;
}

// A Down needs a later Up: as long as the button is held, another Down only moves the pointer.
void GUITestInput::PointerDown(Vector2 position) { QueueGUIEvent({GUIInputEvent::eKind::Down, position}); }
void GUITestInput::PointerMove(Vector2 position) { QueueGUIEvent({GUIInputEvent::eKind::Move, position}); }
void GUITestInput::PointerUp(Vector2 position) { QueueGUIEvent({GUIInputEvent::eKind::Up, position}); }

// The text is made valid UTF-8 first, then each code point becomes one Char event. No Key events
// are queued, so OnGUI sees no KeyDown for this text. The zero position is not read for
// characters.
void GUITestInput::TypeText(std::string_view text) {
    std::string valid;
    GUIInternal::SanitizeUtf8(text, valid);
    const char* c = valid.c_str();
    const char* end = c + valid.size();
    while (c < end) {
        unsigned int code = 0;
        const int length = ImTextCharFromUtf8(&code, c, end);
        if (length <= 0) break;
        c += length;
        QueueGUIEvent({GUIInputEvent::eKind::Char, Vector2::zero, KeyCode::None, static_cast<char32_t>(code)});
    }
}

// The event of the running pass.

Event& Event::current() { return GUISystemStatics().event; }

void Event::Set(EventType type, Vector2 guiPointer, Vector2 delta, KeyCode key, char32_t character, bool shift,
                bool control) {
    m_Type = type;
    m_Pointer = guiPointer;
    m_Delta = delta;
    // Only the left button or the first touch feeds the GUI, so the button is fixed at 0, and a
    // press counts as a single click.
    m_Button = 0;
    m_ClickCount = type == EventType::MouseDown ? 1 : 0;
    m_KeyCode = key;
    m_Character = character;
    m_Shift = shift;
    m_Control = control;
}

// Converted at each call with the scope open at that moment: for a pointer at (120, 20), unscaled,
// the result is (20, 20) inside a group whose origin is (100, 0).
Vector2 Event::mousePosition() const { return GUIInternal::ScreenToLocal(m_Pointer); }

bool Event::isMouse() const {
    return m_Type == EventType::MouseDown || m_Type == EventType::MouseUp || m_Type == EventType::MouseMove ||
           m_Type == EventType::MouseDrag || m_Type == EventType::ScrollWheel;
}

}  // namespace Engine
