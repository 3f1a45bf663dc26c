// Binds objects, the sandbox's rig brain and virtual cameras to the tracks
// of the sequence a director plays, and steps such a sequence by hand.
#pragma once

#include <string_view>

namespace Engine {
class Director;
class Object;
}  // namespace Engine

namespace KOVA::Utilities {

class TimelineUtility {
public:
    TimelineUtility() = delete;

    /// The first track named `trackName` is bound to the object.
    static void Bind(Engine::Director* director, std::string_view trackName, Engine::Object* objectToBind);
    /// Every camera track of the director's sequence is bound to the sandbox
    /// camera service's rig brain, or unbound with `clear`.
    static void BindFramerigBrain(Engine::Director* director, bool clear);
    /// On the first track named `trackName`, every shot named
    /// `virtualCameraName` shows `cameraToBind`.
    static void BindVirtualCamera(Engine::Director* director, std::string_view trackName,
                                  std::string_view virtualCameraName, Engine::Object* cameraToBind);
    /// Steps a playing director by `deltaTime`: with `loop` the time wraps
    /// (backwards too) and it returns true; otherwise the time stops at the
    /// end, and the step that reaches it returns false and, without `hold`,
    /// stops the director. A missing or stopped director gives false.
    static bool AdvanceTimeline(Engine::Director* timeline, float deltaTime, bool loop, bool hold);
};

}  // namespace KOVA::Utilities
