/*
 * Reads customer brand profiles from the brand files embedded under ":/product". OemBrandFiles
 * scans for "OemBrand_*.ini" once, reads each header through ReadOemBrandFile and keeps only files
 * that name a tool type and at least one company key. TOemDataProfile then reads the whole
 * "Profile" section over the defaults that the TOemClass constructor has already set, so any key
 * that is missing or unreadable leaves its default. InitProfile takes the product folder that was
 * read and builds the user folder only when that folder is non-empty.
 */
#include "model/OemClassData.h"

#include "base/EmbeddedIni.h"

#include <QDir>

namespace
{
const QString Section = QStringLiteral("Profile");
}

OemBrandFile ReadOemBrandFile(const QString &path)
{
    const EmbeddedIni ini(path);
    OemBrandFile file;
    file.path = path;
    file.toolType = ini.value(Section, QStringLiteral("ToolType"));
    // Empty pieces are dropped, so "a,,b" gives two keys, and each key is trimmed so "a, b" stores
    // "b". A piece made only of blanks passes the split and becomes an empty key after the trim.
    const QStringList keys =
        ini.value(Section, QStringLiteral("CompanyKeys")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &k : keys)
        file.companyKeys.append(k.trimmed());
    return file;
}

const QList<OemBrandFile> &OemBrandFiles()
{
    // The list is built on the first call and kept for the rest of the process.
    static const QList<OemBrandFile> files = [] {
        QList<OemBrandFile> list;
        const QDir dir(QStringLiteral(":/product"));
        const QStringList names = dir.entryList({QStringLiteral("OemBrand_*.ini")}, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            OemBrandFile f = ReadOemBrandFile(dir.filePath(name));
            // A file without a tool type or company keys is dropped here, so CreateProfile and
            // ProfileKeys never see it.
            if (!f.toolType.isEmpty() && !f.companyKeys.isEmpty())
                list.append(f);
        }
        return list;
    }();
    return files;
}

TOemDataProfile::TOemDataProfile(const OemEnv &env, const QString &path) : TOemClass(env)
{
    // The base constructor has already run, so the neutral defaults, including the LangNames it
    // builds, are in place before the file overrides them.
    readFields(EmbeddedIni(path));
}

void TOemDataProfile::readFields(const EmbeddedIni &ini)
{
    // The sentinel default tells a missing key from a key set to empty text. A present but empty
    // entry still clears the field.
    const auto text = [&ini](const char *key, QString &field) {
        const QString v = ini.value(Section, QLatin1String(key), QStringLiteral("\x01"));
        if (v != QStringLiteral("\x01"))
            field = v;
    };
    // An empty or non-numeric value fails toInt and leaves the field as it was, so
    // "PrinterListUse=yes" keeps 0.
    const auto number = [&ini](const char *key, int &field) {
        bool ok = false;
        const int v = ini.value(Section, QLatin1String(key)).toInt(&ok);
        if (ok)
            field = v;
    };
    // The folder goes into the private member, not into ProductFolder. It takes effect only when
    // InitProfile copies it.
    text("ProductFolder", m_productFolder);
    number("PrinterListUse", PrinterListUse);
    number("PrinterListValid", PrinterListValid);
    text("PrinterList", PrinterList);
    number("PrinterListCheck", PrinterListCheck);
    number("LangNamesCheck", LangNamesCheck);
    number("LangNamesUse", LangNamesUse);
    text("LangNames", LangNames);
    number("LangIDsUse", LangIDsUse);
    text("LangIDs", LangIDs);
    number("SecondListUse", SecondListUse);
    text("SecondList", SecondList);
    number("CaptionStyle", CaptionStyle);
    number("CaptionWordUse", CaptionWordUse);
    text("CaptionSuffix", CaptionSuffix);
    number("VersionUse", VersionUse);
    text("Version", Version);
    number("AboutPanelUse", AboutPanelUse);
    number("AboutPanelShow", AboutPanelShow);
    // The bool is routed through an int so that only exactly 1 turns the logo on. "LogoUse=2"
    // turns it off, and a missing key keeps the current value.
    int logoUse = LogoUse ? 1 : 0;
    number("LogoUse", logoUse);
    LogoUse = logoUse == 1;
    text("LogoFile", LogoFile);
    number("LogoFailure", LogoFailure);
    number("CompanyText", CompanyText);
    number("AboutButton", AboutButton);
    number("MainWindowKind", MainWindowKind);
    // Row i fills Overrides[i], so the rows must follow the order of the OverrideSlot enum.
    static const char *const overrideKeys[OverrideCount][2] = {
        {"AboutNameMode", "AboutNameText"},   {"AppTitleMode", "AppTitleText"},
        {"AboutLegalMode", "AboutLegalText"}, {"AboutWebMode", "AboutWebText"},
        {"AboutMailMode", "AboutMailText"},   {"Spare1Mode", "Spare1Text"},
        {"Spare2Mode", "Spare2Text"}};
    for (int i = 0; i < OverrideCount; ++i) {
        number(overrideKeys[i][0], Overrides[size_t(i)].Mode);
        text(overrideKeys[i][1], Overrides[size_t(i)].Text);
    }
}

void TOemDataProfile::GetPrinterList(QString &list) const
{
    list = PrinterList;
}

void TOemDataProfile::InitProfile()
{
    // With an empty product folder no user folder is made, and ProfileDataFolder keeps its earlier
    // value.
    ProductFolder = m_productFolder;
    if (!ProductFolder.isEmpty())
        MakeUserFolder();
}
