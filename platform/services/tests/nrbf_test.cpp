/*
 * Checks a reader and writer for a binary record format by comparing their bytes with streams
 * assembled by hand. Stream appends records one field at a time, and SaveData builds the matching
 * NrbfClass value, so expected results do not come from the code under test. A stream runs header,
 * library, class description, member values, array records, end marker; an array member usually
 * holds an id that a later record resolves. The tests cover exact output, round trips, layouts
 * that the writer itself does not produce, and damaged input, which must give no record and a
 * non-empty error.
 */
#include "platform/services/nrbf.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds streams by hand, field by field, as the published layout describes them.
struct Stream {
    Bytes bytes;
    // Each appender returns the same Stream so that calls chain. Taking .bytes from a chain on a
    // temporary copies the vector before the temporary goes away.
    Stream& U8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    // Appends the value in little-endian order whatever the host's byte order. The cast to
    // unsigned comes before the shift so that a negative value shifts as a plain bit pattern: -1
    // gives FF FF FF FF, and 123456 (0x0001E240) gives 40 E2 01 00.
    Stream& I32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    // LengthPrefixedString with a one-byte length (texts under 128 bytes).
    Stream& Text(std::string_view text) {
        // From 128 on, the top bit of this byte would mean that another length byte follows, so
        // such a text needs a longer prefix that this helper does not write.
        U8(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Takes 17 bytes: the record type, the root id, the header id -1 and version 1.0. The root id
    // has to equal the id given to the class record, or the reader refuses the stream.
    Stream& Header(std::int32_t rootId) { return U8(0x00).I32(rootId).I32(-1).I32(1).I32(0); }
    Stream& Library(std::int32_t id, std::string_view name) { return U8(0x0C).I32(id).Text(name); }
    // The save-data class: two Int32 arrays, an Int32 and a Boolean.
    Stream& SaveDataClass(std::int32_t id, std::int32_t libraryId) {
        // This writes the description alone. The caller must append the values in the same order:
        // an array, a reference or a null for each of the two arrays, then four bytes of coins and
        // one byte for the flag.
        U8(0x05).I32(id).Text("Aquarium.SaveData").I32(4);
        Text("fishIndexes").Text("decoIndexes").Text("coins").Text("decoTutorialShown");
        U8(7).U8(7).U8(0).U8(0);  // BinaryTypeEnum: PrimitiveArray x2, Primitive x2
        U8(8).U8(8).U8(8).U8(1);  // PrimitiveTypeEnum: Int32, Int32, Int32, Boolean
        return I32(libraryId);
    }
    // The length counts elements, not bytes: two values take 8 bytes after the 10 bytes that start
    // the record.
    Stream& Array(std::int32_t id, std::vector<std::int32_t> values) {
        U8(0x0F).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(8);
        for (const std::int32_t value : values) {
            I32(value);
        }
        return *this;
    }
};

// Builds the expected value with its members in the order that SaveDataClass declares them.
// Passing std::nullopt for an array means a null member, which is not the same as an empty vector:
// the first is read from a null record, the second from an array of length 0.
NrbfClass SaveData(NrbfInt32Array fish, NrbfInt32Array deco, std::int32_t coins, bool shown,
                   std::string library = "LittleHelpers") {
    return NrbfClass{std::move(library),
                     "Aquarium.SaveData",
                     {{"fishIndexes", std::move(fish)},
                      {"decoIndexes", std::move(deco)},
                      {"coins", coins},
                      {"decoTutorialShown", shown}}};
}

TEST(Nrbf, WritesThePublishedLayout) {
    // clang-format off
    const Bytes expected = {
        0x00,                               // SerializationHeaderRecord
        0x01, 0x00, 0x00, 0x00,             //   root id 1
        0xFF, 0xFF, 0xFF, 0xFF,             //   header id -1
        0x01, 0x00, 0x00, 0x00,             //   major version 1
        0x00, 0x00, 0x00, 0x00,             //   minor version 0
        0x0C,                               // BinaryLibrary
        0x02, 0x00, 0x00, 0x00,             //   library id 2
        0x03, 'L', 'i', 'b',                //   name "Lib"
        0x05,                               // ClassWithMembersAndTypes
        0x01, 0x00, 0x00, 0x00,             //   object id 1
        0x03, 'C', 'l', 's',                //   class name "Cls"
        0x03, 0x00, 0x00, 0x00,             //   3 members
        0x01, 'a', 0x01, 'b', 0x01, 'c',    //   member names
        0x07, 0x00, 0x00,                   //   BinaryTypeEnum: PrimitiveArray, Primitive, Primitive
        0x08, 0x08, 0x01,                   //   PrimitiveTypeEnum: Int32, Int32, Boolean
        0x02, 0x00, 0x00, 0x00,             //   library id 2
        0x09, 0x03, 0x00, 0x00, 0x00,       // MemberReference to object 3 (member a)
        0x32, 0x00, 0x00, 0x00,             // b = 50
        0x01,                               // c = true
        0x0F,                               // ArraySinglePrimitive
        0x03, 0x00, 0x00, 0x00,             //   object id 3
        0x02, 0x00, 0x00, 0x00,             //   length 2
        0x08,                               //   Int32
        0xFF, 0xFF, 0xFF, 0xFF,             //   -1
        0x00, 0x01, 0x00, 0x00,             //   256
        0x0B,                               // MessageEnd
    };
    // clang-format on
    const NrbfClass record{
        "Lib", "Cls", {{"a", NrbfInt32Array{{-1, 256}}}, {"b", 50}, {"c", true}}};
    // The ids are part of this expectation: class 1, library 2, then arrays from 3. The array's
    // elements come after the values of all three members, so a holds just the reference.
    EXPECT_EQ(WriteNrbf(record), expected);
}

TEST(Nrbf, SaveDataMatchesAHandBuiltStreamAndRoundTrips) {
    const NrbfClass record = SaveData(std::vector<std::int32_t>(20, 3),
                                      std::vector{-1, 0, 5, -1, 19}, 123456, true, "Game");
    Stream expected;
    expected.Header(1).Library(2, "Game").SaveDataClass(1, 2);
    expected.U8(0x09).I32(3).U8(0x09).I32(4).I32(123456).U8(1);
    expected.Array(3, std::vector<std::int32_t>(20, 3)).Array(4, {-1, 0, 5, -1, 19}).U8(0x0B);
    const Bytes written = WriteNrbf(record);
    EXPECT_EQ(written, expected.bytes);

    const NrbfReadResult read = ReadNrbf(written);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, record);
    EXPECT_EQ(read.record->Int32("coins"), 123456);
    EXPECT_EQ(read.record->Boolean("decoTutorialShown"), true);
    EXPECT_EQ(read.record->Int32Array("decoIndexes"), (std::vector{-1, 0, 5, -1, 19}));
    // A typed getter gives std::nullopt both for a missing name and for a member of another type,
    // so the result alone cannot tell the two apart.
    EXPECT_EQ(read.record->Int32("missing"), std::nullopt);
    EXPECT_EQ(read.record->Boolean("coins"), std::nullopt);
}

TEST(Nrbf, NullArrayIsWrittenAsObjectNullAndReadBack) {
    const NrbfClass record = SaveData(std::nullopt, std::vector{1, 2, 3, 4, 5}, 0, false);
    const Bytes written = WriteNrbf(record);
    Stream expected;
    expected.Header(1).Library(2, "LittleHelpers").SaveDataClass(1, 2);
    // The null takes no id, so the remaining array gets 3 rather than 4.
    expected.U8(0x0A).U8(0x09).I32(3).I32(0).U8(0);  // ObjectNull, MemberReference 3
    expected.Array(3, {1, 2, 3, 4, 5}).U8(0x0B);
    EXPECT_EQ(written, expected.bytes);
    const NrbfReadResult read = ReadNrbf(written);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, record);
    EXPECT_EQ(read.record->Int32Array("fishIndexes"), std::nullopt);
}

TEST(Nrbf, LongTextsUseTheVariableLengthPrefix) {
    const std::string name(300, 'n');  // 300 = 0b10_0101100: prefix bytes 0xAC 0x02
    const Bytes written = WriteNrbf(NrbfClass{name, "C", {}});
    ASSERT_GT(written.size(), 20u);
    // The prefix starts at byte 22: 17 bytes of header, the library record type at 17 and its id
    // at 18 to 21. The low seven bits of 300 are 0x2C, written with the continuation bit as 0xAC,
    // and 300 >> 7 leaves 0x02.
    EXPECT_EQ(written[22], 0xAC);
    EXPECT_EQ(written[23], 0x02);
    const NrbfReadResult read = ReadNrbf(written);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->libraryName, name);
}

// Other conforming writers pick other ids, library names, null runs and array positions.
TEST(Nrbf, ReadsOtherWritersStyles) {
    struct Case {
        const char* name;
        Bytes bytes;
        NrbfClass expected;
    };
    std::vector<Case> cases;
    {
        Stream s;  // arrays after the class in reverse order, other ids
        s.Header(7).Library(12, "Assembly-CSharp, Version=0.0.0.0").SaveDataClass(7, 12);
        // fishIndexes refers to 40 and decoIndexes to 30, but 30 comes first in the stream. A
        // reader that paired arrays with members by position would swap {1} and {5, 4}.
        s.U8(0x09).I32(40).U8(0x09).I32(30).I32(9).U8(0);
        s.Array(30, {5, 4}).Array(40, {1}).U8(0x0B);
        cases.push_back({"reordered arrays", s.bytes,
                         SaveData(std::vector{1}, std::vector{5, 4}, 9, false,
                                  "Assembly-CSharp, Version=0.0.0.0")});
    }
    {
        Stream s;  // both arrays null through one ObjectNullMultiple256 record
        s.Header(1).Library(2, "L").SaveDataClass(1, 2);
        // One record with count 2 fills both array members, so the next bytes are already coins
        // (-5) and the flag. The reader has to carry the remaining count from one member to the
        // next.
        s.U8(0x0D).U8(2).I32(-5).U8(1).U8(0x0B);
        cases.push_back(
            {"null run of 256", s.bytes, SaveData(std::nullopt, std::nullopt, -5, true, "L")});
    }
    {
        Stream s;  // ObjectNullMultiple with a 32-bit count
        s.Header(1).Library(2, "L").SaveDataClass(1, 2);
        s.U8(0x0E).I32(2).I32(1).U8(0).U8(0x0B);
        cases.push_back({"null run", s.bytes, SaveData(std::nullopt, std::nullopt, 1, false, "L")});
    }
    {
        Stream s;  // the first array inline in the member values, the second referenced
        s.Header(1).Library(2, "L").SaveDataClass(1, 2);
        // Record 5 sits where fishIndexes expects its value, so it needs no reference. Array 6 is
        // empty and must come back as an empty vector and not as a null.
        s.Array(5, {8, 9}).U8(0x09).I32(6).I32(2).U8(1).Array(6, {}).U8(0x0B);
        cases.push_back({"inline array", s.bytes,
                         SaveData(std::vector{8, 9}, std::vector<std::int32_t>{}, 2, true, "L")});
    }
    {
        Stream s;  // bytes after the message end are not read
        s.Header(1).Library(2, "L").SaveDataClass(1, 2);
        s.U8(0x0A).U8(0x0A).I32(0).U8(0).U8(0x0B).U8(0xEE).U8(0xEE);
        cases.push_back(
            {"trailing bytes", s.bytes, SaveData(std::nullopt, std::nullopt, 0, false, "L")});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NrbfReadResult read = ReadNrbf(c.bytes);
        ASSERT_TRUE(read.record) << read.error;
        EXPECT_EQ(*read.record, c.expected);
    }
}

TEST(Nrbf, TruncatedStreamsFailAtEveryOffset) {
    const Bytes full = WriteNrbf(
        SaveData(std::vector<std::int32_t>(20, 1), std::vector{-1, -1, -1, -1, -1}, 50, true));
    // The loop stops one byte short of the whole stream, so the longest input lacks just the end
    // marker and must still be refused. Other cuts fall inside numbers, texts and array elements.
    for (std::size_t length = 0; length < full.size(); ++length) {
        const NrbfReadResult read = ReadNrbf(std::span(full.data(), length));
        EXPECT_FALSE(read.record) << "accepted a stream cut at " << length;
        EXPECT_FALSE(read.error.empty());
    }
}

TEST(Nrbf, BrokenStreamsFailCleanly) {
    // Puts an intact header, library 2 and class 1 in front of the values that a case supplies, so
    // such a case fails on its member values or on what follows them.
    auto valid = [](const std::function<void(Stream&)>& values) {
        Stream s;
        s.Header(1).Library(2, "L").SaveDataClass(1, 2);
        values(s);
        return s.bytes;
    };
    auto goodValues = [](Stream& s) {
        s.U8(0x09).I32(3).U8(0x0A).I32(1).U8(1).Array(3, {1}).U8(0x0B);
    };
    ASSERT_TRUE(ReadNrbf(valid(goodValues)).record);

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The bytes FF FF FF FF 07 decode to the length 2147483647: four groups of seven set bits plus
    // 7 << 28. A 32-bit length needs at most five prefix bytes, so a sixth is refused. Null runs
    // are bounded by the array members still to fill: a count of 3 would reach into coins, and a
    // count of 0 fills nothing.
    std::vector<Case> cases = {
        {"empty", {}},
        {"no header", Stream().Library(2, "L").U8(0x0B).bytes},
        {"version 2.0", Stream().U8(0x00).I32(1).I32(-1).I32(2).I32(0).U8(0x0B).bytes},
        {"no class", Stream().Header(1).Library(2, "L").U8(0x0B).bytes},
        {"unknown record type", Stream().Header(1).U8(0x04).bytes},
        {"huge member count",
         Stream().Header(1).Library(2, "L").U8(0x05).I32(1).Text("C").I32(0x7FFFFFFF).bytes},
        {"negative member count",
         Stream().Header(1).Library(2, "L").U8(0x05).I32(1).Text("C").I32(-1).bytes},
        {"huge text length",
         Stream().Header(1).U8(0x0C).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).bytes},
        {"six-byte length prefix", Stream()
                                       .Header(1)
                                       .U8(0x0C)
                                       .I32(2)
                                       .U8(0x80)
                                       .U8(0x80)
                                       .U8(0x80)
                                       .U8(0x80)
                                       .U8(0x80)
                                       .U8(0x01)
                                       .bytes},
        {"unknown library", Stream().Header(1).SaveDataClass(1, 2).bytes},
        {"repeated library", Stream().Header(1).Library(2, "L").Library(2, "M").bytes},
        {"unsupported member type",
         Stream().Header(1).Library(2, "L").U8(0x05).I32(1).Text("C").I32(1).Text("m").U8(2).bytes},
        {"Int64 member", Stream()
                             .Header(1)
                             .Library(2, "L")
                             .U8(0x05)
                             .I32(1)
                             .Text("C")
                             .I32(1)
                             .Text("m")
                             .U8(0)
                             .U8(9)
                             .I32(2)
                             .bytes},
        {"huge array length", valid([](Stream& s) {
             s.U8(0x09).I32(3).U8(0x0A).I32(1).U8(1).U8(0x0F).I32(3).I32(0x7FFFFFFF).U8(8);
         })},
        {"negative array length", valid([](Stream& s) {
             s.U8(0x09).I32(3).U8(0x0A).I32(1).U8(1).U8(0x0F).I32(3).I32(-1).U8(8);
         })},
        {"array of booleans", valid([](Stream& s) {
             s.U8(0x09).I32(3).U8(0x0A).I32(1).U8(1).U8(0x0F).I32(3).I32(1).U8(1).U8(1).U8(0x0B);
         })},
        {"missing array",
         valid([](Stream& s) { s.U8(0x09).I32(3).U8(0x0A).I32(1).U8(1).U8(0x0B); })},
        {"unreferenced array",
         valid([](Stream& s) { s.U8(0x0A).U8(0x0A).I32(1).U8(1).Array(3, {1}).U8(0x0B); })},
        {"repeated object id", valid([](Stream& s) {
             s.U8(0x09).I32(3).U8(0x09).I32(3).I32(1).U8(1).Array(3, {1}).Array(3, {2}).U8(0x0B);
         })},
        {"array referenced twice", valid([](Stream& s) {
             // Two members may not share one array record, although both references could be
             // resolved.
             s.U8(0x09).I32(3).U8(0x09).I32(3).I32(1).U8(1).Array(3, {1}).U8(0x0B);
         })},
        {"array with the class id",
         valid([](Stream& s) { s.U8(0x09).I32(1).U8(0x0A).I32(1).U8(1).Array(1, {1}).U8(0x0B); })},
        {"null run over a primitive", valid([](Stream& s) { s.U8(0x0D).U8(3).U8(1).U8(0x0B); })},
        {"null run too long",
         valid([](Stream& s) { s.U8(0x0A).U8(0x0E).I32(0x7FFFFFFF).I32(1).U8(1).U8(0x0B); })},
        {"empty null run",
         valid([](Stream& s) { s.U8(0x0D).U8(0).U8(0x0A).I32(1).U8(1).U8(0x0B); })},
        {"boolean of 2", valid([](Stream& s) { s.U8(0x0A).U8(0x0A).I32(1).U8(2).U8(0x0B); })},
        {"primitive where a reference belongs",
         valid([](Stream& s) { s.U8(0x08).I32(1).U8(0x0B); })},
        {"root is not the class",
         [] {
             Stream s;
             s.Header(9).Library(2, "L").SaveDataClass(1, 2).U8(0x0A).U8(0x0A).I32(1).U8(1).U8(
                 0x0B);
             return s.bytes;
         }()},
        {"two class records",
         valid([](Stream& s) { s.U8(0x0A).U8(0x0A).I32(1).U8(1).SaveDataClass(5, 2); })},
        {"no message end", valid([](Stream& s) { s.U8(0x0A).U8(0x0A).I32(1).U8(1); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NrbfReadResult read = ReadNrbf(c.bytes);
        EXPECT_FALSE(read.record);
        EXPECT_FALSE(read.error.empty());
    }
}

}  // namespace
}  // namespace engine
