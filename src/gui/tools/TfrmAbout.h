#pragma once
// The about window: the brand profile's name, version and contact texts over the
// language file's, its logo, and the home page opened in the browser only when it is
// an http or https address.

#include "tools/AboutTexts.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    /// `logo`: the brand's PNG, empty for the built-in picture.
    TfrmAbout(const AboutTexts &texts, const QString &logo, QWidget *parent = nullptr);

    /// Opens the home page; false (nothing opened) for anything but a web address.
    bool lblWS1Click();

    QLabel *Image1, *lblUnit, *lblVersion, *lblCR, *lblWS, *lblWS1, *lblE, *lblE1, *lblT, *lblT1;
    QPushButton *btnClose;
    /// Hands an address to the desktop; tests record it instead.
    std::function<bool(const QUrl &)> openUrl;
};
