/*
 * Decides between language-file text and profile values for each window setting. Every flag counts
 * as on only when it is exactly 1; any other value, such as the default 2 of AboutPanelUse, falls
 * back to the file. OemApplicationTitle is the only rule that writes to the profile.
 */
#include "model/OemRules.h"

#include "base/ErrorTags.h"

QString OemPrinterList(const TOemClass &oem, const QString &filePrinterList, const OemNotice &notice)
{
    QString profileList;
    // The profile's list is fetched only when it is valid; otherwise profileList stays empty. In
    // that case PrinterListUse=1 returns empty text, and the check compares the file list against
    // empty text.
    if (oem.PrinterListValid == 1)
        oem.GetPrinterList(profileList);
    // The notice is optional: an empty std::function is skipped, so a mismatch then goes
    // unreported.
    if (oem.PrinterListCheck == 1 && profileList != filePrinterList && notice)
        notice(QStringLiteral("配置信息不一致:打印机列表不一致") + ErrTag::Shown("20191101_140401"));
    if (oem.PrinterListUse == 1)
        return profileList;
    return filePrinterList;
}

QString OemSecondList(const TOemClass &oem, const QString &fileSecondList)
{
    return oem.SecondListUse == 1 ? oem.SecondList : fileSecondList;
}

QString OemLanguageNames(const TOemClass &oem, const QString &fileNames, const QString &simplifiedChineseName,
                         const OemNotice &notice)
{
    if (oem.LangNamesCheck == 1 && oem.LangNames != fileNames && notice)
        notice(QStringLiteral("配置信息不一致:语言列表") + ErrTag::Shown("20191101_134401"));
    QString names = oem.LangNamesUse == 1 ? oem.LangNames : fileNames;
    // The fallback applies whichever source was chosen.
    if (names.isEmpty())
        names = simplifiedChineseName;
    return names;
}

QString OemLanguageIDs(const TOemClass &oem, const QString &fileIDs)
{
    return oem.LangIDsUse == 1 ? oem.LangIDs : fileIDs;
}

QString OemVersion(const TOemClass &oem, const QString &globalVersion)
{
    return oem.VersionUse == 1 ? oem.Version : globalVersion;
}

QString OemMainCaption(const TOemClass &oem, const CaptionTexts &texts, const QString &version)
{
    const QChar gap = QLatin1Char(' '); // one blank: a title bar shows two as a hole
    // For example, caption "Utility", version "V1", style 1, CaptionWordUse 0 and suffix "X" give
    // "Utility V1 (X)". Any style other than 1 or 2 gives "Utility V1".
    switch (oem.CaptionStyle) {
    case 2:
        return texts.caption + gap + version + gap + texts.captionPartComp;
    case 1: {
        QString caption = (oem.CaptionWordUse == 1 ? texts.captionWord : texts.caption) + gap + version;
        if (!oem.CaptionSuffix.isEmpty())
            caption += QStringLiteral(" (") + oem.CaptionSuffix + QLatin1Char(')');
        return caption;
    }
    default:
        return texts.caption + gap + version;
    }
}

QString OemOverride(const TOemClass &oem, TOemClass::OverrideSlot slot, const QString &fileText)
{
    const TOemClass::Override &o = oem.Overrides[size_t(slot)];
    return o.Mode == 1 ? o.Text : fileText;
}

QString OemApplicationTitle(TOemClass &oem, const QString &globalTitle)
{
    const QString title = OemOverride(oem, TOemClass::AppTitle, globalTitle);
    // The final title is stored even when it came from the file, so later readers of the AppTitle
    // text see the title that was shown.
    oem.Overrides[TOemClass::AppTitle].Text = title;
    return title;
}

bool OemAboutPanelVisible(const TOemClass &oem, const QString &noAbout)
{
    // The profile's ShowPanel value decides only when AboutPanelUse is 1. Otherwise only the exact
    // text "1" hides the panel.
    if (oem.AboutPanelUse == 1)
        return oem.AboutPanelShow == 1;
    return noAbout != QLatin1String("1");
}
