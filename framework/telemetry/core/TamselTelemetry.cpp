#include "framework/telemetry/core/TamselTelemetry.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <functional>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/projects/ProjectMetadata.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/telemetry/android/GooglePlayTelemetry.h"
#include "framework/telemetry/core/TelemetryText.h"
#include "framework/telemetry/core/events/EventService.h"

namespace Tamsel::Analytics {

namespace {

using Debugging::Detamsel;

struct FacadeState {
    Json::JsonObject telemetryEventNames;
    std::vector<std::shared_ptr<IEventHandler>> eventHandlers;
    std::vector<std::shared_ptr<ISavedEventHandler>> savedEventHandlers;
    std::vector<std::shared_ptr<ITimedEventHandler>> timedEventHandlers;
    std::vector<std::shared_ptr<IUserPropertyHandler>> userPropertyHandlers;
    std::shared_ptr<ITelemetryConfiguration> configuration;
    std::shared_ptr<ITelemetryStartup> startup;
    std::vector<std::shared_ptr<TelemetryContext>> contextStack;
    bool isInitialized = false;
    Tamsel::Event<const std::string&> attributionTokenReceived;
    std::unique_ptr<GooglePlay::GooglePlayTelemetry> installReferrer;  // the store's install report, once per run
};

FacadeState& FacadeStateOf() {
    static auto s_State = std::make_unique<FacadeState>();
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Analytics.TamselTelemetry",
                                          [] { s_State = std::make_unique<FacadeState>(); });
        return true;
    }();
    (void)s_HookAdded;
    return *s_State;
}

template <typename Handler>
void AddHandler(std::vector<std::shared_ptr<Handler>>& handlers, std::shared_ptr<Handler> handler) {
    if (!handler) throw ArgumentNullException("handler");
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(std::move(handler));
}

/// Tells each handler (a copy of the set, so handlers may add others); an
/// error of one is logged and the others are still told.
template <typename Handler>
void TellHandlers(const std::vector<std::shared_ptr<Handler>>& handlers, std::string_view operation,
                  const std::function<void(Handler&)>& call) {
    const std::vector<std::shared_ptr<Handler>> copy = handlers;
    for (const auto& handler : copy) {
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Detamsel::LogError(TamselTelemetry::LogTag,
                               "A telemetry handler failed in " + std::string(operation) + ": " + error.what());
        } catch (...) {
            Detamsel::LogError(TamselTelemetry::LogTag, "A telemetry handler failed in " + std::string(operation));
        }
    }
}

/// Tells the user-property handlers of a change: a text ("null" for none)
/// or the dictionary form.
void TellPropertyHandlers(std::string_view key, const std::optional<std::string>& value) {
    const std::string name(key);
    const std::string text = value.value_or("null");
    TellHandlers<IUserPropertyHandler>(
        FacadeStateOf().userPropertyHandlers, "OnUserPropertyUpdated",
        [&](IUserPropertyHandler& handler) { handler.OnUserPropertyUpdated(name, text); });
}

void TellPropertyHandlers(std::string_view key, const EventParameters& parameters) {
    const std::string name(key);
    TellHandlers<IUserPropertyHandler>(
        FacadeStateOf().userPropertyHandlers, "OnUserPropertyUpdated",
        [&](IUserPropertyHandler& handler) { handler.OnUserPropertyUpdated(name, parameters); });
}

void SaveEventNames(std::string_view eventName, bool ignoreWhitelist) {
    const auto configuration = TamselTelemetry::Configuration();
    if (!configuration || !configuration->IsEventNameCollectionEnabled()) return;
    FacadeState& state = FacadeStateOf();
    state.telemetryEventNames.Set(eventName, ignoreWhitelist ? 1 : 0);
    const std::optional<std::string> text = Json::TamselJson::JSONEncode(state.telemetryEventNames, true, false);
    if (!text) {
        Detamsel::LogError(TamselTelemetry::LogTag, "The event names could not be written as JSON");
        return;
    }
    std::string error;
    if (!Engine::FileUtil::WriteAllAtomic(TamselTelemetry::GetTelemetryEventsFilePath(), *text, &error))
        Detamsel::LogError(TamselTelemetry::LogTag, "The event-name file could not be written: " + error);
}

void ReportPackageVersions() {
    const auto configuration = TamselTelemetry::Configuration();
    if (!configuration) return;
    const auto metadata = Projects::ProjectMetadata::Instance();
    if (!metadata) return;
    std::vector<Projects::ModuleMetadata> modules;
    for (const std::string& package : configuration->PackagesUserProperties()) {
        if (package.empty()) continue;
        if (auto module = metadata->GetModuleMetadata(package)) modules.push_back(std::move(*module));
    }
    for (const Projects::ModuleMetadata& module : modules) {
        const std::string name = TelemetryUpperInvariant(module.Name());
        std::string value;
        if (module.SdkVersion() && !module.SdkVersion()->Value().empty()) value = module.SdkVersion()->Value() + "_";
        value += module.Version().Value();
        if (!name.empty() && !value.empty()) TamselTelemetry::SetCustomUserProperty("PACKAGE_" + name, value);
    }
}

}  // namespace

void TamselTelemetry::Initialize() {
    FacadeState& state = FacadeStateOf();
    if (!state.isInitialized) {
        state.isInitialized = true;
        Core::CoreServices::Set<Services::IEventService>(std::make_shared<Services::EventService>());
        if (state.startup)
            state.startup->Connect();
        else
            Configuration();
        LoadLoggedEvents();
        if (!Engine::Application::isEditor()) {
            state.installReferrer = std::make_unique<GooglePlay::GooglePlayTelemetry>();
            state.installReferrer->LogInstallReferrerDetails();
        }
        const bool cloudEnabled =
            !Saving::SaveManager::IsInstanceNull() && Saving::SaveManager::Instance()->IsCloudEnabled();
        SetCustomUserProperty("ICLOUD_ENABLED", cloudEnabled ? "True" : "False");
    }
    ReportPackageVersions();
}

bool TamselTelemetry::IsInitialized() { return FacadeStateOf().isInitialized; }

void TamselTelemetry::SetStartup(std::shared_ptr<ITelemetryStartup> startup) {
    FacadeStateOf().startup = std::move(startup);
}

std::shared_ptr<ITelemetryConfiguration> TamselTelemetry::Configuration() {
    FacadeState& state = FacadeStateOf();
    if (!state.configuration && state.startup) state.configuration = state.startup->CreateConfiguration();
    return state.configuration;
}

std::optional<std::string> TamselTelemetry::AppName() {
    const auto configuration = Configuration();
    if (!configuration || !FacadeStateOf().startup) return std::nullopt;
    return FacadeStateOf().startup->LocalizedText(configuration->AppNameLocalizationKey());
}

std::optional<std::string> TamselTelemetry::EmailRecipient() {
    const auto configuration = Configuration();
    if (!configuration) return std::nullopt;
    return configuration->EmailRecipient();
}

bool TamselTelemetry::IsConsoleEnabled() {
    const auto configuration = Configuration();
    return configuration && configuration->IsConsoleEnabled();
}

int TamselTelemetry::TimerCutoffThreshold() {
    const auto configuration = Configuration();
    return configuration ? configuration->TimerCutoff() : INT_MAX;
}

std::string TamselTelemetry::NormalizeName(std::string_view eventName) {
    if (eventName.find("..") == std::string_view::npos) return std::string(eventName);
    std::string name;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = eventName.find('.', start);
        const std::string_view segment =
            eventName.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        name += segment.empty() ? std::string_view("UNKNOWN") : segment;
        if (dot == std::string_view::npos) return name;
        name += '.';
        start = dot + 1;
    }
}

void TamselTelemetry::LogEvent(std::string_view eventName, std::optional<Parameters> parameters, bool ignoreWhitelist) {
    SaveEventNames(eventName, ignoreWhitelist);
    const std::string name = NormalizeName(eventName);
    const Parameters values = parameters ? std::move(*parameters) : Parameters{};
    for (const auto& service : TelemetryServiceManager::ListOfServices()) {
        TelemetryServiceManager::Guarded(*service, "LogEvent", [&] {
            // Until a back end can send, its events wait in its early queue,
            // whether or not the internet is reachable now.
            if (!service->IsEnabled() || service->CanQueueEvents())
                service->QueueEvent(name, values);
            else if (service->CanLogEvent(name))
                service->LogEvent(name, values);
        });
    }
    TellHandlers<IEventHandler>(FacadeStateOf().eventHandlers, "OnEventLogged",
                                [&](IEventHandler& handler) { handler.OnEventLogged(name, values, true); });
}

void TamselTelemetry::LogEvent(const TelemetryEvent& telemetryEvent, bool ignoreWhitelist) {
    LogEvent(telemetryEvent.EventName(), telemetryEvent.GetParameters(), ignoreWhitelist);
}

void TamselTelemetry::LogDebug(std::string_view typeName, std::optional<Parameters> parameters) {
    Parameters values = parameters ? std::move(*parameters) : Parameters{};
    if (!values.contains("TYPE")) values.Set("TYPE", std::string(typeName));
    LogEvent("DEBUG", std::move(values), true);
}

void TamselTelemetry::StartTimedEvent(std::string_view eventName, std::optional<Parameters> parameters,
                                      bool ignoreWhitelist) {
    SaveEventNames(eventName, ignoreWhitelist);
    const std::string name(eventName);
    const Parameters values = parameters ? std::move(*parameters) : Parameters{};
    TelemetryServiceManager::StartTimedEvent(name, values);
    TellHandlers<ITimedEventHandler>(
        FacadeStateOf().timedEventHandlers, "OnTimedEventStarted",
        [&](ITimedEventHandler& handler) { handler.OnTimedEventStarted(name, values, true); });
}

void TamselTelemetry::EndTimedEvent(std::string_view eventName, std::optional<Parameters> parameters,
                                    bool ignoreWhitelist) {
    SaveEventNames(eventName, ignoreWhitelist);
    const std::string name(eventName);
    const Parameters values = parameters ? std::move(*parameters) : Parameters{};
    TelemetryServiceManager::EndTimedEvent(name, values);
    TellHandlers<ITimedEventHandler>(
        FacadeStateOf().timedEventHandlers, "OnTimedEventEnded",
        [&](ITimedEventHandler& handler) { handler.OnTimedEventEnded(name, values, true); });
}

void TelemetryContext::LogEvents() const {
    for (const TelemetryEvent& event : m_Events) TamselTelemetry::LogEvent(event, false);
}

void TamselTelemetry::StartContext(std::shared_ptr<TelemetryContext> context) {
    if (!context) return;
    FacadeStateOf().contextStack.push_back(std::move(context));
}

void TamselTelemetry::EndContext() {
    FacadeState& state = FacadeStateOf();
    if (state.contextStack.empty()) return;
    const std::shared_ptr<TelemetryContext> context = state.contextStack.back();
    context->LogEvents();
    // Logging may have ended contexts of its own; pop this one where it is.
    auto& stack = FacadeStateOf().contextStack;
    if (auto it = std::find(stack.rbegin(), stack.rend(), context); it != stack.rend())
        stack.erase(std::next(it).base());
}

void TamselTelemetry::ClearContext() { FacadeStateOf().contextStack.clear(); }

std::shared_ptr<TelemetryContext> TamselTelemetry::CurrentContext() {
    const auto& stack = FacadeStateOf().contextStack;
    return stack.empty() ? nullptr : stack.back();
}

std::shared_ptr<TelemetryContext> TamselTelemetry::GetCurrentContext() {
    std::shared_ptr<TelemetryContext> context = CurrentContext();
    if (!context) Detamsel::LogError(LogTag, "There is no context on the stack");
    return context;
}

std::string TamselTelemetry::GetFullContext() {
    std::string full;
    for (const auto& context : FacadeStateOf().contextStack) {
        full += context->ContextName();
        full += '.';
    }
    return full;
}

std::size_t TamselTelemetry::ContextCount() { return FacadeStateOf().contextStack.size(); }

void TamselTelemetry::SetUserProperty(std::string_view key, std::optional<std::string> value) {
    TelemetryServiceManager::SetUserProperty(key, value);
    TellPropertyHandlers(key, value);
}

void TamselTelemetry::SetUserProperty(std::string_view key, PropertyGetter value) {
    const std::optional<std::string> now = value ? value() : std::nullopt;
    TelemetryServiceManager::SetUserProperty(key, std::move(value));
    TellPropertyHandlers(key, now);
}

void TamselTelemetry::SetCustomUserProperty(std::string_view key, std::optional<std::string> value) {
    TelemetryServiceManager::SetCustomUserProperty(key, value);
    TellPropertyHandlers(key, value);
}

void TamselTelemetry::SetUserProperties(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& properties) {
    TelemetryServiceManager::SetUserProperties(properties);
    for (const auto& [key, value] : properties)
        if (value) TellPropertyHandlers(key, value);
}

void TamselTelemetry::AddUserProperty(std::string_view key, const Parameters& parameters) {
    TelemetryServiceManager::AddUserProperty(key, parameters);
    TellPropertyHandlers(key, parameters);
}

void TamselTelemetry::AppendUserProperty(std::string_view key, const Parameters& parameters) {
    TelemetryServiceManager::AppendUserProperty(key, parameters);
    TellPropertyHandlers(key, parameters);
}

void TamselTelemetry::UpdateUserProperties() { TelemetryServiceManager::UpdateUserProperties(); }

void TamselTelemetry::AddEventHandler(std::shared_ptr<IEventHandler> handler) {
    AddHandler(FacadeStateOf().eventHandlers, std::move(handler));
}
void TamselTelemetry::AddSavedEventHandler(std::shared_ptr<ISavedEventHandler> handler) {
    AddHandler(FacadeStateOf().savedEventHandlers, std::move(handler));
}
void TamselTelemetry::AddTimedEventHandler(std::shared_ptr<ITimedEventHandler> handler) {
    AddHandler(FacadeStateOf().timedEventHandlers, std::move(handler));
}
void TamselTelemetry::AddUserPropertyHandler(std::shared_ptr<IUserPropertyHandler> handler) {
    AddHandler(FacadeStateOf().userPropertyHandlers, std::move(handler));
}
void TamselTelemetry::RemoveEventHandler(const std::shared_ptr<IEventHandler>& handler) {
    std::erase(FacadeStateOf().eventHandlers, handler);
}
void TamselTelemetry::RemoveTimedEventHandler(const std::shared_ptr<ITimedEventHandler>& handler) {
    std::erase(FacadeStateOf().timedEventHandlers, handler);
}
void TamselTelemetry::RemoveSavedEventHandler(const std::shared_ptr<ISavedEventHandler>& handler) {
    std::erase(FacadeStateOf().savedEventHandlers, handler);
}
void TamselTelemetry::RemoveUserPropertyHandler(const std::shared_ptr<IUserPropertyHandler>& handler) {
    std::erase(FacadeStateOf().userPropertyHandlers, handler);
}

std::vector<std::pair<std::string, std::int64_t>> TamselTelemetry::GetLoggedEventNames() {
    std::vector<std::pair<std::string, std::int64_t>> names;
    for (const auto& [name, value] : FacadeStateOf().telemetryEventNames) {
        const std::int64_t* count = value.TryInteger();
        const double* number = value.TryNumber();
        names.emplace_back(name, count ? *count : number ? static_cast<std::int64_t>(*number) : 0);
    }
    return names;
}

Tamsel::Event<const std::string&>& TamselTelemetry::OnAttributionTokenReceived() {
    return FacadeStateOf().attributionTokenReceived;
}

void TamselTelemetry::AttributionTokenReceived(const std::string& token) {
    auto& event = FacadeStateOf().attributionTokenReceived;
    if (event.Count() > 0) event.Invoke(token);
}

std::size_t TamselTelemetry::GetTotalEventCounts() { return FacadeStateOf().telemetryEventNames.Count(); }

std::filesystem::path TamselTelemetry::GetTelemetryEventsFilePath() {
    return Engine::Application::persistentDataPath() / std::string(EventNamesFileName);
}

void TamselTelemetry::LoadLoggedEvents() {
    const std::filesystem::path path = GetTelemetryEventsFilePath();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    const std::optional<std::string> text = Engine::FileUtil::ReadAll(path);
    if (!text) return;
    const Json::JsonValue value = Json::TamselJson::JSONDecode(*text);
    const Json::JsonObject* names = value.TryObject();
    if (names == nullptr) {
        Detamsel::LogWarning(LogTag, "The event-name file does not hold a JSON object; it is ignored");
        return;
    }
    FacadeState& state = FacadeStateOf();
    state.telemetryEventNames = *names;
    std::vector<std::string> loaded;
    for (const auto& [name, count] : state.telemetryEventNames) loaded.push_back(name);
    for (const std::string& name : loaded) {
        TellHandlers<ISavedEventHandler>(state.savedEventHandlers, "OnEventLoaded", [&](ISavedEventHandler& handler) {
            handler.OnEventLoaded(name, nullptr, true);
        });
    }
}

}  // namespace Tamsel::Analytics
