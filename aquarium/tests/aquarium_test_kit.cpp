/*
 * Registers what an aquarium test world needs and writes MS-NRBF save streams byte by byte, apart
 * from the game's own writer, so tests can compare the two. Each Stream method appends to the same
 * bytes vector and returns the stream, so the order of the calls is the order in the file.
 * SaveStream chains them into a whole save: header, library, class record, member values, the two
 * arrays, end mark.
 */
#include "aquarium/tests/aquarium_test_kit.h"

#include <fstream>
#include <iterator>

#include "aquarium/aquarium_content.h"
#include "launcher/content.h"

namespace aquarium_test {

void AquariumContent(engine::Engine& engine) {
    RegisterHubScenesAndContent(engine);
    RegisterAquariumContent(engine);
    engine::SceneManager& scenes = engine.scenes();
    scenes.Register(Aquarium::kAquariumSplashScene, Aquarium::BuildAquariumSplashScene);
    scenes.Register(Aquarium::kAquariumMainScene, Aquarium::BuildAquariumMainScene);
    scenes.Register(Aquarium::kAquariumCleaningScene, Aquarium::BuildAquariumCleaningScene);
    scenes.Register(Aquarium::kAquariumDecorationScene, Aquarium::BuildAquariumDecorationScene);
    scenes.Register(Aquarium::kAquariumDoctorScene, Aquarium::BuildAquariumDoctorScene);
}

Stream& Stream::U8(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
}

// Lowest byte first: 300 becomes 2C 01 00 00. The cast to unsigned keeps the bit pattern of a
// negative value, so -1 becomes FF FF FF FF.
Stream& Stream::I32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    }
    return *this;
}

Stream& Stream::Text(std::string_view text) {
    U8(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

Stream& Stream::Header(std::int32_t rootId) {
    return U8(0x00).I32(rootId).I32(-1).I32(1).I32(0);
}

Stream& Stream::Library(std::int32_t id, std::string_view name) {
    return U8(0x0C).I32(id).Text(name);
}

// Declares the four members and their types only. Their values must follow at once, in this same
// order.
Stream& Stream::SaveDataClass(std::int32_t id, std::int32_t libraryId) {
    U8(0x05).I32(id).Text("Aquarium.SaveData").I32(4);
    Text("fishIndexes").Text("decoIndexes").Text("coins").Text("decoTutorialShown");
    U8(7).U8(7).U8(0).U8(0);  // BinaryTypeEnum: PrimitiveArray x2, Primitive x2
    U8(8).U8(8).U8(8).U8(1);  // PrimitiveTypeEnum: Int32, Int32, Int32, Boolean
    return I32(libraryId);
}

Stream& Stream::Array(std::int32_t id, const std::vector<std::int32_t>& values) {
    U8(0x0F).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(8);
    for (const std::int32_t value : values) {
        I32(value);
    }
    return *this;
}

Bytes SaveStream(const std::vector<std::int32_t>& fish, const std::vector<std::int32_t>& deco,
                 std::int32_t coins, bool shown) {
    Stream s;
    s.Header(1)
        .Library(2, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
        .SaveDataClass(1, 2);
    // The two arrays are written as references to ids 3 and 4, which the array records below then
    // define; coins and the flag stand in place.
    s.U8(0x09).I32(3).U8(0x09).I32(4).I32(coins).U8(shown ? 1 : 0);
    s.Array(3, fish).Array(4, deco).End();
    return s.bytes;
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace aquarium_test
