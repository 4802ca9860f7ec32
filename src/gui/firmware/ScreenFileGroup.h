#pragma once
// The display files group of the firmware page (grpDownScreenFile): display firmware,
// display resources or a boot logo into the printer, with the transfer's progress and
// then the printer's installation progress, and the logo erase. The download runs as a
// printer job; Button4 becomes its cancel button meanwhile.

#include "firmware/ScreenEnv.h"

#include "firmware/ScreenDownload.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class ScreenFileGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit ScreenFileGroup(ScreenEnv env, QWidget *parent = nullptr);

    /// Texts in the chosen language; the logo entry is offered on text-frame printers only.
    void ApplyTexts();
    DisplayKind CurrentKind() const;

    void Button1Click();
    void Button4Click();
    void Button5Click();
    void ComboBox1Change();
    /// Takes `path` as the chosen file; a logo's picture is converted and its size checked.
    bool ChooseFile(const QString &path);

    /// The file dialog; tests replace it.
    std::function<QString(const QString &filter)> openFile;
    /// Where the logo's converted picture goes ("CBT.png" in the program folder).
    QString convertedPicture;

    QComboBox *ComboBox1;
    QComboBox *cmbDFUType;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QLabel *lLID;
    QLineEdit *Edit2;
    QPushButton *Button4;
    QPushButton *Button5;
    QLabel *Label6;
    QProgressBar *ProgressBar1;
    QLabel *lU;
    QProgressBar *pU;

signals:
    /// The group runs a download: the page locks its other groups meanwhile.
    void busyChanged(bool busy);
    void downloaded(const QString &successText);

private:
    void setDownloading(bool downloading);
    void showStage(ScreenStage stage);
    void showProgress(int done, int total, const QString &text);

    ScreenEnv m_env;
    bool m_downloading = false;
    ScreenStage m_stage = ScreenStage::Announcing;
    QString m_picturePath;
};
