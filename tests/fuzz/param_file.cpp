// Parameter files as a user may bring them: read and checked whole, then compared with
// the printer's page and put into it the way a load and the station mode do.
#include "FuzzInput.h"
#include "params/DefaultSettings.h"
#include "params/FileDifferences.h"
#include "params/ParamFile.h"

namespace
{
// The model is passed both to the page environment and to ReadParamFile, so each file is read
// against the same model the printer page is set up for.
const QString Model = QStringLiteral("VX-D220T");

// Every feature reports present, no key is in a group and each text is its own key, so the page
// gets its widest set of rows and needs no language file.
PageEnv FuzzEnv()
{
    PageEnv env;
    env.model = Model;
    env.shownModel = Model;
    env.values.protocolGeneration = 2;
    env.values.feature = [](const QString &) { return true; };
    env.values.inGroup = [](const QString &) { return false; };
    env.values.text = [](const QString &key) { return key; };
    return env;
}

// The page is set up and adapted to the "203" resolution once, on the first call; each run copies
// it, so values one input puts in never reach the next input.
const ParamPage &PrinterPage()
{
    static const ParamPage page = [] {
        ParamPage p;
        p.SetUpForModel(FuzzEnv());
        p.AdaptToResolution(QStringLiteral("203"));
        return p;
    }();
    return page;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnsureFuzzApp();
    FuzzInput in(data, size);
    const quint8 mode = in.byte();
    const QString path = WriteFuzzFile(QStringLiteral("fuzz.prt"), in.rest());

    // A file with any read problem ends the run here; the checks and comparisons below expect a
    // file that was read whole.
    const ParamFileRead read = ReadParamFile(path, Model);
    if (read.problem != FileProblem::None)
        return 0;
    const LangLookup text = [](const QString &key) { return key; };
    FileInputProblem(FuzzEnv(), read.file, text);
    FirstRefusedFileValue(read.file, mode % 3);

    ParamPage page = PrinterPage();
    const QList<RowDifference> differences = FileDifferences(page, read.file);
    for (const RowDifference &difference : differences)
        PrintableValue(difference.control, difference.file);
    // Bit 0x10 of the mode picks the rule, and bit 0x20 limits the load to the controls that
    // differed above; without it the whole key list of the chosen rule is applied.
    const ApplyRule rule = mode & 0x10 ? ApplyRule::DefaultSettings : ApplyRule::ParamFile;
    if (mode & 0x20)
        ApplyFileValues(page, read.file.values, ParamFileKeys(), rule, ControlsOf(differences));
    else
        ApplyFileValues(page, read.file.values,
                        rule == ApplyRule::ParamFile ? ParamFileKeys() : DefaultSettingsKeys(), rule);
    return 0;
}
