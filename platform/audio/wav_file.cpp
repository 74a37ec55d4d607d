/*
 * Writes and reads AudioClips as 16-bit mono PCM WAV files. Saving builds the whole file in
 * memory, a fixed 44-byte header and then the samples, and writes it in one call. Loading reads
 * all the bytes, then walks the chunks until it finds sample data that follows an accepted format
 * chunk. Numbers are put together byte by byte in little-endian order, so the result doesn't
 * depend on the machine. Failures are logged and reported as false or as an empty clip.
 */
#include "platform/audio/wav_file.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "platform/core/log.h"

namespace engine {

namespace {

// Lowest byte first: 0x12345678 is written as 78 56 34 12.
void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// Each char goes through uint8_t because char may be signed, and a byte such as 0xff would
// otherwise spread ones over the higher bits. The top byte is widened to unsigned before its shift
// so it can't land in a sign bit.
std::uint32_t Get32(const char* p) {
    return static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8 |
           static_cast<std::uint8_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[3])) << 24;
}

std::uint16_t Get16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) |
                                      static_cast<std::uint8_t>(p[1]) << 8);
}

}  // namespace

bool SaveWav(const AudioClip& clip, const std::string& path) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte chunk header: 100 samples are 200 data bytes, so
    // this is 236 and the file is 244 bytes.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, AudioClip::kSampleRate);
    // Bytes per second, at two bytes a sample; the next two fields are bytes per sample frame and
    // bits per sample.
    Put32(out, AudioClip::kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (std::int16_t s : clip.samples) {
        // The conversion keeps the bit pattern, so -2 is stored as 0xfffe and LoadWav's cast back
        // restores it.
        Put16(out, static_cast<std::uint16_t>(s));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size()))) {
        Log::Write("WAV not saved: " + path);
        return false;
    }
    return true;
}

AudioClip LoadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    AudioClip clip;
    // A file that can't be opened gives no bytes and ends here too. The size test comes first
    // because the comparisons read the first 12 bytes.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Log::Write("WAV not loaded (missing or not a WAV file): " + path);
        return clip;
    }
    bool formatOk = false;
    // Walk the chunks; each length is checked against what is left before it is used.
    for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
        const std::uint32_t size = Get32(bytes.data() + pos + 4);
        const std::size_t body = pos + 8;
        // The loop condition guarantees body <= bytes.size(), so the subtraction can't wrap. A
        // chunk that claims more than is left ends the walk.
        if (size > bytes.size() - body) {
            break;
        }
        // The size test covers the read at offset 14. Format, channel count and bit depth must all
        // match, and a data chunk met before that is skipped.
        if (std::memcmp(bytes.data() + pos, "fmt ", 4) == 0 && size >= 16) {
            formatOk = Get16(bytes.data() + body) == 1 && Get16(bytes.data() + body + 2) == 1 &&
                       Get16(bytes.data() + body + 14) == 16;
        } else if (std::memcmp(bytes.data() + pos, "data", 4) == 0 && formatOk) {
            // An odd last byte is dropped: 5 bytes give 2 samples.
            clip.samples.resize(size / 2);
            for (std::size_t i = 0; i < clip.samples.size(); ++i) {
                clip.samples[i] = static_cast<std::int16_t>(Get16(bytes.data() + body + 2 * i));
            }
            clip.name = path;
            return clip;
        }
        // Chunks are padded to an even length, and the pad byte isn't in the size: a 5-byte chunk
        // moves on by 6.
        pos = body + size + (size & 1);
    }
    // Also reached when the file has no data chunk or a chunk is cut short; the clip is still
    // empty.
    Log::Write("WAV not loaded (not 16-bit mono PCM): " + path);
    return clip;
}

}  // namespace engine
