#pragma once
// The device object for the parameter page's switches (Ethernet, Wi-Fi, Bluetooth,
// simple pairing, password needed), bound to the command layer's port that the read
// or the write already holds open.

#include "params/PageEnv.h"
#include "protocol/TDevPrt.h"

#include <memory>

class CommandLayer;

std::unique_ptr<TDevPrt> PageDevice(CommandLayer &cmd, const PageEnv &env);
