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
// Each glyph is spelled as hex-escaped UTF-8, so its bytes do not depend on the encoding the
// compiler assumes for the source. F0 9F 90 A0 here is the four-byte form of U+1F420. A hex escape
// in C++ swallows any hex digits that follow it, so a literal must not go on with a digit or a
// letter from a to f straight after an escape. The splash scene shows this fish as its large
// centre figure, and the main scene uses it for the doctor button, with kBandage as the badge.
inline constexpr const char* kTropicalFish = "\xF0\x9F\x90\xA0";             // 🐠
inline constexpr const char* kFish = "\xF0\x9F\x90\x9F";                     // 🐟
inline constexpr const char* kBlowfish = "\xF0\x9F\x90\xA1";                 // 🐡
inline constexpr const char* kOctopus = "\xF0\x9F\x90\x99";                  // 🐙
inline constexpr const char* kTurtle = "\xF0\x9F\x90\xA2";                   // 🐢
inline constexpr const char* kCastle = "\xF0\x9F\x8F\xB0";                   // 🏰
// On the sand floor this hangs from the bottom-left corner and kPlant from the bottom-right one,
// so each keeps its distance from its own edge when the screen width changes.
inline constexpr const char* kShell = "\xF0\x9F\x90\x9A";                    // 🐚
inline constexpr const char* kPlant = "\xF0\x9F\x8C\xBF";                    // 🌿
inline constexpr const char* kDiver = "\xF0\x9F\xA4\xBF";                    // 🤿
inline constexpr const char* kTreasure = "\xF0\x9F\x92\xB0";                 // 💰
// The main scene's cleaning button shows this with kBubbles as its badge. The sponge tool inside
// the cleaning scene is fetched by the sprite path "Aquarium/Sponge" instead.
inline constexpr const char* kSponge = "\xF0\x9F\xA7\xBD";                   // 🧽
inline constexpr const char* kBandage = "\xF0\x9F\xA9\xB9";                  // 🩹
inline constexpr const char* kShower = "\xF0\x9F\x9A\xBF";                   // 🚿
inline constexpr const char* kBucket = "\xF0\x9F\xAA\xA3";                   // 🪣
// Shared by the splash scene's rising bubbles, the badge of the cleaning button and the transition
// screen, so a new picture here changes all three.
inline constexpr const char* kBubbles = "\xF0\x9F\xAB\xA7";                  // 🫧
// Three bytes are enough because U+2728 lies below U+10000. The glyphs therefore differ in byte
// length, and code that handles them must not count on four.
inline constexpr const char* kSparkles = "\xE2\x9C\xA8";                     // ✨
inline constexpr const char* kHand = "\xF0\x9F\x91\x86";                     // 👆
inline constexpr const char* kHome = "\xF0\x9F\x8F\xA0";                     // 🏠
// Two code points: the first three bytes are U+2B05, and EF B8 8F is U+FE0F, the variation
// selector that asks for the coloured emoji form. Without it a font may draw the plain text arrow
// instead. The other literals ending in the same three bytes, such as kGear and kHeart, need them
// for the same reason.
inline constexpr const char* kBack = "\xE2\xAC\x85\xEF\xB8\x8F";             // ⬅️
inline constexpr const char* kCoin = "\xF0\x9F\xAA\x99";                     // 🪙
inline constexpr const char* kGear = "\xE2\x9A\x99\xEF\xB8\x8F";             // ⚙️
inline constexpr const char* kSpeaker = "\xF0\x9F\x94\x8A";                  // 🔊
inline constexpr const char* kMusic = "\xF0\x9F\x8E\xB5";                    // 🎵
// Does two jobs in the settings pop-up: it is the mark laid over the sound and music toggles, and
// the picture on the close button. Changing it for one changes the other.
inline constexpr const char* kCross = "\xE2\x9D\x8C";                        // ❌
inline constexpr const char* kPalette = "\xF0\x9F\x8E\xA8";                  // 🎨
inline constexpr const char* kHospital = "\xF0\x9F\x8F\xA5";                 // 🏥
inline constexpr const char* kShark = "\xF0\x9F\xA6\x88";                    // 🦈
inline constexpr const char* kFrog = "\xF0\x9F\x90\xB8";                     // 🐸
inline constexpr const char* kDolphin = "\xF0\x9F\x90\xAC";                  // 🐬
inline constexpr const char* kSpoutingWhale = "\xF0\x9F\x90\xB3";            // 🐳
inline constexpr const char* kWhale = "\xF0\x9F\x90\x8B";                    // 🐋
inline constexpr const char* kSquid = "\xF0\x9F\xA6\x91";                    // 🦑
inline constexpr const char* kCrab = "\xF0\x9F\xA6\x80";                     // 🦀
inline constexpr const char* kLobster = "\xF0\x9F\xA6\x9E";                  // 🦞
inline constexpr const char* kShrimp = "\xF0\x9F\xA6\x90";                   // 🦐
inline constexpr const char* kJellyfish = "\xF0\x9F\xAA\xBC";                // 🪼
inline constexpr const char* kSeal = "\xF0\x9F\xA6\xAD";                     // 🦭
inline constexpr const char* kOtter = "\xF0\x9F\xA6\xA6";                    // 🦦
inline constexpr const char* kPenguin = "\xF0\x9F\x90\xA7";                  // 🐧
inline constexpr const char* kMerperson = "\xF0\x9F\xA7\x9C";                // 🧜
inline constexpr const char* kJapaneseCastle = "\xF0\x9F\x8F\xAF";           // 🏯
inline constexpr const char* kMoai = "\xF0\x9F\x97\xBF";                     // 🗿
inline constexpr const char* kSailboat = "\xE2\x9B\xB5";                     // ⛵
inline constexpr const char* kCoral = "\xF0\x9F\xAA\xB8";                    // 🪸
inline constexpr const char* kSeedling = "\xF0\x9F\x8C\xB1";                 // 🌱
inline constexpr const char* kPottedPlant = "\xF0\x9F\xAA\xB4";              // 🪴
inline constexpr const char* kTulip = "\xF0\x9F\x8C\xB7";                    // 🌷
inline constexpr const char* kGem = "\xF0\x9F\x92\x8E";                      // 💎
inline constexpr const char* kCrown = "\xF0\x9F\x91\x91";                    // 👑
inline constexpr const char* kAmphora = "\xF0\x9F\x8F\xBA";                  // 🏺
inline constexpr const char* kOyster = "\xF0\x9F\xA6\xAA";                   // 🦪
inline constexpr const char* kStar = "\xE2\xAD\x90";                         // ⭐
inline constexpr const char* kRock = "\xF0\x9F\xAA\xA8";                     // 🪨
inline constexpr const char* kAnchor = "\xE2\x9A\x93";                       // ⚓
inline constexpr const char* kRingBuoy = "\xF0\x9F\x9B\x9F";                 // 🛟
// Seven bytes for one visible picture: a four-byte code point and then the U+FE0F selector.
// Cutting such a string by byte or by code point can lose the selector or leave a broken sequence.
inline constexpr const char* kIsland = "\xF0\x9F\x8F\x9D\xEF\xB8\x8F";       // 🏝️
inline constexpr const char* kTrash = "\xF0\x9F\x97\x91\xEF\xB8\x8F";        // 🗑️
inline constexpr const char* kBroom = "\xF0\x9F\xA7\xB9";                    // 🧹
inline constexpr const char* kLock = "\xF0\x9F\x94\x92";                     // 🔒
inline constexpr const char* kClapper = "\xF0\x9F\x8E\xAC";                  // 🎬
inline constexpr const char* kGift = "\xF0\x9F\x8E\x81";                     // 🎁
inline constexpr const char* kLotion = "\xF0\x9F\xA7\xB4";                   // 🧴
inline constexpr const char* kIce = "\xF0\x9F\xA7\x8A";                      // 🧊
inline constexpr const char* kThermometer = "\xF0\x9F\x8C\xA1\xEF\xB8\x8F";  // 🌡️
inline constexpr const char* kNeedle = "\xF0\x9F\xAA\xA1";                   // 🪡
inline constexpr const char* kThread = "\xF0\x9F\xA7\xB5";                   // 🧵
inline constexpr const char* kHammer = "\xF0\x9F\x94\xA8";                   // 🔨
inline constexpr const char* kHeart = "\xE2\x9D\xA4\xEF\xB8\x8F";            // ❤️
inline constexpr const char* kHotFace = "\xF0\x9F\xA5\xB5";                  // 🥵
inline constexpr const char* kSickFace = "\xF0\x9F\xA4\x92";                 // 🤒
inline constexpr const char* kHappyFace = "\xF0\x9F\x98\x84";                // 😄
inline constexpr const char* kStethoscope = "\xF0\x9F\xA9\xBA";              // 🩺
inline constexpr const char* kPill = "\xF0\x9F\x92\x8A";                     // 💊
inline constexpr const char* kCheck = "\xE2\x9C\x85";                        // ✅
inline constexpr const char* kTorch = "\xF0\x9F\x94\xA6";                    // 🔦
inline constexpr const char* kGerm = "\xF0\x9F\xA6\xA0";                     // 🦠
}  // namespace glyph

// Number of fill pictures for the bucket, counted separately for water and for sand. The cleaning
// scene loops from 0 to 5 and asks for "Aquarium/BucketWater0" to "Aquarium/BucketWater5", then
// for "Aquarium/BucketSand0" to "Aquarium/BucketSand5". Raising the number needs a registered
// picture of both kinds for each new index, as an unknown path gives a null sprite.
inline constexpr int kBucketFillPictures = 6;
inline constexpr int kHammerDesigns = 3;

// Registers every aquarium picture (once per process; cheap, nothing is drawn until used).
void RegisterAquariumSprites(engine::Engine& engine);
// The aquarium picture at `path` ("Aquarium/Tank"); null with a log line when unknown.
engine::SpritePtr AquariumSprite(engine::Engine& engine, const std::string& path);

}  // namespace Aquarium
