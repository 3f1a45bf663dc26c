// The checks of an authored world object, run when it is set up: its tags
// name tag values, and its context's states have ids of their own, next
// states of the same context and no empty behaviour entries, and its
// behaviours' authored ids name what they stand for. Each problem is
// logged with the object's name and the id at fault; the object still runs,
// with the faulty entries skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KOVA::WorldObjects {

class WorldObject;

class WorldObjectValidator {
public:
    static constexpr std::string_view LOG_TAG = "WorldObjects";

    WorldObjectValidator() = delete;

    /// Every problem of the object, one message each (none when it is sound).
    static std::vector<std::string> Problems(const WorldObject& worldObject);
    /// Logs every problem as an error; true when there was none.
    static bool Validate(const WorldObject& worldObject);
};

}  // namespace KOVA::WorldObjects
