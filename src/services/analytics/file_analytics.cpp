/*
 * Turns analytics calls into JSON text, one object to a line, and stores the lines in a file or in
 * memory. AJsonLinesAnalytics builds the text and hands it to the virtual WriteLine, which decides
 * where it goes. The file version sets a full file aside before appending, and its _failed flag
 * ends writing for the rest of the run.
 */
#include "services/analytics/file_analytics.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/fields.h"
#include "engine/core/value.h"
#include "engine/platform/application.h"
#include "framework/core/timers/timer_manager.h"

namespace services {

REGISTER_TYPE(LocalFileAnalytics);
REGISTER_TYPE(MemoryAnalytics);

namespace {

// Value does the escaping, so quotes or line breaks in a name cannot break the line.
std::string Quoted(const std::string& text) {
    return Value(text).ToJson();
}

std::string ToJson(const AnalyticsParameter::Number& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                return Quoted(held);
            } else if constexpr (std::is_same_v<Held, double>) {
                // std::to_string would keep just six decimals and turn 0.0000001 into 0.000000.
                return Value(held).ToJson();
            } else {
                return std::to_string(held);
            }
        },
        value);
}

}  // namespace

std::string AJsonLinesAnalytics::Stamp() const {
    const Ref<ITimerManager> timers = TimerManager::Active();
    // Without an active timer manager the stamp is empty and the line is still written.
    return timers ? timers->GetCurrentDateTime().ToString() : std::string();
}

void AJsonLinesAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string line = "{\"at\":" + Quoted(Stamp()) + ",\"event\":" + Quoted(name) + ",\"params\":{";
    bool first = true;
    for (const std::optional<AnalyticsParameter>& parameter : parameters) {
        // Gaps are skipped before the comma is considered: a gap, level 3 and wave 2 give
        // {"level":3,"wave":2}, with no stray comma.
        if (!parameter) continue;
        if (!first) line += ',';
        first = false;
        line += Quoted(parameter->ParameterName) + ':' + ToJson(parameter->Value);
    }
    line += "}}";
    WriteLine(std::move(line));
}

void AJsonLinesAnalytics::SetUserProperty(const std::string& propertyName, const std::string& value) {
    WriteLine("{\"at\":" + Quoted(Stamp()) + ",\"property\":" + Quoted(propertyName) + ",\"value\":" + Quoted(value) +
              "}");
}

void AJsonLinesAnalytics::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    WriteLine("{\"at\":" + Quoted(Stamp()) + ",\"screen\":" + Quoted(screenName) + ",\"class\":" + Quoted(screenClass) +
              "}");
}

void LocalFileAnalytics::WriteLine(std::string line) {
    const std::filesystem::path& folder = Application::SaveDirectory();
    if (folder.empty() || _failed) return;
    line += '\n';
    const std::filesystem::path path = folder / FileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets the error and so skips this step. With a limit of 1024, a file of 1000
    // bytes and a line of 30 make 1030, so the file is set aside first. If the rename fails, lines
    // go on being appended to the same file.
    if (!error && static_cast<std::int64_t>(size + line.size()) > _maxBytes) {
        std::filesystem::rename(path, folder / OlderFileName, error);
        if (error) Log::Warning("Analytics could not set {} aside: {}", path.string(), error.message());
    }
    // Binary mode keeps the line break at one byte on every platform, matching the size counted
    // above.
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << line;
    // Flushing brings a failed write to light before the stream is tested.
    file.flush();
    if (!file) {
        // Analytics are not worth a log line a frame: the first failure is told, and the file is left alone.
        Log::Warning("Analytics cannot write {}; they stop for this run", path.string());
        _failed = true;
    }
}

}  // namespace services
