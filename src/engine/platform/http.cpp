/*
 * Fetches one address into memory with libcurl, blocking the caller but ending early on a stop
 * request, a timeout or a full body. HttpGet sets up the transfer and Perform drives it, while
 * AppendWithinLimit collects the body and enforces the limit. Reaching that limit is reported as a
 * shortened answer; other failures become exceptions.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr long MaxRedirects = 4;
constexpr int PollMilliseconds = 20;

struct Download {
    std::size_t MaxBytes;
    std::string Body = {};
};

// Taking fewer bytes than were offered ends the transfer.
std::size_t AppendWithinLimit(char* bytes, std::size_t, std::size_t count, void* target) {
    // With a limit of 10 and 8 bytes held, an offer of 5 adds 2 and returns 2, which libcurl
    // reports as a write error. A body of exactly 10 is not cut short.
    auto& download = *static_cast<Download*>(target);
    const std::size_t taken = std::min(count, download.MaxBytes - download.Body.size());
    download.Body.append(bytes, taken);
    return taken;
}

// Drives the transfer in short steps, so that quitting never waits for a silent server.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        // Returns early when the transfer has something to do, so the 20 milliseconds only bound
        // how late a stop request is noticed.
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int queued = 0;
    // Must be read before the handle is removed, which discards the message. There is none if the
    // loop stopped before the end, and HttpGet then throws.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

}  // namespace

HttpResponse HttpGet(const std::string& address, std::size_t maxBytes, std::chrono::milliseconds timeout,
                     const std::stop_token& stop) {
    // A static local is initialised once, even when several threads make their first request
    // together.
    [[maybe_unused]] static const CURLcode libraryReady = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) throw std::runtime_error("the transfer could not be set up");

    Download download{maxBytes};
    CURL* curl = transfer.get();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // A secure address must not be redirected to a plain one.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, address.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which would not suit calls from several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendWithinLimit);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);

    const CURLcode result = Perform(curl, stop);
    // A write error passes because it comes from the size limit; the bytes taken so far are
    // returned.
    if (result != CURLE_OK && result != CURLE_WRITE_ERROR) throw std::runtime_error(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(download.Body), result == CURLE_WRITE_ERROR};
}

}  // namespace engine
