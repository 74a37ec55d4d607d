/*
 * Forks a child that locks the folder, tests the lock with a probe file and only then runs the
 * body, whose result travels back as the exit status. The parent waits and translates that status,
 * so whatever the body changes in memory is lost with the child.
 */
#include "platform/testing/read_only_folder.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace engine::testing {

namespace {

// Reserved exit code: a body that returns 77 is reported as nullopt.
constexpr int kCannotMakeReadOnly = 77;

bool MountReadOnly(const std::filesystem::path& folder) {
    const std::string path = folder.string();
    // Private propagation comes before the bind, or the mount could spread to the parent's
    // namespace. Read-only takes a second, remounting call because a first bind ignores that flag.
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// True when a file can no longer be made in `folder`.
bool Locked(const std::filesystem::path& folder) {
    std::string probe = (folder / ".probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return true;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

}  // namespace

std::optional<int> RunInReadOnlyFolder(const std::filesystem::path& folder,
                                       const std::function<int()>& body) {
    // Empties the buffers first, or the child would write the same pending output again.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        bool chmodded = false;
        if (!MountReadOnly(folder)) {
            chmodded = ::chmod(folder.c_str(), 0500) == 0;
        }
        if (!Locked(folder)) {
            if (chmodded) {
                ::chmod(folder.c_str(), 0700);
            }
            ::_exit(kCannotMakeReadOnly);
        }
        const int code = body();
        if (chmodded) {
            ::chmod(folder.c_str(), 0700);
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    if (WEXITSTATUS(status) == kCannotMakeReadOnly) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

}  // namespace engine::testing
