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
        : ArgumentException("Argument must not be null: " + std::string(paramName)), m_ParamName(paramName) {}

    /// The name of the missing parameter.
    const std::string& ParamName() const noexcept { return m_ParamName; }

private:
    std::string m_ParamName;
};

/// An argument outside the range of values the operation accepts; names the parameter.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string_view paramName)
        : ArgumentException("Specified argument was out of the range of valid values. (Parameter '" +
                            std::string(paramName) + "')"),
          m_ParamName(paramName) {}

    /// The name of the parameter out of range.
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

/// An object used after it was disposed; names the object.
class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(std::string_view objectName)
        : InvalidOperationException("Cannot access a disposed object. Object name: '" + std::string(objectName) + "'."),
          m_ObjectName(objectName) {}

    /// The name of the disposed object.
    const std::string& ObjectName() const noexcept { return m_ObjectName; }

private:
    std::string m_ObjectName;
};

/// An operation the object does not support (reading a stream that cannot be read).
class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

/// A key looked up in a collection that does not hold it.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& message = "The given key was not present in the dictionary.")
        : std::out_of_range(message) {}
};

/// An absent value used where a value is needed.
class NullReferenceException : public std::logic_error {
public:
    explicit NullReferenceException(
        const std::string& message = "Object reference not set to an instance of an object.")
        : std::logic_error(message) {}
};

/// A failure of the application's own logic that callers report and skip
/// (a module that cannot start, for example).
class ApplicationException : public std::runtime_error {
public:
    explicit ApplicationException(const std::string& message) : std::runtime_error(message) {}
};

/// A text whose form is not acceptable (a user-property key that is not ALL_CAPS).
class FormatException : public std::invalid_argument {
public:
    explicit FormatException(const std::string& message) : std::invalid_argument(message) {}
};

/// A file that was asked for and does not exist.
class FileNotFoundException : public std::runtime_error {
public:
    explicit FileNotFoundException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tamsel
