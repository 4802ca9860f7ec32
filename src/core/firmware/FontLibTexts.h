#pragma once
// The texts of a font-library download, looked up by language key, and the end texts
// both ways share: "Download success!" and "Download failed! Restart the printer".

#include <QString>

#include <functional>

struct FontLibTexts {
    /// Language lookup; the key itself when none is given (tests).
    std::function<QString(const QString &key)> lookup = [](const QString &key) { return key; };

    QString text(const char *key) const;
    /// The word space of the language files (kept between ones there so it survives).
    QString space() const;
    QString success() const;
    /// The failure text; with "restart the printer" once the port had been opened.
    QString failure(bool portOpened) const;
    /// A reason followed by the failure text.
    QString failure(const char *reasonKey, bool portOpened) const;
    /// "Sent {0} of {1}" filled in.
    QString progress(qint64 done, qint64 total) const;
};
