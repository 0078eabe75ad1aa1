#pragma once

#include "core/words.h"
#include "platform/files.h"

#include <QColor>

#include <chrono>
#include <optional>

namespace corvena {

/// Island codes, as the publisher numbers them.
namespace island {
inline constexpr int corvena = 1;
inline constexpr int quilena = 2;
inline constexpr int both = 3;
} // namespace island

/// A position as the texts that go into a directions link.
struct PositionText {
    QString latitude;
    QString longitude;

    bool operator==(const PositionText&) const = default;
};

/// The look that the template scene offers to scenes made from it.
struct TemplatePalette {
    bool showAnswerType = true;
    QColor color1{28, 151, 155}, color2{0, 33, 73}, color3{206, 220, 225};
    QColor bColor{17, 110, 114}, bColor2{24, 96, 180}, bColor3{125, 144, 155};
    QColor bColorG{17, 120, 70}, bColorR{200, 52, 40};
    QColor tColor{255, 255, 255}, tColor2{230, 230, 255}, tColor3{26, 26, 51};
    qreal fx1 = 1;
    qreal iconSize1 = 28;
    std::chrono::milliseconds blockTimer{1000};
};

/// The state that the scenes share for one run. Nothing of it is stored, and nothing is cleared on a scene
/// change: a scene writes what the next one reads, and a field keeps its value until it is overwritten.
struct MyData {
    // The screen, in content units unless said.
    qreal _W = 0, _H = 0;   ///< The content area.
    qreal _WA = 0, _HA = 0; ///< The whole screen.
    int _WP = 0, _HP = 0;   ///< The screen in pixels.
    qreal _SX = 0, _SY = 0; ///< Content units per pixel.
    qreal _WV = 0, _HV = 0; ///< The viewable part of the content area.
    qreal _TCH = 18;        ///< How far below the top edge the title-bar buttons stand.
    qreal xScaleFactor = 1;
    bool screen2 = false; ///< A tall screen.
    bool screenW = false; ///< A short, wide screen.
    bool isTablet = false;
    bool iPhone4 = false;
    QString device; ///< "apple" or "android".

    // The look.
    static constexpr int fontSize1 = 22;
    static constexpr auto font1 = "GOTHIC.TTF";
    static constexpr auto font1B = "GOTHICB.TTF";
    static constexpr auto font1I = "GOTHICI.TTF";
    static constexpr auto theme = "theme_3";
    static constexpr auto theme2 = "theme_6";
    static constexpr auto imagePath = "images/";
    struct Palette {
        QColor teal{28, 151, 155};
        QColor navy{0, 33, 73};
        QColor pale{206, 220, 225};
    };
    const Palette color{};
    static constexpr bool webNoBackground = true;

    // Where the publisher keeps things.
    QString PHPfiles2;
    QString PHPfiles; ///< The older endpoints; may be empty.
    QString serverImages;
    QString countImages;
    QString videos1;
    QString publicidadImages;
    QString promoImg2;
    static constexpr auto webPrefix = "http://";
    QString appVer;

    // The user's choices.
    QString lang = "en";
    int langID = language::english;
    int provincia = island::corvena;
    bool nearMe = true;
    bool pixKeep = false; ///< A cached picture is used instead of a new download.

    // Location.
    bool gpsOn = true;
    /// The last fix, or the settings scene's placeholder. Measure and route from `Gps1::lastFix` only.
    std::optional<PositionText> gpsInfo;
    static constexpr double gpsAccLimit = 4; ///< A position is usable when its grade is above this.

    // Shared texts.
    static constexpr Words alertTitle{"Alerta !", "Alert!", "Achtung !", "Attenzione !"};
    static constexpr Words noInternet{"No hay Internet !", "There is no Internet connection !",
                                      "Es gibt kein Internet !", "No Internet !"};
    static constexpr Words networkError{"Error de red !", "Network Error !", "Netzwerk Fehler !",
                                        "Errore di Rete !"};
    QString msg1, msg2, msg3; ///< Those three, in the language of the last network status check.
    static constexpr Words byAppointment{"Con cita previa", "By appointment", "Nach Vereinbarung",
                                         "Con appuntamento"};
    static constexpr Words nearMeText{"Cerca de mi", "Near me", "In meiner Nähe", "Vicino a me"};
    static constexpr struct {
        Words prompt, title;
    } locationMsg{{"Active los servicios de localización", "Please turn on location services",
                   "Bitte schalten Sie die Standortdienste ein", "Attiva i servizi di localizzazione"},
                  {"Tu GPS no está activado", "Your GPS is not activated", "Ihr GPS ist nicht aktiviert",
                   "Il tuo GPS non è attivato"}};
    static constexpr struct {
        Words button, title;
    } promoBannerText{{"Ver todas las PROMOCIONES", "See all PROMOTIONS", "Siehe alle SONDERANGEBOTE",
                       "Vedere tutte le PROMOZIONI"},
                      {"Promociones", "Promotions", "Sonderangebote", "Promozioni"}};
    static constexpr struct {
        Words beaches, photos;
    } addCategory{{"Playas", "Beaches", "Strände", "Spiagge"}, {"Fotos", "Photos", "Fotos", "Fotos"}};

    // What was chosen: the category, the second level, then the business or beach.
    QString choiceID;
    QString choice1 = "0";
    bool subCat = false;
    QString choice2aID;
    QString choice2ID;
    QString choice2;
    QString choice3ID;
    QString choice3;
    std::optional<QString> nextTitle;
    std::optional<double> lat, lon, acc;
    int changeItem = 0; ///< Row numbers count from 1.
    int lastSelect = 0;
    std::optional<int> lastAdv;
    bool lkLocal = false; ///< The user left a detail by its back button.

    // What a web page scene shows.
    QString aTitle;
    QString anuncioWeb;
    QString webFind;
    std::optional<QString> webUrl;
    QString webMedia;
    QString URL1;
    QString webTitle;
    QString mapURL;

    // The ways back.
    QString lastPage;
    QString lastScreen;
    QString backMenu;

    // The search.
    bool searchActive = false;
    QString searchWord;
    std::optional<int> searchLineX;

    // The legacy scenes.
    QString choice1e;                               ///< The title of the chosen edition.
    QString choiceTID, choice1t;                    ///< The id and title of the chosen article.
    std::optional<TemplatePalette> templatePalette; ///< Set once the template scene has been loaded.
};

/// One of the app's own pictures.
[[nodiscard]] inline File appImage(const QString& name) {
    return File::resource(MyData::imagePath + name);
}

} // namespace corvena
