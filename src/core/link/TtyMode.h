#pragma once
// Terminal modes for the links that sit on a tty: a serial port, or a pseudo-terminal
// standing in for a printer. Printer frames are binary, so the line discipline must
// not echo, translate CR/LF, strip the eighth bit or wait for line ends.

#include "link/PortSetting.h"

#include <optional>

#include <termios.h>

/// The termios speed for a baud rate, or nothing when the serial driver has none.
std::optional<speed_t> TermiosSpeed(int baud);

/// Raw mode, the speed and framing left as they are. False when the tty refuses.
bool SetTtyRaw(int fd);

/// Raw mode with the speed, framing and flow control of `setting`. A device that
/// refuses the flow control (some adapters, some pseudo-terminals) is run without it
/// rather than not at all. False when the tty refuses the rest.
bool ApplySerialMode(int fd, const SerialPortSetting &setting);
