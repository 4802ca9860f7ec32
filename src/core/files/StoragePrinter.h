#pragma once
// What the storage lists and downloads need to know about the printer beyond the
// command layer: its features, whether its replies come in two chunks, the printer
// language of template names, and the language texts of the messages. Callers fill it
// from the feature table (StoragePrinterOfModel); tests by hand.

#include <QString>

#include <functional>

struct StoragePrinter {
    /// The base model the feature checks ask about.
    QString model;
    /// The feature check for this model ("FTNNo_GetSpace_SupportStyle__02_IsN" ...).
    std::function<bool(const QString &featureKey)> has = [](const QString &) { return false; };
    /// A member of ModelGroupKeyParams: text replies arrive in two chunks, lists until idle.
    bool keyParams = false;
    /// A member of ModelGroupReduced: templates only, no images, no auto templates.
    bool reduced = false;
    /// Parameters travel as key numbers whatever the generation (ModelGroupNoTextParams,
    /// or the command library's switch).
    bool keyFramesAlways = false;
    bool debugMode = false;
    /// The printer language chosen for templates ("ZPL", "DPL", "EPL", "TSPL").
    QString printerLanguage;
    /// Text lookup by language key; the key itself when none is given.
    std::function<QString(const QString &key)> text = [](const QString &key) { return key; };

    /// Switches such as "autoform_switch" travel as key numbers.
    bool usesKeyParams(int protocolGeneration) const
    {
        return protocolGeneration == 1 || keyParams || keyFramesAlways;
    }
};

StoragePrinter StoragePrinterOfModel(const QString &baseModel, bool debugMode = false);
