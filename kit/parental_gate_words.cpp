/*
 * Turns digits into words and words back into digits through one table row per language. A digit's
 * value is its index in the row's word list, so both directions depend on the order of that list.
 */
#include "kit/parental_gate_words.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"

namespace {

constexpr std::array<ParentalGateWords, 1> kTable{{
    {.language = "en",
     .digits = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
     .separator = ", ",
     .prompt = "Tap the number:"},
}};

// Bytes with the high bit set belong to UTF-8 letters outside ASCII and count as part of a word.
// The cast is needed because isalpha is undefined for negative values.
bool IsWordCharacter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0;
}

}  // namespace

const ParentalGateWords& ParentalGateWordsFor(std::string_view language) {
    const auto row = std::find_if(kTable.begin(), kTable.end(), [&](const ParentalGateWords& w) {
        return w.language == language;
    });
    if (row != kTable.end()) {
        return *row;
    }
    engine::Log::Write("Parental gate: no words for language " + std::string(language) +
                       ", using English");
    // The first row is the fallback, so English must stay first. The reference points into a
    // static table and remains valid for the whole run.
    return kTable.front();
}

std::string NumberInWords(const ParentalGateWords& words, std::string_view digits) {
    std::string text;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            continue;
        }
        // Testing the text, not the position, keeps a skipped leading character from leaving a
        // separator in front.
        if (!text.empty()) {
            text += words.separator;
        }
        text += words.digits[static_cast<std::size_t>(c - '0')];
    }
    return text;
}

std::string DigitsOfWords(const ParentalGateWords& words, std::string_view text) {
    std::string digits;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!IsWordCharacter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && IsWordCharacter(text[end])) {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        // Whole words are compared, with case: "seven" gives 7, but "Seven" and "seventy" give
        // nothing.
        const auto found = std::find(words.digits.begin(), words.digits.end(), word);
        if (found != words.digits.end()) {
            digits += static_cast<char>('0' + (found - words.digits.begin()));
        }
        at = end;
    }
    return digits;
}
