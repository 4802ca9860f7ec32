/*
 * Builds the debug chooser with two editable combo boxes filled from ProfileKeys: the tool-type
 * box holds each tool type once, the company box holds every pair's second entry. Choose runs the
 * dialog modally and, on "Change", replaces the options with the trimmed texts of both boxes.
 */
#include "TfrmConfigChooser.h"

#include "model/OemSelect.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

// A developer tool shown before any language is loaded: its few words are its own.
TfrmConfigChooser::TfrmConfigChooser(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfigChooser"));
    setWindowTitle(QStringLiteral("config"));
    m_toolType = new QComboBox(this);
    m_toolType->setEditable(true);
    m_oemCo = new QComboBox(this);
    m_oemCo->setEditable(true);
    for (const auto &pair : ProfileKeys()) {
        // Several pairs can share a tool type; findText keeps each tool type to one entry.
        if (m_toolType->findText(pair.first) < 0)
            m_toolType->addItem(pair.first);
        m_oemCo->addItem(pair.second);
    }
    // The boxes are editable, so setCurrentText shows the text even when it is not among the
    // items.
    m_toolType->setCurrentText(HouseToolType);
    m_oemCo->setCurrentText(QStringLiteral("Vexel_Vexel"));
    auto *change = new QPushButton(QStringLiteral("Change"), this);
    connect(change, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("ToolType"), m_toolType);
    layout->addRow(QStringLiteral("OemCo"), m_oemCo);
    layout->addRow(change);
}

ProgramOptions TfrmConfigChooser::Chosen() const
{
    // Trimmed, so spaces typed around a value in the editable boxes do not reach the options.
    return {m_toolType->currentText().trimmed(), m_oemCo->currentText().trimmed()};
}

bool TfrmConfigChooser::Choose(ProgramOptions &options)
{
    TfrmConfigChooser chooser;
    // Closing the dialog in any other way than "Change" returns false and leaves options as they
    // were.
    if (chooser.exec() != QDialog::Accepted)
        return false;
    options = chooser.Chosen();
    return true;
}
