/*
 * Turns hexadecimal character codes typed in mmoS1 into text and appends it to mmoD1 each time S2D
 * is clicked. The whole of mmoS1 goes to HexPairsToText in one piece. When that fails, an error
 * box is shown (only if dialogs were given) and mmoD1 is left untouched. Repeated clicks add to
 * mmoD1 rather than replacing it.
 */
#include "console/TfrmByte2Str.h"

#include "base/AppDialogs.h"
#include "console/ConsoleText.h"
#include "protocol/CommandLayer.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Preset contents of mmoS1, so the button gives output without typing.
const char *const Sample =
    "21 20 55 54 49 4C 49 54 49 45 53 0D 0A 52 2D 52 45 53 54 5F 42 54 0D 0A 50 52 49 4E "
    "54 0D 0A";
} // namespace

TfrmByte2Str::TfrmByte2Str(AppDialogs *dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmByte2Str"));
    setWindowTitle(QStringLiteral("MY"));
    mmoS1 = new QPlainTextEdit(this);
    mmoS1->setObjectName(QStringLiteral("mmoS1"));
    mmoS1->setPlainText(QString::fromLatin1(Sample));
    S2D = new QPushButton(QStringLiteral("S2D"), this);
    S2D->setObjectName(QStringLiteral("S2D"));
    mmoD1 = new QPlainTextEdit(this);
    mmoD1->setObjectName(QStringLiteral("mmoD1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mmoS1, 1);
    layout->addWidget(S2D, 0, Qt::AlignLeft);
    layout->addWidget(mmoD1, 1);
    resize(480, 360);
    connect(S2D, &QPushButton::clicked, this, &TfrmByte2Str::S2DClick);
}

void TfrmByte2Str::S2DClick()
{
    const auto text = HexPairsToText(mmoS1->toPlainText());
    if (!text) {
        if (m_dialogs)
            m_dialogs->ShowErrorBox(Cmd().Texts.MsgTitleError, QString::fromLatin1(ConsoleCommandError));
        return;
    }
    // Moving the cursor to the end first makes the text append instead of landing at wherever the
    // user last clicked in mmoD1.
    mmoD1->moveCursor(QTextCursor::End);
    mmoD1->insertPlainText(*text);
}
