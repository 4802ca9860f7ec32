/*
 * Builds a TDevPrt that reuses the command layer's handle, port setting and sleep, and marks it as
 * created and open so its calls go through the connection already held. The feature and
 * key-parameter checks answer from a copy of the page environment taken when the object is made.
 * The caller owns the returned object.
 */
#include "params/PageDevice.h"

#include "protocol/CommandLayer.h"

std::unique_ptr<TDevPrt> PageDevice(CommandLayer &cmd, const PageEnv &env)
{
    DevPrtModelInfo info;
    // When the context has no feature function, every feature reads as absent.
    info.feature = [env](const QString &key) { return env.values.feature && env.values.feature(key); };
    info.keyParamsModel = [env] { return env.in("ModelGroupKeyParams") || env.in("ModelGroupNoTextParams"); };
    auto device = std::make_unique<TDevPrt>(cmd, info);
    device->Handle = cmd.Handle;
    device->ObjectCreated = true;
    device->DeviceIsOpen = true;
    device->PortSetting = cmd.CurrentPortSetting;
    // Sleep is copied only when the command layer has one; otherwise the device keeps its own.
    if (cmd.Sleep)
        device->Sleep = cmd.Sleep;
    return device;
}
