#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "services/prelude.h"

namespace engine {
class Sprite;
}

namespace services {

// A picture fetched over https on a worker thread. Only https addresses are fetched, and nothing larger than
// MaxBytes; a picture that does not decode is no picture. Dropping the download cancels it.
class RemoteImage {
public:
    static constexpr std::size_t MaxBytes = 2 << 20;

    // Starts at once; an address that is not https fails without a request.
    explicit RemoteImage(std::string address);
    RemoteImage(const RemoteImage&) = delete;
    RemoteImage& operator=(const RemoteImage&) = delete;
    ~RemoteImage();

    static bool IsAllowedAddress(const std::string& address);

    // Main thread. Until the download has ended, nothing; then the picture, or null when there is none.
    std::optional<std::shared_ptr<Sprite>> Poll();

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
    std::jthread _worker;
    bool _taken = false;
};

}  // namespace services
