/*
 * Takes the program from its command line to its exit status. `main` silences the libraries' log
 * and parses the arguments; `Run` restores the document and prints the findings, and complaints go
 * to standard error.
 */
#include <csignal>
#include <iostream>
#include <new>
#include <string>

#include <glib.h>

#include "viewer/failure.h"
#include "viewer/restore.h"

namespace viewer {
namespace {

// These are the exit statuses 0, 1 and 2.
enum ExitStatus { kSuccess, kFailure, kWrongUsage };

ExitStatus Complain(ExitStatus status, const std::string& message) {
    std::cerr << "drevanox-viewer: " << Printable(message) << '\n';
    return status;
}

// The findings are declared outside the `try`, so whatever was gathered before a failure is still
// there to report.
ExitStatus Run(const Request& request) {
    Findings findings;
    std::string failure;
    try {
        Restore(request, findings);
    } catch (const Failure& error) {
        failure = error.what();
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    }

    // JSON is printed even after a failure, the summary only after a success.
    if (request.json) {
        std::cout << Report(findings, request.annotations);
    } else if (failure.empty()) {
        std::cout << Summary(findings, request.annotations);
    }
    // Flushing brings a failed write to light while the status can still change; an earlier
    // failure keeps its own message.
    if (!std::cout.flush() && failure.empty()) failure = CannotWrite("standard output").what();
    return failure.empty() ? kSuccess : Complain(kFailure, request.document.string() + ": " + failure);
}

}  // namespace
}  // namespace viewer

int main(int count, char** arguments) {
    using namespace viewer;
    // A write beyond the size limit for files is to fail like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    // Pango and gdk-pixbuf would remark on what a document holds.
    g_log_set_writer_func([](GLogLevelFlags, const GLogField*, gsize, gpointer) { return G_LOG_WRITER_HANDLED; },
                          nullptr, nullptr);
    try {
        const std::optional<Request> request = ParseCommandLine(count, arguments);
        return request ? Run(*request) : kSuccess;
    } catch (const UsageError& error) {
        return Complain(kWrongUsage, std::string(error.what()) + " (see --help)");
    } catch (const std::exception& error) {
        return Complain(kFailure, error.what());
    }
}
