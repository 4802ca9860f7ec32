/*
 * Turns the firmware environment into the FirmwarePrinter a job carries, and shows texts and
 * message boxes for the firmware page.
 */
#include "firmware/FirmwareEnv.h"

#include "base/AppDialogs.h"
#include "base/ProgramFolder.h"
#include "firmware/OtaDownload.h"
#include "lang/LangFile.h"
#include "status/FirmwareVersion.h"
#include "status/PrinterTraits.h"

FirmwarePrinter FirmwareEnv::printer() const
{
    FirmwarePrinter printer;
    // An unset model function gives an empty model name.
    printer.model = model ? model() : QString();
    printer.text = [](const QString &key) { return LangText(key); };
    // The traits are worked out once, here on the GUI thread, and the version reader captures them
    // by value.
    const PrinterTraits traits = TraitsOfModel(printer.model, factoryMode, debugMode);
    printer.readVersion = [traits](CommandLayer &cmd, QString &version) {
        return ReadFirmwareVersion(cmd, traits, false, version);
    };
    printer.otaDelayMs = OtaDelayFor(debugMode, ProgramFolder());
    return printer;
}

QString FirmwareEnv::text(const char *key)
{
    return LangText(QLatin1String(key));
}

void FirmwareEnv::info(const QString &message) const
{
    // Without a dialogs object, info and error show nothing.
    if (dialogs)
        dialogs->ShowInfoBox(message);
}

void FirmwareEnv::error(const QString &message) const
{
    if (dialogs)
        dialogs->ShowErrorBox(text("_MSG_Title_Error"), message);
}
