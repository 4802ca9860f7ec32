#pragma once
// The list editor of the production-line window ("{0}编辑"): adds to, deletes from and
// empties one of the four name lists; every change is saved at once (core NameLists).

#include "params/NameLists.h"

#include <QDialog>

class AppDialogs;
class QLineEdit;
class QListWidget;
class QPushButton;

class TForm4 : public QDialog
{
    Q_OBJECT
public:
    /// `listKind` is the language text of the list's label ("lblFactoryName" ...);
    /// `listMaker` the maker of a printer-name list, else empty.
    TForm4(const QString &listKind, const QString &listMaker, const QString &folder, AppDialogs *dialogs,
           QWidget *parent = nullptr);

    QString ListKind;
    QString ListMaker;

    QListWidget *ListBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *btnIPOK = nullptr; // add
    QPushButton *Button1 = nullptr; // delete
    QPushButton *Button2 = nullptr; // delete all
    QPushButton *Button3 = nullptr; // close

    void btnIPOKClick();
    void Button1Click();
    void Button2Click();

    /// The list the editor works on, as the caller's ListKind names it.
    static NameListKind KindOfText(const QString &listKind);

private:
    QStringList names() const;
    void fill(const QStringList &names);
    void save(const QStringList &names);

    QString m_folder;
    AppDialogs *m_dialogs;
    NameList m_list;
};
