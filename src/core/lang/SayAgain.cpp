#include "lang/SayAgain.h"

#include "base/EmbeddedIni.h"
#include "base/ProgramFolder.h"
#include "lang/LangFile.h"

#include <QList>
#include <QRegularExpression>

namespace
{
struct LanguageTexts {
    QStringList keys; // in file order, so that a text two keys share finds the first
    QHash<QString, QString> values;
};

LanguageTexts textsOf(const QString &lcid)
{
    // Each language's own file, whichever language is current.
    const EmbeddedIni ini(ProgramFolder() + QStringLiteral("UtilityLanguage_") + lcid + QStringLiteral(".ini"));
    LanguageTexts texts;
    for (const QString &key : ini.keys(lcid)) {
        const QString value = ini.value(lcid, key);
        if (value.trimmed().isEmpty())
            continue;
        texts.keys << key;
        texts.values.insert(key, value);
    }
    return texts;
}

/// The placeholders of a pattern: %1 to %9, and {0} to {9} of the texts filled by
/// replacing them.
const QRegularExpression &placeholders()
{
    static const QRegularExpression re(QStringLiteral("%([1-9])|\\{([0-9])\\}"));
    return re;
}

/// A placeholder's slot: %1 to %9 are 1 to 9, {0} to {9} are 10 to 19.
int slotOf(const QRegularExpressionMatch &m)
{
    return m.captured(1).isEmpty() ? 10 + m.captured(2).toInt() : m.captured(1).toInt();
}

/// A pattern's text as a regular expression: its placeholders capture, the rest must
/// match as it stands. Empty when the text has no placeholder.
struct Pattern {
    QRegularExpression re;
    QList<int> numbers; ///< the placeholder of each capture, in order
    int literalLength = 0;
};

Pattern patternOf(const QString &value)
{
    Pattern p;
    QString re = QStringLiteral("^");
    int at = 0;
    auto it = placeholders().globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString literal = value.mid(at, m.capturedStart() - at);
        re += QRegularExpression::escape(literal) + QStringLiteral("(.+?)");
        p.literalLength += int(literal.size());
        p.numbers << slotOf(m);
        at = int(m.capturedEnd());
    }
    if (p.numbers.isEmpty())
        return p;
    const QString tail = value.mid(at);
    p.literalLength += int(tail.size());
    p.re.setPattern(re + QRegularExpression::escape(tail) + QLatin1Char('$'));
    return p;
}

QString sayAgain(const QString &text, const LanguageTexts &from, const LanguageTexts &to, int depth)
{
    for (const QString &key : from.keys) {
        if (from.values.value(key) == text && to.values.contains(key))
            return to.values.value(key);
    }
    if (depth > 2)
        return text;
    // The pattern with the most fixed wording wins: "%1: sent to the printer." before "%1: %2".
    const QString *bestKey = nullptr;
    QRegularExpressionMatch bestMatch;
    Pattern best;
    for (const QString &key : from.keys) {
        if (!to.values.contains(key))
            continue;
        Pattern p = patternOf(from.values.value(key));
        if (p.numbers.isEmpty() || (bestKey && p.literalLength <= best.literalLength))
            continue;
        const QRegularExpressionMatch m = p.re.match(text);
        if (m.hasMatch()) {
            bestKey = &key;
            bestMatch = m;
            best = std::move(p);
        }
    }
    if (!bestKey)
        return text;
    QString said = to.values.value(*bestKey);
    QStringList pieces(20);
    for (int i = 0; i < best.numbers.size(); ++i)
        pieces[best.numbers.at(i)] = sayAgain(bestMatch.captured(i + 1), from, to, depth + 1);
    QString result;
    int at = 0;
    auto it = placeholders().globalMatch(said);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += said.mid(at, m.capturedStart() - at) + pieces.at(slotOf(m));
        at = int(m.capturedEnd());
    }
    return result + said.mid(at);
}
} // namespace

QString SayAgain(const QString &text, const QString &fromLcid, const QString &toLcid)
{
    if (text.isEmpty() || fromLcid == toLcid)
        return text;
    return sayAgain(text, textsOf(fromLcid), textsOf(toLcid), 0);
}
