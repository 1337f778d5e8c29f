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

private:
    std::size_t _size;
    void* _address = nullptr;
};

}  // namespace engine
