#pragma once
// The three developer windows of the console, each created once on first use and
// owned by the main window.

#include <QObject>
#include <QPointer>

class TfrmByte2Str;
class TfrmFormCommands;
class TfrmSetTool;
class TfrmTestMain;

class DeveloperWindows : public QObject
{
    Q_OBJECT
public:
    explicit DeveloperWindows(TfrmSetTool *window);

    /// The "+" menu's items: "TestMain", "Byte2Str", "ClearReadBuffer_1" (debug mode only).
    void AddMenuItems();
    TfrmTestMain *ShowTestMain();
    TfrmByte2Str *ShowByte2Str();
    TfrmFormCommands *ShowCommands();
    void ClearReadBuffer();

private:
    TfrmSetTool *m_window;
    QPointer<TfrmTestMain> m_testMain;
    QPointer<TfrmByte2Str> m_byte2Str;
    QPointer<TfrmFormCommands> m_commands;
};
