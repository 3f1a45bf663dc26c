// Included first in every file of the fuzz build when the compiler is clang
// older than 15: the system's <source_location> needs a builtin those
// versions lack and then declares nothing. This gives std::source_location
// from the builtins clang 14 does have, so the tree compiles unchanged.
#pragma once

#if defined(__clang__) && __clang_major__ < 15 && !__has_builtin(__builtin_source_location)
#include <source_location>

namespace std {

struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             unsigned line = __builtin_LINE(),
                                             unsigned column = __builtin_COLUMN()) noexcept {
        source_location location;
        location.m_File = file;
        location.m_Function = function;
        location.m_Line = line;
        location.m_Column = column;
        return location;
    }
    constexpr source_location() noexcept = default;
    constexpr unsigned line() const noexcept { return m_Line; }
    constexpr unsigned column() const noexcept { return m_Column; }
    constexpr const char* file_name() const noexcept { return m_File; }
    constexpr const char* function_name() const noexcept { return m_Function; }

private:
    const char* m_File = "";
    const char* m_Function = "";
    unsigned m_Line = 0;
    unsigned m_Column = 0;
};

}  // namespace std
#endif
