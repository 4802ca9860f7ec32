#pragma once
// Text lookup in the language files beside the program: "UtilityLanguage.ini" (the
// base file) and one "UtilityLanguage_<LCID>.ini" per language, each with a section
// named after the LCID. A missing key gives an empty text; a language whose file is
// missing, empty or unreadable is reported once and the default language stands in.

#include <QString>
#include <QStringList>

struct CommonTexts;

inline constexpr const char *BaseLangFileName = "UtilityLanguage.ini";
/// The language that stands in for one without texts (English).
inline constexpr const char *DefaultLangID = "1033";

/// The eight languages the program knows, as LCID texts.
const QStringList &KnownLangIDs();

/// The LCID in use ("1033" until chosen).
QString CurrentLangID();
void SetCurrentLangID(const QString &lcid);

/// Full path of the file that holds `section` of `fileName`: the base file's section
/// of a known LCID lives in that language's own file.
QString ResolveLangFile(const QString &fileName, const QString &section);
QString LangFileText(const QString &fileName, const QString &section, const QString &key);
/// The text of `key` in the current language, or in the default language when the
/// current one has no texts.
QString LangText(const QString &key);
/// Forgets cached language files (after they changed on disk or the folder moved).
void ClearLangFileCache();

/// Loads the message-box titles and transport error texts of the current language.
void ReloadCommonTexts(CommonTexts &texts);
