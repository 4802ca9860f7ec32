#pragma once
// The parameter page as state: every tab, every parameter row with its write flag,
// the command buttons and the choices built for the connected model. The model page
// set-up, the print-speed rules, the density range and the paper-type reaction work
// on it; the read worker fills its rows; the GUI binds its widgets to it.

#include "model/ValueLists.h"
#include "params/PageEnv.h"
#include "params/ParamRow.h"
#include "params/ParamTable.h"
#include "params/Units.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/// The tabs of `stbSS`, in order.
const QStringList &ParamTabs();

struct PageButtons {
    bool setEnabled = false;
    bool getEnabled = true;
    bool rtcVisible = true;
    bool moreVisible = false;
    bool advancedVisible = false;
    bool productionVisible = false; // Button9
    bool resetPrinterItem = false;  // mitemResetPrinter
};

class ParamPage
{
public:
    ParamPage();

    QList<ParamRow> rows;
    QMap<QString, bool> tabVisible;
    PageButtons buttons;
    PageEnv env;
    ValueLists lists;
    /// The value list behind each combo that has one, by control name.
    QMap<QString, QStringList> valueLists;
    bool secondList = false;
    int densityMin = 0;
    int densityMax = 30;
    LengthUnits units;

    /// A row named in code: checked against the parameter table while compiling.
    ParamRow *row(ControlName control);
    const ParamRow *row(ControlName control) const;
    /// A row named at run time; null when the page has no such row. (A view, so that
    /// a name written in code always takes the checked form above.)
    ParamRow *row(QStringView control);
    const ParamRow *row(QStringView control) const;
    /// The write flags in the order of the tabs and rows.
    QList<TTyp_RwFlag> flags;
    TTyp_RwFlag *flag(const QString &name);
    const TTyp_RwFlag *flag(const QString &name) const;

    /// Only rows the user changed go out (vexel-cli write-params CONTROL=VALUE); the
    /// window writes every row it read as well.
    bool writeOnlyEdited = false;
    /// The row and its tab are shown for the connected model.
    bool RowShown(const ParamRow &row) const;
    /// A row goes out with the next write only when it is shown for the model, holds
    /// a value that came from the printer or from the user, and its write flag is
    /// checked: a row never read would send whatever it happens to hold.
    bool RowWritable(const QString &control) const;
    /// No row counts as read or typed any more (a new read starts, another model).
    void ForgetValueSources();

    /// The model page set-up for the connected model; run on a model change and at
    /// the start of every read.
    void SetUpForModel(const PageEnv &environment);
    /// After a set-up for the same model (a language switch): the values read or typed
    /// before, the write flags and the Set button's state come back. A combo keeps its
    /// place in a list of the same length (the lists hold the same codes in the same
    /// order in every language), else an item of the same text.
    void KeepValuesOf(const ParamPage &before);
    /// The print-speed choices for the resolution read ("203", "300", "600").
    void SetSpeedChoices(const QString &dpi);
    /// The resolution the printer reported: shown in cmbDpi, used by the units and
    /// the speed choices.
    void AdaptToResolution(const QString &dpi);
    /// The density range from the printer language shown in cmbProtocol.
    void SetDensityRange();
    QString DensityRangeText() const; // Label7: "0 to 30" in the chosen language
    /// Language key of the note beside the simple-pairing box: supported or not.
    QString SimplePairingNoteKey() const;
    /// Enables the power-up and head-close boxes for the paper type shown; after a
    /// read also moves the sensor box to the paper type's default sensor.
    void PaperTypeReaction(bool afterRead);
    /// True when the DPL control-code box shows the custom code set.
    bool CustomControlCodesSelected() const;
    /// Shows or hides the four user-code rows by the control-code selection.
    void RelayDplRows();
    /// Resets every write flag as at window creation (all checked, all hidden,
    /// the Ethernet MAC flag cleared; shown in factory or debug mode as the page says).
    void ResetFlags();
    /// Shows the write flags for the program's mode, leaving their checked state.
    void ShowFlagsForMode();

    /// The row's combo selected by the display of `code` in its value list.
    bool SelectByCode(const QString &control, const QString &code, CodeCase mode = CodeCase::Exact);
    QString SelectedCode(const QString &control) const;

private:
    void buildChoices();
    void setTabs();
    void setRowVisibility();
    void setButtons();
    void fillFromList(const QString &control, const QStringList &list);
};
