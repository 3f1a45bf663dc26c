// The exceptions that report programming errors across the framework and the
// game: a wrong or missing argument, a value of the wrong kind, an operation
// at the wrong time. Run-time problems are logged, never thrown.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tamsel {

/// An argument that is not acceptable.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

/// A required argument that is missing; names the parameter.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string_view paramName)
        : ArgumentException("Argument must not be null: " + std::string(paramName)),
          m_ParamName(paramName) {}

    /// The name of the missing parameter.
    const std::string& ParamName() const noexcept { return m_ParamName; }

private:
    std::string m_ParamName;
};

/// A value that cannot be taken as the type asked for.
class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& message = "The value is not of the requested type.")
        : std::runtime_error(message) {}
};

/// A call that is not valid in the object's current state.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Tamsel
