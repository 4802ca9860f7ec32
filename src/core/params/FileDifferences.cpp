/*
 * Compares a printer's page with a parameter file, and checks a file before it is used.
 * FileDifferences applies the file to a copy of the page whose edited marks were cleared, so only
 * the rows the file set are marked, then pairs each of them with the printer's row.
 * FirstRefusedFileValue and FileInputProblem apply the file to a fresh page and run the edit
 * filters or the full input check on it.
 */
#include "params/FileDifferences.h"

#include "params/InputFilters.h"

QList<RowDifference> FileDifferences(const ParamPage &printer, const ParamFileValues &file)
{
    // A copy, so the printer's page itself stays untouched.
    ParamPage wanted = printer;
    for (ParamRow &row : wanted.rows)
        row.edited = false;
    ApplyFileValues(wanted, file.values, ParamFileKeys(), ApplyRule::ParamFile);
    QList<RowDifference> differences;
    for (const ParamRow &row : std::as_const(wanted.rows)) {
        const ParamRow *now = printer.row(row.control);
        // Rows the printer did not read, or that are hidden for the model, are skipped.
        if (!row.edited || !now->readOk || !printer.RowShown(*now))
            continue;
        if (now->shownValue() != row.shownValue())
            differences.append({row.control, now->shownValue(), row.shownValue()});
    }
    return differences;
}

QSet<QString> ControlsOf(const QList<RowDifference> &differences)
{
    QSet<QString> controls;
    for (const RowDifference &d : differences)
        controls.insert(d.control);
    return controls;
}

QString PrintableValue(const QString &control, const QString &value)
{
    const bool secret = control == QLatin1String("txtWPWD") || control == QLatin1String("txtBTPWD");
    // One star per character: "abcd" becomes "****".
    return secret ? QString(value.size(), QLatin1Char('*')) : value;
}

QString FirstRefusedFileValue(const ParamFileValues &file, int wifiNameKind)
{
    ParamPage scratch;
    ApplyFileValues(scratch, file.values, ParamFileKeys(), ApplyRule::ParamFile);
    for (const ParamRow &row : std::as_const(scratch.rows)) {
        // Combos are skipped, since the key filters judge only typed text.
        if (!row.edited || row.kind == RowKind::Combo)
            continue;
        const QString value = row.shownValue();
        if (!TypedValueAccepted(row.control, value, wifiNameKind) || !FrameSafeText(value))
            return row.control;
    }
    return {};
}

QString FileInputProblem(const PageEnv &env, const ParamFileValues &file, const LangLookup &text)
{
    ParamPage scratch;
    scratch.SetUpForModel(env);
    // The model and the file's unit are set first, so CheckInput converts lengths in the unit the
    // file was written in.
    scratch.units.unit = file.unit;
    ApplyFileValues(scratch, file.values, ParamFileKeys(), ApplyRule::ParamFile);
    const InputCheckResult check = CheckInput(scratch, text);
    return check.ok ? QString() : check.message;
}
