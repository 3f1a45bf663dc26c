// Opens the device's e-mail composer with a prepared message. Only the
// Android build has a composer to open: there the message goes to the app's
// Java side (the class "com.tamsel.email.SharingManager", static method
// "SendEmail", eight values in a fixed order) through the bridge the device
// package installs. On every other platform the call is logged and nothing
// is sent.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::Email {

/// The eight values handed to the Java side, in their order.
struct EmailMessage {
    std::string receivers;
    std::string subject;
    std::string body;
    bool hasAttachment = false;
    std::string attachmentPath;
    std::string attachmentName;
    std::string attachmentMimeType;
    bool isHtml = false;
};

/// The Java side as the device package provides it: opens a class by name,
/// calls one of its static methods with the message, and releases the class.
class IEmailSharingBridge {
public:
    virtual ~IEmailSharingBridge() = default;
    virtual void CallStatic(std::string_view javaClass, std::string_view method, const EmailMessage& message) = 0;
};

class EmailManager {
public:
    EmailManager() = delete;

    static constexpr std::string_view JAVA_CLASS = "com.tamsel.email.SharingManager";
    static constexpr std::string_view JAVA_METHOD = "SendEmail";

    /// On Android, hands the message to the bridge (an error it raises is
    /// passed on to the caller); elsewhere logs that nothing was sent.
    static void SendEmail(std::string_view receivers, std::string_view subject, std::string_view body,
                          bool hasAttachment, std::string_view attachmentPath, std::string_view attachmentName,
                          std::string_view attachmentMimeType, bool isHtml);

    /// The installed bridge (none until the device package sets one).
    static std::shared_ptr<IEmailSharingBridge> Bridge();
    static void SetBridge(std::shared_ptr<IEmailSharingBridge> bridge);
};

}  // namespace Tamsel::Email
