#pragma once
// Starts one firmware way as a long printer job: its progress on the way's bar and
// label (and the window's job line), its closing message there, then `ended` on the
// GUI thread whatever the end. False when the runner refused it (another job runs).

#include "firmware/FirmwareEnv.h"
#include "firmware/FirmwareProgress.h"

#include <functional>

class QObject;

using FirmwareBody = std::function<JobResult(JobContext &context, FirmwareReport &report)>;

bool StartFirmwareJob(const FirmwareEnv &env, const QString &name, const FirmwareProgress &progress,
                      FirmwareBody body, QObject *receiver, std::function<void()> ended);
