#pragma once
// The OnKeyPress filter of a parameter-page edit: a key its rule refuses never
// reaches the edit. Installed as an event filter on the edit it guards.

#include "params/InputFilters.h"

#include <QObject>

class QLineEdit;

class EditKeyFilter : public QObject
{
public:
    EditKeyFilter(QLineEdit *edit, KeyFilter filter);
    void setFilter(KeyFilter filter) { m_filter = filter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyFilter m_filter;
};

/// Guards `edit` with the filter its control name asks for (none for "Any"); on
/// leaving, edits with a range are pulled into it (CheckValue). Returns the filter
/// object, or null when the edit takes every key.
EditKeyFilter *GuardEdit(QLineEdit *edit, const QString &control);
