/*
 * Runs a font-library transfer on a background thread, one run at a time, speaking only through
 * the program's registered port and report functions. StartFontLibRun records a shared Run and
 * starts Work. Work opens a Port and lets Transfer send the request frame, read the printer's "OK"
 * answer with its packet area, and send the file as numbered, checksummed packets with retries. It
 * then closes the port and reports the outcome as status records. The globals worker, current and
 * serial change only under runMutex; running and each Run's stop flag are atomics.
 */
#include "CmdsFontLib.h"
#include "CmdsState.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

namespace cmds
{

namespace
{

// The request frame: the printer's frame prefix, the action and the line end.
const std::string RequestFrame =
    std::string("\x1b\x1c\x26\x20\x56\x31\x20", 7) + "do \"font_download_lib\"\r\n";
// Writes of one packet before the transfer gives up; only a refused or badly summed answer leads
// to another write.
constexpr int Attempts = 4;
constexpr int AckReads = 5;
constexpr int SettleMs = 20;
constexpr int32_t Channel = 1;

enum Kind : int32_t { Message = 1, Packets = 2, Property = 3, State = 4 };

uint16_t ByteSum(const std::string &bytes, size_t count)
{
    uint32_t sum = 0;
    // Sums bytes modulo 65536, stopping at `count` or the text's end, whichever comes first; bytes
    // 0xFF and 0x02 give 0x0101.
    for (size_t i = 0; i < count && i < bytes.size(); ++i)
        sum += uint8_t(bytes[i]);
    return uint16_t(sum & 0xffff);
}

void AppendLe(std::string &bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(char((value >> (8 * i)) & 0xff));
}

/// One status record through the program's report callback; texts go into buffers 1 to 7.
void Report(int32_t kind, const std::string &t1, const std::string &t2 = {}, const std::string &t3 = {},
            const std::string &t4 = {}, const std::string &t5 = {})
{
    const CmdsCommunicationEDFn report = LibraryState::instance().io.report;
    LibraryState::instance().trace("fontlib " + std::to_string(kind) + " " + t1 + t2 + " " + t3 + " " + t4 +
                                   " " + t5);
    if (!report)
        return;
    const std::string texts[7] = {t1, t2, t3, t4, t5, {}, {}};
    int32_t lengths[7];
    for (int i = 0; i < 7; ++i)
        lengths[i] = int32_t(texts[i].size());
    const auto b = [&](int i) { return reinterpret_cast<const uint8_t *>(texts[i].data()); };
    const int32_t channel = Channel, zero = 0;
    report(b(0), &lengths[0], 0, 0, 0, 0, CmdsReportStatusRecord, &channel, &kind, &zero, &zero, b(1),
           &lengths[1], 0, b(2), &lengths[2], 0, b(3), &lengths[3], 0, b(4), &lengths[4], 0, b(5),
           &lengths[5], 0, b(6), &lengths[6], 0);
}

void ReportState(const std::string &nameAndValue, const std::string &third = {})
{
    Report(State, {}, nameAndValue, third);
}

class Port
{
public:
    bool open()
    {
        const CmdsIoOpenPortFn openPort = io().openPort;
        int32_t status = 0;
        m_open = openPort && openPort(&status);
        // The destructor closes only a port this call opened, so a port the program already held
        // (CmdsPortAlreadyThere) stays open.
        m_close = m_open && status != CmdsPortAlreadyThere;
        return m_open;
    }
    ~Port()
    {
        const CmdsIoClosePortFn closePort = io().closePort;
        int32_t status = 0;
        if (m_close && closePort)
            closePort(&status);
    }
    bool write(const std::string &bytes)
    {
        const CmdsIoWriteDataFn writeData = io().writeData;
        return writeData && writeData(reinterpret_cast<const uint8_t *>(bytes.data()), int32_t(bytes.size()));
    }
    /// Up to `wanted` bytes in at most `reads` reads; stops early when `enough` says so.
    template <typename Enough> std::string read(size_t wanted, int reads, Enough enough)
    {
        const CmdsIoReadDataFn readData = io().readData;
        std::string got;
        // Stops when reads run out, no read function is registered, `wanted` bytes are in, or
        // `enough` accepts what has arrived so far.
        for (int i = 1; i <= reads && readData && got.size() < wanted && !enough(got); ++i) {
            std::string chunk(wanted - got.size(), '\0');
            int32_t count = 0;
            if (readData(reinterpret_cast<uint8_t *>(chunk.data()), int32_t(chunk.size()), &count) &&
                count > 0)
                got.append(chunk.data(), size_t(count));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(i * SettleMs));
        }
        return got;
    }

private:
    static Registrations &io() { return LibraryState::instance().io; }
    bool m_open = false;
    bool m_close = false;
};

struct Run {
    std::string id;
    std::string path;
    std::atomic<bool> stop{false};
};

/// The transfer itself; the failure's language key, or empty on success.
std::string Transfer(Run &run, Port &port)
{
    std::ifstream file(run.path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!port.write(RequestFrame))
        return "FormDownloadFont_ErrIO";
    // The predicate never accepts early, so up to 6 bytes are gathered in up to AckReads reads.
    const std::string answer = port.read(6, AckReads, [](const std::string &) { return false; });
    if (answer.size() < 2 || answer.compare(0, 2, "OK") != 0)
        return "Lang_PrtIsNotAllowDFontLib";
    if (answer.size() < 6)
        return "Lang_ResponseOfPrtNotRecv";
    // The packet area is the little-endian 32-bit number in answer bytes 2 to 5; it must lie
    // between 1 and FontLibMaxArea.
    const uint32_t area = uint8_t(answer[2]) | uint32_t(uint8_t(answer[3])) << 8 |
                          uint32_t(uint8_t(answer[4])) << 16 | uint32_t(uint8_t(answer[5])) << 24;
    if (area == 0 || area > uint32_t(FontLibMaxArea))
        return "Lang_FontLib_BadPacketSize";
    // One packet more than whole areas. 70000 bytes with an area of 32768 give 3 packets (32768,
    // 32768, 4464). 65536 bytes also give 3, the last with no payload, only 0xFF filler. An empty
    // file gives one such packet.
    const size_t count = data.size() / area + 1;
    Report(Property, {}, "proA.Max:" + std::to_string(count));
    Report(Property, {}, "proA.Visible:1");
    Report(Property, {}, "LblPInfo.Visible:1");
    for (size_t k = 0; k < count; ++k) {
        // A stop request takes effect only here, between packets; a packet already in its retry
        // loop finishes first.
        if (run.stop)
            return "Lang_Job_Cancelled";
        const std::string packet =
            FontLibPacket(uint32_t(k), data.substr(std::min(data.size(), k * area), area), int(area));
        int verdict = 2;
        // Verdict starts at 2 so the loop runs at least once; verdicts 2 and 3 are retried up to
        // Attempts writes in all, verdict 1 ends the transfer at once.
        for (int attempt = 0; attempt < Attempts && verdict >= 2; ++attempt) {
            if (!port.write(packet))
                return "FormDownloadFont_ErrIO";
            std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
            // Reading stops early once byte 10 has arrived nonzero; a short answer like that is
            // judged as refused.
            const std::string ack = port.read(FontLibAckBytes, AckReads, [](const std::string &got) {
                return got.size() > 10 && got[10] != 0;
            });
            verdict = JudgeFontLibAck(packet, ack);
            if (verdict == 1) {
                ReportState("DownPkgResponseReadTimeNum:" + std::to_string(AckReads));
                return "Lang_ResponseOfPrtNotRecv";
            }
            if (verdict >= 2)
                ReportState("DownPkgResponseState:0");
        }
        if (verdict != 0)
            return "Lang_All_00210082_21";
        const size_t done = std::min(data.size(), (k + 1) * area);
        Report(Packets, {}, {}, "CurrPkgIdx:" + std::to_string(k), "TotalSize:" + std::to_string(data.size()),
               "DownedSizeNum:" + std::to_string(done));
    }
    return {};
}

void Work(Run &run)
{
    const auto start = std::chrono::steady_clock::now();
    std::string failure;
    {
        // The port lives only for this block, so Port's destructor closes it before the final
        // records go out.
        Port port;
        const bool opened = port.open();
        ReportState(std::string("OpenPortState:") + (opened ? "1" : "0"));
        failure = opened ? Transfer(run, port) : "Lang_OpenPortFail1";
    } // the port is given back before the end is reported
    if (!failure.empty())
        Report(Message, failure);
    ReportState(std::string("DownResState:") + (failure.empty() ? "1" : "0"));
    if (failure.empty()) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
        ReportState("DownResState_2:1", "Res_DownSeconds:" + std::to_string(seconds.count()));
    }
    ReportState("ThdFinished:1");
}

std::mutex runMutex;
std::thread worker;
std::shared_ptr<Run> current;
std::atomic<bool> running{false};
unsigned serial = 0;

/// Joins a finished worker before a new one takes its place. Caller holds runMutex.
void JoinWorker()
{
    // A finished thread must still be joined before worker takes a new one; assigning to a
    // joinable std::thread calls std::terminate.
    if (worker.joinable())
        worker.join();
    current.reset();
}

/// Joins the worker when the library is unloaded without CmdsUnInit.
struct WorkerReaper {
    ~WorkerReaper() { EndFontLibRuns(); }
} reaper;

} // namespace

std::string FontLibPacket(uint32_t index, const std::string &payload, int area)
{
    const size_t n = std::min(payload.size(), size_t(area));
    // Layout: these four fixed bytes, a 4-byte index, a 2-byte payload length, `area` bytes of
    // payload padded with 0xFF, then a 2-byte sum of everything before it, all little-endian, 12
    // plus area bytes in all. With area 4 and payload "AB", the length field is 2 and two 0xFF
    // bytes follow.
    std::string packet("\xdd\xcc\xbb\xaa", 4);
    AppendLe(packet, index, 4);
    AppendLe(packet, uint32_t(n), 2);
    packet.append(payload, 0, n);
    packet.append(size_t(area) - n, char(0xff));
    AppendLe(packet, ByteSum(packet, packet.size()), 2);
    return packet;
}

int JudgeFontLibAck(const std::string &packet, const std::string &ack)
{
    // A short answer counts as refused (2) when its byte 10 arrived nonzero, otherwise as
    // incomplete (1).
    if (ack.size() < size_t(FontLibAckBytes))
        return ack.size() > 10 && ack[10] != 0 ? 2 : 1;
    // The answer must echo the packet's first 8 bytes (fixed bytes and index) and carry two zero
    // bytes after them; its bytes 10 and 11 hold the sum of its first 10 bytes.
    if (ack.compare(0, 8, packet, 0, 8) != 0 || ack[8] != 0 || ack[9] != 0)
        return 2;
    const uint16_t sum = uint16_t(uint8_t(ack[10]) | uint8_t(ack[11]) << 8);
    return sum == ByteSum(ack, 10) ? 0 : 3;
}

std::string StartFontLibRun(const std::string &path, std::string &error)
{
    const std::lock_guard lock(runMutex);
    // A second start while a run is under way fails without touching the first run.
    if (running) {
        error = "a font-library transfer is under way";
        return {};
    }
    if (!std::ifstream(path, std::ios::binary)) {
        error = "the file cannot be read";
        return {};
    }
    JoinWorker();
    current = std::make_shared<Run>();
    current->id = "FL-" + std::to_string(++serial);
    current->path = path;
    // Set before the thread starts, so no second start can slip in; the thread clears it when Work
    // returns, yet still has to be joined by the next start.
    running = true;
    worker = std::thread([run = current] {
        Work(*run);
        running = false;
    });
    return current->id;
}

bool StopFontLibRun(const std::string &runId)
{
    const std::lock_guard lock(runMutex);
    // False for an unknown or older identification and for a run that has already finished.
    if (!current || current->id != runId || !running)
        return false;
    current->stop = true;
    return true;
}

void EndFontLibRuns()
{
    const std::lock_guard lock(runMutex);
    if (current)
        current->stop = true;
    // Waits while holding runMutex, so a start or stop from another thread blocks until the worker
    // has ended.
    JoinWorker();
}

} // namespace cmds
