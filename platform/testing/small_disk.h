// RunOnSmallDisk: runs a piece of a test in a child process that sees a small, fresh file system
// (a tmpfs of `bytes`) mounted over one folder, as a game sees a nearly full disk.
//
// The child gets a mount namespace of its own, so the parent and every other process keep the
// folder as it was. Returns the child's exit code, or nullopt when no file system could be
// mounted here (not root, no namespaces; the caller skips). The body runs in the forked child: it
// must not return through GoogleTest assertions into the parent's state; it returns its exit
// code.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

namespace engine::testing {

std::optional<int> RunOnSmallDisk(const std::filesystem::path& folder, std::size_t bytes,
                                  const std::function<int()>& body);

}  // namespace engine::testing
