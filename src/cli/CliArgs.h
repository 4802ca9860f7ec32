#pragma once
// Small parsers for command arguments: numbers checked against a value kind's
// range, vocabulary names given bare, flags among positional arguments.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

/// An unsigned number (decimal, or 0x hexadecimal) no greater than `max`.
std::optional<quint64> ParseUnsigned(const QString &text, quint64 max);

/// The key kind named byte|word|dword|text|block, or 0 when unknown.
int ParseKeyKind(const QString &name);

/// `text` for a message line: control characters shown as \xNN instead of acting.
QString PrintableText(const QString &text);

/// Removes `flag` from `args`; true when it was there.
bool TakeFlag(QStringList &args, const QString &flag);
/// Removes `option VALUE` from `args`; the value, or nothing. `missing` is set when
/// the option was given without a value.
std::optional<QString> TakeOption(QStringList &args, const QString &option, bool *missing = nullptr);
