/*
 * Keeps the last lines joined in one ready text, which the handlers of fatal signals reach through
 * a file-wide pointer and write to standard error.
 */
#include "endurance/trail.h"

#include <unistd.h>

#include <csignal>
#include <numeric>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace corvena {
namespace {

constexpr size_t linesKept = 40;

const Trail* current = nullptr;

void printTrail() {
    if (current)
        std::ignore = ::write(STDERR_FILENO, current->report().data(), current->report().size());
}

void printTrailAndDie(int signal) {
    printTrail();
    // With the default action restored, raising the signal again ends the process by that signal
    // instead of calling this handler once more.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

Trail::Trail(int seed) : heading_("CORVENA_MONKEY_SEED=" + std::to_string(seed) + ", the last steps:\n") {
    current = this;
    std::signal(SIGABRT, printTrailAndDie);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer handles crashes itself, so it gets a callback instead of losing its signals.
    __sanitizer_set_death_callback(printTrail);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, printTrailAndDie);
#endif
}

Trail::~Trail() {
    current = nullptr;
}

void Trail::add(const QString& line) {
    lines_.push_back("  " + line.left(140).simplified().toStdString() + '\n');
    if (lines_.size() > linesKept)
        lines_.pop_front();
    // Until the first line is added the report is empty, without even the heading.
    report_ = std::accumulate(lines_.begin(), lines_.end(), heading_);
}

} // namespace corvena
