#pragma once
// Bluetooth names as the printer's Bluetooth module takes them. Printers with
// "FTNNo_Bluetooth_0_NameCode1" take the name's UTF-8 bytes in URL form encoding.

#include <QByteArray>
#include <QString>

/// URL form encoding: digits, ASCII letters, "@" and ! $ ' ( ) * - . _ stay, a space
/// becomes "+", every other byte "%" and two upper-case hexadecimal digits.
QByteArray FormEncodeName(const QString &name);
/// The reverse: "+" is a space, "%XX" a byte; the bytes are UTF-8.
QString FormDecodeName(const QByteArray &bytes);
