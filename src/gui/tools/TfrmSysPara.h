#pragma once
// The system-options window: one combo per option, filled from its value list and set
// to the stored code when shown; OK stores every row's code where the program reads it
// (tools/SystemOptions.h) and confirms.

#include <QDialog>
#include <QHash>

class AppDialogs;
class QComboBox;
class QLineEdit;
class QTabWidget;
class ValueLists;
struct SystemOptionRow;

struct SysParaSetup {
    QString profileFolder; ///< the brand's per-user folder
    QString model;         ///< the selected model (per-printer rows)
    bool debugMode = false;
    bool developerSwitch = false;
    bool autoLanguageOffered = false; ///< "FTNNo_ProtocolType_Auto_Support__01_IsY"
    QString serviceAddress;           ///< the firmware-version service, shown only
};

class TfrmSysPara : public QDialog
{
    Q_OBJECT
public:
    TfrmSysPara(const SysParaSetup &setup, ValueLists &lists, AppDialogs *dialogs, QWidget *parent = nullptr);

    void btnOkClick();

    QTabWidget *pageControl;
    QLineEdit *edtPFwVServiceUrlAddr;
    /// The combo of each row by its name in SystemOptionRows().
    QHash<QString, QComboBox *> combos;

private:
    QWidget *addTab(const char *name, const QString &caption, bool shown);
    void addRow(QWidget *tab, const SystemOptionRow &row, const QString &label, ValueLists &lists);

    SysParaSetup m_setup;
    AppDialogs *m_dialogs;
};
