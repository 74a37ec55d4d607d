/*
 * Builds a folder of made-up adverts, images plus a JSON list, for the development server to
 * serve. The entry point makes the image directory, then draws and saves each icon and two
 * banners, adding a list item only after its image is on disk. The JSON is written last, so a
 * failure on the way returns false with earlier images left in place and ads.json untouched. Icons
 * and banners draw on one shared table of emoji and colours, which wraps round when more are asked
 * for.
 */
#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/png_file.h"
#include "tools/crossad_server/dev_server.h"

namespace crossad_server {

namespace {

constexpr int kIconPixels = 256;
constexpr int kBannerWidth = 600;
constexpr int kBannerHeight = 100;

struct SampleApp {
    const char* emoji;
    engine::Color face;
};

// Order matters: the first banner shows entries 0 to 4 and the second 5 to 9, while icons take the
// entries in turn.
constexpr std::array<SampleApp, 10> kApps{{
    {"🧸", engine::palette::kCoral},
    {"🐠", engine::palette::kWater},
    {"🌻", engine::palette::kLemon},
    {"🏠", engine::palette::kMint},
    {"👶", engine::palette::kPink},
    {"🚀", engine::palette::kLilac},
    {"🦄", engine::palette::kButtonPurple},
    {"🍓", engine::palette::kButtonRed},
    {"🐢", engine::palette::kGrass},
    {"🎈", engine::palette::kOrange},
}};

engine::Picture IconPicture(const SampleApp& app) {
    engine::RoundedRectStyle style;
    style.width = kIconPixels;
    style.height = kIconPixels;
    style.radius = 56.0f;
    style.fill = app.face;
    style.outlineWidth = 10.0f;
    style.outline = engine::Color::White();
    engine::Picture picture = engine::RoundedRect(style);
    engine::DrawFitted(picture, engine::EmojiPicture(app.emoji, 180), kIconPixels / 2.0f,
                       kIconPixels / 2.0f, 170);
    return picture;
}

// Shows five consecutive table entries starting at first; the modulo lets a run pass the end, so 8
// would give 8, 9, 0, 1, 2.
engine::Picture BannerPicture(int first) {
    engine::RoundedRectStyle style;
    style.width = kBannerWidth;
    style.height = kBannerHeight;
    style.radius = 30.0f;
    style.fill = engine::palette::kButtonBlue;
    style.fillBottom = engine::palette::kWater;
    style.outlineWidth = 6.0f;
    style.outline = engine::Color::White();
    engine::Picture picture = engine::RoundedRect(style);
    for (int i = 0; i < 5; ++i) {
        const SampleApp& app =
            kApps[static_cast<std::size_t>((first + i) % static_cast<int>(kApps.size()))];
        // The x positions are 70, 185, 300, 415 and 530, leaving 70 at either end of the 600-pixel
        // width; changing kBannerWidth means reworking these numbers.
        engine::DrawFitted(picture, engine::EmojiPicture(app.emoji, 96), 70.0f + 115.0f * i,
                           kBannerHeight / 2.0f, 76);
    }
    return picture;
}

// Logs the failing path here, so callers need only pass the false on.
bool Save(const engine::Picture& picture, const std::filesystem::path& path) {
    if (!engine::SavePng(picture, path.string())) {
        engine::Log::Write("crossad-server: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace

bool WriteSampleFolder(const std::filesystem::path& folder, int iconCount) {
    std::error_code error;
    // Creates the parent folder too, and a directory that already exists is not an error, so the
    // sample can be written again over an old one.
    std::filesystem::create_directories(folder / "images", error);
    if (error) {
        engine::Log::Write("crossad-server: cannot create " + folder.string() + ": " +
                           error.message());
        return false;
    }
    nlohmann::json items = nlohmann::json::array();
    // A count of zero or less skips this loop and leaves a list of banners alone.
    for (int i = 0; i < iconCount; ++i) {
        const std::string icon = "icon" + std::to_string(i + 1) + ".png";
        if (!Save(IconPicture(kApps[static_cast<std::size_t>(i) % kApps.size()]),
                  folder / "images" / icon)) {
            return false;
        }
        // The last advert has weight 0: listed but never shown.
        const int weight = i == iconCount - 1 ? 0 : 1 + i % 3;
        // With 8 icons the weights run 1, 2, 3, 1, 2, 3, 1, 0. Ids start at 101 and stay clear of
        // the banners' 201 and 202 for up to 100 icons.
        items.push_back({{"ads_type", 1},
                         {"id", 100 + i + 1},
                         {"icon", icon},
                         {"url", "com.quorvane.sample" + std::to_string(i + 1)},
                         {"weight", weight}});
    }
    for (int b = 0; b < 2; ++b) {
        const std::string icon = "banner" + std::to_string(b + 1) + ".png";
        if (!Save(BannerPicture(b * 5), folder / "images" / icon)) {
            return false;
        }
        items.push_back(
            {{"ads_type", 2},
             {"id", 200 + b + 1},
             {"icon", icon},
             {"url", b == 0 ? "com.quorvane.samplebanner" : "https://example.invalid/game"},
             {"weight", 1}});
    }
    const nlohmann::json answer = {
        {"game_url", "http://127.0.0.1/web-game"}, {"webview_orientation", 2}, {"items", items}};
    // If the open fails, the stream ignores the write and stays failed, so the check below catches
    // that too.
    std::ofstream out(folder / "ads.json");
    out << answer.dump(2) << '\n';
    if (!out) {
        engine::Log::Write("crossad-server: cannot write " + (folder / "ads.json").string());
        return false;
    }
    return true;
}

}  // namespace crossad_server
