// Pictures a hostile server could send, made byte by byte here (no picture file is kept), served
// from 127.0.0.1 and fetched as the game fetches advert pictures: each is refused or decoded
// within the limits, and the thread that polls the client is never held up by a decode.
#include <gtest/gtest.h>
#include <httplib.h>
#include <time.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/http_client.h"
#include "platform/services/picture_decoder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

std::string BigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string BigEndian16(std::uint32_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

// ------------------------------------------------------------------------------ PNG

std::string PngChunk(const std::string& type, const std::string& data) {
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    return BigEndian32(static_cast<std::uint32_t>(data.size())) + type + data +
           BigEndian32(static_cast<std::uint32_t>(crc));
}

// `rawBytes` zero bytes (filter bytes and pixels alike) as a zlib stream. After the first
// megabyte the window holds only zeros, so every further megabyte deflates to the same bytes:
// they are made once and repeated, and hundreds of megabytes cost a few milliseconds.
std::string DeflatedZeros(std::size_t rawBytes) {
    constexpr std::size_t kPiece = 1 << 20;
    static const std::vector<Bytef> zeros(kPiece, 0);
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, Z_RLE);
    auto deflateZeros = [&](std::size_t count, int flush) {
        std::vector<Bytef> out(1 << 16);
        std::string deflated;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(count);
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            deflated.append(reinterpret_cast<const char*>(out.data()),
                            out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        return deflated;
    };
    std::string deflated;
    std::size_t left = rawBytes;
    if (left > 2 * kPiece) {
        deflated = deflateZeros(kPiece, Z_SYNC_FLUSH);
        const std::string repeated = deflateZeros(kPiece, Z_SYNC_FLUSH);
        left -= kPiece;
        for (; left > kPiece; left -= kPiece) {
            deflated += repeated;
        }
    }
    for (; left > kPiece; left -= kPiece) {
        deflated += deflateZeros(kPiece, Z_NO_FLUSH);
    }
    deflated += deflateZeros(left, Z_FINISH);
    deflateEnd(&stream);
    // The stream ends with the Adler-32 of what it holds; for n zeros that is (n mod 65521, 1).
    deflated.resize(deflated.size() - 4);
    return deflated + BigEndian32(static_cast<std::uint32_t>((rawBytes % 65521) << 16 | 1));
}

// A PNG whose header says `width` x `height` (`depth` bits, `colorType`) and whose image data
// inflates to `rawBytes` zeros, whatever the header needs.
std::string ZeroPng(std::uint32_t width, std::uint32_t height, int depth, int colorType,
                    std::size_t rawBytes) {
    const std::string header = BigEndian32(width) + BigEndian32(height) + static_cast<char>(depth) +
                               static_cast<char>(colorType) + std::string(3, '\0');
    return std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", DeflatedZeros(rawBytes)) + PngChunk("IEND", "");
}

// The raw size of an 8-bit RGBA image: a filter byte and four bytes a pixel for every row.
std::size_t RgbaRawBytes(std::size_t width, std::size_t height) {
    return height * (1 + 4 * width);
}

// ------------------------------------------------------------------------------ JPEG

// A baseline JPEG of `components` components claiming `width` x `height`, with Huffman tables of
// one code each (a DC difference of 0, an end of block), so that `scanBytes` zero bytes are four
// blocks each of flat grey. `prefix` goes right after the start of image.
std::string FlatJpeg(std::uint32_t width, std::uint32_t height, int components,
                     std::size_t scanBytes, const std::string& prefix = {}) {
    std::string jpeg = "\xFF\xD8" + prefix;
    jpeg += std::string("\xFF\xDB", 2) + BigEndian16(67) + '\0' + std::string(64, '\x01');
    jpeg += std::string("\xFF\xC0", 2) + BigEndian16(8 + 3 * components) + '\x08' +
            BigEndian16(height) + BigEndian16(width) + static_cast<char>(components);
    for (int c = 1; c <= components; ++c) {
        jpeg += std::string{static_cast<char>(c), '\x11', '\0'};
    }
    const std::string oneCode = '\x01' + std::string(15, '\0') + '\0';  // one 1-bit code: 0x00
    jpeg +=
        std::string("\xFF\xC4", 2) + BigEndian16(2 + 2 * 18) + '\x00' + oneCode + '\x10' + oneCode;
    jpeg += std::string("\xFF\xDA", 2) + BigEndian16(6 + 2 * components) +
            static_cast<char>(components);
    for (int c = 1; c <= components; ++c) {
        jpeg += std::string{static_cast<char>(c), '\0'};
    }
    jpeg += std::string("\x00\x3F\x00", 3);
    jpeg += std::string(scanBytes, '\0');
    return jpeg + "\xFF\xD9";
}

// Enough zero bytes for every block of a flat JPEG (two bits a block).
std::size_t FlatScanBytes(std::size_t width, std::size_t height, int components) {
    return ((width + 7) / 8) * ((height + 7) / 8) * static_cast<std::size_t>(components) / 4 + 1;
}

// A 16000 x 16000 JPEG of 65 KB whose first marker is a restart marker (no length). A reader
// that takes a length after every marker reads the next marker's bytes 0xFFFE as one and jumps
// to a 16 x 16 frame header planted at byte 0x10002, past the real image's end.
std::string RestartMarkerJpeg() {
    const std::string restartThenComment("\xFF\xD0\xFF\xFE\x00\x04\x00\x00", 8);
    std::string jpeg = FlatJpeg(16000, 16000, 3, 4096, restartThenComment);
    jpeg.resize(0x10002, '\0');
    return jpeg + std::string("\xFF\xC0", 2) + BigEndian16(17) + '\x08' + BigEndian16(16) +
           BigEndian16(16) + '\x03' + std::string(9, '\x11');
}

std::string Gif() {
    return std::string("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13) + std::string(6, '\0') + "\x2C" +
           std::string(8, '\0') + "\x02\x02\x44\x01\x00\x3B";
}

// ------------------------------------------------------------------------------ the server

// Serves each picture under its own path on 127.0.0.1.
class PictureServer {
  public:
    explicit PictureServer(const std::map<std::string, std::string>& pictures) {
        for (const auto& [name, bytes] : pictures) {
            server_.Get("/" + name, [&bytes](const httplib::Request&, httplib::Response& res) {
                res.set_content(bytes, "image/png");
            });
        }
        // One answer a connection: the client opens one for each of its many requests at once,
        // and idle kept-alive connections would hold the server's few threads.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~PictureServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + name;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// CPU time of the calling thread: what the thread spent itself, whatever else the machine runs.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

struct HostileCase {
    std::string name;
    std::string bytes;
    int width;           // of the decoded picture; 0 = refused
    std::string reason;  // part of the refusal
};

std::vector<HostileCase> HostileCases() {
    const std::string goodPng = ZeroPng(40, 30, 8, 6, RgbaRawBytes(40, 30));
    const std::string goodJpeg = FlatJpeg(48, 32, 3, FlatScanBytes(48, 32, 3));
    return {
        {"plain.png", goodPng, 40, ""},
        {"plain.jpg", goodJpeg, 48, ""},
        {"restart-marker.jpg", RestartMarkerJpeg(), 0, "16000x16000"},
        {"huge.jpg", FlatJpeg(60000, 60000, 1, 1 << 20), 0, "60000x60000"},
        // 1-bit grey: the whole 60000 x 60000 image deflates to about 440 KB.
        {"huge.png", ZeroPng(60000, 60000, 1, 0, 60000u * (1 + 60000 / 8)), 0, "60000x60000"},
        // 64 x 64 in its header, about 500 MB of image data: only the 64 rows are inflated.
        {"inflating.png", ZeroPng(64, 64, 8, 6, 504u << 20), 64, ""},
        {"truncated.png", goodPng.substr(0, goodPng.size() / 2), 0, "Cannot decode"},
        {"truncated.jpg", goodJpeg.substr(0, goodJpeg.size() - 10), 0, "ends early"},
        // Headers promising more rows than the data holds.
        {"lying.png", ZeroPng(40, 300, 8, 6, RgbaRawBytes(40, 30)), 0, "Cannot decode"},
        {"lying.jpg", FlatJpeg(48, 320, 3, FlatScanBytes(48, 32, 3)), 0, "ends early"},
        {"bad-crc.png", goodPng.substr(0, 30) + '\x55' + goodPng.substr(31), 0, "CRC"},
        {"picture.gif", Gif(), 0, "Not a PNG or JPEG"},
        {"png-named.jpg", goodPng, 40, ""},
    };
}

PictureOptions HostileLimits() {
    PictureOptions limits;
    limits.maxBytes = 2 * 1024 * 1024;
    limits.maxWidth = 1024;
    limits.maxHeight = 512;
    return limits;
}

TEST(HostilePictures, EachIsRefusedOrDecodedWithinTheLimitsWithoutHoldingUpThePollingThread) {
    const std::vector<HostileCase> cases = HostileCases();
    std::map<std::string, std::string> served;
    for (const HostileCase& c : cases) {
        served.emplace(c.name, c.bytes);
    }
    PictureServer server(served);
    CurlHttpClient client;
    const PictureOptions limits = HostileLimits();
    constexpr int kRounds = 3;  // as the adverts refresh: the same pictures again and again
    struct Record {
        int calls = 0;
        bool onPollingThread = true;
        PictureResult result;
    };
    std::vector<Record> records(cases.size() * kRounds);
    const auto pollingThread = std::this_thread::get_id();
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Record& record = records[round * cases.size() + i];
            client.GetPicture(server.Url(cases[i].name), limits,
                              [&record, pollingThread](const PictureResult& result) {
                                  ++record.calls;
                                  record.onPollingThread &=
                                      std::this_thread::get_id() == pollingThread;
                                  record.result = result;
                              });
        }
    }
    std::chrono::nanoseconds longestCpu{0};
    std::chrono::nanoseconds longestWall{0};
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (client.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        const auto cpuBefore = ThreadCpuTime();
        const auto wallBefore = std::chrono::steady_clock::now();
        client.Poll();
        longestCpu = std::max(longestCpu, ThreadCpuTime() - cpuBefore);
        longestWall = std::max(longestWall, std::chrono::steady_clock::now() - wallBefore);
        std::this_thread::sleep_for(1ms);
    }
    std::printf("longest Poll on the polling thread: %.2f ms of its CPU time, %.2f ms wall time\n",
                std::chrono::duration<double, std::milli>(longestCpu).count(),
                std::chrono::duration<double, std::milli>(longestWall).count());
    // The thread's own CPU time, not the wall clock: a loaded machine may preempt the thread, but
    // only work done on it counts here. A decode of any of these on the thread would take far
    // longer than a frame.
    EXPECT_LT(longestCpu, 20ms);

    for (std::size_t n = 0; n < records.size(); ++n) {
        const HostileCase& c = cases[n % cases.size()];
        const Record& record = records[n];
        SCOPED_TRACE(c.name + " (" + std::to_string(c.bytes.size()) + " bytes)");
        EXPECT_EQ(record.calls, 1);
        EXPECT_TRUE(record.onPollingThread);
        const PictureResult& result = record.result;
        if (c.width == 0) {
            EXPECT_EQ(result.picture, nullptr);
            EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
            continue;
        }
        ASSERT_NE(result.picture, nullptr) << result.error;
        EXPECT_EQ(result.picture->Width(), c.width);
        EXPECT_LE(result.picture->Height(), limits.maxHeight);
    }
}

TEST(DecodePicture, PixelsOfEveryLayoutComeOutAsStraightRgba) {
    // Grey PNG: zero bytes are black; the flat JPEG's blocks are mid grey.
    const std::string grey = ZeroPng(3, 2, 8, 0, 2 * (1 + 3));
    const std::string png = grey;
    const PictureResult fromPng =
        DecodePicture({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, {});
    ASSERT_NE(fromPng.picture, nullptr) << fromPng.error;
    EXPECT_EQ(fromPng.picture->At(2, 1), (Rgba8{0, 0, 0, 255}));
    const std::string jpeg = FlatJpeg(9, 9, 3, FlatScanBytes(9, 9, 3));
    const PictureResult fromJpeg =
        DecodePicture({reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()}, {});
    ASSERT_NE(fromJpeg.picture, nullptr) << fromJpeg.error;
    EXPECT_EQ(fromJpeg.picture->Width(), 9);
    EXPECT_EQ(fromJpeg.picture->At(8, 8), (Rgba8{128, 128, 128, 255}));
}

TEST(DecodePicture, LimitsOnFileBytesAndDecoderMemoryHoldAsWellAsOnPixels) {
    const std::string png = ZeroPng(256, 256, 8, 6, RgbaRawBytes(256, 256));
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    PictureOptions tight;
    tight.maxBytes = png.size() - 1;
    EXPECT_NE(DecodePicture(bytes, tight).error.find("larger than"), std::string::npos);
    tight = {};
    tight.maxDecodedBytes = 100000;  // the image's rows take 256 x 1025 bytes
    const PictureResult refused = DecodePicture(bytes, tight);
    EXPECT_EQ(refused.picture, nullptr);
    EXPECT_NE(refused.error.find("bytes to decode"), std::string::npos) << refused.error;
    EXPECT_NE(DecodePicture(bytes, {}).picture, nullptr);
}

TEST(FakeHttpClient, PicturesComeFromScriptedBytesDecodedOffThePollingThread) {
    FakeHttpClient fake;
    fake.SetBody("http://host/icon.png", ZeroPng(3, 2, 8, 6, RgbaRawBytes(3, 2)));
    PictureResult result;
    int calls = 0;
    fake.GetPicture("http://host/icon.png", {}, [&](const PictureResult& r) {
        ++calls;
        result = r;
    });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (fake.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        fake.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result.picture) << result.error;
    EXPECT_EQ(result.picture->Width(), 3);
}

}  // namespace
}  // namespace engine
