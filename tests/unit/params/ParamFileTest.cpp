// Parameter files and the default-settings store: the keys in their order, the name
// a save really writes, a file checked whole before anything reaches the page, the
// unit, and a failed save that leaves the old file as it was.
#include "PageFixture.h"

#include "params/DefaultSettings.h"
#include "params/FileDifferences.h"
#include "params/ParamFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class ParamFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        page.SetUpForModel(EnvOf("VX-D220T", 2));
        page.AdaptToResolution(S("203"));
        // Index 2 is set below, so at least three speed items are needed.
        ASSERT_GT(page.row(S("cmbPrintSpeed"))->combo.items.size(), 2);
        page.row(S("cmbPrintSpeed"))->combo.index = 2;
        page.row(S("txtDensity"))->text = S("12");
        page.row(S("txtBTName"))->text = S("line-7");
        page.row(S("txtIP"))->parts = QStringList{S("10"), S("0"), S("0"), S("7")};
    }
    QString path(const char *name) const { return dir.filePath(S(name)); }
    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        // An unreadable file gives an empty array, so its content checks fail.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &file, const QByteArray &text)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Takes each line's text before its first '='; section headers have no '=' and are skipped.
    // Splitting on '\n' leaves the '\r' with the value, not the key.
    static QStringList keysOf(const QByteArray &text)
    {
        QStringList keys;
        for (const QByteArray &line : text.split('\n'))
            if (line.contains('='))
                keys.append(QString::fromUtf8(line.left(line.indexOf('='))));
        return keys;
    }
    // The same model and resolution without the values SetUp filled in.
    ParamPage freshPage() const
    {
        ParamPage fresh;
        fresh.SetUpForModel(EnvOf("VX-D220T", 2));
        fresh.AdaptToResolution(S("203"));
        return fresh;
    }

    QTemporaryDir dir;
    ParamPage page;
};

} // namespace

TEST_F(ParamFileTest, TheSavedNameAlwaysEndsInPrt)
{
    const struct {
        const char *chosen, *written;
    } cases[] = {
        {"/a/line.txt", "/a/line.prt"},   {"/a/line", "/a/line.prt"},  {"/a/line.prt", "/a/line.prt"},
        {"/a.v2/line", "/a.v2/line.prt"}, {"/a/line.", "/a/line.prt"}, {"/a/line.cfg.PRT", "/a/line.cfg.prt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParamFileTarget(S(c.chosen)), S(c.written)) << c.chosen;
}

TEST_F(ParamFileTest, SavedFileHoldsTheKeysInOrderAndLoadsBackIntoTheSameModel)
{
    ASSERT_TRUE(SaveParamFile(path("a.prt"), S("VX-D220T"), page));
    const QByteArray text = contents(path("a.prt"));
    EXPECT_TRUE(text.startsWith("[ParaConfig]\r\n_PrintMode=VX-D220T\r\n_Unit=mm\r\n_Ribbon="));
    const QStringList keys = keysOf(text);
    // 66 keys: _PrintMode and _Unit, then the 64 page keys.
    EXPECT_EQ(keys.size(), 2 + 64);
    EXPECT_EQ(keys.indexOf(S("_BTName")), keys.indexOf(S("page2_txt2VerticalOffset")) + 1);
    EXPECT_EQ(keys.last(), S("_WGate4"));
    // _Speed stores the combo index, not the speed text.
    EXPECT_TRUE(text.contains("\r\n_Speed=2\r\n_Density=12\r\n"));
    // The four IP parts are written as four keys.
    EXPECT_TRUE(text.contains("\r\n_IP1=10\r\n_IP2=0\r\n_IP3=0\r\n_IP4=7\r\n"));
    EXPECT_TRUE(text.contains("\r\n_Ribbon=-1\r\n")) << "no selection is kept as -1";

    const ParamFileRead read = ReadParamFile(path("a.prt"), S("VX-D220T"));
    ASSERT_EQ(read.problem, FileProblem::None) << qPrintable(read.badKey);
    ParamPage loaded = freshPage();
    // The row starts on index 1 so the file's -1 can be seen replacing it.
    loaded.row(S("cmbRibbon"))->combo.index = 1;
    ApplyFileValues(loaded, read.file.values, ParamFileKeys(), ApplyRule::ParamFile);
    for (const char *control : {"cmbPrintSpeed", "txtDensity", "txtBTName", "txtIP", "cmbRibbon"})
        EXPECT_EQ(loaded.row(S(control))->shownValue(), page.row(S(control))->shownValue()) << control;
    EXPECT_EQ(loaded.row(S("cmbRibbon"))->combo.index, -1) << "-1 restores no selection";
    EXPECT_TRUE(loaded.row(S("txtDensity"))->edited) << "a loaded value goes out with the next write";
    EXPECT_FALSE(loaded.row(S("cmbRibbon"))->edited) << "no selection is nothing to write";
    EXPECT_FALSE(loaded.row(S("txtZControlPrefix"))->edited) << "an empty text is nothing to write";
}

TEST_F(ParamFileTest, ABadFileIsRefusedWholeNamingTheKey)
{
    ASSERT_TRUE(SaveParamFile(path("a.prt"), S("VX-D220T"), page));
    const QByteArray good = contents(path("a.prt"));
    const struct {
        QByteArray text;
        FileProblem problem;
        const char *badKey;
    } cases[] = {
        {QByteArray(good).replace("_Buzzer=", "_Buzzzer="), FileProblem::BadIndex, "_Buzzer"},
        {QByteArray(good).replace("_WDHCP=", "_WDHCP=on"), FileProblem::BadIndex, "_WDHCP"},
        {QByteArray(good).replace("_Speed=2", "_Speed=2.5"), FileProblem::BadIndex, "_Speed"},
        {QByteArray(good).replace("_PrintMode=VX-D220T", "_PrintMode=VX-D230T"), FileProblem::OtherModel, ""},
        {QByteArray(good).replace("_Unit=mm", "_Unit=Inch"), FileProblem::None, ""},
    };
    for (const auto &c : cases) {
        write(path("b.prt"), c.text);
        const ParamFileRead read = ReadParamFile(path("b.prt"), S("VX-D220T"));
        EXPECT_EQ(read.problem, c.problem) << c.text.constData();
        EXPECT_EQ(read.badKey, S(c.badKey));
    }
    EXPECT_EQ(ReadParamFile(path("none.prt"), S("VX-D220T")).problem, FileProblem::Unreadable);
    // b.prt still holds the last case, whose unit was "Inch".
    EXPECT_EQ(ReadParamFile(path("b.prt"), S("VX-D220T")).file.unit, UnitInch) << "\"Inch\" is not \"mm\"";
    EXPECT_EQ(UnitOfFileText(S("mm")), UnitMm);
    EXPECT_EQ(FileTextOfUnit(UnitInch), S("inch"));
}

TEST_F(ParamFileTest, ComboIndexOutsideItsItemsSelectsNothingButControlCodesStayAsTheyAre)
{
    ParamPage loaded = freshPage();
    loaded.row(S("cmbDControlCodes"))->combo.index = 0;
    loaded.row(S("cmbPrintSpeed"))->combo.index = 1;
    ApplyFileValues(loaded, {{S("_DControlCodes"), S("99")}, {S("_Speed"), S("99")}}, ParamFileKeys(),
                    ApplyRule::ParamFile);
    // An out-of-range index clears the speed selection to -1, but the control-code combo keeps
    // index 0.
    EXPECT_EQ(loaded.row(S("cmbDControlCodes"))->combo.index, 0);
    EXPECT_EQ(loaded.row(S("cmbPrintSpeed"))->combo.index, -1);
}

TEST_F(ParamFileTest, AFailedSaveLeavesTheOldFile)
{
    write(path("a.prt"), "[ParaConfig]\r\n_PrintMode=old\r\n");
    // Line breaks in a value would add a key of their own, so the save is refused and the old file
    // stays as it was.
    page.row(S("txtWName"))->text = S("shop\r\n_PrintMode=other"); // would become a key of its own
    EXPECT_FALSE(SaveParamFile(path("a.prt"), S("VX-D220T"), page));
    EXPECT_EQ(contents(path("a.prt")), QByteArray("[ParaConfig]\r\n_PrintMode=old\r\n"));
    // A folder that does not exist makes the save fail.
    EXPECT_FALSE(SaveParamFile(path("no/such/folder/a.prt"), S("VX-D220T"), freshPage()));
}

TEST_F(ParamFileTest, DefaultSettingsKeepOneSectionPerModel)
{
    const QString store = path("DefaultSettings.ini");
    ASSERT_TRUE(SaveDefaultSettings(store, S("VX-D220T"), page));
    ASSERT_TRUE(SaveDefaultSettings(store, S("VX-D230T"), freshPage()));
    const QByteArray text = contents(store);
    // The section header names the model, so neither _PrintMode nor _Unit is written.
    EXPECT_FALSE(text.contains("\n_PrintMode=")) << "the section names the model";
    EXPECT_FALSE(text.contains("\n_Unit="));
    // VX-D220T was saved first, so the first 64 keys are its section.
    const QStringList keys = keysOf(text).mid(0, 64);
    EXPECT_EQ(keys.indexOf(S("_BTName")), keys.indexOf(S("_StopBits")) + 1) << "Bluetooth ahead of page2_";

    ParamPage loaded = freshPage();
    EXPECT_EQ(LoadDefaultSettings(store, S("VX-D220T"), loaded).outcome, DefaultsLoad::Loaded);
    EXPECT_EQ(loaded.row(S("txtDensity"))->text, S("12"));
    EXPECT_EQ(loaded.row(S("txtIP"))->shownValue(), S("10.0.0.7"));

    // Without "_Ribbon" nothing is stored for the model; a bad index loads nothing.
    write(store, "[VX-D220T]\n_Density=30\n[VX-D230T]\n_Ribbon=0\n_Density=30\n");
    ParamPage untouched = freshPage();
    untouched.row(S("txtDensity"))->text = S("5");
    EXPECT_EQ(LoadDefaultSettings(store, S("VX-D220T"), untouched).outcome, DefaultsLoad::NothingStored);
    const DefaultsLoadResult bad = LoadDefaultSettings(store, S("VX-D230T"), untouched);
    EXPECT_EQ(bad.outcome, DefaultsLoad::BadIndex);
    EXPECT_EQ(bad.badKey, S("_ZPrintMode"));
    // The bad load applied nothing: density keeps the 5 set before it.
    EXPECT_EQ(untouched.row(S("txtDensity"))->text, S("5"));
}

TEST_F(ParamFileTest, DifferencesCompareOnlyRowsReadAndFilledInTheFile)
{
    ParamPage printer = freshPage();
    for (ParamRow &row : printer.rows)
        row.readOk = true;
    printer.row(S("txtDensity"))->text = S("8");
    printer.row(S("txtBTName"))->text = S("line-7");
    printer.row(S("txtZControlPrefix"))->text = S("~");
    printer.row(S("cmbPrintSpeed"))->readOk = false; // a row the read missed is not compared
    ParamFileValues file;
    file.model = S("VX-D220T");
    // The file side is the SetUp page's entries: density 12, name "line-7", IP 10.0.0.7.
    for (const auto &[key, value] : PageFileEntries(page, ParamFileKeys()))
        file.values.insert(key, value);
    const QList<RowDifference> differences = FileDifferences(printer, file);
    QStringList controls;
    for (const RowDifference &d : differences)
        controls << d.control;
    EXPECT_EQ(controls, (QStringList{S("txtDensity"), S("txtIP")})) << "the empty prefix is not compared";
    EXPECT_EQ(differences.first().printer, S("8"));
    EXPECT_EQ(differences.first().file, S("12"));
}
