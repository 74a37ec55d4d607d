// Data folder: where the preferences database, the save files and the event logs live.
//
// Resolved once at start-up by the app layer and handed to every service that writes files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Name of the application's folder under the user's data home.
inline constexpr const char* kDataFolderName = "little-helpers";

// Returns the data folder: `override` (from --data-dir) when given, else
// $XDG_DATA_HOME/little-helpers, else ~/.local/share/little-helpers. A missing folder is created
// with owner-only permissions (0700); when that fails a log line says so and the path is still
// returned, so later file opens fail with their own log lines.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& override = std::nullopt);

// The user's home folder: $HOME, else the password database entry; "." when neither is known.
std::filesystem::path HomeFolder();

}  // namespace engine
