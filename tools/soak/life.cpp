/*
 * Plays one life of the game inside this process and keeps a record that can replay it. The
 * constructor copies the starting saves and writes the script before the session opens, because
 * the session then works on those same saves. Each command goes into the record first and to the
 * driver second. A look is reused until the next command drops it, and errors count only from the
 * construction of this life.
 */
#include "soak/life.h"

#include "drive/commands.h"
#include "drive/look.h"
#include "drive/operator.h"
#include "engine/core/log.h"
#include "framework/core/saves/save_writer.h"
#include "soak/checks.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

void ReplaceDirectory(const fs::path& source, const fs::path& target) {
    // The old target has to go first: fs::copy without options fails on a file that is already
    // there.
    fs::remove_all(target);
    fs::copy(source, target);
}

}  // namespace

Life::Life(drive::SessionOptions options, fs::path replayDirectory)
    : _options(std::move(options)), _replayDirectory(std::move(replayDirectory)), _errorsBefore(Log::ErrorCount()) {
    fs::create_directories(_options.SaveDirectory);
    fs::create_directories(_replayDirectory);
    ReplaceDirectory(_options.SaveDirectory, _replayDirectory / "start");
    WriteReplayScript();
    _commands.open(_replayDirectory / "commands.txt");
    _session.emplace(_options);
}

void Life::WriteReplayScript() const {
    std::string options = fmt::format("--seed {} --size {}x{} --fps {}", _options.Seed, _options.Size.x,
                                      _options.Size.y, _options.FramesPerSecond);
    if (_options.Now) options += " --now " + _options.Now->ToString();
    if (!_options.Remote.empty()) {
        fs::copy_file(_options.Remote, _replayDirectory / "remote.json", fs::copy_options::overwrite_existing);
        options += " --remote remote.json";
    }
    // The script resolves the driver's path before it changes directory, since the path is
    // relative to the caller. It plays on a fresh copy of "start", so it can be run again and
    // again.
    std::ofstream(_replayDirectory / "replay.sh")
        << "# usage: sh replay.sh PATH/TO/tavrin-drive\n"
        << "driver=$(realpath \"$1\") && cd \"$(dirname \"$0\")\" && rm -rf saves && cp -r start saves &&\n"
        << "\"$driver\" --save-dir saves " << options << " < commands.txt\n";
}

void Life::Do(const std::string& command) {
    // std::endl flushes, so a command that brings the process down is still the last one in the
    // record.
    _commands << command << std::endl;
    // References returned by Look end here; callers that need them across a command must copy.
    _look.reset();
    const Value answer = drive::Execute(*_session, command);
    if (answer["ok"] != true) throw Fault(fmt::format("'{}' failed: {}", command, answer["error"].AsText()));
    ThrowIfErrorsWereLogged();
}

const Value& Life::Look() {
    if (!_look) {
        _look = drive::Look();
        CheckAmounts(*_look);
    }
    return *_look;
}

DateTime Life::Quit() {
    const DateTime end = Time::UtcNow();
    _session.reset();
    ThrowIfErrorsWereLogged();
    return end;
}

// The game has to be closed properly to make room for the next one, so what that writes is undone.
DateTime Life::Kill() {
    const fs::path atKill = _replayDirectory / "killed";
    // Flushed before the copy, so that the copy holds what was handed to the writer before the
    // kill.
    framework::SaveWriter::Shared()->FlushAll();
    ReplaceDirectory(_options.SaveDirectory, atKill);
    const DateTime end = Quit();
    // A rename cannot replace a directory that still has files in it.
    fs::remove_all(_options.SaveDirectory);
    fs::rename(atKill, _options.SaveDirectory);
    return end;
}

void Life::ThrowIfErrorsWereLogged() const {
    if (Log::ErrorCount() > _errorsBefore) throw Fault("The game has logged an error");
}

std::string At(const Value& place) {
    return fmt::format("{} {}", place["x"].AsInteger(), place["y"].AsInteger());
}

Value FindControl(const Value& look, std::string_view name) {
    return drive::Operator::Named(look["controls"], name);
}

}  // namespace soak
