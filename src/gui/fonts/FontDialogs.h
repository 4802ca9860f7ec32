#pragma once
// The two dialogs around the fonts frame: the test copy of the Fonts page
// (TfrmDownFonts) and the paper-roll / ribbon key download (TfrmDownPaperRollKey).

#include "fonts/TfraDownFonts.h"

#include <QDialog>

class TfraDownPaperRollKey;

class TfrmDownFonts : public QDialog
{
    Q_OBJECT
public:
    TfrmDownFonts(const FontsFrameHost &host, QWidget *parent = nullptr);
    TfraDownFonts *Frame() const { return m_frame; }

protected:
    void reject() override;

private:
    TfraDownFonts *m_frame;
};

class TfrmDownPaperRollKey : public QDialog
{
    Q_OBJECT
public:
    /// `mode`: 2 paper roll, 3 ribbon.
    TfrmDownPaperRollKey(const FontsFrameHost &host, int mode, QWidget *parent = nullptr);
    TfraDownPaperRollKey *Frame() const { return m_frame; }

protected:
    void reject() override;

private:
    TfraDownPaperRollKey *m_frame;
};
