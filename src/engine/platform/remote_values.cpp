/*
 * Fetches a JSON object from a web address or a file, or from the content's own blob, and turns it
 * into a map of strings. Each route leaves its result or its exception in the future _answer, and
 * Poll moves it to _fetched or logs the failure. GetValue reads only _active, so new values show
 * after Activate and not before. Downloads run on the worker thread, while the other routes finish
 * before the call returns.
 */
#include "engine/platform/remote_values.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr int MaxDepth = 64;

bool IsAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::string Download(const std::string& address, std::chrono::milliseconds timeout, const std::stop_token& stop) {
    HttpResponse response = HttpGet(address, RemoteValues::MaxBytes, timeout, stop);
    if (response.IsCutShort) throw std::runtime_error("the answer is too large");
    return std::move(response.Body);
}

std::string ReadWithinLimit(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);

    std::string text;
    std::array<char, 4096> block;
    // The last, short block makes read fail but still counts in gcount. A file of 5000 bytes comes
    // as 4096, then 904, and the next round ends the loop.
    while (file.read(block.data(), block.size()) || file.gcount() > 0) {
        text.append(block.data(), static_cast<std::size_t>(file.gcount()));
        // Checked after each block, so the text never grows more than one block past the limit.
        if (text.size() > RemoteValues::MaxBytes) throw std::runtime_error(path + " is too large");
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
        // {"a": "x", "b": [1, 2], "c": null} gives "x" for a, "[1,2]" for b and no entry for c.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

// A future that holds the outcome of work done on the spot.
template <class Work>
auto RunNow(Work work) {
    // The task catches what the work throws and keeps it in the future, so a bad file surfaces in
    // Poll just as a failed download does.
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
        // Capturing by reference is enough here, because the work is over before Fetch returns.
        _answer = RunNow([&] { return Parse(ReadWithinLimit(source)); });
        return;
    }

    // Source and timeout are copied because the thread outlives this call. The jthread passes in
    // its own stop token.
    std::packaged_task<Values(std::stop_token)> download(
        [source, timeout](const std::stop_token& stop) { return Parse(Download(source, timeout, stop)); });
    // The future has to be taken before the task is moved into the thread.
    _answer = download.get_future();
    _deadline = std::chrono::steady_clock::now() + timeout;
    // Assigning over an earlier worker asks it to stop and joins it first.
    _worker = std::jthread(std::move(download));
}

void RemoteValues::FetchFromChosenSource() {
    const std::string& chosenAtLaunch = Engine::Options().Remote;
    const std::string source =
        chosenAtLaunch.empty() ? Assets::Settings<RemoteSettings>("remote")->Source : chosenAtLaunch;
    if (!source.empty()) return Fetch(source);

    _status = Status::Pending;
    // The blob is read inside the task, so that an exception from it becomes a failed fetch too.
    _answer = RunNow([] { return Parse(Assets::Blob("remote.json")); });
}

void RemoteValues::Wait() const {
    // An answer made by RunNow is ready already, so this returns at once whatever the deadline
    // holds.
    if (_status == Status::Pending) _answer.wait_until(_deadline);
}

RemoteValues::Status RemoteValues::Poll() {
    // A future gives its result only once, so a settled outcome must not reach get() again.
    if (_status != Status::Pending) return _status;

    const bool answered = _answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // A stuck name lookup can hold the worker beyond its own timeout.
    if (!answered && std::chrono::steady_clock::now() < _deadline) return _status;

    try {
        // Thrown into the handler below, so that a timeout is logged and marked like any other
        // failure.
        if (!answered) throw std::runtime_error("no answer in time");
        // Rethrows what the work threw, in which case _fetched keeps its earlier values.
        _fetched = _answer.get();
        _status = Status::Succeeded;
    } catch (const std::exception& error) {
        Log::Warning("Remote values are not available, using the defaults: {}", error.what());
        _status = Status::Failed;
    }
    return _status;
}

void RemoteValues::Activate() {
    // A copy, so after a failed fetch this activates the last values that did arrive, or none.
    _active = _fetched;
}

std::string RemoteValues::GetValue(std::string_view key) const {
    const auto found = _active.find(key);
    return found != _active.end() ? found->second : std::string();
}

}  // namespace engine
