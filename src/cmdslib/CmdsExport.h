#pragma once
// Marks the library's entry points and checks each against its type in PrtCommandsApi.h,
// so the program and the library cannot drift apart unnoticed.

#include "PrtCommandsApi.h"

#include <type_traits>

#define CMDS_EXPORT extern "C" __attribute__((visibility("default")))
#define CMDS_CHECK_SIGNATURE(name)                                                                            \
    static_assert(std::is_same_v<decltype(&name), name##_Fn>, #name " differs from PrtCommandsApi.h")
