/*
 * Dialog editing one stored name list. The list's kind comes from matching the caption passed in
 * against translated captions, and together with the maker it selects the file that LoadNameList
 * and SaveNameList use. The constructor builds the list box, an entry row and three buttons, then
 * fills the box from the file. Each change works on a copy taken from the box by names(); save()
 * then refills the box and writes the whole list, showing an error that names the file when the
 * write fails.
 */
#include "params/TForm4.h"

#include "base/AppDialogs.h"
#include "lang/LangFile.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString L(const char *text)
{
    return QLatin1String(text);
}

// Messages of the editor that the window's design gives as they stand.
const QString ItemExists = QStringLiteral("添加的项目已存在！");
const QString ConfirmDelete = QStringLiteral("是否确定删除？");

} // namespace

// Any text matching none of the three captions falls back to Makers. The comparison uses the
// current language's texts, so the caption must come in that same language.
NameListKind TForm4::KindOfText(const QString &listKind)
{
    if (listKind == LangText(L("lblModelName")))
        return NameListKind::Models;
    if (listKind == LangText(L("lblPrinterName")))
        return NameListKind::PrinterNames;
    if (listKind == LangText(L("lblHeadFilmManuFacturerName")))
        return NameListKind::HeadMakers;
    return NameListKind::Makers;
}

TForm4::TForm4(const QString &listKind, const QString &listMaker, const QString &folder, AppDialogs *dialogs,
               QWidget *parent)
    : QDialog(parent), ListKind(listKind), ListMaker(listMaker), m_folder(folder),
      m_dialogs(dialogs), m_list{KindOfText(listKind), listMaker}
{
    setObjectName(L("TForm4"));
    setWindowTitle(ListKind + LangText(L("lblEdit")));
    auto *layout = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    layout->addWidget(ListBox1);
    auto *group = new QGroupBox(LangText(L("lblNewAddition")), this);
    auto *groupLayout = new QHBoxLayout(group);
    Edit1 = new QLineEdit(group);
    btnIPOK = new QPushButton(LangText(L("lblNewAddition")), group);
    groupLayout->addWidget(Edit1);
    groupLayout->addWidget(btnIPOK);
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(LangText(L("FormScreen_btnDel")), this);
    Button2 = new QPushButton(LangText(L("lblDeleteAll")), this);
    Button3 = new QPushButton(LangText(L("FormRTC_btnClose")), this);
    for (QPushButton *b : {Button1, Button2, Button3})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    btnIPOK->setObjectName(L("btnIPOK"));
    Button1->setObjectName(L("Button1"));
    Button2->setObjectName(L("Button2"));
    Button3->setObjectName(L("Button3"));
    connect(btnIPOK, &QPushButton::clicked, this, &TForm4::btnIPOKClick);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    fill(LoadNameList(m_folder, m_list));
}

QStringList TForm4::names() const
{
    QStringList list;
    for (int i = 0; i < ListBox1->count(); ++i)
        list.append(ListBox1->item(i)->text());
    return list;
}

void TForm4::fill(const QStringList &names)
{
    ListBox1->clear();
    ListBox1->addItems(names);
}

// The box is refilled before the write, so after a failed save it shows the new list while the
// file still holds the old one.
void TForm4::save(const QStringList &names)
{
    fill(names);
    if (!SaveNameList(m_folder, m_list, names) && m_dialogs)
        m_dialogs->ShowErrorBox(
            LangText(L("_MSG_Title_Error")),
            LangText(L("Lang_Param_FileNotSaved")).arg(NameListPath(m_folder, m_list.kind)));
}

void TForm4::btnIPOKClick()
{
    QStringList list = names();
    const QString title = LangText(L("_MSG_Title_Error"));
    // AddToNameList decides on the copy. An empty entry does nothing, and a duplicate or a refused
    // name shows a box and leaves both the list and the file unchanged. Only an added name is
    // saved.
    switch (AddToNameList(list, Edit1->text())) {
    case AddName::Empty:
        return;
    case AddName::Exists:
        if (m_dialogs)
            m_dialogs->ShowErrorBox(title, ItemExists);
        return;
    case AddName::Refused:
        if (m_dialogs)
            m_dialogs->ShowErrorBox(title, LangText(L("Lang_Identity_BadName")).arg(Edit1->text().trimmed()));
        return;
    case AddName::Added:
        save(list);
        return;
    }
}

void TForm4::Button1Click()
{
    const int row = ListBox1->currentRow();
    // Nothing is deleted without a selected row and a confirmed question. Without a dialogs object
    // the question cannot be asked, so no delete happens.
    if (row < 0 || !m_dialogs || !m_dialogs->AskTopmost(LangText(L("_MSG_Title_Warn")), ConfirmDelete))
        return;
    QStringList list = names();
    list.removeAt(row);
    save(list);
}

void TForm4::Button2Click()
{
    if (ListBox1->count() == 0 || !m_dialogs ||
        !m_dialogs->AskTopmost(LangText(L("_MSG_Title_Warn")), ConfirmDelete))
        return;
    // Saving an empty list clears the file's names as well as the box.
    save({});
}
