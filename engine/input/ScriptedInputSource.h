// An input source that plays a list of frames: for tests, for replaying a
// recorded session, and for the app's `--input FILE`. Frames are built in
// code or read from a JSON document of this form (every key optional):
//
//   {
//     "desktop": false,               the mouse path (true) or touches (false);
//                                     unset: the platform decides
//     "screen": [320, 180],           the screen size the x and y below are
//                                     given in: played on another size they
//                                     land at the same share of the screen
//                                     (unset: pixels as they stand)
//     "frames": [
//       {
//         "repeat": 3,                this frame lasts 3 frames (1 when absent)
//         "touches": [                the fingers down in this frame
//           { "id": 0, "x": 120, "y": 300,   or instead of x and y:
//             "target": "Menu/Buttons/Play",
//                                     a name the source's target resolver turns
//                                     into a screen point when the finger begins
//                                     (the point holds while the finger stays
//                                     on that target); one it cannot resolve
//                                     is logged with the frame and the target,
//                                     and that finger is not put down
//             "phase": "Ended",       optional: Began, Moved, Stationary, Ended
//                                     or Canceled; unset, a new id begins, a
//                                     moved finger moves, else it is stationary
//             "tapCount": 1 }         optional, 1 when absent
//         ],
//         "mouse": { "x": 10, "y": 20, "buttons": [0] },   buttons held (0 to 6)
//         "scroll": [0, 1],           wheel movement this frame
//         "keys": ["Space", "A"],     keys held (names as KeyCode writes them)
//         "text": "Zoë",              characters typed this frame (UTF-8)
//         "back": true,               the back key held
//         "acceleration": [0, -1, 0],
//         "gyro": { "attitude": [x, y, z, w], "gravity": [x, y, z],
//                   "rotationRate": [x, y, z], "rotationRateUnbiased": [x, y, z],
//                   "userAcceleration": [x, y, z] },
//         "compass": { "magneticHeading": 0, "trueHeading": 0, "headingAccuracy": 0,
//                      "rawVector": [x, y, z], "timestamp": 0 }
//       }
//     ]
//   }
//
// Fingers, buttons, keys, typed text, the back key and the scroll hold for their frame
// only: a finger missing from the next frame ends where it last was. The
// mouse position and the sensor values keep their last values in frames
// that leave them out. Once the frames are played, nothing is pressed and
// no finger is down. Unusable parts of a document are logged and skipped; a
// document that is not an object with a "frames" list gives no source.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/IInputSource.h"

namespace Engine {

class ScriptedInputSource : public IInputSource {
public:
    ScriptedInputSource() = default;
    explicit ScriptedInputSource(std::vector<InputFrame> frames);

    static std::shared_ptr<ScriptedInputSource> FromJson(const nlohmann::json& document);
    static std::shared_ptr<ScriptedInputSource> FromText(std::string_view text);
    static std::shared_ptr<ScriptedInputSource> FromFile(const std::filesystem::path& path);

    /// Writes frames in the document form above (runs of equal frames as
    /// one frame with a repeat; unchanged mouse positions and sensors left
    /// out, so a sensor that stops reporting reads back as its last value).
    static nlohmann::json ToJson(const std::vector<InputFrame>& frames, std::optional<bool> desktop);

    /// Appends a frame that lasts `repeat` frames (at least 1). It is played
    /// as given: nothing carries over from the frame before.
    void AddFrame(InputFrame frame, int repeat = 1);
    void setDesktop(std::optional<bool> desktop) { m_Desktop = desktop; }

    /// Turns a finger's target into its screen point in the frame being
    /// read, or gives nothing with the reason in `why` ("is hidden").
    using TargetResolver = std::function<std::optional<Vector2>(const std::string& target, std::string& why)>;
    void setTargetResolver(TargetResolver resolver) { m_Resolver = std::move(resolver); }
    /// The screen size the document's points are given in ("screen"), if any.
    const std::optional<Vector2>& recordedScreen() const { return m_RecordedScreen; }
    void setRecordedScreen(std::optional<Vector2> size) { m_RecordedScreen = size; }
    /// The screen the frames play on: points given for another size are
    /// scaled to it.
    void setPlaybackScreen(Vector2 size) { m_PlaybackScreen = size; }
    /// The first target that could not be resolved (with its frame), if any.
    const std::optional<std::string>& failure() const { return m_Failure; }

    /// Frames in all, counting repeats.
    long frameCount() const;
    /// Frames played so far.
    long framesPlayed() const { return m_Played; }
    /// Back to the first frame.
    void Rewind();

    void ReadFrame(InputFrame& frame) override;
    std::optional<bool> IsDesktop() const override { return m_Desktop; }
    bool IsFinished() const override;

private:
    struct Entry {
        InputFrame frame;
        int repeat = 1;
    };
    struct ResolvedTarget {
        std::string target;
        Vector2 position;
    };
    void ResolveTargets(InputFrame& frame);
    void ScalePoints(InputFrame& frame) const;

    TargetResolver m_Resolver;
    std::map<int, ResolvedTarget> m_Resolved;  // fingers held on a target, by id
    std::optional<std::string> m_Failure;
    std::vector<Entry> m_Entries;
    std::size_t m_Entry = 0;  // the entry being played
    int m_InEntry = 0;        // frames of it played
    long m_Played = 0;
    std::optional<bool> m_Desktop;
    std::optional<Vector2> m_RecordedScreen;
    std::optional<Vector2> m_PlaybackScreen;
};

}  // namespace Engine
