/*
 * Fetches the start of a page and turns exceptions and unwanted status codes into an empty text,
 * in which the reachability check then finds no marker.
 */
#include "fx/helpers/web_helper.h"

#include "engine/platform/http.h"

namespace fx::WebHelper {
namespace {

constexpr std::chrono::seconds Timeout(10);
// A probe's marker has to lie wholly within these first bytes to be found.
constexpr std::size_t ProbeLength = 80;

}  // namespace

std::string GetHtmlFromUri(const std::string& address, std::size_t length) {
    try {
        engine::HttpResponse response = engine::HttpGet(address, length, Timeout);
        if (response.Status < 200 || response.Status > 298) return {};
        response.Body.resize(length);
        return std::move(response.Body);
    } catch (const std::exception&) {
        return {};
    }
}

std::future<std::string> GetHtmlFromUriAsync(std::string address, std::size_t length) {
    // A future from std::async waits in its destructor, so a caller that drops it blocks until the
    // request is over.
    return std::async(std::launch::async, GetHtmlFromUri, std::move(address), length);
}

bool CheckInternetReachability(const ReachabilityProbe& probe) {
    return GetHtmlFromUri(probe.Address, ProbeLength).find(probe.Marker) != std::string::npos;
}

std::future<bool> CheckInternetReachabilityAsync(ReachabilityProbe probe) {
    return std::async(std::launch::async, CheckInternetReachability, std::move(probe));
}

}  // namespace fx::WebHelper
