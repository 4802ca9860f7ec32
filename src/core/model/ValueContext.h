#pragma once
// What the value-list builders need to know about the printer and the program:
// the feature check and model groups of the connected model, the frame family,
// the brand's key-frame switch, the language and its texts, and the per-printer
// user settings. TKovuVar fills one from the live program; tests fill one by hand.

#include <QString>

#include <functional>

struct ValueContext {
    /// FTNCheck for the connected model.
    std::function<bool(const QString &key)> feature;
    /// True when the connected model is in the model group of that name
    /// ("ModelGroupKeyParams").
    std::function<bool(const QString &groupName)> inGroup;
    int protocolGeneration = 0;
    /// Brand switch "9999030101" of the command support library.
    std::function<bool()> keyFramesForced;
    /// The LCID in use ("1028" and "1046" change a few texts).
    QString langId = QStringLiteral("1033");
    /// The text of a language key in the current language.
    std::function<QString(const QString &key)> text;
    /// The text of a key of the base language file's section "Global".
    std::function<QString(const QString &key)> globalText;
    /// A per-printer user setting of the system options page, by name.
    std::function<QString(const QString &name)> userSetting;
    /// True when the model as selected chooses its printer language automatically
    /// unless the user says otherwise.
    std::function<bool()> autoLanguageByDefault;

    bool has(const char *key) const { return feature && feature(QString::fromLatin1(key)); }
    bool in(const char *groupName) const { return inGroup && inGroup(QString::fromLatin1(groupName)); }
    QString tr(const char *key) const { return text ? text(QString::fromLatin1(key)) : QString(); }
};

/// Parameters travel in key-number frames: ProtocolGeneration 1, a model of
/// ModelGroupKeyParams or ModelGroupNoTextParams, or the brand switch.
bool UsesKeyParams(const ValueContext &context);

/// A context wired to the running program: FTNCheck, the model groups of
/// FTNCurrentModel, Cmd().ProtocolGeneration, the command support library's switch
/// and LangText. The user settings come from `userSetting` (may be empty); the
/// automatic-language default is left to the caller, who knows the selected model.
ValueContext LiveValueContext(std::function<QString(const QString &name)> userSetting = {});
