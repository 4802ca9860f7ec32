#pragma once
// How the windows read the brand profile: which printer list, language names and
// LCIDs they offer, the version text, the window caption, the application title and
// the about panel. The language-file texts are passed in, so the rules stay pure.

#include "model/OemClass.h"

#include <QString>

#include <functional>

using OemNotice = std::function<void(const QString &text)>;

/// The model box's list: the language file's "_PrinterList", or the profile's list when
/// it uses its own (empty unless valid). With the profile's check on and a different
/// list, `notice` gets "配置信息不一致:打印机列表不一致(ERRNO:20191101_140401)".
QString OemPrinterList(const TOemClass &oem, const QString &filePrinterList, const OemNotice &notice = {});
/// The comma-framed second list for the reduced layout.
QString OemSecondList(const TOemClass &oem, const QString &fileSecondList);

/// The language box's names: "cbbLanguageList" of the file, or the profile's names; an
/// empty result becomes `simplifiedChineseName` alone. With the profile's check on and
/// different names, `notice` gets "配置信息不一致:语言列表(ERRNO:20191101_134401)".
QString OemLanguageNames(const TOemClass &oem, const QString &fileNames, const QString &simplifiedChineseName,
                         const OemNotice &notice = {});
/// The LCIDs in the order of the names: "LanguageIDList" of the file or the profile's list.
QString OemLanguageIDs(const TOemClass &oem, const QString &fileIDs);

/// The version text: the profile's when it uses its own, else "_Version" of "Global".
QString OemVersion(const TOemClass &oem, const QString &globalVersion);

/// Texts of the language file the caption may use.
struct CaptionTexts {
    QString caption;         // "Caption"
    QString captionWord;     // "Lang_All_00210171_12"
    QString captionPartComp; // "Lang_CaptionPartComp"
};
/// The main window's caption by the profile's caption style.
QString OemMainCaption(const TOemClass &oem, const CaptionTexts &texts, const QString &version);

/// The override text of `slot` when its mode is 1, else `fileText`.
QString OemOverride(const TOemClass &oem, TOemClass::OverrideSlot slot, const QString &fileText);
/// The application title (override or "_AppTitle"); stored back into the profile.
QString OemApplicationTitle(TOemClass &oem, const QString &globalTitle);
/// Whether the about panel shows: the profile decides when it uses its rule, else the
/// panel hides when "_NoAbout" is "1".
bool OemAboutPanelVisible(const TOemClass &oem, const QString &noAbout);
