#pragma once
// The printer panel on the left of the main window (pnlPrinter): the port group with
// the model box, the printer information and status groups and the language box.
// The connection and status frames bind their handlers to these controls.

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class PrinterPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PrinterPanel(QWidget *parent = nullptr);

    QComboBox *cbbPortType = nullptr;
    QPushButton *btnPortSet = nullptr;
    QLabel *Label15 = nullptr; // "lblPrinter"
    QComboBox *ComboBox5 = nullptr;
    QGroupBox *grpPort = nullptr;
    QGroupBox *grbPrinterInfo = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblNO = nullptr;
    QLabel *lblCutTimes = nullptr;
    QLabel *lblPrtL = nullptr;
    QLabel *Label2 = nullptr; ///< the unit of the printed length
    QLineEdit *edtVersion = nullptr;
    QLineEdit *txtNO = nullptr;
    QLineEdit *edtCutTimes = nullptr;
    QLineEdit *edtPrtL = nullptr;
    QPushButton *btnGetPrinterInfo = nullptr;
    QGroupBox *grbPrinterState = nullptr;
    QTextEdit *REStatus = nullptr;
    QPushButton *btnGetState = nullptr;
    QLabel *lblLanguage = nullptr;
    QComboBox *cbbLanguageList = nullptr;

    /// Captions of the panel's own controls (the language box is filled by the window).
    void ApplyTexts();
    /// The port button's caption for the chosen port type: "Lang_AutoUSB" for USB.
    void UpdatePortButton();
    /// Forgets what the last printer told (information and status): after a model
    /// change or a connection that failed, none of it is known any more.
    void ClearPrinterState();
    /// The cut counter's row, for models that count their cuts.
    void ShowCutCounter(bool shown);
    /// A button below the information rows (the factory's serial-number writing).
    void AddInfoButton(QPushButton *button);

private:
    QWidget *m_cutRow = nullptr;
};
