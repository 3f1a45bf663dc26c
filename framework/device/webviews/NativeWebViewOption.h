// The options a caller passes when it opens a page in the web view, the
// names the native side reports back, and the callback tables: Native holds
// the manager's own reactions, User the open page's callbacks.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tamsel::WebViews {

enum class NativeWebViewOptionType {
    CloseCallback = 0,
    TimeoutCallback = 1,
    PageLoadedCallback = 2,
    Javascript = 3,
    IsScrollable = 4,
    IsZoomable = 5
};

enum class NativeWebViewCallbackKey { Close = 0, Timeout = 1, PageLoad = 2 };

using WebViewCallback = std::function<void()>;

struct NativeWebViewOption {
    NativeWebViewOptionType OptionType = NativeWebViewOptionType::CloseCallback;
    std::any OptionValue;

    operator NativeWebViewOptionType() const { return OptionType; }  // NOLINT: implicit on purpose

    static NativeWebViewOption OnClose(WebViewCallback callback) {
        return {NativeWebViewOptionType::CloseCallback, std::move(callback)};
    }
    static NativeWebViewOption OnTimeout(WebViewCallback callback) {
        return {NativeWebViewOptionType::TimeoutCallback, std::move(callback)};
    }
    static NativeWebViewOption OnPageLoad(WebViewCallback callback) {
        return {NativeWebViewOptionType::PageLoadedCallback, std::move(callback)};
    }
    static NativeWebViewOption Javascript(std::string javascriptSource) {
        return {NativeWebViewOptionType::Javascript, std::move(javascriptSource)};
    }
    static NativeWebViewOption SetScrollable(bool isScrollable) {
        return {NativeWebViewOptionType::IsScrollable, isScrollable};
    }
    static NativeWebViewOption SetZoomable(bool isZoomable) {
        return {NativeWebViewOptionType::IsZoomable, isZoomable};
    }
};

/// One callback per key. Registering a key that is present is an error.
template <typename TKey>
class CallbackHandler {
public:
    void Register(TKey key, WebViewCallback callback) {
        if (!_nativeCallbacks.emplace(key, std::move(callback)).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    void Unregister(TKey key) { _nativeCallbacks.erase(key); }
    void Invoke(TKey key) const {
        const auto found = _nativeCallbacks.find(key);
        if (found != _nativeCallbacks.end() && found->second) found->second();
    }
    bool Contains(TKey key) const { return _nativeCallbacks.contains(key); }
    bool Empty() const { return _nativeCallbacks.empty(); }
    void Clear() { _nativeCallbacks.clear(); }

private:
    std::map<TKey, WebViewCallback> _nativeCallbacks;
};

/// The two app-wide tables.
struct CallbackHandlers {
    static CallbackHandler<NativeWebViewCallbackKey>& Native() {
        static CallbackHandler<NativeWebViewCallbackKey> s_Native;
        return s_Native;
    }
    static CallbackHandler<NativeWebViewOptionType>& User() {
        static CallbackHandler<NativeWebViewOptionType> s_User;
        return s_User;
    }
};

}  // namespace Tamsel::WebViews
