#pragma once
// What the display downloads need to know about the printer beyond the command layer:
// its model (for the protocol probe), its features and the language texts. Callers fill
// it from the feature table (ScreenPrinterOfModel); tests by hand.

#include <QString>

#include <functional>

struct ScreenPrinter {
    QString model;
    std::function<bool(const QString &featureKey)> has = [](const QString &) { return false; };
    /// Text lookup by language key; the key itself when none is given.
    std::function<QString(const QString &key)> text = [](const QString &key) { return key; };

    /// `pattern` with its first "{n}" replaced by `value`.
    static QString fillFirst(QString pattern, int n, const QString &value)
    {
        const QString mark = QStringLiteral("{%1}").arg(n);
        const qsizetype at = pattern.indexOf(mark);
        return at < 0 ? pattern : pattern.replace(at, mark.size(), value);
    }
};

ScreenPrinter ScreenPrinterOfModel(const QString &baseModel);
