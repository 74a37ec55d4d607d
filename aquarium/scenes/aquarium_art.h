// The aquarium's pictures, made at start-up with the art kit (emoji glyphs and procedural
// shapes). Sizes are in design pixels (108 pixels per world unit), so a sprite of 300 pixels is
// 300 design pixels on screen at scale 1.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/render/sprite.h"

namespace Aquarium {

// The UTF-8 emoji the aquarium shows.
namespace glyph {
inline constexpr const char* kTropicalFish = "\xF0\x9F\x90\xA0";  // 🐠
inline constexpr const char* kFish = "\xF0\x9F\x90\x9F";          // 🐟
inline constexpr const char* kBlowfish = "\xF0\x9F\x90\xA1";      // 🐡
inline constexpr const char* kOctopus = "\xF0\x9F\x90\x99";       // 🐙
inline constexpr const char* kTurtle = "\xF0\x9F\x90\xA2";        // 🐢
inline constexpr const char* kCastle = "\xF0\x9F\x8F\xB0";        // 🏰
inline constexpr const char* kShell = "\xF0\x9F\x90\x9A";         // 🐚
inline constexpr const char* kPlant = "\xF0\x9F\x8C\xBF";         // 🌿
inline constexpr const char* kDiver = "\xF0\x9F\xA4\xBF";         // 🤿
inline constexpr const char* kTreasure = "\xF0\x9F\x92\xB0";      // 💰
inline constexpr const char* kSponge = "\xF0\x9F\xA7\xBD";        // 🧽
inline constexpr const char* kBandage = "\xF0\x9F\xA9\xB9";       // 🩹
inline constexpr const char* kShower = "\xF0\x9F\x9A\xBF";        // 🚿
inline constexpr const char* kBucket = "\xF0\x9F\xAA\xA3";        // 🪣
inline constexpr const char* kBubbles = "\xF0\x9F\xAB\xA7";       // 🫧
inline constexpr const char* kSparkles = "\xE2\x9C\xA8";          // ✨
inline constexpr const char* kHand = "\xF0\x9F\x91\x86";          // 👆
inline constexpr const char* kHome = "\xF0\x9F\x8F\xA0";          // 🏠
inline constexpr const char* kBack = "\xE2\xAC\x85\xEF\xB8\x8F";  // ⬅️
inline constexpr const char* kCoin = "\xF0\x9F\xAA\x99";          // 🪙
inline constexpr const char* kGear = "\xE2\x9A\x99\xEF\xB8\x8F";  // ⚙️
inline constexpr const char* kSpeaker = "\xF0\x9F\x94\x8A";       // 🔊
inline constexpr const char* kMusic = "\xF0\x9F\x8E\xB5";         // 🎵
inline constexpr const char* kCross = "\xE2\x9D\x8C";             // ❌
inline constexpr const char* kPalette = "\xF0\x9F\x8E\xA8";       // 🎨
inline constexpr const char* kHospital = "\xF0\x9F\x8F\xA5";      // 🏥
}  // namespace glyph

inline constexpr int kBucketFillPictures = 6;

// Registers every aquarium picture (once per process; cheap, nothing is drawn until used).
void RegisterAquariumSprites(engine::Engine& engine);
// The aquarium picture at `path` ("Aquarium/Tank"); null with a log line when unknown.
engine::SpritePtr AquariumSprite(engine::Engine& engine, const std::string& path);

}  // namespace Aquarium
