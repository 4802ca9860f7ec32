#pragma once
// The auto-template column of the Files page: the list lsbAutoTmp with get, print,
// delete and the auto-label switch, whose caption says what a click will do.

#include "files/AutoTemplates.h"
#include "files/FilesEnv.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class AutoTemplateColumn : public QWidget
{
    Q_OBJECT
public:
    explicit AutoTemplateColumn(FilesEnv env, QWidget *parent = nullptr);

    void ApplyTexts();
    /// Offered or not for the current printer (the buttons are disabled when not).
    void SetOffered(bool offered);
    /// Shows a list read elsewhere (after a download).
    void ShowList(const AutoTemplateList &stored);
    /// Reads the list and the switch again.
    void btnGetAutoTmpClick();
    void btnPrintAutoTmpClick();
    void btnDeleteAutoTmpClick();
    void btnSwitchAutoformClick();
    /// True while the switch caption offers to switch the mode off.
    bool SwitchShowsOff() const { return m_switchOn; }

    QListWidget *lsbAutoTmp;
    QPushButton *btnGetAutoTmp;
    QPushButton *btnPrintAutoTmp;
    QPushButton *btnDeleteAutoTmp;
    QPushButton *btnSwitchAutoform;

private:
    QString selectedName() const;
    void setSwitchCaption(bool on);
    void updateEnabled();

    FilesEnv m_env;
    QLabel *m_title;
    AutoTemplateList m_list;
    bool m_switchOn = false;
    bool m_offered = true;
    bool m_busy = false;
};
