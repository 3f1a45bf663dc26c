/*
 * Turns a parameter value into text by trying one exact type after another. std::any_cast does not
 * convert, so an unsigned int matches none of the number cases and ends as its type name.
 */
#include "framework/flow_ui/flow/FlowTypes.h"

#include <cstdint>

#include <fmt/format.h>

namespace Tamsel::Flow {

std::string ParameterText(const std::any& value) {
    if (!value.has_value()) return "null";
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* view = std::any_cast<std::string_view>(&value)) return std::string(*view);
    // A null pointer must be caught here, since a std::string cannot be built from one.
    if (const auto* chars = std::any_cast<const char*>(&value)) return *chars ? std::string(*chars) : "null";
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return fmt::format("{}", *number);
    if (const auto* number = std::any_cast<double>(&value)) return fmt::format("{}", *number);
    return value.type().name();
}

}  // namespace Tamsel::Flow
