/*
 * Starts a program with its standard input and output tied to this process, and finds paths
 * relative to the running executable. Write feeds the child, while ReadLine and ReadToEnd share
 * the _unread buffer that ReadMore fills. Wait closes the input, drains the output and only then
 * collects the exit status, which the destructor also relies on.
 */
#include "engine/platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <utility>

namespace engine {
namespace {

void Close(int& descriptor) {
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

}  // namespace

std::filesystem::path ProgramDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path InstalledPack(std::string_view name) {
    // For /opt/game/bin/game and the name "content" this is /opt/game/share/content.pack.
    return ProgramDirectory().parent_path() / "share" / (std::string(name) + ".pack");
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, Errors errors) {
    // The input is a socket so that writing to a program that has gone is an error and not a SIGPIPE.
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    // Close-on-exec keeps these descriptors out of the child, except for the copies that dup2
    // makes below. Otherwise the child would hold our end of its own input and never see it close.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input.data()) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (errors == Errors::WithOutput) posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);

    std::vector<char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    const int error = posix_spawnp(&_id, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // The child has its own copies by now. If output[1] stayed open here, reading the output would
    // never come to an end.
    Close(input[0]);
    Close(output[1]);
    _input = input[1];
    _output = output[0];
    if (error == 0) return;
    // A constructor that throws gets no destructor call, so the descriptors are closed by hand.
    Close(_input);
    Close(_output);
    throw std::system_error(error, std::generic_category(), "cannot start " + arguments.front());
}

ChildProcess::~ChildProcess() {
    Wait();
}

bool ChildProcess::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = send(_input, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ChildProcess::ReadMore() {
    std::array<char, 65536> buffer;
    const ssize_t count = read(_output, buffer.data(), buffer.size());
    if (count > 0) _unread.append(buffer.data(), static_cast<std::size_t>(count));
    // An interrupted read adds nothing but still answers true, so that callers try again; false
    // means the end or an error.
    return count > 0 || (count < 0 && errno == EINTR);
}

bool ChildProcess::ReadLine(std::string& line) {
    while (_unread.find('\n') == std::string::npos) {
        if (!ReadMore()) return false;
    }
    // From "ab\ncd" this takes "ab" and leaves "cd". Text without a final line feed stays in
    // _unread for ReadToEnd.
    line = _unread.substr(0, _unread.find('\n'));
    _unread.erase(0, line.size() + 1);
    return true;
}

std::string ChildProcess::ReadToEnd() {
    Close(_input);
    while (ReadMore()) {
    }
    return std::exchange(_unread, {});
}

void ChildProcess::SendSignal(int number) {
    if (_id > 0) kill(_id, number);
}

int ChildProcess::Wait() {
    if (_id <= 0) return _exitCode;
    // A child blocked on a full output pipe would never exit, so the output is drained, and
    // dropped, before waitpid.
    ReadToEnd();
    Close(_output);
    int status = 0;
    while (waitpid(_id, &status, 0) < 0 && errno == EINTR) {
    }
    // The system may reuse the number once the child is collected; with -1, SendSignal does
    // nothing and a second Wait returns the stored code.
    _id = -1;
    // An end by signal 9 gives 137.
    return _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace engine
