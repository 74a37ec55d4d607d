// DownloadGallery: the Gallery of the browser build. A page has no pictures folder, so a saved
// picture is offered to the player as a download of the PNG file ("<prefix><timestamp>.png"),
// which the browser puts in its downloads. The same prefix rule as FolderGallery holds.
// Main thread only.
#pragma once

#include <filesystem>

#include "platform/services/gallery.h"

namespace engine {

class DownloadGallery final : public Gallery {
  public:
    // `scratchFolder` holds each picture while the browser copies it out.
    explicit DownloadGallery(std::filesystem::path scratchFolder)
        : folder_(std::move(scratchFolder)) {}

    GallerySaveResult Save(const Picture& picture, std::string_view prefix) override;

  private:
    FolderGallery folder_;
};

}  // namespace engine
