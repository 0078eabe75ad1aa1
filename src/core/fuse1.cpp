/*
 * Gathers the helpers for connection checks, file copies, text measuring and alerts on top of the
 * platform. The alert texts are copied into the shared `MyData` in the current language, and the
 * alert boxes read them from there, so a change of language reaches them with the next copy.
 */
#include "core/fuse1.h"

#include "core/scene_names.h"
#include "core/settings.h"
#include "platform/platform.h"

namespace corvena {
namespace {

constexpr Words noHandOver{"No hay ninguna aplicación aquí que pueda hacer llamadas o escribir correos.",
                           "No app here can make calls or write e-mails.",
                           "Hier gibt es keine App, die anrufen oder E-Mails schreiben kann.",
                           "Qui non c'è nessuna app che possa fare chiamate o scrivere e-mail."};

} // namespace

Fuse1::Fuse1(Platform& platform, const Settings& settings, MyData& mydata)
    : tableViewColors{mydata.color.navy, mydata.color.teal, mydata.color.teal}, platform_(platform),
      settings_(settings), mydata_(mydata),
      refusals_(platform.launcher.refused.listen([this](const QString&) {
          // The language is looked up when a call or a mail is refused, so a later switch is
          // followed.
          platform_.alerts.show({" ", noHandOver[mydata_.langID], "OK"});
      })) {
    // Fills the texts for an alert that is shown before the first `checkNetworkStatus`.
    copyAlertTexts();
}

Connection Fuse1::checkNetworkStatus() {
    copyAlertTexts();
    return platform_.device.connection();
}

void Fuse1::copyAlertTexts() {
    mydata_.msg1 = MyData::alertTitle[mydata_.lang];
    mydata_.msg2 = MyData::noInternet[mydata_.lang];
    mydata_.msg3 = MyData::networkError[mydata_.lang];
}

bool Fuse1::checkInternet() const {
    return probeHost(settings_.probe);
}

bool Fuse1::fileExists(const File& file) const {
    return platform_.files.exists(file);
}

void Fuse1::copyFile2(const QString& source, bool sourcePresent, const File& destination, bool overwrite,
                      std::function<void(Copy)> then) const {
    platform_.disk.run(
        [&files = platform_.files, source, sourcePresent, destination, overwrite] {
            // A missing source is reported first, whatever `overwrite` says.
            if (!sourcePresent)
                return Copy::NoSource;
            if (!overwrite)
                return Copy::Kept;
            const auto content = files.read(File::resource(source));
            return content && files.write(destination, *content) ? Copy::Done : Copy::Failed;
        },
        [then = std::move(then)](Copy copy) { callIfSet(then, copy); });
}

// Lays the text out on the overlay layer from a height of 0, so that the height comes from the
// text, and then measures a single space as one line. A height of 72 with lines of 24 gives 3
// rows; the rounding absorbs small differences.
Fuse1::TextRows Fuse1::getTextRowsHeight(TextSpec text) const {
    text.rect.setHeight(0);
    const Text probe = addText(platform_.display.overlayLayer(), text);
    const qreal height = probe.rect().height();
    probe.setText(" ");
    const qreal lineHeight = probe.rect().height();
    // The probe is a real text on the overlay layer and has to be taken off again.
    probe.remove();
    return {qRound(height / lineHeight), height};
}

void Fuse1::alertToMainMenu(const QString& text, Effect effect) const {
    platform_.alerts.show({" ", text, "OK", [&scenes = platform_.scenes, effect] {
                               scenes.gotoScene(scene::mainMenu, effect);
                           }});
}

} // namespace corvena
