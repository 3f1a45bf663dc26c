// The store the app is distributed through, as the rating prompt reaches it:
// the app's product page and the store's rating flow. Google Play rates in
// the app (the phone's in-app review, else the rating dialog); the Amazon
// Appstore and the Apple store show the rating dialog. The Apple store's
// product page needs the app's number, found by the store's look-up service
// first. This build always creates the Google Play platform.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class WebRequest;
}

namespace Tamsel::Meta {

class RateThisAppConfiguration;

/// A product page's query parameters, in the order they were first set;
/// keys compare without regard to case.
class QueryParameters {
public:
    QueryParameters() = default;
    QueryParameters(std::initializer_list<std::pair<std::string, std::string>> entries);

    /// Sets the value, replacing the value of a key equal but for case.
    void Set(std::string_view key, std::string value);
    const std::string* Find(std::string_view key) const;
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return m_Entries; }
    bool empty() const { return m_Entries.empty(); }
    void clear() { m_Entries.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> m_Entries;
};

class AppDistributionPlatform {
public:
    virtual ~AppDistributionPlatform() = default;

    /// A new Google Play platform whose base address is the configuration's
    /// address now; a null configuration raises ArgumentNullException "config".
    static std::shared_ptr<AppDistributionPlatform> Create(const RateThisAppConfiguration* config);

    /// "?" and "key=value" joined with "&" for every entry in order, keys and
    /// values escaped as URI data (so a value cannot add a parameter or a
    /// fragment); "" for no entries, none for no parameters.
    static std::optional<std::string> ToQueryString(const QueryParameters* parameters);
    static std::string ToQueryString(const QueryParameters& parameters) { return *ToQueryString(&parameters); }

    /// Shows the in-app rating dialog.
    static void ShowPrompt();

    const std::string& BaseProductPageUri() const { return m_BaseProductPageUri; }
    void SetBaseProductPageUri(std::string uri) { m_BaseProductPageUri = std::move(uri); }

    /// Opens the app's page in the store; a null identifier raises
    /// ArgumentNullException "appIdentifier". Null parameters are a new set.
    virtual void OpenProductPage(const char* appIdentifier, const QueryParameters* parameters) = 0;
    virtual void TriggerRating() = 0;

protected:
    std::string m_BaseProductPageUri;
};

/// The page parameter "id"; the rating event, then the in-app review.
class GooglePlay : public AppDistributionPlatform {
public:
    static constexpr std::string_view PageParameter = "id";
    static constexpr std::string_view ReviewClassName = "com.RateThisApp.RateThisAppWrapper";
    static constexpr std::string_view ReviewMethod = "TryRate";

    void OpenProductPage(const char* appIdentifier, const QueryParameters* parameters) override;
    /// On Android the phone's in-app review; when that call fails, and on
    /// every other platform, the in-app rating dialog.
    void TriggerRating() override;
};

/// The page parameter "p"; the in-app rating dialog.
class AmazonAppStore : public AppDistributionPlatform {
public:
    static constexpr std::string_view PageParameter = "p";

    void OpenProductPage(const char* appIdentifier, const QueryParameters* parameters) override;
    void TriggerRating() override;
};

/// "bundleId" looked up first: the page opens at the app's number the
/// look-up service answers. A page being opened is not asked for again: the
/// identifier is forgotten 0.5 s after its page opened.
class AppleAppStore : public AppDistributionPlatform {
public:
    static constexpr std::string_view PageParameter = "bundleId";
    static constexpr std::string_view LookupPath = "/lookup";
    static constexpr std::string_view DelayTag = "AppleAppStore";
    static constexpr float ForgetDelay = 0.5f;

    void OpenProductPage(const char* appIdentifier, const QueryParameters* parameters) override;
    void TriggerRating() override;
    static void RequestReview();

    static bool IsProductPageOpening(std::string_view appIdentifier);
    /// Forgets every identifier (a new run).
    static void ResetActiveIdentifiers();

private:
    void OnLookupCompleted(const std::shared_ptr<Engine::WebRequest>& request);

    std::string _appIdentifier;
    QueryParameters _parameters;
};

}  // namespace Tamsel::Meta
