#pragma once
// The Fonts page (pnlFont) and its copies: a font file downloaded into one of the
// printer's two font storages, the stored fonts listed and deleted, and a test label
// printed in a chosen font. Every printer exchange runs as a job on the printer thread;
// a download shows its progress per packet and the download button cancels it.
//
// The main window's page probes the printer and downloads the way its generation
// asks; the test copy (TfrmDownFonts) and the media-key frame always use the
// text-frame way without probing, and always prefix the stored name.

#include "files/MediaKeyDownload.h"
#include "files/StoredFiles.h"

#include <QWidget>

#include <functional>

class AppDialogs;
class PrinterJobs;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

/// What a fonts frame needs from the window around it.
struct FontsFrameHost {
    PrinterJobs *jobs = nullptr;
    AppDialogs *dialogs = nullptr;
    /// The base model chosen in the model box (features and groups).
    std::function<QString()> baseModel = [] { return QString(); };
    bool debugMode = false;
};

class TfraDownFonts : public QWidget
{
    Q_OBJECT
public:
    /// The storage line, from this frame's own queries or the page switch's.
    void showSpace(const QString &line);
    enum class Way {
        Probed,    ///< the main window's page
        TextFrames ///< the test copy and the media keys: generation-2 frames, no probe
    };

    TfraDownFonts(const FontsFrameHost &host, Way way, QWidget *parent = nullptr);

    /// The storage choice, the character sets and every caption for the current
    /// model and language.
    void ApplyModel();
    void ApplyTexts();

    void Button2Click();
    void btnDLFontClick();
    void btnGetAllFontClick();
    void btnDeleteCurFontClick();
    void btnDeleteAllFontClick();
    void btnTestFontClick();
    void lvFontsClick();

    /// The file chooser; tests replace it. Gets the file filter in the stored form
    /// ("*.ttf,*.prtf|*.ttf;*.prtf") and gives the chosen path, empty when cancelled.
    std::function<QString(const QString &filter)> ChooseFile;

    bool Downloading() const { return m_downloading; }
    const QList<FontRow> &Fonts() const { return m_fonts; }

    QComboBox *cmbFontID = nullptr;
    QComboBox *cmbCharSet = nullptr;
    QLineEdit *txtFilePath_F = nullptr;
    QLineEdit *rtTestText = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *btnDLFont = nullptr;
    QPushButton *btnGetAllFont = nullptr;
    QPushButton *btnDeleteCurFont = nullptr;
    QPushButton *btnDeleteAllFont = nullptr;
    QPushButton *btnTestFont = nullptr;
    QLabel *lblProgressInfo_F = nullptr;
    QProgressBar *proDLFont = nullptr;
    QLabel *lblSpace_Font = nullptr;
    QTreeWidget *lvFonts = nullptr;

protected:
    /// Paper roll, ribbon or (the default) a font download.
    void SetMediaKind(KeyMediaKind kind) { m_media = kind; }
    KeyMediaKind MediaKind() const { return m_media; }
    /// The part below the download line: storage list, deletions and the test label.
    QWidget *ListPart() const { return m_listPart; }

private:
    void buildDownloadLine();
    void buildListPart();
    void fillStorageChoice();
    void fillCharSets();
    QString storeNameFor(const QString &path, int generation) const;
    void startDownload(const QString &path, const QString &storeName);
    void downloadEnded();
    void showFonts(const QList<FontRow> &rows);
    void deleteRows(const QList<int> &indices);
    StoragePrinter printer() const;

    FontsFrameHost m_host;
    Way m_way;
    KeyMediaKind m_media = KeyMediaKind::Fonts;
    QList<FontRow> m_fonts;
    bool m_downloading = false;
    QWidget *m_listPart = nullptr;
    QLabel *m_lblFontID = nullptr;
    QLabel *m_lblFontFile = nullptr;
    QLabel *m_lblTestText = nullptr;
    QLabel *m_lblCharSet = nullptr;
};

/// "desc|patterns|desc|patterns" as a Qt file-dialog filter.
QString QtFileFilter(const QString &storedFilter);
