#pragma once
// The five intelligent variables V00 to V04: short texts label formats can use, read
// and set one at a time. A text is judged whole (not only key by key, a paste passes
// the key filter) before its frame is built, and read back before it counts.

#include "tools/ToolSession.h"

inline constexpr int IntelligentVarCount = 5;
inline constexpr int IntelligentVarMaxLength = 16;

/// The quoted key of row 1 to 5 ("V00" to "V04").
QByteArray IntelligentVarKey(int row);
/// The keys an edit takes: the letters A to Z and a to z and the digits.
bool IntelligentVarChar(QChar c);
/// The message for a text the printer cannot keep (too long, or a character other than
/// a letter or digit); empty when it can. An empty text is allowed.
QString IntelligentVarFault(const QString &text);

/// `got` false when the printer said nothing (the edit keeps its text).
JobResult ReadIntelligentVar(CommandLayer &cmd, int row, QString &text, bool &got);
JobResult WriteIntelligentVar(CommandLayer &cmd, int row, const QString &text);
