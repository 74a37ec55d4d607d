/*
 * Turns the compact text and marks of a room row into usable values: the end angle, the list of
 * anchors, and the object names derived from a key.
 */
#include "house/room/item_data.h"

float ItemData::EndRotation() const {
    return END_ROT == kEndRotSameAsStart ? static_cast<float>(START_ROT) : END_ROT;
}

std::vector<std::string> ItemData::StartAnchors() const {
    return SplitList(START_POS_ANCHORS);
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > begin) {
            parts.emplace_back(text.substr(begin, end - begin));
        }
        // With no separator left, `end` is the text size, so this steps past it and ends the loop:
        // "a;b" visits 0, 2, then 4.
        begin = end + 1;
    }
    return parts;
}

std::string ItemNameOfKey(std::string_view key) {
    return std::string(key.substr(0, key.find('*')));
}

std::string FinishedLookName(std::string_view name) {
    std::string result(name);
    if (const auto at = result.find("_A"); at != std::string::npos) {
        result.replace(at, 2, "_B");
    }
    return result;
}
