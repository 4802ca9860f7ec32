#pragma once
// The printer value tables and the stores that go with them: per parameter the list
// of choices (code "=" shown text), the conversions between codes and shown texts,
// the option stores, and the device object. One process-wide instance, created last
// at start-up.

class TKovuVar
{
public:
    TKovuVar() = default;
    virtual ~TKovuVar() = default;
    TKovuVar(const TKovuVar &) = delete;
    TKovuVar &operator=(const TKovuVar &) = delete;
};
