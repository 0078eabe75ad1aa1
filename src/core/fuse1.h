#pragma once

#include "core/mydata.h"
#include "platform/device.h"
#include "platform/display/text.h"
#include "platform/lifetime.h"
#include "platform/scene.h"

namespace corvena {

class Platform;
struct Settings;

/// The services that all scenes share. Their timers and animations need no stash here: a `Visit` owns them.
class Fuse1 {
public:
    struct TableViewColors {
        QColor rowColor;
        QColor rowColorOver;
        QColor lineColor;
    };
    struct TextRows {
        int numRows;
        qreal height;
    };
    enum class Copy { NoSource, Kept, Failed, Done };

    static constexpr Words languageWord{"Idioma", "Language", "Sprache", "Lingua"};

    Fuse1(Platform& platform, const Settings& settings, MyData& mydata);

    /// Also brings `msg1` to `msg3` into the current language.
    Connection checkNetworkStatus();
    void copyAlertTexts();
    /// The reachability probe; it blocks.
    [[nodiscard]] bool checkInternet() const;

    /// The no-internet alert and the network-error alert. Their "OK" opens the main menu.
    void createAlertBox2(Effect effect = Effect::FromTop) const { alertToMainMenu(mydata_.msg2, effect); }
    void createAlertBox3() const { alertToMainMenu(mydata_.msg3, Effect::FromTop); }

    [[nodiscard]] bool fileExists(const File& file) const;
    /// Copies a resource on the disk's thread, then tells `then` on this one how that went. Whatever goes
    /// wrong, the destination stays as it was.
    void copyFile2(const QString& source, bool sourcePresent, const File& destination, bool overwrite,
                   std::function<void(Copy)> then = {}) const;

    /// Measures the text as it would wrap at the width of its rectangle.
    [[nodiscard]] TextRows getTextRowsHeight(TextSpec text) const;

    [[nodiscard]] static QString utf8_encode(const QByteArray& latin1) { return QString::fromLatin1(latin1); }

    const TableViewColors tableViewColors;

private:
    void alertToMainMenu(const QString& text, Effect effect) const;

    Platform& platform_;
    const Settings& settings_;
    MyData& mydata_;
    /// Tells the user when no program here takes a call or a mail.
    Subscription refusals_;
};

} // namespace corvena
