/*
 * Reads a regular file into memory up to a byte limit and reports how that went. The path is
 * opened once, and both the type check and the reads use that descriptor, which a small guard
 * closes on every return. Callers check the failure code first, then overLimit, since a file cut
 * at the limit still counts as a success.
 */
#include "platform/services/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // Not copyable, because two guards holding one descriptor would close it twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
    RegularFileRead result;
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        result.failure = errno == ENOENT ? RegularFileRead::Failure::kMissing
                                         : RegularFileRead::Failure::kCannotOpen;
        result.reason = std::strerror(errno);
        return result;
    }
    struct stat status {};
    // A failing fstat is reported as kNotRegular too, and reason stays empty in both cases.
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        result.failure = RegularFileRead::Failure::kNotRegular;
        return result;
    }
    // Read with a bound, not by the size seen above: the file may grow in between.
    std::string& bytes = result.bytes;
    // The extra byte reveals an oversized file: with a limit of 4 the buffer holds 5, so a 4-byte
    // file ends at length 4, while a longer one reaches 5, sets overLimit and is cut back to 4.
    bytes.assign(limit + 1, '\0');
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + length, bytes.size() - length);
        // A signal interrupted the read before any data arrived, so it is simply retried.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.failure = RegularFileRead::Failure::kCannotRead;
            result.reason = std::strerror(errno);
            // Drops what earlier rounds read, so a failed result never carries partial contents.
            bytes.clear();
            return result;
        }
        if (got == 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    result.overLimit = length > limit;
    bytes.resize(result.overLimit ? limit : length);
    return result;
}

}  // namespace engine
