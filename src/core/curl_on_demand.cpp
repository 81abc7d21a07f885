// The transfer library (libcurl) is opened on the first request instead of when the program
// starts: loading it with the two dozen libraries it needs (TLS, Kerberos, LDAP, SSH, IDN ...)
// would take about a quarter of the start-up time, before the login window can be drawn.
//
// These are the libcurl entry points the program calls, defined here so that nothing links the
// library itself; each opens the library once and forwards to it. When the library cannot be
// opened they fail as libcurl reports failures (an error code, no handle, no list), so every
// request fails like a request to a dead service. A libcurl function used elsewhere in the
// program needs its line here; the link fails until it has one.
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

namespace {

struct CurlLibrary {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    CURLSH* (*shareInit)() = nullptr;
    CURLSHcode (*shareCleanup)(CURLSH*) = nullptr;
    CURLSHcode (*shareSetopt)(CURLSH*, CURLSHoption, ...) = nullptr;
    bool ok = false;
};

template <class F>
bool Bind(void* library, const char* name, F& entry) {
    entry = reinterpret_cast<F>(dlsym(library, name));
    return entry != nullptr;
}

const CurlLibrary& Curl() {
    static CurlLibrary curl;
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        curl.ok = Bind(library, "curl_global_init", curl.globalInit) &&
                  Bind(library, "curl_easy_init", curl.easyInit) &&
                  Bind(library, "curl_easy_cleanup", curl.easyCleanup) &&
                  Bind(library, "curl_easy_perform", curl.easyPerform) &&
                  Bind(library, "curl_easy_setopt", curl.easySetopt) &&
                  Bind(library, "curl_slist_append", curl.slistAppend) &&
                  Bind(library, "curl_slist_free_all", curl.slistFreeAll) &&
                  Bind(library, "curl_share_init", curl.shareInit) &&
                  Bind(library, "curl_share_cleanup", curl.shareCleanup) &&
                  Bind(library, "curl_share_setopt", curl.shareSetopt);
        // The library stays open for the life of the program.
    });
    return curl;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    const CurlLibrary& curl = Curl();
    return curl.ok ? curl.globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    const CurlLibrary& curl = Curl();
    return curl.ok ? curl.easyInit() : nullptr;
}

void curl_easy_cleanup(CURL* handle) {
    const CurlLibrary& curl = Curl();
    if (curl.ok) curl.easyCleanup(handle);
}

CURLcode curl_easy_perform(CURL* handle) {
    const CurlLibrary& curl = Curl();
    return curl.ok ? curl.easyPerform(handle) : CURLE_FAILED_INIT;
}

// An option's one argument is read as libcurl reads it: by the type its number says.
CURLcode(curl_easy_setopt)(CURL* handle, CURLoption option, ...) {
    const CurlLibrary& curl = Curl();
    if (!curl.ok) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = curl.easySetopt(handle, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = curl.easySetopt(handle, option, va_arg(args, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        using AnyFunction = void (*)();
        result = curl.easySetopt(handle, option, va_arg(args, AnyFunction));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = curl.easySetopt(handle, option, va_arg(args, curl_off_t));
    } else {
        result = curl.easySetopt(handle, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    const CurlLibrary& curl = Curl();
    return curl.ok ? curl.slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    const CurlLibrary& curl = Curl();
    if (curl.ok) curl.slistFreeAll(list);
}

CURLSH* curl_share_init() {
    const CurlLibrary& curl = Curl();
    return curl.ok ? curl.shareInit() : nullptr;
}

CURLSHcode curl_share_cleanup(CURLSH* share) {
    const CurlLibrary& curl = Curl();
    return curl.ok ? curl.shareCleanup(share) : CURLSHE_INVALID;
}

// Read as libcurl reads it: a data type (an int), a lock or unlock function, or a pointer.
CURLSHcode(curl_share_setopt)(CURLSH* share, CURLSHoption option, ...) {
    const CurlLibrary& curl = Curl();
    if (!curl.ok) return CURLSHE_INVALID;
    va_list args;
    va_start(args, option);
    CURLSHcode result;
    switch (option) {
        case CURLSHOPT_SHARE:
        case CURLSHOPT_UNSHARE:
            result = curl.shareSetopt(share, option, va_arg(args, int));
            break;
        case CURLSHOPT_LOCKFUNC:
            result = curl.shareSetopt(share, option, va_arg(args, curl_lock_function));
            break;
        case CURLSHOPT_UNLOCKFUNC:
            result = curl.shareSetopt(share, option, va_arg(args, curl_unlock_function));
            break;
        default:
            result = curl.shareSetopt(share, option, va_arg(args, void*));
            break;
    }
    va_end(args);
    return result;
}

}  // extern "C"
