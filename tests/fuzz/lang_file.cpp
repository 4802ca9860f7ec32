// Language files as a translator may leave them: the file of one language is the fuzz
// input; the program's text store, the common texts and the caption helpers read it.
#include "FuzzInput.h"
#include "base/ProgramFolder.h"
#include "base/StoreProblems.h"
#include "base/UserMessages.h"
#include "lang/LangFile.h"
#include "lang/TConstLangV.h"
#include "lang/TextLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnsureFuzzApp();
    static const bool once = [] {
        SetProgramFolder(FuzzFolder());
        SetStoreProblemHandler([](const StoreProblem &) {});
        return true;
    }();
    (void)once;

    FuzzInput in(data, size);
    const QStringList &ids = KnownLangIDs();
    const QString lcid = ids.at(in.byte() % ids.size());
    const QByteArray text = in.rest();
    // The language's own file, and the base file with its global names.
    WriteFuzzFile(QStringLiteral("UtilityLanguage_") + lcid + QStringLiteral(".ini"), text);
    WriteFuzzFile(QLatin1String(BaseLangFileName), text);
    ClearLangFileCache();
    SetCurrentLangID(lcid);

    TConstLangV store(ConstLangSettings{});
    store.SetLangID(lcid);
    store.LoadTexts();
    CommonTexts common;
    ReloadCommonTexts(common);
    for (const QString &key : TextStoreKeys()) {
        const QString value = store.Text(key);
        ToolbarCaption(value);
        PictureButtonCaption(value);
        SplitText(value, QStringLiteral(","));
    }
    return 0;
}
