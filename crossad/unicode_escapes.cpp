/*
 * One pass from left to right copies the text to the output and swaps each complete escape for
 * UTF-8 bytes. EscapeAt recognises an escape and gives its 16-bit code, the surrogate tests decide
 * whether a second escape belongs to it, and AppendUtf8 writes the result. The functions share no
 * state.
 */
#include "crossad/unicode_escapes.h"

#include <cstdint>

namespace CrossAd {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code of the escape at `at` ("\\u" + four hex digits), or -1.
long EscapeAt(std::string_view text, std::size_t at) {
    // The length test comes first, so the indexing stays inside the text; an `at` equal to the
    // size, as after a final high surrogate, gives -1.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') {
        return -1;
    }
    long code = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0) {
            return -1;
        }
        code = code * 16 + digit;
    }
    return code;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsHighSurrogate(long code) {
    return code >= 0xD800 && code <= 0xDBFF;
}
bool IsLowSurrogate(long code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

}  // namespace

std::string DecodeUnicodeEscapes(std::string_view body) {
    std::string out;
    // The output can't outgrow the input: six characters become at most three bytes, and a pair's
    // twelve become four.
    out.reserve(body.size());
    std::size_t i = 0;
    while (i < body.size()) {
        const long code = EscapeAt(body, i);
        if (code < 0) {
            out += body[i++];
            continue;
        }
        i += 6;
        if (IsHighSurrogate(code)) {
            const long low = EscapeAt(body, i);
            if (IsLowSurrogate(low)) {
                i += 6;
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                AppendUtf8(out, 0x10000 + ((static_cast<std::uint32_t>(code) - 0xD800) << 10) +
                                    (static_cast<std::uint32_t>(low) - 0xDC00));
                continue;
            }
        }
        // For a lone high surrogate only its own six characters are consumed, so an escape after
        // it is still decoded by the next round.
        const bool lone = IsHighSurrogate(code) || IsLowSurrogate(code);
        AppendUtf8(out, lone ? kReplacementCharacter : static_cast<std::uint32_t>(code));
    }
    return out;
}

}  // namespace CrossAd
