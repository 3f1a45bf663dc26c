// String-valued enumerations. Each value is one shared object held in a
// public static field of its enumeration class, and its text is that field's
// name. Values are compared by identity. A class declares its values with one
// macro each:
//
//   class eVehicleStateID final : public Tamsel::Types::TypeSafeEnumOf<eVehicleStateID> {
//   public:
//       TAMSEL_ENUM_VALUE(AUTOPILOT);
//       TAMSEL_ENUM_VALUE(CRASHED);
//   private:
//       TAMSEL_ENUM_CLASS(eVehicleStateID);
//   };
//
// The typed look-up (`eVehicleStateID::Cast("AUTOPILOT")`) searches one
// class. The untyped look-up (`TypeSafeEnum::ImplicitOperator`) searches every
// class registered with RegisterClass, in registration order, and the last
// match wins; classes are registered at start-up in a fixed order, so the
// answer never depends on the order of static initialisation. A text that
// names no value raises InvalidCastException.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/Exceptions.h"

namespace Tamsel::Types {

class TypeSafeEnum {
protected:
    using ValueList = std::deque<const TypeSafeEnum*>;
    using ValueListGetter = const ValueList& (*)();

public:
    /// The message of a failed conversion from text.
    static constexpr const char* InvalidCastText = "Specified cast is not valid.";

    TypeSafeEnum(const TypeSafeEnum&) = delete;
    TypeSafeEnum& operator=(const TypeSafeEnum&) = delete;
    virtual ~TypeSafeEnum() = default;

    /// The value's text: the name of the field that holds it (empty when none does).
    const std::string& Value() const { return _value; }
    std::string ToString() const { return _value; }
    operator std::string_view() const { return _value; }  // NOLINT: implicit, so a value passes as its text

    /// The distinct values of this value's class: for each text the last value
    /// created with it, in creation order. Built once per class.
    const std::vector<const TypeSafeEnum*>& Values() const;

    /// The class of this value.
    std::type_index ClassType() const { return m_Class; }

    /// The untyped look-up; InvalidCastException when no registered value has the text.
    static const TypeSafeEnum& ImplicitOperator(std::string_view text);
    /// The typed look-up; InvalidCastException when no value of T has the text.
    template <typename T>
    static const T& CastedImplicitOperator(std::string_view text) {
        const T* value = nullptr;
        if (!TryGetCastedValue<T>(text, value)) throw InvalidCastException(InvalidCastText);
        return *value;
    }

    /// Adds a class to the untyped look-up (once; later calls do nothing).
    template <typename T>
    static void RegisterClass() {
        RegisterClass(typeid(T), &T::CreatedValues);
    }
    /// The classes of the untyped look-up, in registration order.
    static std::vector<std::type_index> RegisteredClasses();
    /// Forgets the registered classes and the distinct-value lists (test isolation).
    static void ResetRegistry();

    /// Identity: two ids are equal exactly when they are the same value.
    friend bool operator==(const TypeSafeEnum& a, const TypeSafeEnum& b) { return &a == &b; }

protected:
    TypeSafeEnum(std::type_index cls, ValueListGetter classValues, std::string value)
        : _value(std::move(value)), m_Class(cls), m_ClassValues(classValues) {}

    static bool TryGetValue(std::string_view text, const TypeSafeEnum*& value);
    template <typename T>
    static bool TryGetCastedValue(std::string_view text, const T*& value) {
        value = nullptr;
        for (const TypeSafeEnum* candidate : T::CreatedValues()) {
            if (candidate->Value() == text) {
                value = static_cast<const T*>(candidate);
                return true;
            }
        }
        return false;
    }

    static void RegisterClass(std::type_index cls, ValueListGetter values);

private:
    std::string _value;
    std::type_index m_Class;
    ValueListGetter m_ClassValues;  // every value of the class, in creation order
};

/// The base of a concrete enumeration class T.
template <typename T>
class TypeSafeEnumOf : public TypeSafeEnum {
public:
    using Self = T;

    /// The typed look-up for this class.
    static const T& Cast(std::string_view text) { return CastedImplicitOperator<T>(text); }
    static bool TryCast(std::string_view text, const T*& value) { return TryGetCastedValue<T>(text, value); }

    /// Every value of the class in creation order (the class's own list).
    static const ValueList& CreatedValues() { return Storage().order; }

protected:
    explicit TypeSafeEnumOf(std::string value)
        : TypeSafeEnum(typeid(T), &TypeSafeEnumOf::CreatedValues, std::move(value)) {}

    /// Creates a value of the class with the given text; it lives for the run.
    static const T& Define(std::string_view text) {
        auto& storage = Storage();
        storage.owned.push_back(std::unique_ptr<T>(new T(std::string(text))));
        storage.order.push_back(storage.owned.back().get());
        return *storage.owned.back();
    }

private:
    struct ValueStorage {
        std::vector<std::unique_ptr<T>> owned;
        ValueList order;
    };
    static ValueStorage& Storage() {
        static ValueStorage s_Storage;
        return s_Storage;
    }
};

/// "id == "AUTOPILOT"": compares the text.
inline bool operator==(const TypeSafeEnum& a, std::string_view text) { return a.Value() == text; }

}  // namespace Tamsel::Types

/// Declares a value of the enclosing enumeration class; its text is the field's name.
#define TAMSEL_ENUM_VALUE(NAME) static inline const Self& NAME = Self::Define(#NAME)

/// Gives the enumeration class the constructor its values are built with.
#define TAMSEL_ENUM_CLASS(CLASS)                         \
    friend class ::Tamsel::Types::TypeSafeEnumOf<CLASS>; \
    explicit CLASS(std::string value) : ::Tamsel::Types::TypeSafeEnumOf<CLASS>(std::move(value)) {}
