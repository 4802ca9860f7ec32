#pragma once
// What happens when an option store or record file cannot be read or written: the
// store says so through one handler, so the window can put it on its status line and
// the command line on stderr. A setting that cannot be kept is never dropped silently.

#include <QString>

#include <functional>

struct StoreProblem {
    enum class Kind {
        /// The file exists but cannot be read; its settings are not in use.
        Unreadable,
        /// A save failed (read-only file or folder, a folder in the way, a full disk).
        NotWritten,
        /// A language file without texts for `language`; the default language is used.
        LanguageUnusable,
        /// A record file (the flight recorder) cannot be written; recording stops for the run.
        RecordStopped,
    };
    Kind kind = Kind::NotWritten;
    QString path;
    /// Where an unreadable file was moved before defaults replaced it; empty otherwise.
    QString keptAs;
    /// The LCID of a language without texts.
    QString language;
};

using StoreProblemHandler = std::function<void(const StoreProblem &)>;

/// Installs the handler; an empty one restores the default (a line on stderr). The
/// handler may be called from any thread; it first hears what was reported while no
/// handler was installed.
void SetStoreProblemHandler(StoreProblemHandler handler);
/// Passes a problem to the handler, each distinct problem once per run.
void ReportStoreProblem(const StoreProblem &problem);
/// The English line the command line prints.
QString DescribeStoreProblem(const StoreProblem &problem);
