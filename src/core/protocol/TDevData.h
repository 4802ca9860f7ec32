#pragma once
// Results of the last full parameter read that the main window keeps; reset before
// every full read.

#include <QString>

class TDevData
{
public:
    enum PaperWidthState : int { NotRead = 0, Read = 1, Failed = 2 };

    int PaperWidthStatus = NotRead;
    QString Text;
    int SecondStatus = 0;
    QString Version = QStringLiteral("1.0.0.0");

    void Reset() { *this = TDevData(); }
};
