/*
 * Shows language buttons, a main button and a text on location services, and applies a tapped
 * language on the spot without leaving. didShow makes the controls first, because markLanguage
 * writes to gpsTitle_ and showGpsData measures its room between gpsTitle_ and mainButton_. A
 * repeating timer then renews the location text if gpsOn is set. The page leaves by goHome or
 * leadOn, and both look at the catalogue to choose the scene.
 */
#include "shell/settings_page.h"

#include "core/screen_shape.h"

namespace corvena {
namespace {

// The wordings in these tables stand in the order Spanish, English, German, Italian, and the
// language ID picks one, so a new text has to keep that order.
constexpr Words title{"Ajustes", "Settings", "Einstellungen", "Impostazioni"};
constexpr Words startWord{"EMPEZAR", "START", "START", "INIZIO"};
constexpr Words locationLabel{
    "Servicios de localización:", "Location Services:", "Standortdienste:", "Servizi di localizzazione:"};
constexpr Words locationNotice{"Servicios de localización requeridos para distancias a ubicaciones!",
                               "Location Services required for distances to locations!",
                               "Standortdienste für Distanzen zu Standorten erforderlich!",
                               "Servizi di localizzazione necessari per distanze di posizioni!"};
constexpr Words locationNotice2{
    "Nota: Estimaciones de distancia a ubicaciones en los listados de categorías dadas como la de una línea "
    "recta.",
    "Note: Distance estimates to locations in the category listings given as that of a straight line "
    "('as the crow flies'.)",
    "Notiz: Abstandsschätzungen zu Orten in den Kategorienlisten sind in einer geraden Linie angegeben "
    "('in Luftlinie').",
    "Nota: Distanza stime a posizioni nella categoria elenchi dati come quella di una linea retta "
    "('in linea d'aria'.)"};
constexpr Words locationNotice3{
    "¡Activado! Puede deshabilitar el acceso a estos permisos en Configuración.",
    "Activated! You can disable access for these permissions in Settings.",
    "Aktiviert! Sie können den Zugriff für diese Berechtigungen in den Einstellungen deaktivieren.",
    "Attivato! Puoi disabilitare l'accesso per queste autorizzazioni nelle Impostazioni."};
constexpr int chosenIcon = 102;

} // namespace

SettingsPage::SettingsPage(App& app, Visit& visit) : Page(app, visit) {
    app.gps1.fillPlaceholder();
}

void SettingsPage::load(App& app) {
    app.platform.scenes.setRebuild(false);
    setShapeFlags(app.mydata);
    app.initDeviceFamily();
}

void SettingsPage::didShow() {
    titleBar_.keepInFront(0ms);
    // The new subscription takes the place of the one held in location_, so the page keeps a
    // single one across resumes.
    visit.onResume([this] { location_ = app.gps1.listen(); });
    titleBar_.addHome([this] { goHome(); });
    titleBar_.setTitle({.text = title[mydata.langID]});

    const qreal width = mydata._W - 40;
    // The buttons get 39% of the body's height, but at most 230: a body of 500 gives 195, one of
    // 700 gives 230.
    const QRectF languages =
        layout.centred(layout.body.top() + 14, width, std::min(0.39 * layout.body.height(), 230.0));
    languageButtons_ = addLanguageButtons(*this, languages, [this](int langID) { selectLanguage(langID); });
    mainButton_ = addMainButton(*this, layout.centred(layout.screen.bottom() - 62, width, 48), !canGoBack_,
                                [this] { leadOn(); });
    gpsTitle_ = controls.label({.name = "gpsTitle",
                                .rect = layout.centred(languages.bottom() + 10, width, 28),
                                .font = MyData::font1B,
                                .align = Align::Left,
                                .fadeIn = 1000ms});
    // gpsTitle_ has no caption until this call.
    markLanguage();
    visit.after(1000ms, [this] { showGpsData(); });
    location_ = app.gps1.listen();
}

// Static, so it works from mydata alone. The values logged are those in force on leaving, after
// any change of language.
void SettingsPage::didHide(App& app) {
    app.platform.analytics.logEvent(
        "settings, s2", {{"island", QString::number(app.mydata.provincia)}, {"language", app.mydata.lang}});
}

void SettingsPage::selectLanguage(int langID) {
    chooseLanguage(app, langID);
    // markLanguage compares against mydata.lang, so it has to follow chooseLanguage.
    markLanguage();
    showGpsData();
    if (!catalogue_.exists())
        mainButton_.setCaption(startWord[langID]);
}

void SettingsPage::markLanguage() {
    for (int id = 1; const Control& button : languageButtons_) {
        const bool chosen = languageCodes[id++] == mydata.lang;
        button.setIcon(chosen ? chosenIcon : 0);
        button.setInk(chosen ? QColor(Qt::white) : QColor(176, 196, 208));
        button.setFill(chosen ? QColor(17, 110, 114) : mydata.color.navy);
    }
    gpsTitle_.setCaption(locationLabel[mydata.langID]);
}

void SettingsPage::goHome() {
    copyAlertTitleAndNoInternet(mydata);
    if (catalogue_.exists())
        gotoScene(scene::mainMenu, Effect::FromRight);
    else
        gotoScene(scene::firstRunIntro, Effect::FromLeft);
}

void SettingsPage::leadOn() {
    // Going back needs a catalogue both now and when the page was constructed; one that appeared
    // in between still leads to the intro. lastPage is read at the tap, not 50 ms later.
    visit.after(50ms, catalogue_.exists() && canGoBack_ ? opens(mydata.lastPage, Effect::FromRight)
                                                        : opens(scene::firstRunIntro, Effect::FromLeft));
}

void SettingsPage::showGpsData() {
    const QString status = getGpsData();
    const QRectF room(gpsTitle_.rect().bottomLeft(), mainButton_.rect().topRight() - QPointF(0, 10));
    const Control text =
        controls.text({.name = "gpsData1",
                       .rect = room,
                       .theme = MyData::theme2,
                       .caption = app.gps1.lastFix() ? status : locationNotice[mydata.langID],
                       .fontSize = 14,
                       .align = Align::Left,
                       .fadeIn = 1000ms});

    // Each call makes its own text and timer. Without the cancel, the timer of an earlier call
    // would go on writing to the text it captured.
    timerGps2_.cancel();
    // The first caption is the notice as long as there is no fix. With gpsOn set, the timer puts
    // the status there after 3 seconds, fix or not.
    if (mydata.gpsOn)
        timerGps2_ = visit.every(3000ms, [this, text] { text.setCaption(getGpsData()); });
}

QString SettingsPage::getGpsData() {
    app.gps1.fillPlaceholder();
    return mydata.gpsOn ? locationNotice3[mydata.langID] + "\n\n\n" + locationNotice2[mydata.langID]
                        : locationNotice[mydata.langID];
}

} // namespace corvena
