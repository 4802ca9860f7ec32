/*
 * Builds the version dialog, with read-only fields for the printer's current and latest firmware,
 * and arms its one-time opening at start-up. `offered` chooses the support text and enables or
 * disables the check button. A click hands this dialog's widgets and the showNewer and query hooks
 * to StartVersionCheck. ArmStartupVersionCheck does nothing unless the connection is a
 * PortConnection and the option is "1".
 */
#include "firmware/TfrmCheckVer.h"

#include "link/PortConnection.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCheckVer::TfrmCheckVer(ScreenEnv env, bool offered, QWidget *parent)
    : QDialog(parent), m_env(std::move(env))
{
    setObjectName(QStringLiteral("TfrmCheckVer"));
    setWindowTitle(ScreenEnv::text(QStringLiteral("TfrmCheckVer")));
    txtSupport_PFwCurrVer = new QLabel(this);
    edtPFwCurrVer = new QLineEdit(this);
    edtPFwLastOutVer = new QLineEdit(this);
    btnCheckPrtFwVer = new QPushButton(ScreenEnv::text(QStringLiteral("btnCheckPrtFwVer")), this);
    txtSupport_PFwCurrVer->setObjectName(QStringLiteral("txtSupport_PFwCurrVer"));
    edtPFwCurrVer->setObjectName(QStringLiteral("edtPFwCurrVer"));
    edtPFwLastOutVer->setObjectName(QStringLiteral("edtPFwLastOutVer"));
    btnCheckPrtFwVer->setObjectName(QStringLiteral("btnCheckPrtFwVer"));
    // The check fills both fields; the user cannot type in them.
    for (QLineEdit *edit : {edtPFwCurrVer, edtPFwLastOutVer})
        edit->setReadOnly(true);
    txtSupport_PFwCurrVer->setText(ScreenEnv::text(offered ? QStringLiteral("Lang_All_00010024_11")
                                                           : QStringLiteral("Lang_All_00010023_11")));
    // When the brand switch is off, the button stays disabled and the text says so.
    btnCheckPrtFwVer->setEnabled(offered);
    auto *form = new QFormLayout(this);
    form->addRow(ScreenEnv::text(QStringLiteral("lblPFwCurrVer")), edtPFwCurrVer);
    form->addRow(ScreenEnv::text(QStringLiteral("lblPFwLastOutVer")), edtPFwLastOutVer);
    form->addRow(txtSupport_PFwCurrVer, btnCheckPrtFwVer);
    connect(btnCheckPrtFwVer, &QPushButton::clicked, this, [this] { btnCheckPrtFwVerClick(); });
}

void TfrmCheckVer::btnCheckPrtFwVerClick()
{
    StartVersionCheck(
        m_env,
        {this, btnCheckPrtFwVer, edtPFwCurrVer, edtPFwLastOutVer, QStringLiteral("Lang_All_00210077_11")},
        showNewer, query);
}

void ArmStartupVersionCheck(QObject *connection, const QString &option, std::function<void()> open)
{
    auto *port = qobject_cast<PortConnection *>(connection);
    // Any other option text, including an empty one, means no dialog at start-up; the text is
    // trimmed, so " 1" still counts.
    if (!port || option.trimmed() != QLatin1String("1"))
        return;
    // The connection handle is shared with the slot so that the slot can disconnect itself on its
    // first call; the bool result is ignored, so the dialog opens whether or not the connection
    // succeeded.
    auto armed = std::make_shared<QMetaObject::Connection>();
    *armed = QObject::connect(port, &PortConnection::connectFinished, port, [armed, open](bool) {
        QObject::disconnect(*armed); // once: after the start-up connection only
        open();
    });
}
