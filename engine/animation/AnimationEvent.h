// A named event at a time of an animation clip. When playback passes the
// event's time, the animator sends the event to every component of its object
// that registered a handler under `functionName` in the object's message
// table, with the event's parameters.
#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/animation/MessageTable.h"

namespace Engine {

struct AnimationEvent {
    std::string functionName;                                                 // the message sent
    float time = 0.0f;                                                        // seconds from the clip's start
    std::string stringParameter;                                              // handed to text handlers
    float floatParameter = 0.0f;                                              // handed to number handlers
    int intParameter = 0;                                                     // handed to integer handlers
    std::shared_ptr<Object> objectReferenceParameter;                         // handed to object handlers
    SendMessageOptions messageOptions = SendMessageOptions::RequireReceiver;  // log when nobody listens
};

}  // namespace Engine
