#pragma once
// The tutorial's steps by name. The whole tutorial state is the ledger counter HuongDan; each
// hook in the game acts when the counter equals its step, and showing the next hand moves the
// counter on by one. A name says which action the step waits for (kPlotBought: the counter while
// the crop plot is being bought); the comment says where the hand goes next.
namespace olv::tut {

inline constexpr int kStart = 1;                 // hand on the shop button
inline constexpr int kShopOpensForPlot = 2;      // hand on the crop plot entry
inline constexpr int kPlotEntryChosen = 3;       // hand on buy with money
inline constexpr int kPlotBought = 4;            // hand on Confirm
inline constexpr int kPlotConfirmed = 5;         // hand on the locked land parcel
inline constexpr int kParcelTapped = 6;          // hand on the parcel's money button
inline constexpr int kParcelOpening = 7;         // hand on the new plot
inline constexpr int kEmptyPlotTapped = 8;       // hand on the plant button
inline constexpr int kCropPlanted = 9;           // hand on the crop
inline constexpr int kGrowingPlotTapped = 10;    // hand on finish now
inline constexpr int kCropFinished = 11;         // hand on the ripe crop
inline constexpr int kRipePlotTapped = 12;       // harvest; hand on the market house
inline constexpr int kOrderBoardOpens = 13;      // hand on the first order
inline constexpr int kOrderChosen = 14;          // hand on ship
inline constexpr int kOrderSent = 15;            // hand on the shop button
inline constexpr int kShopOpensForHouse = 16;    // hand on the house entry
inline constexpr int kHouseEntryChosen = 17;     // hand on buy with money
inline constexpr int kHouseBought = 18;          // hand on Confirm
inline constexpr int kHouseConfirmed = 19;       // hand on the mission button
inline constexpr int kMissionListOpens = 20;     // hand on the first mission's collect button
inline constexpr int kMissionCollectFirst = 21;  // 21 to 24: one mission reward after another
inline constexpr int kMissionCollectLast = 24;   // hand on the level-up dialog's close
inline constexpr int kLevelUpClosed = 25;        // hand on the shop button
inline constexpr int kShopOpensForPen = 26;      // hand on the chicken pen entry
inline constexpr int kPenEntryChosen = 27;       // hand on buy; the dragging hand on the pen
inline constexpr int kPenDragged = 28;           // hand on Confirm
inline constexpr int kPenConfirmed = 29;         // hand removed; when built, hand on the pen
inline constexpr int kPenTapped = 30;            // hand on feed
inline constexpr int kPenFed = 31;               // hand on the shop button
inline constexpr int kShopOpensForMill = 32;     // hand on the feed mill entry
inline constexpr int kMillEntryChosen = 33;      // hand on buy; the dragging hand on the mill
inline constexpr int kMillDragged = 34;          // hand on Confirm
inline constexpr int kMillConfirmed = 35;        // hand removed; when built, hand on the mill
inline constexpr int kMillTapped = 36;           // hand on the first product
inline constexpr int kProductChosen = 37;        // hand on produce
inline constexpr int kProductionStarted = 38;    // the truck returns at once; hand on it
inline constexpr int kTruckCollected = 39;       // the end of the tutorial

}  // namespace olv::tut
