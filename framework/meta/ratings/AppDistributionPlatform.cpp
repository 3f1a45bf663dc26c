/*
 * Builds store page addresses and opens them, or shows the rating dialog. The Google Play and
 * Amazon pages open at once, from the base address plus a query. The Apple page takes two steps:
 * OpenProductPage sends a web look-up, and OnLookupCompleted takes the app's number out of the
 * answer and opens the page. A static list of identifiers, shared by all AppleAppStore objects,
 * holds back a second look-up for an identifier that is still listed.
 */
#include "framework/meta/ratings/AppDistributionPlatform.h"

#include <algorithm>
#include <regex>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/device/platforms/DistributionService.h"
#include "framework/meta/ratings/RateThisAppConfiguration.h"
#include "framework/meta/ratings/RateThisAppDialogBuilder.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/meta/ratings/RatingsSettings.h"

namespace Tamsel::Meta {

namespace {

// std::tolower is undefined for negative values other than EOF, which a plain char can hold, hence
// the casts. Keys of different lengths compare unequal, so "id" does not match "id2".
bool SameKey(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void RequireIdentifier(const char* appIdentifier) {
    if (appIdentifier == nullptr) throw ArgumentNullException("appIdentifier");
}

/// The page of a store that takes the identifier as one query parameter.
void OpenPageWithParameter(const std::string& base, std::string_view key, const char* appIdentifier,
                           const QueryParameters* parameters) {
    RequireIdentifier(appIdentifier);
    // Works on a copy, so the caller's set stays as it was. Set keeps the spelling and place of a
    // key that is already there: a caller's {"ID", "x"} with identifier "app" and key "id" ends as
    // "?ID=app".
    QueryParameters query = parameters != nullptr ? *parameters : QueryParameters{};
    query.Set(key, appIdentifier);
    Engine::Application::OpenURL(base + AppDistributionPlatform::ToQueryString(query));
}

std::vector<std::string>& ActiveIdentifiers() {
    static std::vector<std::string> s_Active;
    // The static initialiser registers the reset hook once, on the first call, however often the
    // list is fetched.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Meta.AppleAppStore", [] { s_Active.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Active;
}

}  // namespace

QueryParameters::QueryParameters(std::initializer_list<std::pair<std::string, std::string>> entries) {
    // Going through Set merges keys that differ only in case: {"a", "1"}, {"A", "2"} leaves one
    // entry, "a" with value "2".
    for (const auto& [key, value] : entries) Set(key, value);
}

void QueryParameters::Set(std::string_view key, std::string value) {
    for (auto& entry : m_Entries)
        if (SameKey(entry.first, key)) {
            entry.second = std::move(value);
            return;
        }
    m_Entries.emplace_back(std::string(key), std::move(value));
}

// The result points into the vector, so a later Set that appends, or a clear, can leave it
// dangling.
const std::string* QueryParameters::Find(std::string_view key) const {
    for (const auto& entry : m_Entries)
        if (SameKey(entry.first, key)) return &entry.second;
    return nullptr;
}

std::shared_ptr<AppDistributionPlatform> AppDistributionPlatform::Create(const RateThisAppConfiguration* config) {
    if (config == nullptr) throw ArgumentNullException("config");
    auto platform = std::make_shared<GooglePlay>();
    platform->SetBaseProductPageUri(config->Url());
    return platform;
}

std::optional<std::string> AppDistributionPlatform::ToQueryString(const QueryParameters* parameters) {
    // Only a null pointer gives nullopt, which is why the reference overload can dereference the
    // result without a check.
    if (parameters == nullptr) return std::nullopt;
    if (parameters->empty()) return std::string();
    using Platform::DistributionService;
    std::string query = "?";
    for (const auto& [key, value] : parameters->Entries()) {
        // A length above 1 means a pair has been written, since even an empty key and value add
        // "=". The entries id=a and p=b grow as "?id=a", then "?id=a&p=b".
        if (query.size() > 1) query += '&';
        query += DistributionService::EscapeDataString(key) + "=" + DistributionService::EscapeDataString(value);
    }
    return query;
}

void AppDistributionPlatform::ShowPrompt() { RateThisAppDialogBuilder().Show(); }

void GooglePlay::OpenProductPage(const char* appIdentifier, const QueryParameters* parameters) {
    OpenPageWithParameter(m_BaseProductPageUri, PageParameter, appIdentifier, parameters);
}

void GooglePlay::TriggerRating() {
    // Logged before the platform is looked at, so the event counts once whether the in-app review
    // or the dialog follows.
    RateThisAppManager::LogRateThisAppEvent();
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) {
        ShowPrompt();
        return;
    }
    // Declared outside the try block so that the handler can dispose it too. If the constructor
    // throws, the handler disposes this still empty object.
    Engine::JavaObject review;
    try {
        review = Engine::JavaObject(ReviewClassName);
        review.Call(ReviewMethod);
        review.Dispose();
    } catch (const Engine::NativeException& error) {
        review.Dispose();
        Debugging::Detamsel::LogWarning("RateThisAppManager",
                                        std::string("The in-app review is not available: ") + error.what());
        ShowPrompt();
    }
}

void AmazonAppStore::OpenProductPage(const char* appIdentifier, const QueryParameters* parameters) {
    OpenPageWithParameter(m_BaseProductPageUri, PageParameter, appIdentifier, parameters);
}

void AmazonAppStore::TriggerRating() { ShowPrompt(); }

void AppleAppStore::TriggerRating() { ShowPrompt(); }

void AppleAppStore::RequestReview() { ShowPrompt(); }

bool AppleAppStore::IsProductPageOpening(std::string_view appIdentifier) {
    const auto& active = ActiveIdentifiers();
    return std::find(active.begin(), active.end(), appIdentifier) != active.end();
}

void AppleAppStore::ResetActiveIdentifiers() { ActiveIdentifiers().clear(); }

void AppleAppStore::OpenProductPage(const char* appIdentifier, const QueryParameters* parameters) {
    RequireIdentifier(appIdentifier);
    // The identifier is copied into a string up front, so nothing that runs after this method
    // returns depends on the caller's pointer.
    const std::string identifier(appIdentifier);
    if (IsProductPageOpening(identifier)) {
        Engine::Debug::LogWarning("Cannot open " + identifier +
                                  " product page due to it already opening or being open.");
        return;
    }
    Utilities::DelayCall::CancelWithTag(DelayTag);
    // The identifier and parameters must be set before the object is copied for the callback
    // below. OnLookupCompleted reads that copy, so a later call on this object for another app
    // does not change the page this look-up opens.
    _appIdentifier = identifier;
    ActiveIdentifiers().push_back(identifier);
    _parameters = parameters != nullptr ? *parameters : QueryParameters{};
    _parameters.Set(PageParameter, identifier);
    auto request = Engine::WebRequest::Get(RatingsSettings::Current()->AppLookupAddress() + std::string(LookupPath) +
                                           ToQueryString(_parameters));
    const auto operation = request->SendWebRequest();
    // The request holds what it needs until it ends: the platform may go first.
    auto self = std::make_shared<AppleAppStore>(*this);
    operation->completed.Add(Tamsel::Delegate<void(Engine::AsyncOperation&)>(
        request.get(), [self, request](Engine::AsyncOperation&) { self->OnLookupCompleted(request); }));
}

void AppleAppStore::OnLookupCompleted(const std::shared_ptr<Engine::WebRequest>& request) {
    const bool success = request->result() == Engine::WebRequestResult::Success && request->downloadHandler();
    // A failed request, a missing handler and an empty answer all end as an empty body, so one
    // test below covers them.
    const std::string body = success ? request->downloadHandler()->text() : std::string();
    if (!body.empty()) {
        // Static, so the pattern is compiled once. The first match wins, and its group holds the
        // digits alone: "trackId":42 in the answer gives "42".
        static const std::regex kTrackId("\"trackId\":(\\d+)");
        std::smatch match;
        if (std::regex_search(body, match, kTrackId) && match[1].matched && match[1].length() > 0) {
            // The number is joined straight to the base address, and the look-up's parameters are
            // reused: a base ending in "/app/id", number 42 and identifier "com.a" give
            // "/app/id42?bundleId=com.a".
            Engine::Application::OpenURL(m_BaseProductPageUri + match[1].str() + ToQueryString(_parameters));
            // The delayed call captures this string and not the platform, which may be gone when
            // the delay ends.
            const std::string identifier = _appIdentifier;
            Utilities::DelayCall::BySeconds(
                ForgetDelay,
                [identifier] {
                    auto& active = ActiveIdentifiers();
                    active.erase(std::remove(active.begin(), active.end(), identifier), active.end());
                },
                std::string(DelayTag));
        }
    }
    // Reached on every path that returns normally, with or without a match; the body was copied
    // out before this.
    request->Dispose();
}

}  // namespace Tamsel::Meta
