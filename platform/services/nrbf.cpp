/*
 * Writes and reads a small part of the .NET binary serialization format: one class whose members
 * are Int32, Boolean or Int32 arrays that may be null. WriteNrbf puts out the header, library,
 * class and array records in that order. ReadNrbf runs an NrbfParser once over the bytes; it fills
 * the class record, collects arrays by id and notes which member refers to which array. Those
 * references are resolved only at the message end, because an array may follow the class that uses
 * it. The first failure stops the reading and becomes the result's error.
 */
#include "platform/services/nrbf.h"

#include <map>
#include <set>

namespace engine {

namespace {

// Record types of the published format used here.
enum RecordType : std::uint8_t {
    kSerializedStreamHeader = 0x00,
    kClassWithMembersAndTypes = 0x05,
    kMemberReference = 0x09,
    kObjectNull = 0x0A,
    kMessageEnd = 0x0B,
    kBinaryLibrary = 0x0C,
    kObjectNullMultiple256 = 0x0D,
    kObjectNullMultiple = 0x0E,
    kArraySinglePrimitive = 0x0F,
};

enum BinaryType : std::uint8_t { kBinaryPrimitive = 0, kBinaryPrimitiveArray = 7 };
enum PrimitiveType : std::uint8_t { kPrimitiveBoolean = 1, kPrimitiveInt32 = 8 };

// Ids that WriteNrbf gives out: the class is 1, its library 2, and the arrays count up from 3. The
// reader does not depend on these numbers.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstArrayId = 3;

// ------------------------------------------------------------------------------ writing

class ByteWriter {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    // Low byte first, whatever the machine's own order: 258 becomes 02 01 00 00. Shifting the
    // unsigned copy fills with zeros for negative values as well.
    void I32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    // LengthPrefixedString: the byte length in 7-bit groups, low group first, then UTF-8 bytes.
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // The high bit says that another group follows. A length of 300 gives 0xAC (44 with the
        // high bit) and then 0x02. The loop tests at its end so that an empty text still writes
        // its single 0 byte.
        do {
            const auto group = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            U8(length ? group | 0x80 : group);
        } while (length);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    // Moves the buffer out, so this is the writer's last call.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// True for a null array as well, since the variant then holds an empty optional of the array type.
bool IsArray(const NrbfValue& value) {
    return std::holds_alternative<NrbfInt32Array>(value);
}

// ------------------------------------------------------------------------------ reading

class ByteReader {
  public:
    // A cursor over bytes the caller owns, which must outlive it. Every read checks what is left
    // before touching the data. A failed U8 or I32 leaves the position alone, while a failed
    // String may already have consumed length bytes.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    // offset_ never passes the end, so this subtraction cannot wrap.
    std::size_t Left() const { return bytes_.size() - offset_; }

    bool U8(std::uint8_t& value) {
        if (Left() < 1) {
            return false;
        }
        value = bytes_[offset_++];
        return true;
    }
    bool I32(std::int32_t& value) {
        if (Left() < 4) {
            return false;
        }
        // Assembled in an unsigned value so that shifting into the top bit is well defined.
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= static_cast<std::uint32_t>(bytes_[offset_ + i]) << (8 * i);
        }
        offset_ += 4;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    // Undoes ByteWriter::String: 0xAC 0x02 gives 44 + 2 * 128 = 300.
    bool String(std::string& text) {
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            std::uint8_t byte = 0;
            if (group == 5 || !U8(byte)) {
                return false;
            }
            // The fifth group may only carry the top bits of a 31-bit length.
            if (group == 4 && (byte & 0xF8) != 0) {
                // The mask lets through bits 0 to 2, which land at bits 28 to 30 of the length. It
                // also refuses the continuation bit, so a fifth group is always the last.
                return false;
            }
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) {
                break;
            }
        }
        // Compared before the text is assigned, so a huge stated length cannot cause a huge
        // allocation.
        if (length > Left()) {
            return false;
        }
        text.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// What the class record says about one member, gathered in three passes before the first value is
// read.
struct MemberShape {
    std::string name;
    std::uint8_t binaryType = 0;
    std::uint8_t primitiveType = 0;
};

// One pass over the stream. Every Read* returns false after setting error_.
class NrbfParser {
  public:
    explicit NrbfParser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // Moves the record out, so a parser serves one run. On failure the partly filled record is
    // withheld and only the error is returned.
    NrbfReadResult Run() {
        NrbfReadResult result;
        if (ReadStream()) {
            result.record = std::move(record_);
        } else {
            result.error = error_;
        }
        return result;
    }

  private:
    // Returns false so that callers can write `return Fail(...)`. The offset is where the cursor
    // stands after the last successful read, which can lie past the start of the faulty record.
    bool Fail(const std::string& what) {
        error_ = what + " at offset " + std::to_string(in_.Offset());
        return false;
    }

    bool ReadStream() {
        std::uint8_t type = 0;
        if (!in_.U8(type) || type != kSerializedStreamHeader) {
            return Fail("missing serialization header record");
        }
        std::int32_t headerId = 0, major = 0, minor = 0;
        // The header id is read only to move past it; the root id is kept for Finish to compare
        // with the class.
        if (!in_.I32(rootId_) || !in_.I32(headerId) || !in_.I32(major) || !in_.I32(minor)) {
            return Fail("truncated serialization header");
        }
        if (major != 1 || minor != 0) {
            return Fail("unsupported format version " + std::to_string(major) + "." +
                        std::to_string(minor));
        }
        // Top-level records may come in different orders, except that a library must precede the
        // class naming it. Reading stops at the message end record, and bytes after it are not
        // looked at.
        while (true) {
            if (!in_.U8(type)) {
                return Fail("stream ends before the message end record");
            }
            if (type == kMessageEnd) {
                return Finish();
            }
            if (!ReadTopLevelRecord(type)) {
                return false;
            }
        }
    }

    bool ReadTopLevelRecord(std::uint8_t type) {
        switch (type) {
            case kBinaryLibrary:
                return ReadLibrary();
            case kClassWithMembersAndTypes:
                return ReadClass();
            case kArraySinglePrimitive:
                return ReadArray();
            default:
                return Fail("unsupported record type " + std::to_string(type));
        }
    }

    bool ReadLibrary() {
        std::int32_t id = 0;
        std::string name;
        if (!in_.I32(id) || !in_.String(name)) {
            return Fail("truncated binary library record");
        }
        // emplace refuses an id already present, so a repeated library cannot replace the first.
        if (id == 0 || !libraries_.emplace(id, std::move(name)).second) {
            return Fail("invalid or repeated library id " + std::to_string(id));
        }
        return true;
    }

    // The class and the arrays share one set of ids, so an array cannot reuse the class's id.
    // Library ids are tracked apart, in libraries_.
    bool ClaimObjectId(std::int32_t id) {
        if (id == 0 || !objectIds_.insert(id).second) {
            return Fail("invalid or repeated object id " + std::to_string(id));
        }
        return true;
    }

    bool ReadClass() {
        if (haveClass_) {
            return Fail("more than one class record");
        }
        haveClass_ = true;
        std::int32_t memberCount = 0;
        if (!in_.I32(classId_) || !ClaimObjectId(classId_) || !in_.String(record_.className) ||
            !in_.I32(memberCount)) {
            // ClaimObjectId sets its own error. An empty error_ therefore means that a plain read
            // ran out of bytes and still needs a message.
            return error_.empty() ? Fail("truncated class record") : false;
        }
        // Each member takes at least a name byte, a type byte and an additional-info byte.
        if (memberCount < 0 || static_cast<std::size_t>(memberCount) > in_.Left() / 3) {
            return Fail("member count " + std::to_string(memberCount) + " exceeds the stream");
        }
        std::vector<MemberShape> shapes(static_cast<std::size_t>(memberCount));
        // The format stores columns, not members one by one: all names, then all binary types,
        // then all additional infos. The three loops must keep that order.
        for (MemberShape& shape : shapes) {
            if (!in_.String(shape.name)) {
                return Fail("truncated member name");
            }
        }
        for (MemberShape& shape : shapes) {
            if (!in_.U8(shape.binaryType)) {
                return Fail("truncated member types");
            }
        }
        for (MemberShape& shape : shapes) {
            if (!ReadAdditionalInfo(shape)) {
                return false;
            }
        }
        std::int32_t libraryId = 0;
        if (!in_.I32(libraryId)) {
            return Fail("truncated class record");
        }
        // Only libraries already read are found, hence the rule that the library record comes
        // first.
        const auto library = libraries_.find(libraryId);
        if (library == libraries_.end()) {
            return Fail("class refers to unknown library " + std::to_string(libraryId));
        }
        record_.libraryName = library->second;
        return ReadMemberValues(shapes);
    }

    // Both accepted binary types carry exactly one info byte, the primitive type. Any other type
    // is refused here, since its info could have another size and the cursor would lose its place.
    bool ReadAdditionalInfo(MemberShape& shape) {
        if (shape.binaryType != kBinaryPrimitive && shape.binaryType != kBinaryPrimitiveArray) {
            return Fail("member \"" + shape.name + "\" has unsupported binary type " +
                        std::to_string(shape.binaryType));
        }
        if (!in_.U8(shape.primitiveType)) {
            return Fail("truncated member type info");
        }
        // A single value may be Int32 or Boolean, an array only Int32.
        const bool supported =
            shape.binaryType == kBinaryPrimitive
                ? shape.primitiveType == kPrimitiveInt32 || shape.primitiveType == kPrimitiveBoolean
                : shape.primitiveType == kPrimitiveInt32;
        if (!supported) {
            return Fail("member \"" + shape.name + "\" has unsupported primitive type " +
                        std::to_string(shape.primitiveType));
        }
        return true;
    }

    // One null record can cover several array members in a row. With a run of 3 at the first of
    // three arrays, nullsLeft becomes 2 and the next two take null without reading a byte. A run
    // that reaches a primitive member or goes past the last member is an error.
    bool ReadMemberValues(const std::vector<MemberShape>& shapes) {
        std::int64_t nullsLeft = 0;
        for (const MemberShape& shape : shapes) {
            // The zero is a placeholder that each successful branch below replaces.
            NrbfMember member{shape.name, std::int32_t{0}};
            if (shape.binaryType == kBinaryPrimitive) {
                if (nullsLeft > 0) {
                    return Fail("null run covers primitive member \"" + shape.name + "\"");
                }
                if (!ReadPrimitive(shape, member.value)) {
                    return false;
                }
            } else if (nullsLeft > 0) {
                --nullsLeft;
                member.value = NrbfInt32Array{};
            } else if (!ReadArrayValue(member, nullsLeft)) {
                return false;
            }
            record_.members.push_back(std::move(member));
        }
        if (nullsLeft > 0) {
            return Fail("null run longer than the members left");
        }
        return true;
    }

    bool ReadPrimitive(const MemberShape& shape, NrbfValue& value) {
        if (shape.primitiveType == kPrimitiveInt32) {
            std::int32_t number = 0;
            if (!in_.I32(number)) {
                return Fail("truncated value of \"" + shape.name + "\"");
            }
            value = number;
            return true;
        }
        std::uint8_t flag = 0;
        // Only 0 and 1 are accepted; other bytes are an error rather than true.
        if (!in_.U8(flag) || flag > 1) {
            return Fail("invalid boolean value of \"" + shape.name + "\"");
        }
        value = flag == 1;
        return true;
    }

    // An array member's value: a reference, a null (one or a run), or the array inline.
    bool ReadArrayValue(NrbfMember& member, std::int64_t& nullsLeft) {
        std::uint8_t type = 0;
        if (!in_.U8(type)) {
            return Fail("truncated value of \"" + member.name + "\"");
        }
        // Null until shown otherwise; for a reference or an inline array, Finish puts the real
        // values in later.
        member.value = NrbfInt32Array{};
        switch (type) {
            case kObjectNull:
                return true;
            case kObjectNullMultiple256: {
                std::uint8_t count = 0;
                if (!in_.U8(count) || count == 0) {
                    return Fail("invalid null run");
                }
                // The current member uses up one null of the run, so a count of 1 leaves nothing
                // for the members after it.
                nullsLeft = count - 1;
                return true;
            }
            case kObjectNullMultiple: {
                std::int32_t count = 0;
                if (!in_.I32(count) || count <= 0) {
                    return Fail("invalid null run");
                }
                nullsLeft = count - 1;
                return true;
            }
            case kMemberReference: {
                std::int32_t id = 0;
                if (!in_.I32(id) || id == 0) {
                    return Fail("invalid member reference");
                }
                // The member is appended only after this function returns, so the present size is
                // the index it will get.
                references_.push_back({record_.members.size(), id});
                return true;
            }
            case kArraySinglePrimitive: {
                std::int32_t id = 0;
                if (!ReadArrayBody(id)) {
                    return false;
                }
                // An inline array is stored like a top-level one and linked through its id, so
                // Finish treats both alike.
                references_.push_back({record_.members.size(), id});
                return true;
            }
            default:
                return Fail("unsupported value record " + std::to_string(type) + " for \"" +
                            member.name + "\"");
        }
    }

    bool ReadArray() {
        std::int32_t id = 0;
        return ReadArrayBody(id);
    }

    // Reads what follows the record type byte, both for top-level arrays and for those inline in a
    // member. `id` comes back for the inline case, which has to note the reference.
    bool ReadArrayBody(std::int32_t& id) {
        std::int32_t length = 0;
        std::uint8_t elementType = 0;
        if (!in_.I32(id) || !in_.I32(length) || !in_.U8(elementType)) {
            return Fail("truncated array record");
        }
        // Claiming the id first makes it unique, so the emplace below always inserts.
        if (!ClaimObjectId(id)) {
            return false;
        }
        if (elementType != kPrimitiveInt32) {
            return Fail("array " + std::to_string(id) + " is not of Int32");
        }
        // Each element takes 4 bytes: with 40 left, a length of 10 passes and 11 fails. Checked
        // before the allocation, so its size is bounded by the stream's.
        if (length < 0 || static_cast<std::size_t>(length) > in_.Left() / 4) {
            return Fail("array length " + std::to_string(length) + " exceeds the stream");
        }
        std::vector<std::int32_t> values(static_cast<std::size_t>(length));
        for (std::int32_t& value : values) {
            // The result needs no test, because the length check has already established that the
            // bytes are there.
            in_.I32(value);
        }
        arrays_.emplace(id, std::move(values));
        return true;
    }

    // Runs at the message end, when all arrays are known. It checks that the class is the root
    // object, then gives each referring member its array.
    bool Finish() {
        if (!haveClass_) {
            return Fail("no class record");
        }
        if (rootId_ != classId_) {
            return Fail("root id " + std::to_string(rootId_) + " is not the class record");
        }
        std::set<std::int32_t> used;
        for (const auto& [memberIndex, id] : references_) {
            const auto array = arrays_.find(id);
            if (array == arrays_.end()) {
                return Fail("reference to missing array " + std::to_string(id));
            }
            // Shared arrays are legal in the format but never in a save; refusing them also keeps
            // a small stream from expanding into many copies of one large array.
            if (!used.insert(id).second) {
                return Fail("array " + std::to_string(id) + " referenced twice");
            }
            record_.members[memberIndex].value = NrbfInt32Array{array->second};
        }
        // Each id in `used` was found in arrays_, so equal sizes mean that every array has its
        // member.
        if (used.size() != arrays_.size()) {
            return Fail("array record that no member refers to");
        }
        return true;
    }

    // Holds an index and not a pointer, because record_.members may move its elements as it grows.
    struct Reference {
        std::size_t memberIndex;
        std::int32_t arrayId;
    };

    ByteReader in_;
    std::string error_;
    NrbfClass record_;
    bool haveClass_ = false;
    std::int32_t rootId_ = 0;
    std::int32_t classId_ = 0;
    std::map<std::int32_t, std::string> libraries_;
    std::set<std::int32_t> objectIds_;
    std::map<std::int32_t, std::vector<std::int32_t>> arrays_;
    std::vector<Reference> references_;
};

}  // namespace

// Returns the first match; ReadNrbf does not refuse repeated names, and later ones stay hidden.
// The pointer is good until `members` changes.
const NrbfMember* NrbfClass::Find(std::string_view name) const {
    for (const NrbfMember& member : members) {
        if (member.name == name) {
            return &member;
        }
    }
    return nullptr;
}

// A member of another type gives nullopt just as a missing one does; nothing is converted.
std::optional<std::int32_t> NrbfClass::Int32(std::string_view name) const {
    const NrbfMember* member = Find(name);
    const auto* value = member ? std::get_if<std::int32_t>(&member->value) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<bool> NrbfClass::Boolean(std::string_view name) const {
    const NrbfMember* member = Find(name);
    const auto* value = member ? std::get_if<bool>(&member->value) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

// A null array, a missing member and a member of another type all give nullopt. Find tells them
// apart where that matters.
std::optional<std::vector<std::int32_t>> NrbfClass::Int32Array(std::string_view name) const {
    const NrbfMember* member = Find(name);
    const auto* value = member ? std::get_if<NrbfInt32Array>(&member->value) : nullptr;
    return value ? *value : std::nullopt;
}

// The arrays follow the class, and its members hold only references to them. Two passes over the
// members number the arrays separately, so both must visit the same members in the same order. For
// the members 5, array, null, array, the first pass writes 5, reference 3, null and reference 4;
// the second writes arrays 3 and 4.
std::vector<std::uint8_t> WriteNrbf(const NrbfClass& record) {
    ByteWriter out;
    out.U8(kSerializedStreamHeader);
    out.I32(kRootId);
    out.I32(-1);  // header id
    out.I32(1);   // major version
    out.I32(0);   // minor version

    out.U8(kBinaryLibrary);
    out.I32(kLibraryId);
    out.String(record.libraryName);

    out.U8(kClassWithMembersAndTypes);
    // The same id as the header's root id, which Finish requires when the stream is read back.
    out.I32(kRootId);
    out.String(record.className);
    out.I32(static_cast<std::int32_t>(record.members.size()));
    for (const NrbfMember& member : record.members) {
        out.String(member.name);
    }
    for (const NrbfMember& member : record.members) {
        out.U8(IsArray(member.value) ? kBinaryPrimitiveArray : kBinaryPrimitive);
    }
    for (const NrbfMember& member : record.members) {
        const bool isBool = std::holds_alternative<bool>(member.value);
        // Int32 serves for arrays too, where it names the element type.
        out.U8(isBool ? kPrimitiveBoolean : kPrimitiveInt32);
    }
    out.I32(kLibraryId);

    std::int32_t nextArrayId = kFirstArrayId;
    for (const NrbfMember& member : record.members) {
        if (const auto* number = std::get_if<std::int32_t>(&member.value)) {
            out.I32(*number);
        } else if (const auto* flag = std::get_if<bool>(&member.value)) {
            out.U8(*flag ? 1 : 0);
        } else if (std::get<NrbfInt32Array>(member.value)) {
            // An empty array is not null: it gets a reference here and a record of length 0 below.
            out.U8(kMemberReference);
            out.I32(nextArrayId++);
        } else {
            out.U8(kObjectNull);
        }
    }

    // Starts again from the first array id and skips nulls, so each record gets the id its
    // member's reference used.
    std::int32_t arrayId = kFirstArrayId;
    for (const NrbfMember& member : record.members) {
        const auto* array = std::get_if<NrbfInt32Array>(&member.value);
        if (!array || !*array) {
            continue;
        }
        out.U8(kArraySinglePrimitive);
        out.I32(arrayId++);
        out.I32(static_cast<std::int32_t>((*array)->size()));
        out.U8(kPrimitiveInt32);
        for (const std::int32_t value : **array) {
            out.I32(value);
        }
    }
    out.U8(kMessageEnd);
    return out.Take();
}

// The parser views `bytes` without copying them; the result holds its own copies of names and
// values.
NrbfReadResult ReadNrbf(std::span<const std::uint8_t> bytes) {
    return NrbfParser(bytes).Run();
}

}  // namespace engine
