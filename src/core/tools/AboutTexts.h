#pragma once
// What the about window shows: the language file's texts, replaced by the brand
// profile's own where it says so, and the home-page address only when it is a web
// address (http or https) that a browser may be handed.

#include <QString>

class TOemClass;

struct AboutTexts {
    QString caption;
    QString name;
    QString version;
    QString legal;
    QString webLabel;
    QString web;
    QString mailLabel;
    QString mail;
    QString phoneLabel;
    QString phone;
};

/// `oem` null: the neutral texts of the language file.
AboutTexts AboutTextsOf(const TOemClass *oem);
/// True for an http or https address with a host; nothing else is opened.
bool IsWebAddress(const QString &text);
