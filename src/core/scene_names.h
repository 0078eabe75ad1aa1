/*
 * Gives each scene name a constant, so that callers share one spelling. The compiler checks the
 * constant but not the text in it: a text that no scene bears leads to the main menu, so a scene
 * and its constant have to change together. The constants are character pointers, and == between
 * two of them compares addresses; make one side a QString to compare the texts.
 */
#pragma once

/// The names by which scenes open each other.
namespace corvena::scene {

inline constexpr auto splash = "screen_logo";
inline constexpr auto firstRunIntro = "screen_intro2";
inline constexpr auto updateIntro = "screen_intro3";
// Only the last digit tells this from olderDestinationChooser, which is screen_start1.
inline constexpr auto destinationChooser = "screen_start2";
inline constexpr auto settings = "settings";

// The final w is part of the name. Without it this text is formerMainMenu, and those of
// businessSitePage and beachList become olderBusinessSitePage and olderBeachList.
inline constexpr auto mainMenu = "screen_menu1w";
inline constexpr auto subcategoryList = "screen_menu2w";
inline constexpr auto businessListing = "screen_menu3w";
inline constexpr auto businessDetail = "screen_menu4w";
inline constexpr auto searchResults = "searchMenu";
inline constexpr auto allPromotions = "screen_promoAllw";

inline constexpr auto directionsPage = "screen_webFindw";
inline constexpr auto businessSitePage = "screen_webAnuncio1w";
inline constexpr auto webAdvertPage = "screen_webBanner";
inline constexpr auto informationPage = "screen_historyW";
inline constexpr auto linksPage = "webNexartStudio";
inline constexpr auto mapPage = "s_maps3w";

inline constexpr auto beachAreas = "screen_beaches2w";
inline constexpr auto beachList = "screen_beaches3w";
inline constexpr auto beachDetail = "screen_beaches4w";
inline constexpr auto photoGallery = "screen_fotos2w";
inline constexpr auto placesList = "s_maps2w";

// No live scene leads to the rest.

inline constexpr auto olderDestinationChooser = "screen_start1";
inline constexpr auto olderLanguageChooser = "screen_chooseLanguage";
inline constexpr auto olderHelp = "screen_info1";
inline constexpr auto categoryPromotions = "screen_promo3";
inline constexpr auto socialProfilePage = "scr_webMedia";
inline constexpr auto olderBusinessSitePage = "screen_webAnuncio1";
inline constexpr auto video = "appVideo";
// This one ends in w as well, so the letter does not mark the scenes in use; placesList differs by
// its s_ prefix.
inline constexpr auto olderPlacesList = "screen_maps2w";
inline constexpr auto mapImagePage = "screen_maps3";
inline constexpr auto olderBeachList = "screen_beaches3";

inline constexpr auto introSyncTest = "screen_intro1";
inline constexpr auto updatesSyncTest = "screen_updates";
inline constexpr auto deviceInformation = "screen_sysinfo";
inline constexpr auto networkInformation = "screen_sysinfo2";
inline constexpr auto articleTitles = "screen_titulos1";
inline constexpr auto eventsPage = "screen_webEvents1";
inline constexpr auto sceneTemplate = "testInfo";

/// Older scenes ask for the main menu by this name. Like any name that no scene bears, it leads there.
inline constexpr auto formerMainMenu = "screen_menu1";

} // namespace corvena::scene
