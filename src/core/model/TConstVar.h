#pragma once
// Constant value tables shared by every page (switch words and their codes, ...).
// One process-wide instance, created second at start-up.

class TConstVar
{
public:
    TConstVar() = default;
    virtual ~TConstVar() = default;
    TConstVar(const TConstVar &) = delete;
    TConstVar &operator=(const TConstVar &) = delete;
};
