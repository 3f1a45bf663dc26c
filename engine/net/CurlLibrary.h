// libcurl, and the two libssl calls of the certificate check, opened the
// first time a transfer needs them rather than linked: most runs send
// nothing, and libcurl brings some thirty libraries with it that every start
// of the program would otherwise load and relocate. The transfers call
// libcurl through this table of its functions.
#pragma once

#include <curl/curl.h>
#include <openssl/ssl.h>

namespace Engine {

struct CurlLibrary {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_free) free = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_setopt) multi_setopt = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) url_cleanup = nullptr;
    decltype(&::curl_url_set) url_set = nullptr;
    decltype(&::curl_url_get) url_get = nullptr;
    // From libssl (which libcurl loads); null when it cannot be opened, and
    // then no peer certificate can be read, so a pinned certificate fails.
    decltype(&::SSL_get_peer_cert_chain) ssl_get_peer_cert_chain = nullptr;
    decltype(&::SSL_get0_peer_certificate) ssl_get0_peer_certificate = nullptr;

    /// The library, opened on the first call; null when it cannot be opened
    /// or lacks a function (logged once).
    static const CurlLibrary* Get();
};

}  // namespace Engine
