/*
 * Turns one request into one static Java call: a platform check returns early with a log line, and
 * past it a class handle lives just long enough for the call.
 */
#include "framework/core/email/EmailManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Email {

void EmailManager::SendEmail(std::string_view receivers, std::string_view subject, std::string_view body,
                             bool hasAttachment, std::string_view attachmentPath, std::string_view attachmentName,
                             std::string_view attachmentMimeType, bool isHtml) {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) {
        Engine::Debug::Log(
            std::string("EmailManager: e-mail sharing needs the Android composer; nothing was sent on ") +
            Engine::ToString(Engine::Application::platform()) + ".");
        return;
    }
    Engine::JavaClass sharing(JAVA_CLASS);
    try {
        // The values are passed by position, so swapping two of the texts would still compile
        // here.
        sharing.CallStatic(JAVA_METHOD, receivers, subject, body, hasAttachment, attachmentPath, attachmentName,
                           attachmentMimeType, isHtml);
    } catch (...) {
        // The handle is released on both ways out, here before the rethrow and below after a
        // normal return.
        sharing.Dispose();
        throw;
    }
    sharing.Dispose();
}

}  // namespace Tamsel::Email
