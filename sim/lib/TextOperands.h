// Splits the body of a text frame ("getval \"dpi\"") into its verb and operands.
#pragma once

#include "SimFrame.h"

namespace vexel::sim {

// body: the bytes between the prefix and the closing CR LF.
void parseTextBody(const QByteArray &body, SimFrame &frame);

} // namespace vexel::sim
