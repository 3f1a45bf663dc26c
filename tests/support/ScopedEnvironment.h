// Sets environment variables for one test and restores them afterwards
// (a null value unsets the variable).
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace EngineTesting {

// Overrides stack up in m_Saved in the order they were set, and the destructor unwinds that list,
// which is why an instance cannot be copied.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) Set(name, value);
    }
    ~ScopedEnvironment() {
        // Newest first, so a name set twice ends at its oldest value: with A=1, Set(A, 2) and
        // Set(A, 3) save 1 and 2, and this applies 2, then 1.
        for (auto it = m_Saved.rbegin(); it != m_Saved.rend(); ++it) Apply(it->first.c_str(), it->second);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const char* name, const char* value) {
        const char* previous = std::getenv(name);
        // The old value is copied before Apply runs, as setenv may invalidate what getenv
        // returned.
        m_Saved.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
        Apply(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

}  // namespace EngineTesting
