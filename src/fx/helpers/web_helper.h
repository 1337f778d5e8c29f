#pragma once

#include <cstddef>
#include <future>
#include <string>

// The plain forms block for the whole request. None of them throws.
namespace fx::WebHelper {

// A page that is always there, over plain HTTP, and what it begins with. A login portal answers with something else.
struct ReachabilityProbe {
    std::string Address = "http://example.com/";
    std::string Marker = "Example Domain";
};

// Exactly the first `length` bytes of the page, padded with NUL; empty on any failure.
std::string GetHtmlFromUri(const std::string& address, std::size_t length);
std::future<std::string> GetHtmlFromUriAsync(std::string address, std::size_t length);

bool CheckInternetReachability(const ReachabilityProbe& probe = {});
std::future<bool> CheckInternetReachabilityAsync(ReachabilityProbe probe = {});

}  // namespace fx::WebHelper
