#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/analytics/analytics.h"

namespace services {

// Writes each event, property and screen view as one JSON line, the newest last. A line carries the game clock's time
// as "at". Nothing leaves the machine.
class AJsonLinesAnalytics : public AAnalyticsImplementation {
public:
    using AAnalyticsImplementation::LogEvent;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;

protected:
    virtual void WriteLine(std::string line) = 0;

private:
    std::string Stamp() const;
};

// Keeps the lines in "analytics.jsonl" in the save folder. When the file would grow past MaxBytes it becomes
// "analytics.1.jsonl", which replaces the one before, so the two never hold much more than twice that.
class LocalFileAnalytics : public AJsonLinesAnalytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* OlderFileName = "analytics.1.jsonl";

    void Describe(Fields& f) override { f("MaxBytes", _maxBytes); }
    void Check() const override { Require(_maxBytes >= 1024, "MaxBytes must be at least 1024"); }

protected:
    void WriteLine(std::string line) override;

private:
    std::int64_t _maxBytes = 1 << 20;
    bool _failed = false;
};

// Keeps the lines in memory, for the tests and the driver.
class MemoryAnalytics : public AJsonLinesAnalytics {
public:
    const std::vector<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

protected:
    void WriteLine(std::string line) override { _lines.push_back(std::move(line)); }

private:
    std::vector<std::string> _lines;
};

}  // namespace services
