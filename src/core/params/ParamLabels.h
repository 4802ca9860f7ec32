#pragma once
// The label beside each parameter row: the label's own name in the page and the
// language key of its caption. Several labels share one key where the wording is the
// same (the Wi-Fi address rows take the Ethernet ones' keys, the compact page's density
// takes the basic page's), and a few captions come from message texts.

#include <QString>

struct ParamLabel {
    const char *control; ///< the row's control, "cmbBuzzerVolume"
    const char *name;    ///< the label's name, "Label14"
    const char *key;     ///< the caption's language key, "lblBuzzerVolume"
    bool colon;          ///< the caption is a word that takes "Lang_All_00010002_11" after it
};

/// The label of a row of the parameter table; null for rows whose label is built
/// elsewhere (the dynamic DPL rows).
const ParamLabel *FindParamLabel(const QString &control);

/// The language key of a parameter tab's caption: the tab's name, except where the two
/// basic tabs share one and the message texts name the caption.
QString ParamTabCaptionKey(const QString &tab);
