#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The folder of the running program.
std::filesystem::path ProgramDirectory();
// Where the build puts the pack of that name ("content", "test"), seen from the running program.
std::filesystem::path InstalledPack(std::string_view name);

// Another program, with pipes to its standard input and output; never run through a shell. For tools and tests.
class ChildProcess {
public:
    enum class Errors { Inherit, WithOutput };

    // Looks the program up in PATH; throws std::system_error if it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& arguments, Errors errors = Errors::Inherit);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Closes the input and waits for the end.
    ~ChildProcess();

    int Id() const { return _id; }
    // False if the program has closed its input.
    bool Write(std::string_view bytes);
    // Without its line feed; false at the end of the output.
    bool ReadLine(std::string& line);
    // Closes the input first.
    std::string ReadToEnd();
    void SendSignal(int number);
    // The exit code, or 128 plus the number of the signal that ended it.
    int Wait();

private:
    bool ReadMore();

    int _id = -1;
    int _input = -1;
    int _output = -1;
    int _exitCode = 0;
    std::string _unread;
};

}  // namespace engine
