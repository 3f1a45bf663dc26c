// The kinds of question a parental gate can ask, and the names by which
// configurations and requests choose them.
#pragma once

#include <string_view>

#include "engine/content/EnumNames.h"

namespace Tamsel::AgeGates {

#define TAMSEL_AGE_GATE_CHALLENGE_TYPE(X) \
    X(Default, 0)                         \
    X(Age, 1)                             \
    X(BirthYear, 2)                       \
    X(Multiplication, 3)                  \
    X(Sequence, 4)                        \
    X(Shape, 5)                           \
    X(CustomMixedAudienceGate, 6)         \
    X(ShapeImage, 7) X(AccessCode, 8) X(ExitGate, 9) X(ExitShapeImage, 10) X(YearDropdownGate, 11)
ENGINE_ENUM(AgeGateChallengeType, int, TAMSEL_AGE_GATE_CHALLENGE_TYPE)

/// How a gate ended.
#define TAMSEL_AGE_GATE_CHALLENGE_RESULT(X) X(Cancelled, 0) X(Failed, 1) X(Success, 2)
ENGINE_ENUM(AgeGateChallengeResult, int, TAMSEL_AGE_GATE_CHALLENGE_RESULT)

/// The challenge a name selects (exact, letter case counts): "AccessCode",
/// "Multiplication", "Shape", "BirthYear", "Sequence", "ShapeImage",
/// "ExitGate", "ExitShapeImage" and "DropdownChallenge" (the year drop-down);
/// any other name, "Age" and "YearDropdownGate" included, gives `Default`.
AgeGateChallengeType ChallengeTypeFromName(std::string_view name);

}  // namespace Tamsel::AgeGates
