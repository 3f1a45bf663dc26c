// The dashboard's tab types: every package that contributes a tab registers
// its type once at start-up (a type with a constructor without arguments);
// the window makes one object of each, in registration order, when it opens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/debugging/IContent.h"

namespace Tamsel::Debugging::Dashboard {

class TabRegistry {
public:
    using Factory = std::function<std::unique_ptr<IContent>()>;
    struct Entry {
        std::type_index type;
        Factory make;
    };

    TabRegistry() = delete;

    /// Adds a tab type; a second registration of the same type is ignored.
    template <typename T>
    static void Register() {
        Add(std::type_index(typeid(T)), [] { return std::unique_ptr<IContent>(std::make_unique<T>()); });
    }
    template <typename T>
    static void Unregister() {
        Remove(std::type_index(typeid(T)));
    }
    template <typename T>
    static bool IsRegistered() {
        return Contains(std::type_index(typeid(T)));
    }

    /// One new object of every registered type, in registration order.
    static std::vector<std::unique_ptr<IContent>> CreateAll();
    static const std::vector<Entry>& Entries();
    /// Puts a list back (tests keep the app's list around their own types).
    static void SetEntries(std::vector<Entry> entries);

private:
    static void Add(std::type_index type, Factory make);
    static void Remove(std::type_index type);
    static bool Contains(std::type_index type);
};

}  // namespace Tamsel::Debugging::Dashboard
