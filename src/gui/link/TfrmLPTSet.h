#pragma once
// The parallel port dialog ("LPT设置"): LPT1 to LPT4, back on LPT1 at every showing.

#include "PortDialogFrame.h"

#include "link/PortDialogModels.h"

class QComboBox;

class TfrmLPTSet : public PortDialogFrame
{
    Q_OBJECT
public:
    explicit TfrmLPTSet(QWidget *parent = nullptr);

    void btnOKClick();

    QComboBox *cbbLPT = nullptr;

protected:
    void BeforeShowing() override;
    void ApplyTexts() override;

private:
    LptDialogModel m_model;
};
