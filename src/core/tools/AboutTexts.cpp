/*
 * Assembles the about window's texts from the language file, replacing the name, legal, web and
 * mail texts and the version with the brand profile's own where that profile enables them.
 * IsWebAddress decides whether the web text may be opened as an address.
 */
#include "tools/AboutTexts.h"

#include "lang/LangFile.h"
#include "model/OemClass.h"

#include <QUrl>

namespace {

// Reads the Global section of the base language file rather than the current language.
QString globalText(const char *key)
{
    return LangFileText(QString::fromLatin1(BaseLangFileName), QStringLiteral("Global"),
                        QString::fromLatin1(key));
}

QString text(const char *key)
{
    return LangText(QString::fromLatin1(key));
}

QString overridden(const TOemClass *oem, TOemClass::OverrideSlot slot, const QString &fallback)
{
    // An override applies only with Mode 1; any other mode or a null profile keeps the fallback.
    if (oem && oem->Overrides[slot].Mode == 1)
        return oem->Overrides[slot].Text;
    return fallback;
}

} // namespace

AboutTexts AboutTextsOf(const TOemClass *oem)
{
    AboutTexts t;
    t.caption = text("FormAbout_Caption");
    t.name = overridden(oem, TOemClass::AboutName, globalText("AboutName"));
    // The version has its own switch, VersionUse, and is shown after the version label text.
    const QString version = oem && oem->VersionUse == 1 ? oem->Version : globalText("_Version");
    t.version = text("FormAbout_lblVersion") + version;
    t.legal = overridden(oem, TOemClass::AboutLegal, text("FormAbout_lblCR"));
    t.webLabel = text("FormAbout_lblWS");
    t.web = overridden(oem, TOemClass::AboutWeb, text("FormAbout_lblWS1"));
    t.mailLabel = text("FormAbout_lblE");
    t.mail = overridden(oem, TOemClass::AboutMail, text("FormAbout_lblE1"));
    t.phoneLabel = text("FormAbout_lblT");
    // The phone text has no override slot.
    t.phone = text("FormAbout_lblT1");
    return t;
}

bool IsWebAddress(const QString &text)
{
    // The scheme is compared in lower case, and a host is required, so "http:foo" is rejected.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}
