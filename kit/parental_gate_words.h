// The parental gate's words, one table per language: the gate writes its number as words so that
// only someone who reads can pass it. Another language is another row of the table.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct ParentalGateWords {
    std::string_view language;                // "en"
    std::array<std::string_view, 10> digits;  // "zero" .. "nine"
    std::string_view separator;               // between two digits' words
    std::string_view prompt;                  // the line above the number
};

// The language the build is written in.
inline constexpr std::string_view kBuildLanguage = "en";

// The row of `language`; an unknown language falls back to English with a log line.
const ParentalGateWords& ParentalGateWordsFor(std::string_view language);
// `digits` ("729") as words ("seven, two, nine"); characters that are not digits are skipped.
std::string NumberInWords(const ParentalGateWords& words, std::string_view digits);
// The digits a text of words spells, in order ("seven, two, nine" -> "729"); words that name no
// digit are skipped.
std::string DigitsOfWords(const ParentalGateWords& words, std::string_view text);
