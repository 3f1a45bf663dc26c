// The values that cross the bridge to the phone's native side: what a Java
// method takes and answers (void, bool, int, long, float, double, string,
// arrays, objects and our proxies), the conversions to the C++ type a
// caller asks for, and the exception the native side raises.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class ScriptedJavaObject;
class JavaProxy;
class JavaObject;

/// An exception raised on the native side (a Java exception, or a missing
/// native entry point): its type name as the native side gives it
/// ("java.lang.ClassNotFoundException") and its message. It reaches the
/// caller of the call that raised it.
class NativeException : public std::runtime_error {
public:
    NativeException(std::string typeName, const std::string& message)
        : std::runtime_error(typeName + ": " + message), m_TypeName(std::move(typeName)) {}
    const std::string& typeName() const { return m_TypeName; }

private:
    std::string m_TypeName;
};

/// An exception of the Java side.
class JavaException : public NativeException {
public:
    using NativeException::NativeException;
};

class JavaValue;
using JavaArray = std::vector<JavaValue>;
using JavaArgs = std::vector<JavaValue>;

class JavaValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                                 JavaArray, std::shared_ptr<ScriptedJavaObject>, std::shared_ptr<JavaProxy>>;

    /// Void, or a null reference.
    JavaValue() = default;
    JavaValue(bool value) : m_Storage(value) {}
    /// An int for integers of up to 32 bits, a long for wider ones.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JavaValue(T value) {
        if constexpr (sizeof(T) <= 4)
            m_Storage = static_cast<std::int32_t>(value);
        else
            m_Storage = static_cast<std::int64_t>(value);
    }
    JavaValue(float value) : m_Storage(value) {}
    JavaValue(double value) : m_Storage(value) {}
    JavaValue(const char* value) : m_Storage(std::string(value)) {}
    JavaValue(std::string value) : m_Storage(std::move(value)) {}
    JavaValue(std::string_view value) : m_Storage(std::string(value)) {}
    JavaValue(JavaArray value) : m_Storage(std::move(value)) {}
    JavaValue(std::shared_ptr<ScriptedJavaObject> object);
    JavaValue(std::shared_ptr<JavaProxy> proxy);
    JavaValue(const JavaObject& object);
    template <typename T>
    JavaValue(const std::vector<T>& values) : m_Storage(JavaArray(values.begin(), values.end())) {}

    const Storage& storage() const { return m_Storage; }
    bool IsNull() const;
    /// "void", "boolean", "int", "long", "float", "double", "String", "array", "Object" or "proxy".
    const char* KindName() const;

    /// The value as the C++ type; a value of another kind raises the Java
    /// side's NoSuchMethodError naming `member`. Integers convert between int
    /// and long when the value fits; any number reads as float or double; a
    /// null reads as an empty string, array or object, or as no value for an
    /// optional.
    template <typename T>
    T As(std::string_view member) const;

private:
    [[noreturn]] void WrongKind(std::string_view member, std::string_view wanted) const;
    template <typename N>
    std::optional<N> Number() const {
        return std::visit(
            [](const auto& v) -> std::optional<N> {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
                    return static_cast<N>(v);
                else
                    return std::nullopt;
            },
            m_Storage);
    }

    Storage m_Storage;
};

template <typename T>
struct IsJavaVector : std::false_type {};
template <typename E>
struct IsJavaVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <typename T>
struct IsJavaOptional : std::false_type {};
template <typename E>
struct IsJavaOptional<std::optional<E>> : std::true_type {
    using Element = E;
};

/// Builds our handle on a Java object (JavaObject.h defines it).
JavaObject MakeJavaObject(std::shared_ptr<ScriptedJavaObject> object);

template <typename T>
T JavaValue::As(std::string_view member) const {
    if constexpr (std::is_void_v<T>) {
        return;
    } else if constexpr (std::is_same_v<T, JavaValue>) {
        return *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const bool* b = std::get_if<bool>(&m_Storage)) return *b;
        WrongKind(member, "boolean");
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t wide = 0;
        if (const auto* i = std::get_if<std::int32_t>(&m_Storage))
            wide = *i;
        else if (const auto* l = std::get_if<std::int64_t>(&m_Storage))
            wide = *l;
        else
            WrongKind(member, sizeof(T) <= 4 ? "int" : "long");
        if (!std::in_range<T>(wide)) WrongKind(member, sizeof(T) <= 4 ? "int" : "long");
        return static_cast<T>(wide);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (auto n = Number<T>()) return *n;
        WrongKind(member, sizeof(T) == 4 ? "float" : "double");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* s = std::get_if<std::string>(&m_Storage)) return *s;
        if (IsNull()) return {};
        WrongKind(member, "String");
    } else if constexpr (IsJavaOptional<T>::value) {
        if (IsNull()) return std::nullopt;
        return As<typename IsJavaOptional<T>::Element>(member);
    } else if constexpr (IsJavaVector<T>::value) {
        if (IsNull()) return {};
        const auto* array = std::get_if<JavaArray>(&m_Storage);
        if (array == nullptr) WrongKind(member, "array");
        T values;
        values.reserve(array->size());
        for (const JavaValue& element : *array) values.push_back(element.As<typename IsJavaVector<T>::Element>(member));
        return values;
    } else if constexpr (std::is_same_v<T, JavaObject>) {
        if (const auto* o = std::get_if<std::shared_ptr<ScriptedJavaObject>>(&m_Storage)) return MakeJavaObject(*o);
        if (IsNull()) return MakeJavaObject(nullptr);
        WrongKind(member, "Object");
    } else {
        static_assert(sizeof(T) == 0, "no Java type for this C++ type");
    }
}

}  // namespace Engine
