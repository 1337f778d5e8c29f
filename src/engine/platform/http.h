#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

namespace engine {

struct HttpResponse {
    int Status = 0;
    std::string Body;
    bool IsCutShort = false;  // the server had more than was wanted
};

// Fetches an http or https address, following redirects, and blocks meanwhile. Safe on any thread. Throws a
// std::runtime_error when there is no answer, or one with a status of 400 or more.
HttpResponse HttpGet(const std::string& address, std::size_t maxBytes, std::chrono::milliseconds timeout,
                     const std::stop_token& stop = {});

}  // namespace engine
