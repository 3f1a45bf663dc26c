/*
 * Loads libcurl at run time and fills a table of function pointers for the transfers to call
 * through. Get hands out the one table and Open does the work behind it. libcurl is all or
 * nothing: a missing library or function yields null. The two libssl functions are optional and
 * end up either both set or both null, so a caller has to test them before use.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/Debug.h"

namespace Engine {

namespace {

// The libraries' sonames: libcurl's has been 4 since 2006, and libssl's
// follows OpenSSL's major version.
constexpr const char* kCurlLibrary = "libcurl.so.4";
// Stops the build when the OpenSSL headers are of another major version, whose function types need
// not match the library opened here.
static_assert(OPENSSL_VERSION_MAJOR == 3, "the libssl soname below is OpenSSL 3's");
constexpr const char* kSslLibrary = "libssl.so.3";

// `Function` is deduced from the table's field, so the untyped address from dlsym takes the type
// declared in the library's header. A missing symbol leaves the field null.
template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const CurlLibrary* Open() {
    // RTLD_NOW resolves the library's symbols here, so a broken one fails at this call and not in
    // the middle of a transfer.
    void* curl = ::dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (curl == nullptr) {
        const char* why = ::dlerror();
        Debug::LogError(std::string("WebRequest: the network library ") + kCurlLibrary +
                        " cannot be opened, so nothing is fetched: " + (why ? why : "unknown error"));
        return nullptr;
    }
    static CurlLibrary s_Library;
    CurlLibrary& l = s_Library;
    const bool bound =
        Bind(curl, "curl_global_init", l.global_init) && Bind(curl, "curl_free", l.free) &&
        Bind(curl, "curl_easy_init", l.easy_init) && Bind(curl, "curl_easy_cleanup", l.easy_cleanup) &&
        Bind(curl, "curl_easy_setopt", l.easy_setopt) && Bind(curl, "curl_easy_getinfo", l.easy_getinfo) &&
        Bind(curl, "curl_easy_strerror", l.easy_strerror) && Bind(curl, "curl_multi_init", l.multi_init) &&
        Bind(curl, "curl_multi_cleanup", l.multi_cleanup) && Bind(curl, "curl_multi_setopt", l.multi_setopt) &&
        Bind(curl, "curl_multi_add_handle", l.multi_add_handle) &&
        Bind(curl, "curl_multi_remove_handle", l.multi_remove_handle) &&
        Bind(curl, "curl_multi_perform", l.multi_perform) && Bind(curl, "curl_multi_poll", l.multi_poll) &&
        Bind(curl, "curl_multi_info_read", l.multi_info_read) && Bind(curl, "curl_slist_append", l.slist_append) &&
        Bind(curl, "curl_slist_free_all", l.slist_free_all) && Bind(curl, "curl_url", l.url) &&
        Bind(curl, "curl_url_cleanup", l.url_cleanup) && Bind(curl, "curl_url_set", l.url_set) &&
        Bind(curl, "curl_url_get", l.url_get);
    if (!bound) {
        Debug::LogError(std::string("WebRequest: the network library ") + kCurlLibrary +
                        " lacks a function the transfers call, so nothing is fetched.");
        return nullptr;
    }
    if (void* ssl = ::dlopen(kSslLibrary, RTLD_NOW | RTLD_LOCAL)) {
        // If either is missing both go back to null, so the single test below covers the pair.
        if (!Bind(ssl, "SSL_get_peer_cert_chain", l.ssl_get_peer_cert_chain) ||
            !Bind(ssl, "SSL_get0_peer_certificate", l.ssl_get0_peer_certificate)) {
            l.ssl_get_peer_cert_chain = nullptr;
            l.ssl_get0_peer_certificate = nullptr;
        }
    }
    if (l.ssl_get_peer_cert_chain == nullptr)
        Debug::LogWarning(std::string("WebRequest: ") + kSslLibrary +
                          " cannot be opened; a transfer that checks its certificate fails.");
    // The library handles stay open, because the table's pointers are valid only while the
    // libraries are mapped.
    return &l;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // The static's initialiser runs once even when threads race, and a null result is kept as
    // well: a failed open is not tried again.
    static const CurlLibrary* s_Opened = Open();
    return s_Opened;
}

}  // namespace Engine
