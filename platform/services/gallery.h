// Gallery: saves pictures (a decorated garden) where the player finds them, as PNG files.
//
// FolderGallery writes into "<pictures folder>/Little Helpers/<prefix><timestamp>.png"; the
// pictures folder is the user's (XDG) unless a test passes its own. The prefix is game data and
// may not leave that folder: only letters, digits, '_', '-', '.' and spaces, no "..", at most 64
// characters. MemoryGallery, the test double, keeps the pictures. Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/picture.h"

namespace engine {

inline constexpr const char* kGalleryFolderName = "Little Helpers";

struct GallerySaveResult {
    std::optional<std::filesystem::path> path;  // set on success
    std::string error;                          // set on failure
};

// The user's pictures folder: $XDG_PICTURES_DIR when it is absolute, else XDG_PICTURES_DIR from
// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs), else ~/Pictures.
std::filesystem::path UserPicturesFolder();

// True if `prefix` is safe as the start of a file name in the gallery folder.
bool IsValidGalleryPrefix(std::string_view prefix);

class Gallery {
  public:
    virtual ~Gallery() = default;
    // Saves `picture` under a name starting with `prefix`; an error (and one log line) when the
    // prefix is refused, the picture is empty or the file cannot be written. A written file is
    // read back; one that is empty or does not read back (a full disk) is removed.
    virtual GallerySaveResult Save(const Picture& picture, std::string_view prefix) = 0;
};

class FolderGallery final : public Gallery {
  public:
    // `picturesFolder` is the parent of the "Little Helpers" folder.
    explicit FolderGallery(std::filesystem::path picturesFolder = UserPicturesFolder())
        : folder_(std::move(picturesFolder) / kGalleryFolderName) {}

    GallerySaveResult Save(const Picture& picture, std::string_view prefix) override;
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

class MemoryGallery final : public Gallery {
  public:
    GallerySaveResult Save(const Picture& picture, std::string_view prefix) override;
    const std::vector<std::pair<std::string, Picture>>& Saved() const { return saved_; }

  private:
    std::vector<std::pair<std::string, Picture>> saved_;
};

}  // namespace engine
