#pragma once
// The developer's model entries of the "+" menu's Test submenu (debug mode only):
// "SetDefPrt" keeps the model the model box starts with in debug mode ("DefPrt" of
// "PrtInfo.ini"), as typed, an empty answer included.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class TfrmSetTool;

class ModelTestEntries : public QObject
{
    Q_OBJECT
public:
    explicit ModelTestEntries(TfrmSetTool *window);

    void mitemSetDefPrtClick();

    /// Asks for a model name (title, prompt, preset); nothing when the user cancelled.
    /// Tests replace it.
    std::function<std::optional<QString>(const QString &, const QString &, const QString &)> askModelName;

private:
    TfrmSetTool *m_window;
};

/// Adds the entries to the window's Test submenu; nothing outside debug mode.
void InstallModelTestEntries(TfrmSetTool *window);
