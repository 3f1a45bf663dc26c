/*
 * Maps configuration and request names to challenge types through a fixed table, searched in
 * order.
 */
#include "framework/meta/agegates/AgeGateChallengeType.h"

#include <array>
#include <utility>

namespace Tamsel::AgeGates {

AgeGateChallengeType ChallengeTypeFromName(std::string_view name) {
    // The names are the table's own and needn't match the enumerators: "DropdownChallenge" stands
    // for YearDropdownGate. The size is written out, so an added row doesn't compile until it is
    // raised.
    static constexpr std::array<std::pair<std::string_view, AgeGateChallengeType>, 9> kNames{{
        {"AccessCode", AgeGateChallengeType::AccessCode},
        {"Multiplication", AgeGateChallengeType::Multiplication},
        {"Shape", AgeGateChallengeType::Shape},
        {"BirthYear", AgeGateChallengeType::BirthYear},
        {"Sequence", AgeGateChallengeType::Sequence},
        {"ShapeImage", AgeGateChallengeType::ShapeImage},
        {"ExitGate", AgeGateChallengeType::ExitGate},
        {"ExitShapeImage", AgeGateChallengeType::ExitShapeImage},
        {"DropdownChallenge", AgeGateChallengeType::YearDropdownGate},
    }};
    for (const auto& [known, type] : kNames)
        if (known == name) return type;
    return AgeGateChallengeType::Default;
}

}  // namespace Tamsel::AgeGates
