// RunInReadOnlyFolder: runs a piece of a test in a child process that sees one folder read-only,
// as a game sees a data folder on a read-only or locked medium.
//
// Root ignores file modes, so the child gets a mount namespace of its own with the folder
// bind-mounted read-only over itself; the parent and every other process keep writing it. Where
// namespaces are not allowed (not root) the folder's write bits are taken away in the child and
// given back before it ends. Returns the child's exit code, or nullopt when the folder could not
// be made read-only (the caller skips). The body runs in the forked child: it must not return
// through GoogleTest assertions into the parent's state; it returns its exit code.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace engine::testing {

std::optional<int> RunInReadOnlyFolder(const std::filesystem::path& folder,
                                       const std::function<int()>& body);

}  // namespace engine::testing
