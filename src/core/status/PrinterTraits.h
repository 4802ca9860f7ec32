#pragma once
// What the status, information and test sequences need to know about the printer
// beyond the command layer: its base model, its features and the brand switch that
// forces key-number frames. Callers fill it from the feature table; tests by hand.

#include <QString>

#include <functional>

struct PrinterTraits {
    QString model;
    /// The feature check for this model ("FTNNo_CutTimes" ...).
    std::function<bool(const QString &featureKey)> has = [](const QString &) { return false; };
    bool keyFramesForced = false; // brand switch "9999030101"
    bool unitIsMm = true;         // the parameter page's unit
    bool factoryMode = false;
    bool debugMode = false;

    bool inKeyParams() const;
    bool inKeyParamsLead() const;
    bool inNoTextParams() const;
    bool inReduced() const;
    bool inVersionProbe() const;
    /// Parameters travel in key-number frames: a key-number printer, a key-parameter
    /// or no-text model, or the brand switch.
    bool usesKeyParams(int protocolGeneration) const;
};

/// The traits of a base model from the feature table and the command support library.
PrinterTraits TraitsOfModel(const QString &baseModel, bool factoryMode = false, bool debugMode = false);
