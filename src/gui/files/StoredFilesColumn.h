#pragma once
// One list column of the Files page: the images ("bitmaps") or the templates
// ("labels") the printer stores, with get, print, delete and delete-all buttons. Every
// button runs its exchange on the printer thread; a delete keeps a row the printer
// still lists and says so.

#include "files/FilesEnv.h"

#include "base/PrinterJob.h"

#include <QStringList>
#include <QWidget>

class CommandLayer;
class QLabel;
class QListWidget;
class QPushButton;

class StoredFilesColumn : public QWidget
{
    Q_OBJECT
public:
    struct Names {
        const char *kind;  ///< "bitmaps" or "labels"
        const char *title; ///< group caption key
        const char *list;  ///< lsbImage, lsbTemplate
        const char *get;   ///< btnGetAllImage ...
        const char *print;
        const char *deleteCur;
        const char *deleteAll;
        const char *noSelection; ///< "msgSI" or "msgSM"
    };
    static const Names ImageNames;
    static const Names TemplateNames;

    StoredFilesColumn(FilesEnv env, const Names &names, QWidget *parent = nullptr);

    void ApplyTexts();
    /// Fills the list from the printer's raw names (after a download).
    void ShowStored(const QStringList &raw, int protocolGeneration);
    /// The raw names behind the rows, row for row.
    const QStringList &RawNames() const { return m_raw; }

    void GetAllClick();
    void PrintClick();
    void DeleteCurClick();
    void DeleteAllClick();

    QListWidget *list;
    QPushButton *btnGet;
    QPushButton *btnPrint;
    QPushButton *btnDeleteCur;
    QPushButton *btnDeleteAll;

private:
    bool templates() const;
    /// The raw name of the selected row; a warning box and nothing without one.
    QString selectedName() const;
    void deleteNames(const QStringList &names);
    void fill(const QStringList &raw, const QStringList &shown);

    FilesEnv m_env;
    Names m_names;
    QLabel *m_title;
    QStringList m_raw;
};
