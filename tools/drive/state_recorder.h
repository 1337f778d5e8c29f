#pragma once

#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "engine/platform/files.h"

namespace drive {

// A digest of the save files in a directory: the names and contents of its records, and nothing else.
std::string DigestOfSaves(const engine::Path& directory);

// Writes a line to a file for each state that the save files pass through, as the game commits them: the digest that
// DigestOfSaves gives once that state is on disk. The first line is the state found at the start.
class StateRecorder {
public:
    StateRecorder(engine::Path directory, const engine::Path& file);
    ~StateRecorder();

private:
    std::string Digest() const;

    const engine::Path _directory;
    std::mutex _mutex;
    std::map<std::string, std::string> _hashes;
    std::ofstream _file;
};

}  // namespace drive
