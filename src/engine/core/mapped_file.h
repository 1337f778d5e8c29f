#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A file mapped into memory for reading.
class MappedFile {
public:
    // Throws std::system_error if the file cannot be mapped.
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(_address), _size}; }

    // Stops counting bytes that have been read against this process's memory; they can still be read again. Does
    // nothing to bytes that lie in no mapped file. For the main thread, which also makes and destroys the mappings.
    static void LetGo(std::string_view bytes);

private:
    std::size_t _size;
    void* _address = nullptr;
};

}  // namespace engine
