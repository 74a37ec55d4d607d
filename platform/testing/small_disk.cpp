/*
 * Forks a child, mounts a size-limited tmpfs over the folder in the child's own mount namespace,
 * runs the body there and turns the child's exit status into the result.
 */
#include "platform/testing/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace engine::testing {

namespace {

// Reserved exit code: a body that returns 77 is taken for a failed mount.
constexpr int kCannotMount = 77;

bool MountSmallDisk(const std::filesystem::path& folder, std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    // Order matters: private propagation must be set before the tmpfs is mounted, or the mount
    // could spread to the parent's namespace.
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace

std::optional<int> RunOnSmallDisk(const std::filesystem::path& folder, std::size_t bytes,
                                  const std::function<int()>& body) {
    // Output still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        if (!MountSmallDisk(folder, bytes)) {
            ::_exit(kCannotMount);
        }
        const int code = body();
        // _exit skips the stdio flush along with exit handlers, so the body's output is flushed by
        // hand.
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    if (WEXITSTATUS(status) == kCannotMount) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

}  // namespace engine::testing
