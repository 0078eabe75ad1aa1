/*
 * Runs the check-includes script with bash on a temporary source tree and compares its verdict
 * with the expected one. Each case puts a single include into a single file, so a refusal can come
 * only from that line. The cases spell the same forbidden include in several ways and add
 * permitted ones.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvena {
namespace {

/// Whether the include check passes a source tree of one file that holds one include.
bool passes(const QString& file, const QString& include) {
    const QTemporaryDir sources;
    // The script judges a file by its folder, so browse/detail/page.cpp needs its parent folders
    // first.
    QDir(sources.path()).mkpath(QFileInfo(file).path());
    QFile written(sources.filePath(file));
    if (!written.open(QIODevice::WriteOnly) || written.write(include.toUtf8() + '\n') < 0)
        return false;
    // Flushes the line to disk before the script reads it.
    written.close();
    QProcess check;
    // Lets the script's own messages show up in the test output.
    check.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    check.start("bash", {CORVENA_SOURCE_DIR "/scripts/check-includes", sources.path()});
    // The exit code means something only after a normal exit, so a crash or a timeout counts as
    // not passing.
    return check.waitForFinished() && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
}

TEST(CheckIncludes, FailsOnAnIncludeThatPointsTheWrongWayHoweverItIsWritten) {
    const struct {
        const char* file;
        const char* include;
        bool passes;
    } cases[] = {
        {"core/rules.cpp", R"(#include "patterns/page.h")", false},
        {"core/rules.cpp", R"(#include <patterns/page.h>)", false},
        {"core/rules.cpp", R"(#include "../patterns/page.h")", false},
        {"core/rules.cpp", R"(#include <core/../patterns/page.h>)", false},
        {"browse/list.cpp", R"(#include "../web/web_page.h")", false},
        {"core/rules.cpp", R"(#include <QQuickItem>)", false},
        {"patterns/page.cpp", R"(#include <core/mydata.h>)", true},
        {"browse/detail/page.cpp", R"(#include "../main_menu/main_menu.h")", true},
        {"core/rules.cpp", R"(#include "rules.h")", true},
        {"core/rules.cpp", R"(#include <QString>)", true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(passes(each.file, each.include), each.passes) << each.file << ": " << each.include;
}

} // namespace
} // namespace corvena
