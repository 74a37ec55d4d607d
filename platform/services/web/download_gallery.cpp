/*
 * Saves a picture into a scratch folder, hands the file's bytes to the page as a browser download,
 * then deletes the file.
 */
#include "platform/services/web/download_gallery.h"

#include <emscripten/emscripten.h>

#include <system_error>

namespace engine {

namespace {

// The page downloads the file from the in-memory file system through a link to a blob.
EM_JS(void, OfferDownload, (const char* path, const char* name), {
    const bytes = FS.readFile(UTF8ToString(path));
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {
        type:
            'image/png'
    }));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(link.href); }, 10000);
});

}  // namespace

GallerySaveResult DownloadGallery::Save(const Picture& picture, std::string_view prefix) {
    GallerySaveResult result = folder_.Save(picture, prefix);
    if (!result.path) {
        return result;
    }
    OfferDownload(result.path->c_str(), result.path->filename().c_str());
    std::error_code ignored;
    // FS.readFile has copied the bytes into the blob by the time OfferDownload returns, so the
    // file is no longer needed. A failed removal leaves the result as it was.
    std::filesystem::remove(*result.path, ignored);
    return result;
}

}  // namespace engine
