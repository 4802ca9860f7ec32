// The main window's texts: caption, toolbar captions, language box, printer panel,
// pages and the brand's appearance.

#include "TfrmSetTool.h"

#include "JobBar.h"
#include "PagePanel.h"
#include "PrinterPanel.h"
#include "ReplyTimingBox.h"

#include "../app/GuiDialogs.h"
#include "../app/StatusLine.h"
#include "../lang/LanguageFont.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"
#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "lang/SayAgain.h"
#include "lang/TConstLangV.h"
#include "lang/TextLists.h"
#include "model/ModelBox.h"
#include "model/OemRules.h"
#include "protocol/CommandLayer.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace
{
QString globalText(const char *key)
{
    return LangFileText(QLatin1String(BaseLangFileName), QStringLiteral("Global"), QLatin1String(key));
}

QString storeText(const char *key)
{
    return ConstLangV() ? ConstLangV()->Text(QLatin1String(key)) : LangText(QLatin1String(key));
}

TOemClass *profile()
{
    return GlobalVar() ? GlobalVar()->Oem() : nullptr;
}

OemNotice noticeBox(GuiDialogs *dialogs)
{
    return [dialogs](const QString &text) {
        if (dialogs)
            dialogs->ShowInfoBox(text);
    };
}
} // namespace

void TfrmSetTool::ApplyMainWindowTexts()
{
    m_applyingTexts = true; // the model box's change runs once, at the end
    TOemClass *oem = profile();
    const bool debug = GlobalVar() && GlobalVar()->DebugMode();

    // 1. Version and caption by the brand's caption style.
    const QString version = oem ? OemVersion(*oem, globalText("_Version")) : globalText("_Version");
    const CaptionTexts captionTexts{LangText(QStringLiteral("Caption")),
                                    LangText(QStringLiteral("Lang_All_00210171_12")),
                                    LangText(QStringLiteral("Lang_CaptionPartComp"))};
    QString caption =
        oem ? OemMainCaption(*oem, captionTexts, version) : captionTexts.caption + QLatin1Char(' ') + version;
    if (debug && oem)
        caption +=
            QStringLiteral(" (") + oem->ToolType + QLatin1Char(' ') + oem->CompanyKey + QLatin1Char(')');
    setWindowTitle(caption);

    // 3. Toolbar captions: the file frames their blanks with ones.
    for (auto it = m_toolbarButtons.cbegin(); it != m_toolbarButtons.cend(); ++it) {
        const QString framed = LangText(it.key());
        it.value()->setText(ToolbarCaption(framed));
        QString pictureName = it.key();
        pictureName.replace(QStringLiteral("btnT_"), QStringLiteral("btnT2_"));
        if (QToolButton *picture = m_pictureButtons.value(pictureName))
            picture->setText(PictureButtonCaption(framed));
    }

    // 4, 5. The language box: names, then the LCIDs behind them.
    QComboBox *languages = m_printer->cbbLanguageList;
    const QString cnName = ConstLangV() ? ConstLangV()->LanguageName(QStringLiteral("Lang_Word_CN"))
                                        : globalText("Lang_Word_CN");
    const QString fileNames = LangText(QStringLiteral("cbbLanguageList"));
    const QString names = oem ? OemLanguageNames(*oem, fileNames, cnName, noticeBox(m_dialogs))
                              : (fileNames.isEmpty() ? cnName : fileNames);
    FillComboFromList(languages, names);
    const QString fileIDs = LangText(QStringLiteral("LanguageIDList"));
    const int selected = m_languageBox.Fill(oem ? OemLanguageIDs(*oem, fileIDs) : fileIDs, CurrentLangID());
    languages->setCurrentIndex(selected < languages->count() ? selected : -1);

    // 6 - 8. Printer panel, waiting panel, pages.
    m_printer->ApplyTexts();
    for (PagePanel *page : std::as_const(m_pages))
        page->ApplyTexts();
    m_pnlWaiting->setText(storeText("Lang_Word_WaitReadPrtBasicInfo"));
    m_btnAbout->setText(LangText(QStringLiteral("btnAbout")));
    m_btnHelp->setText(LangText(QStringLiteral("btnHelp")));
    m_btnSysPara->setText(LangText(QStringLiteral("Lang_All_00210073_11")));
    m_replyTiming->ApplyTexts();
    m_jobBar->ShowMode(ReplyTimingBox::ModeText(m_replyTiming->Timing()));

    // 10. Company text, about panel texts.
    m_lblCI->setText(QStringLiteral("        ") + LangText(QStringLiteral("lblCI")));
    m_lblAboutName->setText(oem ? OemOverride(*oem, TOemClass::AboutName, globalText("AboutName"))
                                : globalText("AboutName"));
    m_lblAboutVersion->setText(version);

    // 12. The model box is filled at the first application only.
    if (!m_modelBoxFilled) {
        m_modelBoxFilled = true;
        const QString fileList = globalText("_PrinterList");
        const QString list = oem ? OemPrinterList(*oem, fileList, noticeBox(m_dialogs)) : fileList;
        m_printer->ComboBox5->clear();
        if (!list.isEmpty())
            m_printer->ComboBox5->addItems(SplitText(list, QStringLiteral(",")));
    }

    // 14. The message-box titles of the global state and the command layer.
    if (GlobalVar()) {
        GlobalVar()->MsgTitleError = storeText("_MSG_Title_Error");
        GlobalVar()->MsgTitleMessage = storeText("_MSG_Title_Message");
        GlobalVar()->MsgTitleWarn = storeText("_MSG_Title_Warn");
    }
    ReloadCommonTexts(Cmd().Texts);

    // The main window takes the language's font face (unchanged at start: FormCreate set
    // it before the children were built; after a language switch it reaches them all).
    setFont(MainWindowLanguageFont());

    LayoutMainWindow();

    // 16. Model preselection: the model chosen before, else the first; then the
    // change handler runs as if the user had chosen it.
    QComboBox *models = m_printer->ComboBox5;
    ModelBox box = modelBox();
    InitialModelSelection(box, GlobalVar() && GlobalVar()->DebugMode(), QString(), QString(), -1);
    models->setCurrentIndex(box.itemIndex);
    m_applyingTexts = false;
    if (models->currentIndex() >= 0)
        ComboBox5Change();
}

void TfrmSetTool::applyBrand()
{
    TOemClass *oem = profile();
    if (!oem)
        return;
    const QString logo = ProgramFolder() + QStringLiteral("icon/") + oem->LogoFile;
    if (oem->LogoUse && QFileInfo::exists(logo)) {
        QPixmap picture;
        if (picture.load(logo, "PNG"))
            m_imgLogo->setPixmap(picture);
        else if (oem->LogoFailure == 1)
            m_imgLogo->clear();
    }
    m_imgLogo->setVisible(!m_imgLogo->pixmap().isNull());
    m_pnlAbout->setVisible(OemAboutPanelVisible(*oem, globalText("_NoAbout")));
    // The profile keeps the application title. It is not made the application's display
    // name: the window system would add it, untranslated, after every window's title.
    OemApplicationTitle(*oem, globalText("_AppTitle"));
    m_lblCI->setVisible(oem->CompanyText == 1);
    m_btnAbout->setVisible(oem->AboutButton == 1);
}

void TfrmSetTool::languageBoxChanged(int index)
{
    TConstLangV *store = ConstLangV();
    if (!store)
        return;
    LanguageBoxState::Hooks hooks;
    hooks.applyTexts = [this] { ApplyMainWindowTexts(); };
    hooks.reloadCommonTexts = [] { ReloadCommonTexts(Cmd().Texts); };
    const QString before = CurrentLangID();
    if (m_languageBox.Choose(index, *store, ProgramFolder(), hooks)) {
        sayStatusLinesAgain(before);
        emit languageChanged();
    }
}

void TfrmSetTool::sayStatusLinesAgain(const QString &fromLcid)
{
    // What a status line says stays true after the switch; only its language changes.
    const auto sayAgain = [&](const QString &text) { return SayAgain(text, fromLcid, CurrentLangID()); };
    for (QLabel *line : findChildren<QLabel *>()) {
        if (!line->property(StatusLineProperty).toBool() || line->text().isEmpty())
            continue;
        const QString said = sayAgain(line->text());
        line->setText(said);
        if (!line->toolTip().isEmpty())
            line->setToolTip(said);
    }
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        if (field->property(StatusLineProperty).toBool() && !field->text().isEmpty())
            field->setText(sayAgain(field->text()));
    }
}
