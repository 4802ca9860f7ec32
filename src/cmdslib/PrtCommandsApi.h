#pragma once
// The C surface of the command support library, PrtDll/PrtCommandsDll.so beside the
// program. The program loads it at run time and looks every entry point up by name,
// so this header only fixes the shapes: one function pointer type per entry point and
// per function the program registers with it. The library includes it too, and checks
// its definitions against these types when it is compiled.
//
// Conventions of every entry point:
// * Texts are NUL-terminated UTF-16. A text handed in may be null (read as empty).
// * A text handed back goes into a caller buffer of CmdsTextCapacity characters
//   (CmdsLongTextCapacity where noted); the library cuts it so that it and its NUL fit.
// * Flags are C++ bool (C _Bool); numbers are 32-bit signed; bytes are unsigned.
// * Out pointers may be null; the library then skips that answer.

#include <cstdint>

/// Characters of every text buffer exchanged with the library, the NUL included.
inline constexpr int CmdsTextCapacity = 255;
/// Characters of the fifth answer buffer of Cmds_GetPrtFirmwareLastOutputInfo.
inline constexpr int CmdsLongTextCapacity = 1024;
/// Bytes of the run identification buffer of the font-library download.
inline constexpr int CmdsRunIdCapacity = 255;

/// Status words handed back by the registered open and close functions.
enum CmdsPortStatus : int32_t {
    CmdsPortNothingRegistered = 0, ///< the library has no function to call
    CmdsPortDone = 1,              ///< the port was opened (or closed)
    CmdsPortFailed = 2,            ///< the transport refused
    CmdsPortAlreadyThere = 3,      ///< it was open (or closed) already; nothing was done
};

/// Report kind of the communication report that carries a status record.
inline constexpr int32_t CmdsReportStatusRecord = 2;

// ---- functions the program registers -------------------------------------------------

/// 1 when the program holds the port open, else 0.
typedef int32_t (*CmdsIoIsPortOpenFn)(void);
/// Opens the program's port; `*status` is a CmdsPortStatus. False only when opening failed.
typedef bool (*CmdsIoOpenPortFn)(int32_t *status);
/// Closes the program's port; `*status` is a CmdsPortStatus. False only when closing failed.
typedef bool (*CmdsIoClosePortFn)(int32_t *status);
/// Writes `count` bytes whole; true on success.
typedef bool (*CmdsIoWriteDataFn)(const uint8_t *bytes, int32_t count);
/// Reads one reply chunk of at most `capacity` bytes; `*count` = bytes placed; true on success.
typedef bool (*CmdsIoReadDataFn)(uint8_t *buffer, int32_t capacity, int32_t *count);

/// The communication report. Buffers are 8-bit texts of `*lengthN` bytes; the reserved
/// words carry nothing yet. Kind CmdsReportStatusRecord carries a status record: the
/// four numbers (channel, kind, and two values) and the seven texts. Returns 0.
typedef int32_t (*CmdsCommunicationEDFn)(
    const uint8_t *buffer1, const int32_t *length1, int32_t reserved1, int32_t reserved2,
    int32_t reserved3, int32_t reserved4, int32_t kind, const int32_t *number1,
    const int32_t *number2, const int32_t *number3, const int32_t *number4,
    const uint8_t *buffer2, const int32_t *length2, int32_t reserved5,
    const uint8_t *buffer3, const int32_t *length3, int32_t reserved6,
    const uint8_t *buffer4, const int32_t *length4, int32_t reserved7,
    const uint8_t *buffer5, const int32_t *length5, int32_t reserved8,
    const uint8_t *buffer6, const int32_t *length6, int32_t reserved9,
    const uint8_t *buffer7, const int32_t *length7, int32_t reserved10);

// ---- entry points ----------------------------------------------------------------------

// Start-up, in this order. CmdsInit answers true once the library is set up.
typedef bool (*CmdsInit_Fn)(void);
typedef void (*Cmds_SetIsDebug_Fn)(bool debugMode);
/// The program's debug folder; a relative log file name is placed in it.
typedef void (*Cmds_SetBaseDbgPath_Fn)(const char16_t *folder);
/// The debug log the library adds its own lines to while debug mode is on.
typedef void (*Cmds_SetLogFile_Fn)(const char16_t *fileName);
typedef void (*Cmds_SetToolType_Fn)(const char16_t *toolType);
typedef void (*Cmds_SetOemCo_Fn)(const char16_t *oemCo);
/// Becomes ready when CmdsInit has run.
typedef void (*Cmds_TrySetAppToReady_Fn)(void);
typedef bool (*Cmds_GetAppIsReady_Fn)(void);

// Registration of the program's functions; null withdraws one.
typedef void (*Cmds_RegCommunicationED_Fn)(CmdsCommunicationEDFn report);
typedef void (*Cmds_RegIoIsPortOpen_Fn)(CmdsIoIsPortOpenFn function);
typedef void (*Cmds_RegIoOpenPort_Fn)(CmdsIoOpenPortFn function);
typedef void (*Cmds_RegIoClosePort_Fn)(CmdsIoClosePortFn function);
typedef void (*Cmds_RegIoWriteData_Fn)(CmdsIoWriteDataFn function);
typedef void (*Cmds_RegIoReadData_Fn)(CmdsIoReadDataFn function);

// The model in use.
/// The model list text of the model box, as the program shows it.
typedef void (*Cmds_SetPrinterDefName_Fn)(const char16_t *defNameList);
/// The current base model name.
typedef void (*Cmds_SetPrinterBasName_Fn)(const char16_t *basName);
/// Maps a shown model name through PrtDll/PrtNameMap.ini, section [Names], shown=mapped.
/// True when the name is listed; `mappedName` then holds the mapping, else the name itself.
typedef bool (*Cmds_TransformPrtName_Fn)(const char16_t *name, char16_t *mappedName);

/// Looks a brand switch up in PrtDll/PrtCommandsDll.ini, section [Permissions].
/// Returns the switch's value as an integer, 1 meaning on; 0 when the file, the key or
/// a number is missing. `*found` = 1 when the key is present; `valueText` = its raw value.
typedef int32_t (*Cmds_GetPermissionByNo_Fn)(const char16_t *number, uint8_t *found, char16_t *valueText);

/// Asks the firmware list service at `serviceAddress` (http or https) for the latest
/// firmware of `model`. Answers: latest version, link, release date, file size in bytes,
/// release notes (the fifth of CmdsLongTextCapacity). False, every answer empty, when
/// the service cannot be reached or its answer is not the list's JSON (README).
typedef bool (*Cmds_GetPrtFirmwareLastOutputInfo_Fn)(const char16_t *serviceAddress, const char16_t *model,
                                                     char16_t *latestVersion, char16_t *link,
                                                     char16_t *answer3, char16_t *answer4,
                                                     char16_t *answer5);

/// Starts a font-library transfer of the file `path` and returns at once; progress and
/// the end arrive as communication reports. `runId` (CmdsRunIdCapacity bytes) and
/// `*runIdLength` identify the run. Not offered yet: false, no identification.
typedef bool (*Cmds_PrtDown_FontLib_font_download_Fn)(const char16_t *path, char16_t *errorText,
                                                      int32_t *number, uint8_t *runId,
                                                      int32_t *runIdLength);
/// Stops the run named by its identification (as 8-bit text widened to UTF-16).
typedef bool (*Cmds_PrtDown_FontLib_font_download__Stop_Fn)(const char16_t *runId);

// Helpers for the program's debug probe after connecting.
/// Bytes written in a hexadecimal text ("1B 1C26"); white space is skipped; -1 when a
/// character is not a hex digit or the digits do not pair up.
typedef int32_t (*Cmn_GetHexadecimalStrNum_Fn)(const char16_t *hexText);
/// Converts a hexadecimal text into `bytes`; bytes placed, or -1 (nothing written) when
/// the text is malformed or does not fit into `capacity`.
typedef int32_t (*Cmn_HexadecimalStrToBytes_Fn)(const char16_t *hexText, uint8_t *bytes, int32_t capacity);
/// Each byte becomes the character of the same code, up to the first zero byte or
/// `count`; characters placed into `text` (CmdsTextCapacity).
typedef int32_t (*Cmn_BytesToStrByCharUntilZero_Fn)(const uint8_t *bytes, int32_t count, char16_t *text);

// Port calls made through the registered functions; without a registration they do
// nothing and answer 0, false, status CmdsPortNothingRegistered or a count of 0.
typedef int32_t (*Cmds_IsPortOpen_Fn)(void);
typedef bool (*Cmds_OpenPort_Fn)(int32_t *status);
typedef bool (*Cmds_ClosePort_Fn)(int32_t *status);
typedef bool (*Cmds_WriteData_Fn)(const uint8_t *bytes, int32_t count);
typedef bool (*Cmds_ReadData_Fn)(uint8_t *buffer, int32_t capacity, int32_t *count);

/// Withdraws every registration and forgets the start-up settings; the program unloads
/// the library after it.
typedef void (*CmdsUnInit_Fn)(void);
