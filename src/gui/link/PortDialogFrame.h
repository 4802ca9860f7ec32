#pragma once
// What the three port dialogs share: a small modal window centred on its owner with a
// fixed border and only the system menu, the program's icon, the language font, and
// the OK and Cancel buttons. A confirmed dialog hands its setting text on.

#include <QDialog>

#include <functional>

class QPushButton;

class PortDialogFrame : public QDialog
{
    Q_OBJECT
public:
    /// Told the type, the setting text and the model name when a dialog is confirmed.
    using Confirmed = std::function<void(int typeId, const QString &setting, const QString &model)>;

    void SetConfirmed(Confirmed confirmed) { m_confirmed = std::move(confirmed); }
    /// The model whose "_LastPrtPort" the confirm writes.
    void SetModelName(const QString &model) { m_model = model; }
    QString ModelName() const { return m_model; }
    /// Applies the texts (and the dialog's own start state), then shows it modally.
    int ShowModal();

    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    PortDialogFrame(const QString &objectName, QWidget *parent);
    /// Puts OK and Cancel below `body`'s rows.
    void FinishLayout(QLayout *body);
    virtual void BeforeShowing() {}
    virtual void ApplyTexts() = 0;
    void Confirm(int typeId, const QString &setting);

private:
    Confirmed m_confirmed;
    QString m_model;
};

/// Lets only the keys CheckImportNumber accepts into a field; moving keys pass.
class NumberKeyFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
