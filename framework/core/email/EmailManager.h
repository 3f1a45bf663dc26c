// Opens the device's e-mail composer with a prepared message. Only the
// Android build has a composer to open: there the message goes to the app's
// Java side (the class "com.tamsel.email.SharingManager", static method
// "SendEmail", eight values in a fixed order) through the engine's Java
// bridge. On every other platform the call is logged and nothing is sent.
#pragma once

#include <string_view>

namespace Tamsel::Email {

class EmailManager {
public:
    EmailManager() = delete;

    static constexpr std::string_view JAVA_CLASS = "com.tamsel.email.SharingManager";
    static constexpr std::string_view JAVA_METHOD = "SendEmail";

    /// On Android, opens the Java class, calls its static SendEmail with the
    /// eight values in this order and releases the class handle; an error the
    /// Java side raises reaches the caller after the handle is released.
    /// Elsewhere logs that nothing was sent.
    static void SendEmail(std::string_view receivers, std::string_view subject, std::string_view body,
                          bool hasAttachment, std::string_view attachmentPath, std::string_view attachmentName,
                          std::string_view attachmentMimeType, bool isHtml);
};

}  // namespace Tamsel::Email
