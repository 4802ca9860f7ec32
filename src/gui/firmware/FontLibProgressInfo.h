#pragma once
// TfrmProgressInfo: the window that collects a font-library transfer's detail lines
// (its frame fraPInfo holds the memo mmoA). Shown only in debug mode.

#include <QDialog>

class QPlainTextEdit;

class TfrmProgressInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmProgressInfo(QWidget *parent = nullptr);

    void Clear();
    /// A new memo line.
    void AddLine(const QString &line);
    /// Appended to the memo's text; a line grown past 100 characters is ended first.
    void Append(const QString &text);
    QString Text() const;

private:
    QPlainTextEdit *mmoA = nullptr;
};
