#pragma once
// What the parameter page needs to know about the connected printer and the program:
// the value-table context (feature check, model groups, frame family, brand switch,
// texts) and the program's modes.

#include "model/ValueContext.h"

#include <QString>

struct PageEnv {
    QString model;        ///< base model (the feature table's current model)
    QString shownModel;   ///< the model as shown in the model box
    ValueContext values;  ///< values.protocolGeneration is the probed frame family
    bool factoryMode = false;
    bool debugMode = false;
    bool realMarker = false;  ///< the developer test marker "Real.txt"
    QString secondList;       ///< comma-framed second printer list of the brand

    int generation() const { return values.protocolGeneration; }
    bool has(const char *key) const { return values.has(key); }
    bool in(const char *group) const { return values.in(group); }
    bool keyFramesForced() const { return values.keyFramesForced && values.keyFramesForced(); }
    /// Parameters are read and written with getval/setval.
    bool textFrames() const;
    bool isSecondList() const;
};

/// An environment wired to the running program for `shownModel` with the frame
/// family `generation`: selects the model in the feature table, the live value
/// context, the house second list and the debug marker.
PageEnv LivePageEnv(const QString &shownModel, int generation, bool factoryMode, bool debugMode);
