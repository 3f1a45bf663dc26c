#include "framework/core/email/EmailManager.h"

#include <mutex>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace Tamsel::Email {

namespace {

std::mutex& BridgeMutex() {
    static std::mutex s_Mutex;
    return s_Mutex;
}

std::shared_ptr<IEmailSharingBridge>& BridgeSlot() {
    static std::shared_ptr<IEmailSharingBridge> s_Bridge;
    return s_Bridge;
}

}  // namespace

std::shared_ptr<IEmailSharingBridge> EmailManager::Bridge() {
    std::lock_guard lock(BridgeMutex());
    return BridgeSlot();
}

void EmailManager::SetBridge(std::shared_ptr<IEmailSharingBridge> bridge) {
    Engine::Application::AddResetHook("Tamsel.Email.EmailManager", [] {
        std::lock_guard lock(BridgeMutex());
        BridgeSlot().reset();
    });
    std::lock_guard lock(BridgeMutex());
    BridgeSlot() = std::move(bridge);
}

void EmailManager::SendEmail(std::string_view receivers, std::string_view subject, std::string_view body,
                             bool hasAttachment, std::string_view attachmentPath, std::string_view attachmentName,
                             std::string_view attachmentMimeType, bool isHtml) {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) {
        Engine::Debug::Log(
            std::string("EmailManager: e-mail sharing needs the Android composer; nothing was sent on ") +
            Engine::ToString(Engine::Application::platform()) + ".");
        return;
    }
    const std::shared_ptr<IEmailSharingBridge> bridge = Bridge();
    if (!bridge) {
        Engine::Debug::LogError("EmailManager: no Android bridge is installed; the e-mail was not sent.");
        return;
    }
    const EmailMessage message{std::string(receivers),
                               std::string(subject),
                               std::string(body),
                               hasAttachment,
                               std::string(attachmentPath),
                               std::string(attachmentName),
                               std::string(attachmentMimeType),
                               isHtml};
    bridge->CallStatic(JAVA_CLASS, JAVA_METHOD, message);
}

}  // namespace Tamsel::Email
