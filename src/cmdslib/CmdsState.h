#pragma once
// What the command support library remembers between calls: the start-up settings,
// the readiness flag, the model names and the program's registered functions.
// One instance per loaded library; entry points may be called from any thread.

#include "PrtCommandsApi.h"

#include <atomic>
#include <mutex>
#include <string>

namespace cmds {

/// The program's functions; null until registered.
struct Registrations {
    std::atomic<CmdsCommunicationEDFn> report{nullptr};
    std::atomic<CmdsIoIsPortOpenFn> isPortOpen{nullptr};
    std::atomic<CmdsIoOpenPortFn> openPort{nullptr};
    std::atomic<CmdsIoClosePortFn> closePort{nullptr};
    std::atomic<CmdsIoWriteDataFn> writeData{nullptr};
    std::atomic<CmdsIoReadDataFn> readData{nullptr};
    void clear();
};

class LibraryState
{
public:
    static LibraryState &instance();

    void init();
    /// Back to the state of a freshly loaded library.
    void uninit();
    void trySetReady();
    bool isReady() const { return m_ready; }

    void setDebug(bool on);
    void setDebugFolder(const std::u16string &folder);
    void setLogFile(const std::u16string &fileName);
    void setToolType(const std::u16string &toolType);
    void setOemCo(const std::u16string &oemCo);
    void setDefNames(const std::u16string &names);
    void setBasName(const std::u16string &name);

    /// The folder the library file lies in, with a trailing '/'; the settings files live there.
    std::string folder() const;
    /// Appends one line to the program's debug log, only while debug mode is on.
    void trace(const std::string &text);

    Registrations io;

private:
    std::string logPath() const;

    mutable std::mutex m_mutex; // guards the texts below
    std::atomic<bool> m_initialised{false};
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_debug{false};
    std::string m_debugFolder, m_logFile, m_toolType, m_oemCo, m_defNames, m_basName;
};

} // namespace cmds
