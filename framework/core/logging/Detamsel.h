// The framework's tagged logging facade. Every message carries a tag, by
// convention the name of the class or package that logs ("DEFAULT" when the
// caller gives none), and goes to the engine's current logger: the console
// logger once installed, which filters by tag and build. Exceptions are
// written only when the current logger filters by tag and the tag is on.
// Texts with "{0}" placeholders are formatted in the invariant form.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Format.h"
#include "framework/core/logging/INativeLogger.h"

namespace Engine {
class Object;
}

namespace Tamsel::Debugging {

class Detamsel {
public:
    static constexpr std::string_view DefaultTag = "DEFAULT";

    static void Log(std::string_view message, const Engine::Object* context = nullptr);
    static void Log(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const Engine::Object* context = nullptr);
    static void LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);
    static void LogError(std::string_view message, const Engine::Object* context = nullptr);
    static void LogError(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);

    template <typename... Args>
    static void LogFormat(std::string_view tag, std::string_view format, const Args&... args) {
        Log(tag, std::string_view(Tamsel::Format(format, args...)));
    }
    template <typename... Args>
    static void LogFormat(std::string_view tag, const Engine::Object* context, std::string_view format,
                          const Args&... args) {
        Log(tag, std::string_view(Tamsel::Format(format, args...)), context);
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view tag, std::string_view format, const Args&... args) {
        LogWarning(tag, std::string_view(Tamsel::Format(format, args...)));
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view tag, const Engine::Object* context, std::string_view format,
                                 const Args&... args) {
        LogWarning(tag, std::string_view(Tamsel::Format(format, args...)), context);
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view tag, std::string_view format, const Args&... args) {
        LogError(tag, std::string_view(Tamsel::Format(format, args...)));
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view tag, const Engine::Object* context, std::string_view format,
                               const Args&... args) {
        LogError(tag, std::string_view(Tamsel::Format(format, args...)), context);
    }

    static void LogException(const std::exception& exception, const Engine::Object* context = nullptr);
    static void LogException(std::string_view tag, const std::exception& exception,
                             const Engine::Object* context = nullptr);
    static void LogException(std::string_view message, const Engine::Object* context = nullptr);
    static void LogException(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);

    template <typename... Args>
    static void LogExceptionFormat(std::string_view tag, std::string_view format, const Args&... args) {
        if (!IsExceptionTagEnabled(tag)) return;
        WriteException(Tamsel::Format(format, args...), nullptr);
    }
    template <typename... Args>
    static void LogExceptionFormat(std::string_view tag, const Engine::Object* context, std::string_view format,
                                   const Args&... args) {
        if (!IsExceptionTagEnabled(tag)) return;
        WriteException(Tamsel::Format(format, args...), context);
    }

    /// Hands the pair to the native logger when one is set.
    static void LogNative(std::string_view tag, std::string_view message);
    static std::shared_ptr<INativeLogger> NativeLogger();
    static void SetNativeLogger(std::shared_ptr<INativeLogger> logger);

    /// Crash-report hooks; they do nothing.
    static void SetBacktraceAttributes(std::string_view /*name*/, std::string_view /*value*/) {}
    static void LogBacktraceBreadcrumb(std::string_view /*message*/) {}

private:
    /// True when the current logger filters by tag and the tag is enabled.
    static bool IsExceptionTagEnabled(std::string_view tag);
    static void WriteException(std::string_view text, const Engine::Object* context);
};

}  // namespace Tamsel::Debugging

namespace Tamsel {
using Debugging::Detamsel;
}
