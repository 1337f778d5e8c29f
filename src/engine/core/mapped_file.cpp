/*
 * Maps whole files read-only and lists the live mappings, so that LetGo can find the file a view
 * points into. A mapping joins the list only once it has succeeded and leaves it before it is
 * unmapped.
 */
#include "engine/core/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>
#include <vector>

namespace engine {
namespace {

std::vector<const MappedFile*>& Mappings() {
    // Never destroyed, as a mapping may be held by a static.
    static auto* const mappings = new std::vector<const MappedFile*>;
    return *mappings;
}

}  // namespace

MappedFile::MappedFile(const std::filesystem::path& file) : _size(std::filesystem::file_size(file)) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
    // An empty file throws as well, since mmap refuses a length of zero.
    _address = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // Kept before close, which may overwrite errno. The mapping outlives the descriptor.
    const int error = errno;
    close(descriptor);
    if (_address == MAP_FAILED) throw std::system_error(error, std::generic_category(), file.string());
    Mappings().push_back(this);
}

MappedFile::~MappedFile() {
    std::erase(Mappings(), this);
    munmap(_address, _size);
}

void MappedFile::LetGo(std::string_view bytes) {
    for (const MappedFile* file : Mappings()) {
        // Unsigned, so an address below the mapping wraps to a huge offset and the one test below
        // rejects both sides.
        const std::size_t offset =
            reinterpret_cast<std::uintptr_t>(bytes.data()) - reinterpret_cast<std::uintptr_t>(file->_address);
        if (offset >= file->_size) continue;
        // madvise needs a page-aligned start: with 4096-byte pages, offset 5000 starts at 4096 and
        // adds 904 to the length.
        const std::size_t intoPage = offset % static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        madvise(static_cast<char*>(file->_address) + offset - intoPage, intoPage + bytes.size(), MADV_DONTNEED);
    }
}

}  // namespace engine
