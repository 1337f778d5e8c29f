#include "engine/platform/remote_values.h"

#include <curl/curl.h>

#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr int MaxDepth = 64;
constexpr long MaxRedirects = 4;
constexpr int PollMilliseconds = 20;

bool IsAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::size_t AppendWithinLimit(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + count > RemoteValues::MaxBytes) return 0;
    text.append(bytes, count);
    return count;
}

// Drives the transfer in short steps, so that quitting never waits for a silent server.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

std::string Download(const std::string& address, std::chrono::milliseconds timeout, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) throw std::runtime_error("the transfer could not be set up");

    std::string body;
    CURL* curl = transfer.get();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // A secure address must not be redirected to a plain one.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, address.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendWithinLimit);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);

    const CURLcode result = Perform(curl, stop);
    if (result == CURLE_WRITE_ERROR) throw std::runtime_error("the answer is too large");
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    return body;
}

std::string ReadWithinLimit(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);

    std::string text;
    std::array<char, 4096> block;
    while (file.read(block.data(), block.size()) || file.gcount() > 0) {
        const auto count = static_cast<std::size_t>(file.gcount());
        if (AppendWithinLimit(block.data(), 1, count, &text) == 0) throw std::runtime_error(path + " is too large");
    }
    return text;
}

std::map<std::string, std::string, std::less<>> Parse(std::string_view document) {
    using Json = nlohmann::ordered_json;
    // Turning a value back into text recurses, so the sender must not choose the depth.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) throw std::runtime_error("the answer is nested too deeply");
        return true;
    };
    const Json root = Json::parse(document, limitDepth);
    if (!root.is_object()) throw std::runtime_error("the answer is not a JSON object");

    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

// A future that holds the outcome of work done on the spot.
template <class Work>
auto RunNow(Work work) {
    std::packaged_task<decltype(work())()> task(std::move(work));
    task();
    return task.get_future();
}

}  // namespace

REGISTER_TYPE(RemoteSettings);

void RemoteSettings::Describe(Fields& f) {
    f("Source", Source);
}

void RemoteValues::Fetch(const std::string& source, std::chrono::milliseconds timeout) {
    _status = Status::Pending;
    if (!IsAddress(source)) {
        _answer = RunNow([&] { return Parse(ReadWithinLimit(source)); });
        return;
    }

    [[maybe_unused]] static const CURLcode libraryReady = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::packaged_task<Values(std::stop_token)> download(
        [source, timeout](const std::stop_token& stop) { return Parse(Download(source, timeout, stop)); });
    _answer = download.get_future();
    _deadline = std::chrono::steady_clock::now() + timeout;
    _worker = std::jthread(std::move(download));
}

void RemoteValues::FetchFromChosenSource() {
    const std::string& chosenAtLaunch = Engine::Options().Remote;
    const std::string source =
        chosenAtLaunch.empty() ? Assets::Settings<RemoteSettings>("remote")->Source : chosenAtLaunch;
    if (!source.empty()) return Fetch(source);

    _status = Status::Pending;
    _answer = RunNow([] { return Parse(Assets::Blob("remote.json")); });
}

void RemoteValues::Wait() const {
    if (_status == Status::Pending) _answer.wait_until(_deadline);
}

RemoteValues::Status RemoteValues::Poll() {
    if (_status != Status::Pending) return _status;

    const bool answered = _answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // A stuck name lookup can hold the worker beyond its own timeout.
    if (!answered && std::chrono::steady_clock::now() < _deadline) return _status;

    try {
        if (!answered) throw std::runtime_error("no answer in time");
        _fetched = _answer.get();
        _status = Status::Succeeded;
    } catch (const std::exception& error) {
        Log::Warning("Remote values are not available, using the defaults: {}", error.what());
        _status = Status::Failed;
    }
    return _status;
}

void RemoteValues::Activate() {
    _active = _fetched;
}

std::string RemoteValues::GetValue(std::string_view key) const {
    const auto found = _active.find(key);
    return found != _active.end() ? found->second : std::string();
}

}  // namespace engine
