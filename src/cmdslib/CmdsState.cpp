/*
 * Keeps the library's lasting state in one function-local static LibraryState. Flags and
 * registered functions are atomics, while the texts change only under m_mutex, each setter storing
 * its UTF-16 argument as UTF-8. trace joins the two sides: it checks the debug flag, builds the
 * log path under the lock, then appends one time-stamped line. Readiness follows init, and uninit
 * resets everything.
 */
#include "CmdsState.h"

#include "CmdsText.h"

#include <chrono>
#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace cmds {

namespace {

/// "yyyy-mm-dd hh:nn:ss.zzz", the time stamp of the program's debug log lines.
std::string TimeStamp()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Only the milliseconds within the current second; setw and setfill print 7 as "007".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // localtime_r writes into a local struct, so concurrent traces do not share a static one.
    localtime_r(&seconds, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%Y-%m-%d %H:%M:%S") << '.' << std::setw(3) << std::setfill('0') << millis;
    return out.str();
}

} // namespace

void Registrations::clear()
{
    report = nullptr;
    isPortOpen = nullptr;
    openPort = nullptr;
    closePort = nullptr;
    writeData = nullptr;
    readData = nullptr;
}

LibraryState &LibraryState::instance()
{
    static LibraryState state;
    return state;
}

void LibraryState::init()
{
    m_initialised = true;
    trace("init");
}

void LibraryState::uninit()
{
    // Traced before the debug flag is cleared, so this line still reaches the log.
    trace("uninit");
    io.clear();
    m_initialised = m_ready = m_debug = false;
    const std::lock_guard lock(m_mutex);
    m_debugFolder.clear();
    m_logFile.clear();
    m_toolType.clear();
    m_oemCo.clear();
    m_defNames.clear();
    m_basName.clear();
}

// Ready simply mirrors whether init has run.
void LibraryState::trySetReady()
{
    // Nothing else can keep the library from serving: the settings files are optional.
    m_ready = m_initialised.load();
    trace(m_ready ? "ready" : "not ready: CmdsInit has not run");
}

void LibraryState::setDebug(bool on)
{
    m_debug = on;
}

void LibraryState::setDebugFolder(const std::u16string &folder)
{
    const std::lock_guard lock(m_mutex);
    m_debugFolder = ToUtf8(folder);
}

void LibraryState::setLogFile(const std::u16string &fileName)
{
    const std::lock_guard lock(m_mutex);
    m_logFile = ToUtf8(fileName);
}

void LibraryState::setToolType(const std::u16string &toolType)
{
    const std::lock_guard lock(m_mutex);
    m_toolType = ToUtf8(toolType);
}

void LibraryState::setOemCo(const std::u16string &oemCo)
{
    std::string brand;
    {
        const std::lock_guard lock(m_mutex);
        m_oemCo = ToUtf8(oemCo);
        // Built under the lock but traced after it is released: trace calls logPath, which takes
        // the same non-recursive mutex.
        brand = m_toolType + '/' + m_oemCo;
    }
    trace("brand " + brand);
}

void LibraryState::setDefNames(const std::u16string &names)
{
    const std::lock_guard lock(m_mutex);
    m_defNames = ToUtf8(names);
}

void LibraryState::setBasName(const std::u16string &name)
{
    std::string text;
    {
        const std::lock_guard lock(m_mutex);
        m_basName = ToUtf8(name);
        text = "model " + m_basName;
    }
    trace(text);
}

std::string LibraryState::folder() const
{
    // Any address inside the library names its file.
    static const char anchor = 0;
    Dl_info info{};
    // dladdr names the loaded file that contains `anchor`; failure, or a name without a '/', gives
    // an empty folder.
    if (dladdr(&anchor, &info) == 0 || !info.dli_fname)
        return std::string();
    const std::string file = info.dli_fname;
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

std::string LibraryState::logPath() const
{
    const std::lock_guard lock(m_mutex);
    // An absolute file name, or an unset folder, leaves the file name as it is. Folder "/tmp/dbg"
    // with "log.txt" gives "/tmp/dbg/log.txt"; a trailing '\\' on the folder also counts as a
    // separator.
    if (m_logFile.empty() || m_logFile.front() == '/' || m_debugFolder.empty())
        return m_logFile;
    const char last = m_debugFolder.back();
    return m_debugFolder + (last == '/' || last == '\\' ? "" : "/") + m_logFile;
}

void LibraryState::trace(const std::string &text)
{
    // Returns before taking the lock whenever debug mode is off.
    if (!m_debug)
        return;
    const std::string path = logPath();
    if (path.empty())
        return;
    // Opened and closed per line, as the program's own writer does, so lines of the
    // two never tear each other.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << TimeStamp() << ":PrtCommandsDll: " << text << "\r\n";
}

} // namespace cmds
