#pragma once
// The download line of the paper-roll and ribbon keys: the fonts frame in key mode.
// It shows only the download line; in debug mode ">>" (btnUd) opens the font list
// below it as well.

#include "fonts/TfraDownFonts.h"

class TfraDownPaperRollKey : public TfraDownFonts
{
    Q_OBJECT
public:
    /// `mode`: 2 paper roll, 3 ribbon, anything else a font download.
    TfraDownPaperRollKey(const FontsFrameHost &host, int mode, QWidget *parent = nullptr);

    void btnUdClick();
    QPushButton *btnUd = nullptr;
};
