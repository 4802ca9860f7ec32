// The main window and every page in each of the eight languages: the language box
// offers them all, no caption that the user reads is empty or cut, and what the
// status lines said stays said in the new language.

#include "GuiFixture.h"

#include "ui/JobBar.h"
#include "ui/PagePanel.h"
#include "ui/PrinterPanel.h"

#include "lang/LangFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

namespace
{

using LanguageRenderTest = GuiFixture;

// Falls back to the class name for unnamed widgets, so every fault message names something.
QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

/// The room a caption has inside its widget, and the room its text needs.
struct Room {
    int needed = 0;
    int given = 0;
};

// Check boxes and radio buttons use their size hint, which includes the indicator. Other buttons
// add an icon's width plus a 4 px gap and lose 4 px to the frame: an 80 px button with 70 px of
// text and no icon needs 70 of 76. Labels compare the text advance with their contents rectangle.
Room roomOf(QWidget *w, const QString &text)
{
    const int advance = w->fontMetrics().horizontalAdvance(text);
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        return {w->sizeHint().width(), w->width()}; // the indicator takes its share
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return {advance + (b->icon().isNull() ? 0 : b->iconSize().width() + 4), w->width() - 4};
    // Only buttons and labels reach this function, so the cast to QLabel is not null here.
    return {advance, qobject_cast<QLabel *>(w)->contentsRect().width()};
}

/// Every widget shown in `root` whose caption is empty or wider than its room.
QStringList faultsIn(QWidget *root)
{
    QStringList faults;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Widgets hidden within root, or with zero width, are skipped, since nothing of them is
        // read on screen.
        if (!w->isVisibleTo(root) || w->width() <= 0)
            continue;
        // Tab widgets are checked only for empty captions on visible tabs. Their text width is not
        // measured.
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i) && tabs->tabText(i).trimmed().isEmpty())
                    faults << QStringLiteral("empty tab caption: ") + nameOf(tabs->widget(i));
            }
            continue;
        }
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            text = b->text();
            if (text.trimmed().isEmpty() && b->icon().isNull())
                faults << QStringLiteral("empty caption: ") + nameOf(w);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            // Word-wrapped, pixmap and rich-text labels are skipped because the plain-text advance
            // does not describe their layout.
            if (l->wordWrap() || !l->pixmap().isNull() || Qt::mightBeRichText(l->text()))
                continue;
            text = l->text();
        } else {
            continue;
        }
        const Room room = roomOf(w, text);
        // Empty text is reported only for buttons, above. Empty labels are not counted as cut.
        if (!text.trimmed().isEmpty() && room.needed > room.given)
            faults << QStringLiteral("cut (%1 of %2 px): %3 \"%4\"")
                          .arg(room.given)
                          .arg(room.needed)
                          .arg(nameOf(w), text);
    }
    return faults;
}

void chooseLanguage(QComboBox *box, int index)
{
    // setCurrentIndex does not emit activated, so it is emitted by hand. processEvents then lets
    // the language switch finish before anything is read.
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
    QApplication::processEvents();
}

TEST_F(LanguageRenderTest, EveryPageInEveryLanguageShowsWholeCaptions)
{
    start();
    window->show();
    QComboBox *languages = window->Printer()->cbbLanguageList;
    // The box must offer exactly as many entries as there are known language IDs.
    ASSERT_EQ(languages->count(), KnownLangIDs().size()) << "the box offers every language";
    for (int index = 0; index < languages->count(); ++index) {
        chooseLanguage(languages, index);
        const QString lcid = CurrentLangID();
        SCOPED_TRACE(lcid.toStdString());
        EXPECT_TRUE(KnownLangIDs().contains(lcid));
        EXPECT_FALSE(window->windowTitle().trimmed().isEmpty());
        for (PagePanel *page : window->Pages()) {
            // Each page is marked connected so that controls shown only when connected are
            // measured too.
            page->SetConnected(true);
            page->show();
            page->raise();
            QApplication::processEvents();
            // The printer panel is checked alongside each page, since it is on screen with every
            // page.
            QStringList faults = faultsIn(page) + faultsIn(window->Printer());
            for (const QString &fault : faults)
                ADD_FAILURE() << qPrintable(lcid) << ' ' << qPrintable(page->objectName()) << ": "
                              << qPrintable(fault);
            // The page is hidden again so the next page is measured alone.
            page->hide();
        }
    }
}

/// The printer information rows that overlap or show a field without its caption.
QStringList infoRowFaults(PrinterPanel *panel)
{
    QStringList faults;
    QWidget *group = panel->grbPrinterInfo;
    const QList<QPair<QLabel *, QWidget *>> rows = {{panel->lblVersion, panel->edtVersion},
                                                    {panel->lblNO, panel->txtNO},
                                                    {panel->lblCutTimes, panel->edtCutTimes},
                                                    {panel->lblPrtL, panel->edtPrtL}};
    QList<QWidget *> shown;
    for (const auto &[label, field] : rows) {
        if (label->isVisibleTo(group) != field->isVisibleTo(group))
            faults << QStringLiteral("%1 shown without %2").arg(nameOf(field), nameOf(label));
        if (!field->isVisibleTo(group))
            continue;
        if (label->text().trimmed().isEmpty())
            faults << QStringLiteral("empty caption: ") + nameOf(label);
        shown << label << field;
    }
    shown << panel->btnGetPrinterInfo;
    // Maps each widget to group coordinates so that nested widgets compare in one frame.
    const auto place = [group](QWidget *w) { return QRect(w->mapTo(group, QPoint(0, 0)), w->size()); };
    for (QWidget *w : shown) {
        if (!group->contentsRect().contains(place(w)))
            faults << QStringLiteral("outside its group: ") + nameOf(w);
    }
    // Each pair is tested once (i < j). Four rows plus the button give at most nine widgets and 36
    // pairs.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (place(shown.at(i)).intersects(place(shown.at(j))))
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(shown.at(i)), nameOf(shown.at(j)));
    return faults;
}

TEST_F(LanguageRenderTest, EveryPrinterInformationRowShowsItsCaptionAndField)
{
    start();
    window->show();
    PrinterPanel *panel = window->Printer();
    QComboBox *languages = panel->cbbLanguageList;
    QComboBox *models = panel->ComboBox5;
    QApplication::processEvents();
    for (const QString &fault : infoRowFaults(panel))
        ADD_FAILURE() << "at start: " << qPrintable(fault);
    // A model that counts its cuts and one that does not.
    QList<int> modelsToShow;
    QSet<bool> cutRows;
    // The search stops once two models have been found, one showing the cut-counter row and one
    // hiding it.
    for (int m = 0; m < models->count() && cutRows.size() < 2; ++m) {
        models->setCurrentIndex(m);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
        const bool cuts = panel->edtCutTimes->isVisibleTo(panel);
        if (!cutRows.contains(cuts)) {
            cutRows.insert(cuts);
            modelsToShow << m;
        }
    }
    ASSERT_EQ(cutRows.size(), 2) << "the house has models with and without a cut counter";
    // Every language is checked against both chosen models, since the rows shown differ between
    // them.
    for (int index = 0; index < languages->count(); ++index) {
        chooseLanguage(languages, index);
        for (int m : modelsToShow) {
            models->setCurrentIndex(m);
            ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
            QApplication::processEvents();
            for (const QString &fault : infoRowFaults(panel))
                ADD_FAILURE() << qPrintable(CurrentLangID()) << ' ' << qPrintable(models->currentText())
                              << ": " << qPrintable(fault);
        }
    }
}

TEST_F(LanguageRenderTest, StatusLineIsSaidAgainInTheNewLanguage)
{
    start();
    window->show();
    QComboBox *languages = window->Printer()->cbbLanguageList;
    // The languages are found by their own names, which the combo shows whatever language is
    // current.
    const int english = languages->findText(QStringLiteral("English"));
    const int chinese = languages->findText(QStringLiteral("简体中文"));
    ASSERT_GE(english, 0);
    ASSERT_GE(chinese, 0);
    chooseLanguage(languages, english);
    // LangText reads the current language, so calling says again after a switch gives the expected
    // text in the new language.
    const auto says = [](const char *pattern, const char *piece) {
        return LangText(QLatin1String(pattern)).arg(LangText(QLatin1String(piece)));
    };
    // The version check's latest version is filled into its text by "{0}".
    const auto latest = [] {
        return LangText(QStringLiteral("Lang_All_00210068_11"))
            .replace(QStringLiteral("{0}"), QStringLiteral("V2.1.7"));
    };
    auto *latestField = window->findChild<QLineEdit *>(QStringLiteral("edtPFwLastOutVer"));
    ASSERT_NE(latestField, nullptr);
    window->JobLine()->ShowText(says("Lang_Test_Sent", "btnFactoryDefault"));
    latestField->setText(latest());
    const QString english1 = window->JobLine()->StatusLine()->text();
    const QString englishLatest = latestField->text();
    chooseLanguage(languages, chinese);
    // The status line must equal the same composition re-read in Chinese, and it must differ from
    // the English text.
    EXPECT_EQ(window->JobLine()->StatusLine()->text(), says("Lang_Test_Sent", "btnFactoryDefault"));
    EXPECT_NE(window->JobLine()->StatusLine()->text(), english1);
    EXPECT_EQ(latestField->text(), latest());
    EXPECT_NE(latestField->text(), englishLatest);
    chooseLanguage(languages, english);
    // Returning to English must restore both texts exactly as they were first shown.
    EXPECT_EQ(window->JobLine()->StatusLine()->text(), english1) << "back again, word for word";
    EXPECT_EQ(latestField->text(), englishLatest);
}

} // namespace
