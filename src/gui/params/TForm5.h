#pragma once
// The production-line window ("设置打印机参数"): reads the printer's identity when it
// opens and writes the checked rows with btnIPOK. Both exchanges run as printer jobs
// (core ProductionIdentity); the window only gathers and shows.

#include "params/PageEnv.h"
#include "params/ProductionIdentity.h"

#include <QDialog>

class AppDialogs;
class PrinterJobs;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TForm5 : public QDialog
{
    Q_OBJECT
public:
    TForm5(PrinterJobs &jobs, AppDialogs *dialogs, const PageEnv &env, const QString &folder,
           QWidget *parent = nullptr);

    /// True from the moment btnIPOK starts writing: the main window reconnects.
    bool SettingsApplied = false;

    QCheckBox *chkPrtName = nullptr;
    QComboBox *cmbZHeadClose = nullptr;
    QPushButton *btnZHeadClose = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QPushButton *Button2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QPushButton *Button3 = nullptr;
    QCheckBox *chkSW_Eth = nullptr;
    QGroupBox *gpbSW_Eth = nullptr;
    QCheckBox *chkSW_Com = nullptr;
    QGroupBox *gpbSW_Com = nullptr;
    QLabel *txtSupport_SW_Eth = nullptr;
    QLabel *txtSupport_SW_Com = nullptr;
    QLabel *txtSupport_PrtModelB = nullptr;
    QPushButton *btnIPOK = nullptr;
    QPushButton *btnIPCancel = nullptr;

    /// The printer's identity into the boxes (started when the window is created).
    void ReadPrinter();
    void btnIPOKClick();

signals:
    void readFinished(bool complete);
    void writeFinished(bool written);

private:
    struct Row {
        QCheckBox *check;
        QLabel *label;
        QComboBox *box;
        QPushButton *edit;
    };
    Row addRow(class QGridLayout *grid, int line, const char *labelKey, const char *check, const char *box,
               const char *edit);
    QGroupBox *addSwitch(class QGridLayout *grid, int line, const char *titleKey, const char *check,
                         const char *group, QCheckBox *&checkBox, QLabel *&note);
    void showRow(const Row &row, bool shown);
    void fillBoxes();
    void fillPrinterNames();
    void editList(const char *labelKey, QComboBox *box);
    void readEnded(const IdentityReading &reading);
    void writeEnded(const IdentityWriteResult &result);
    IdentityRequest request() const;
    static bool switchOn(const QGroupBox *group);
    static void setSwitch(QGroupBox *group, bool on);

    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
    PageEnv m_env;
    QString m_folder;
    Row m_modelRow{}, m_makerRow{}, m_printerRow{}, m_headRow{};
};
