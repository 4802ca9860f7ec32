#pragma once
// The "Save support bundle..." item of a window's "+" menu: asks where, then writes the
// bundle on the printer thread (after any exchange under way, so the flight recorder
// holds it whole) and tells the result on the job line. The main window and the
// compact window each put one on their menu.

#include <QObject>

#include <functional>

class JobBar;
class PrinterJobs;
class QAction;
class QMenu;
class QWidget;
class TfrmSetTool;

class SupportBundleItem : public QObject
{
    Q_OBJECT
public:
    /// The window the item serves.
    struct Host {
        QWidget *window = nullptr; // the save dialog's parent
        PrinterJobs *jobs = nullptr;
        JobBar *jobLine = nullptr;
        /// The firmware version the window shows; unset or empty: not known.
        std::function<QString()> firmwareVersion;
    };

    /// Adds the item at the end of `menu`; it lives as long as the menu.
    SupportBundleItem(QMenu *menu, Host host);

    QAction *Action() const { return m_action; }
    void ApplyTexts();
    /// Writes the bundle to `path` as the item does once the path is chosen. False when
    /// the printer thread refused it.
    bool Save(const QString &path);

    /// Where to write: the save dialog unless replaced (tests answer without a modal
    /// dialog). Empty: the user cancelled.
    std::function<QString()> askPath;

private:
    void itemClick();

    Host m_host;
    QAction *m_action;
};

/// The main window's item, on its parameter page's "+" menu.
void InstallSupportBundleItem(TfrmSetTool *window);
