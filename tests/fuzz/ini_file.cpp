// INI files as they may lie on a user's disk: an option store read, changed and saved
// again, and the same text read as the program's own product data is.
#include "FuzzInput.h"
#include "base/EmbeddedIni.h"
#include "base/IniStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnsureFuzzApp();
    FuzzInput in(data, size);
    const quint8 mode = in.byte();
    const QString path = WriteFuzzFile(QStringLiteral("fuzz.ini"), in.rest());

    const EmbeddedIni embedded(path);
    for (const QString &section : embedded.sections())
        for (const QString &key : embedded.keys(section))
            embedded.value(section, key);

    IniStore store(path);
    const QStringList sections = store.sections();
    for (const QString &section : sections)
        for (const QString &key : store.keys(section))
            store.readText(section, key);
    if (mode & 1) {
        // What the program writes into its own section reads back, whatever else the
        // file holds (a name read from a damaged line is no section it ever writes).
        const QString section = QStringLiteral("Option");
        const QString value = QStringLiteral("fuzz value %1").arg(mode);
        store.setText(section, QStringLiteral("Fuzz"), value);
        if (store.save() && IniStore(path).readText(section, QStringLiteral("Fuzz")) != value)
            __builtin_trap();
    }
    return 0;
}
