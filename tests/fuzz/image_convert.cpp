// Pictures a user may pick for the printer's storage, in every format the conversion
// reads: converted to a one-bit bitmap at an enlargement, then measured against the
// print width.
#include "FuzzInput.h"
#include "files/MonoBitmap.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool once = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        EnsureFuzzApp<QGuiApplication>();
        return true;
    }();
    (void)once;

    FuzzInput in(data, size);
    static const char *const extensions[] = {".bmp", ".png", ".jpg", ".gif"};
    const quint8 choice = in.byte();
    const QString source =
        WriteFuzzFile(QStringLiteral("picture") + QLatin1String(extensions[choice % 4]), in.rest());
    const double factors[] = {1.0, 2.0, 0.5, 3.0};
    const QString target = FuzzFolder() + QStringLiteral("converted.bmp");
    if (ConvertImageToMonoBitmap(source, target, factors[(choice >> 2) % 4]) == ImageResult::Ok)
        CheckImageWidth(target, 832);
    return 0;
}
