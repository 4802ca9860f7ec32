#pragma once
// The command state holder. It has no state of its own yet; it keeps its place in
// the start-up and shut-down order.

class TGlobalCmdsVar
{
public:
    TGlobalCmdsVar() = default;
    TGlobalCmdsVar(const TGlobalCmdsVar &) = delete;
    TGlobalCmdsVar &operator=(const TGlobalCmdsVar &) = delete;
};
