#include "platform/FileText.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace platform {

FileText::~FileText() { clear(); }

FileText::FileText(FileText&& other) noexcept
    : data_(other.data_),
      size_(other.size_),
      mapped_(other.mapped_),
      regular_(other.regular_),
      buffer_(std::move(other.buffer_)) {
    if (!mapped_) data_ = buffer_.data();  // a short text stood inside the other's buffer
    other.data_ = nullptr;
    other.size_ = 0;
    other.mapped_ = false;
    other.regular_ = false;
    other.buffer_.clear();
}

void FileText::clear() {
    if (mapped_) ::munmap(const_cast<char*>(data_), size_);
    mapped_ = false;
    regular_ = false;
    data_ = nullptr;
    size_ = 0;
    buffer_.clear();
}

void FileText::clear(std::size_t keep) {
    clear();
    if (buffer_.capacity() > keep) std::string().swap(buffer_);
}

void FileText::assign(std::string_view text) {
    clear();
    buffer_.assign(text);
    data_ = buffer_.data();
    size_ = buffer_.size();
}

bool FileText::load(const std::string& path) {
    clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    const bool regular = S_ISREG(info.st_mode);
    regular_ = regular;
    const auto expected = regular ? static_cast<std::size_t>(info.st_size) : 0;
    if (regular && expected >= kMapFrom) {
        void* mapped = ::mmap(nullptr, expected, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped != MAP_FAILED) {
            ::close(fd);
            data_ = static_cast<const char*>(mapped);
            size_ = expected;
            mapped_ = true;
            return true;
        }
    }
    // Read: in one call when the length is known, then on to the end (the file may grow). A
    // first read that brings just the measured length, asked for one byte more, met the end:
    // no second call to hear it. Files that measure 0 (or more than they hold) read on.
    std::size_t filled = 0;
    bool failed = false;
    try {
        buffer_.resize(expected + 1);
        while (true) {
            if (filled == buffer_.size()) buffer_.resize(buffer_.size() * 2 + 4096);
            const ssize_t got = ::read(fd, buffer_.data() + filled, buffer_.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) failed = true;
            if (got <= 0) break;
            filled += static_cast<std::size_t>(got);
            if (expected > 0 && filled == expected) break;
        }
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    ::close(fd);
    if (failed) regular_ = false;
    buffer_.resize(failed ? 0 : filled);
    data_ = buffer_.data();
    size_ = buffer_.size();
    return !failed;
}

}  // namespace platform
