// Binds scene objects and virtual cameras to the tracks of the sequence a
// director plays. Only the first track of a name is looked at; a director
// without a sequence, or a sequence without the track, is left alone.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace Engine {
class Director;
class Object;
}  // namespace Engine

namespace Tamsel::Racing {

class TimelineUtility : public Engine::Behaviour {
public:
    /// The first track named `trackName` is bound to the object.
    static void Bind(Engine::Director* director, std::string_view trackName, Engine::Object* objectToBind);
    /// On the first track named `trackName`, every shot clip whose display
    /// name is `virtualCameraName` refers to its camera under that name, and
    /// the director's reference of that name becomes `cameraToBind`.
    static void BindVirtualCamera(Engine::Director* director, std::string_view trackName,
                                  std::string_view virtualCameraName, Engine::Object* cameraToBind);
};

}  // namespace Tamsel::Racing
