#pragma once
// The auto-template frame of the compact window (and of the test menu's window): the
// download group for templates and auto templates, the auto-template list, and the
// switch that can name the template the printer applies. Unlike the Files page it
// waits for the printer's "OK" where the model answers one and says how it went.

#include "files/AutoTemplates.h"
#include "files/FilesEnv.h"

#include <QWidget>

class DownloadGroup;
class QListWidget;
class QPushButton;

class TfraDownAutoTempFile : public QWidget
{
    Q_OBJECT
public:
    explicit TfraDownAutoTempFile(FilesEnv env, QWidget *parent = nullptr);

    void ApplyTexts();
    /// The model's rules (after a model change).
    void ConfigureForModel();

    void btnGetAutoTmpClick();
    void btnPrintAutoTmpClick();
    void btnDeleteAutoTmpClick();
    void btnDelAllTmpClick();
    void btnSwitchAutoformClick();
    void btnCloseSwitchAutoformClick();

    DownloadGroup *Download() const { return m_download; }
    QListWidget *lsbAutoTmp;
    QPushButton *btnGetAutoTmp;
    QPushButton *btnPrintAutoTmp;
    QPushButton *btnDeleteAutoTmp;
    QPushButton *btnDelAllTmp;
    QPushButton *btnSwitchAutoform;
    QPushButton *btnCloseSwitchAutoform;

private:
    QString selectedName() const;
    void showList(const AutoTemplateList &stored);
    void setSwitchCaption(bool on);
    void deleteNames(const QStringList &names);
    void runSwitch(const QString &value, bool awaitOk, const char *okKey, const char *failKey);

    FilesEnv m_env;
    DownloadGroup *m_download;
    AutoTemplateList m_list;
    bool m_switchOn = false;
};
