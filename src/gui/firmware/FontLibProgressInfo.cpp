/*
 * Collects a font-library transfer's detail text in a read-only memo. Whole lines go in with
 * AddLine, while Append adds fragments to the current line and starts a new one once that line has
 * grown past LongLine characters.
 */
#include "firmware/FontLibProgressInfo.h"

#include "lang/LangFile.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace
{

constexpr int LongLine = 100;

} // namespace

TfrmProgressInfo::TfrmProgressInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FFrmProgressInfo"));
    setWindowTitle(LangText(QStringLiteral("FormProgressInfo_Caption")));
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraPInfo"));
    mmoA = new QPlainTextEdit(frame);
    mmoA->setObjectName(QStringLiteral("mmoA"));
    mmoA->setReadOnly(true);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(mmoA);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    resize(480, 320);
}

void TfrmProgressInfo::Clear()
{
    mmoA->clear();
}

void TfrmProgressInfo::AddLine(const QString &line)
{
    mmoA->appendPlainText(line);
}

void TfrmProgressInfo::Append(const QString &text)
{
    // Only the last line's length is checked: a 101-character line gets a new line first, while a
    // 100-character line takes the fragment. A line can therefore exceed the limit by one
    // fragment.
    if (mmoA->document()->lastBlock().text().size() > LongLine)
        mmoA->appendPlainText(QString());
    QTextCursor end(mmoA->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

QString TfrmProgressInfo::Text() const
{
    return mmoA->toPlainText();
}
