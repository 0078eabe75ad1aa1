#pragma once

#include "platform/platform.h"

#include <QStringList>

#include <stdexcept>

namespace corvena {

/// What the command line asks for.
struct Options {
    Host host;
    QString scene; ///< Opened in place of the splash scene.
    QStringList modules;
    bool wantsHelp = false;
};

/// Its message is one line for the user.
struct BadOption : std::runtime_error {
    explicit BadOption(const QString& message) : std::runtime_error(message.simplified().toStdString()) {}
};

/// `arguments` come without the program's name. Throws `BadOption`, like the two below.
[[nodiscard]] Options parseOptions(const QStringList& arguments);
[[nodiscard]] Connection parseConnection(const QString& kind);
[[nodiscard]] LocationEvent parseFix(const QString& latitude, const QString& longitude);

/// For an entry point: on a bad option or a call for help it prints what there is to say and ends the
/// process. `moreHelp` follows the list of options.
[[nodiscard]] Options optionsOrExit(const char* program, const QStringList& arguments,
                                    const char* moreHelp = "");

[[nodiscard]] QStringList argumentsOf(int argc, char** argv);

} // namespace corvena
