/*
 * Fetches a picture on a worker thread and hands it over once as a sprite. The constructor starts
 * the download, the worker leaves pixels or a failure text in Shared, and the owner calls Poll
 * until it gets an answer. The texture and sprite are made in Poll, on the caller's thread.
 */
#include "services/cross_promo/remote_image.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/platform/http.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace services {

struct RemoteImage::Shared {
    std::mutex Lock;
    std::atomic<bool> Done = false;
    std::optional<Bitmap> Pixels;
    std::string Failure;
};

bool RemoteImage::IsAllowedAddress(const std::string& address) {
    // The prefix is 8 characters long, so something must follow it; the match is case-sensitive.
    return address.starts_with("https://") && address.size() > 8;
}

RemoteImage::RemoteImage(std::string address) : _shared(std::make_shared<Shared>()) {
    if (!IsAllowedAddress(address)) {
        _shared->Failure = "only https addresses are fetched";
        _shared->Done = true;
        return;
    }
    _worker = std::jthread([shared = _shared, address = std::move(address)](std::stop_token stop) {
        std::optional<Bitmap> pixels;
        std::string failure;
        try {
            const HttpResponse response = HttpGet(address, MaxBytes, std::chrono::seconds(10), stop);
            if (response.IsCutShort) {
                failure = "larger than allowed";
            } else {
                pixels = Bitmap::Decode(response.Body);
                if (!pixels) failure = "not a picture";
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        const std::lock_guard lock(shared->Lock);
        shared->Pixels = std::move(pixels);
        shared->Failure = std::move(failure);
        // Set last, so a Poll that sees it finds the result already stored.
        shared->Done = true;
    });
}

RemoteImage::~RemoteImage() {
    // The worker shares ownership of Shared and may outlive this object. Left joinable, the
    // std::jthread would block here until the worker ended.
    if (_worker.joinable()) {
        _worker.request_stop();
        // The request ends soon after it is told to stop; a late answer finds nobody waiting.
        _worker.detach();
    }
}

std::optional<std::shared_ptr<Sprite>> RemoteImage::Poll() {
    // No value means not ready or already taken; a null sprite means that the fetch failed.
    if (_taken || !_shared->Done) return std::nullopt;
    _taken = true;
    const std::lock_guard lock(_shared->Lock);
    if (!_shared->Pixels) {
        Log::Warning("A promoted app's picture is left out: {}", _shared->Failure);
        return std::shared_ptr<Sprite>();
    }
    // The size is read before the pixels are moved into the texture.
    const int width = _shared->Pixels->Width(), height = _shared->Pixels->Height();
    auto texture = std::make_shared<Texture>(std::move(*_shared->Pixels));
    return std::make_shared<Sprite>(texture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

}  // namespace services
