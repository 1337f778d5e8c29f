/*
 * Maps a whole file read-only into memory for as long as the object lives; an empty file throws,
 * since mmap refuses a length of zero.
 */
#include "engine/platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <system_error>

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& file) : _size(std::filesystem::file_size(file)) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
    _address = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // Saved because close may change errno; the mapping itself outlives the descriptor.
    const int error = errno;
    close(descriptor);
    if (_address == MAP_FAILED) throw std::system_error(error, std::generic_category(), file.string());
}

MappedFile::~MappedFile() {
    munmap(_address, _size);
}

}  // namespace engine
