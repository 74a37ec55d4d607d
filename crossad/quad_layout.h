// Quad layout: the page and slot arithmetic of the paged advert grid.
//
// Page 1 has 6 slots (one large, five small), every further page 9 (three by three); pages sit
// kQuadPageWidth apart. Positions and sizes are in canvas units relative to the page centre.
// Pure functions.
#pragma once

namespace CrossAd {

inline constexpr float kQuadPageWidth = 900.0f;
inline constexpr int kQuadFirstPageSlots = 6;
inline constexpr int kQuadPageSlots = 9;

struct QuadSlot {
    float x = 0;
    float y = 0;
    float size = 0;
};

// Pages for `adCount` adverts: 1 below 7, else 1 + ceil((adCount - 6) / 9).
int QuadPageCount(int adCount);
// Entries of the item table: `adCount` on a single page, else 9 * pages - 3.
int QuadItemCount(int adCount, int pages);
// Slots of page `page` (1-based).
int QuadSlotsOnPage(int page);
// The overall item number of slot `slot` of page `page` (1-based).
int QuadItemNumber(int page, int slot);
// The place and square size of slot `slot` of page `page`; a zero slot when out of range.
QuadSlot QuadSlotLayout(int page, int slot);

}  // namespace CrossAd
