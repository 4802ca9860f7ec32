// The keys of the text store. Windows that read their texts from the store name them
// here; every language file carries each of them.

#include "lang/TConstLangV.h"

const QStringList &TextStoreKeys()
{
    static const QStringList keys = {
        // message-box titles and buttons
        QStringLiteral("_MSG_Title_Message"),
        QStringLiteral("_MSG_Title_Error"),
        QStringLiteral("_MSG_Title_Warn"),
        QStringLiteral("_OK"),
        QStringLiteral("_Cancel"),
        // words
        QStringLiteral("Lang_Word_Waiting"),
        QStringLiteral("Lang_Word_WaitReadPrtBasicInfo"),
        QStringLiteral("Lang_Word_NotConnected"),
        QStringLiteral("Lang_Word_PageNotConnected"),
        QStringLiteral("Lang_Word_Space"),
        QStringLiteral("Lang_Word_Exclamation"),
        QStringLiteral("Lang_Word_Success"),
        QStringLiteral("Lang_Word_Set"),
        // captions
        QStringLiteral("Lang_CaptionPartComp"),
        QStringLiteral("Lang_All_00210171_12"),
        QStringLiteral("btnT_Fonts"),
        QStringLiteral("FormDownloadFont_ErrIO"),
    };
    return keys;
}
