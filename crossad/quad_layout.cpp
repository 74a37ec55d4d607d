/*
 * Maps advert counts to pages and slots to item numbers and positions. The formulas all rest on 6
 * slots on page 1 and 9 on later ones, so they must change together.
 */
#include "crossad/quad_layout.h"

#include <array>

namespace CrossAd {

namespace {

constexpr std::array<QuadSlot, kQuadFirstPageSlots> kFirstPage{{
    {-110, 110, 360},
    {240, 240, 160},
    {240, 0, 160},
    {-240, -240, 160},
    {0, -240, 160},
    {240, -240, 160},
}};
constexpr std::array<float, 3> kColumnX{-240, 0, 240};
constexpr std::array<float, 3> kRowY{240, 0, -240};

}  // namespace

int QuadPageCount(int adCount) {
    if (adCount < 7) {
        return 1;
    }
    // Adding 8 before dividing rounds up: 15 adverts give 2 pages, 16 give 3.
    return 1 + (adCount - 6 + kQuadPageSlots - 1) / kQuadPageSlots;
}

int QuadItemCount(int adCount, int pages) {
    // Several pages count every slot, filled or not: 7 adverts on 2 pages give 15.
    return pages == 1 ? adCount : kQuadPageSlots * pages - 3;
}

int QuadSlotsOnPage(int page) {
    return page == 1 ? kQuadFirstPageSlots : kQuadPageSlots;
}

int QuadItemNumber(int page, int slot) {
    // Page 2 starts at 0 + 18 - 12 = 6, right after page 1's items 0 to 5.
    return page == 1 ? slot : slot + kQuadPageSlots * page - 12;
}

QuadSlot QuadSlotLayout(int page, int slot) {
    if (page < 1 || slot < 0 || slot >= QuadSlotsOnPage(page)) {
        return {};
    }
    if (page == 1) {
        return kFirstPage[static_cast<std::size_t>(slot)];
    }
    return {kColumnX[static_cast<std::size_t>(slot % 3)], kRowY[static_cast<std::size_t>(slot / 3)],
            160};
}

}  // namespace CrossAd
