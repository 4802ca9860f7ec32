/*
 * Reads the current language's three font texts and applies them to widgets: the language face
 * goes ahead of each widget's own family, a positive numeric size replaces the point size, and
 * combo boxes are filled from comma lists.
 */
#include "LanguageFont.h"

#include "lang/LangFile.h"
#include "lang/TextLists.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

LanguageFontTexts LanguageFontTexts::Current()
{
    return {LangText(QStringLiteral("_FontName")), LangText(QStringLiteral("_FontSize")),
            LangText(QStringLiteral("_FontCharset"))};
}

namespace
{
QFont withLanguage(QFont font, const LanguageFontTexts &texts)
{
    // The widget's own family stays second as a fallback, so glyphs the language face lacks can
    // still be drawn.
    if (!texts.name.isEmpty())
        font.setFamilies({texts.name, font.family()});
    bool ok = false;
    const int size = texts.size.toInt(&ok);
    // A size of "0", a negative number or text such as "abc" leaves the design size.
    if (ok && size > 0)
        font.setPointSize(size);
    return font;
}

bool takesLanguageFont(QWidget *w)
{
    // lblUnit keeps its design font whatever its class.
    if (w->objectName() == QLatin1String("lblUnit"))
        return false;
    return qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
           qobject_cast<QAbstractItemView *>(w) || qobject_cast<QGroupBox *>(w) ||
           qobject_cast<QLineEdit *>(w) || qobject_cast<QTabWidget *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
           qstrcmp(w->metaObject()->className(), "QFrame") == 0 ||
           qstrcmp(w->metaObject()->className(), "QWidget") == 0;
}
} // namespace

QFont MainWindowLanguageFont()
{
    const QString face = LangText(QStringLiteral("_FontName"));
    QFont font = QApplication::font();
    if (!face.isEmpty())
        font.setFamilies({face, font.family()});
    return font;
}

void ApplyLanguageFont(QWidget *window, const LanguageFontTexts &font)
{
    window->setFont(withLanguage(window->font(), font));
    // findChildren is recursive, so every descendant is checked; each one changes from its own
    // current font rather than from the window's.
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (takesLanguageFont(w))
            w->setFont(withLanguage(w->font(), font));
    }
}

void FillComboFromList(QComboBox *combo, const QString &list)
{
    const QString text = list.isEmpty() ? LangText(QStringLiteral("cbbLanguageList")) : list;
    combo->clear();
    combo->addItems(SplitText(text, QStringLiteral(",")));
}
