// Button9 ("产线参数设置", factory mode): the printer's frame family first, then the
// production-line window; after a write the main window reconnects.
#include "params/ParamPageWidget.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "model/ModelGroups.h"
#include "params/TForm5.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"

// The probe's answer is shared between the job and its completion callback. It stays 0 when the
// port did not open, and the same value is also stored as the command layer's ProtocolGeneration.
// A failed open therefore also resets that to 0.
void ParamPageWidget::Button9Click()
{
    if (!m_jobs)
        return;
    auto generation = std::make_shared<int>(0);
    const QString model = envFor(0).model;
    m_jobs->Run(
        [generation, model] {
            const PortGuard port(Cmd(), false);
            *generation = port.isOpen() ? ProbeModelProtocol(Cmd(), model) : 0;
            Cmd().ProtocolGeneration = *generation;
        },
        this, [this, generation] { openProductionWindow(*generation); }, QStringLiteral("production probe"));
}

void ParamPageWidget::openProductionWindow(int generation)
{
    // Zero means the port did not open or the probe named no generation. Only the error box shows
    // and no window opens.
    if (generation == 0) {
        if (m_boxes)
            m_boxes->ShowErrorBox(LangText(QStringLiteral("_MSG_Title_Error")),
                                  LangText(QStringLiteral("FormDownloadFont_ErrIO")));
        return;
    }
    // The window runs modally, and its generation comes from the probe. The page signals the main
    // window only when the window reports that it applied settings.
    TForm5 window(*m_jobs, dynamic_cast<AppDialogs *>(m_boxes), envFor(generation), ProgramFolder(), this);
    window.exec();
    if (window.SettingsApplied)
        emit productionSettingsApplied();
}
